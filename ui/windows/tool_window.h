// The floating tool windows owned by the main window, handled from their
// rows of the window table: a tool window's option flag (Clock, Analysis,
// Graph) is true exactly while it exists, and it stores its rectangle when
// it goes.
#pragma once

class QEvent;
class QMenu;
class QWidget;

// The default places of the graph, the analysis and the clock, in the main
// client area's coordinates: one column just right of the 360-pixel board,
// one below the other with room between them for the window manager's
// caption, so that none covers the board or another.
inline constexpr int TOOL_COLUMN_LEFT = 368;
inline constexpr int TOOL_CAPTION_ROOM = 30;
inline constexpr int GRAPH_TOP = 2;
inline constexpr int ANALYSIS_TOP = GRAPH_TOP + 130 + TOOL_CAPTION_ROOM;
inline constexpr int CLOCK_TOP = ANALYSIS_TOP + 130 + TOOL_CAPTION_ROOM;
// The set-up tools stand beside that column.
inline constexpr int SETUP_TOOLS_LEFT = TOOL_COLUMN_LEFT + 212 + 12;

// Open: nothing when the window exists (or its row has no default place).
// Close: nothing when it does not exist.
void openToolWindow(const char* className);
void closeToolWindow(const char* className);
// Opens the window when closed, else closes it.
void toggleToolWindow(const char* className);
bool toolWindowOpen(const char* className);

// Start-up: the tool windows whose option flag is set.
void reopenToolWindows();
// Shutdown: every tool window that is open.
void closeToolWindows();
// refreshViews: each open tool window with a refresh of its own.
void refreshToolWindows(bool full);

// A tool window's procedure calls this with every event: at its close it
// stores the rectangle, empties the slot and clears the option flag.
// Always false (the event goes on to Qt).
bool toolWindowClosing(QWidget* window, QEvent* event);

// A right click in a tool window: its own menu (if it has one) at the pointer.
// Always true (the event is handled).
bool popUpToolMenu(QMenu* menu, QEvent* event);
