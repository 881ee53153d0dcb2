// Loading and saving the game's options and the main window's rectangle in
// the user's settings store.
#pragma once

#include "platform/settings_store.h"

// At start-up, before the main window exists: FoRect into `main_rect`, then
// Level, Hints, Clock, Analysis, Graph, Animate, Track, Real, Sync, Format
// into `options` and Tempo into `options.move_delay` (the stored rows of
// engine/option_table.h), each replacing its
// default only when found with the right kind and within its range.
void loadOptions(StoreRect& main_rect);

// When the main window closes: FoRect; then, only at levels 0..4, the
// options in the same order (the overrides of levels 5 and 6 never reach the
// store). Failures are silent.
void saveOptions(const StoreRect& main_rect);
