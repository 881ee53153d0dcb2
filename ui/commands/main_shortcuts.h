// The main window's shortcuts from its tool windows: the clock, analysis,
// graph, review list, set-up tools and database window are windows of their
// own, and a key that nothing in them takes still runs the game's command.
#pragma once

class QEvent;

// A key press that reached a tool window's procedure unhandled: runs the
// main menu's item with that shortcut as the shortcut itself would (nothing
// when the item is greyed). True when the key is one of the main window's
// shortcuts, false for any other event or key (it goes on to Qt).
bool runMainShortcut(QEvent* event);
