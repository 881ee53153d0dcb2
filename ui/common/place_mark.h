// Whether a tool window was at its default place when its rectangle was
// stored: an integer beside the rectangle (key Position). The rectangle alone
// cannot tell: at start-up the windows open before the window manager has
// framed the main window, whose frame then shifts it and the default places
// with it, so a window stored at its default place is not at the one computed
// at the next start.
#pragma once

#include "platform/settings_store.h"

enum class PlaceMark {
    NONE,           // no mark (a store written before it existed, or a value of another kind)
    DEFAULT_PLACE,  // 1: at its default place, it follows the board
    USER_PLACE,     // 0: placed by the user, it keeps that place
};

PlaceMark readPlaceMark(const char* markName);

// Stores the window's rectangle, then the mark beside it.
void storePlace(const char* rectName, const char* markName, const StoreRect& rect, bool atDefaultPlace);
