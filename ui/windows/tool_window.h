// The floating tool windows owned by the main window, handled from their
// rows of the window table: a tool window's option flag (Clock, Analysis,
// Graph) is true exactly while it exists, and it stores its rectangle when
// it goes.
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QEvent;
class QMenu;
class QTreeWidget;
class QWidget;

// The default places of the graph, the analysis and the clock, in the main
// client area's coordinates: one column just right of the board (which
// grows with the window), one below the other with room between them for
// the window manager's caption, so that none covers the board or another.
inline constexpr int TOOL_COLUMN_WIDTH = 212;
inline constexpr int TOOL_CAPTION_ROOM = 30;
inline constexpr int GRAPH_TOP = 2;
inline constexpr int ANALYSIS_TOP = GRAPH_TOP + 130 + TOOL_CAPTION_ROOM;
inline constexpr int CLOCK_TOP = ANALYSIS_TOP + 130 + TOOL_CAPTION_ROOM;
// The column's left edge: 8 pixels right of the board (368 at the smallest window).
int toolColumnLeft();
// The review list is as high as graph and analysis together: it stands
// beside the column while a window of the column is open, else in its place.
inline constexpr int REVIEW_LIST_WIDTH = 300;
int reviewListLeft();
// The width the board leaves free on the right of a client area in a
// maximised main window: room for the column while one of its windows is
// open and for the review list while it is open; 0 in a normal window.
int toolColumnRoom();
// The board was laid out again, or the main window moved: the tool windows
// and the set-up tools still at their default places move with it, once the
// events being handled are done (the study level maximises the window after
// they open).
void followTheBoardSoon();
// The set-up tools' default corner, in client coordinates, for a window of
// `size`: in the board's left margin when it has room, else below the
// column when the screen has room, else beside the column and the review list;
// of these the first that leaves the database window uncovered.
QPoint setupToolsCorner(const QSize& size);

// Open: nothing when the window exists (or its row has no default place).
// Close: nothing when it does not exist.
void openToolWindow(const char* className);
void closeToolWindow(const char* className);
// Opens the window when closed, else closes it.
void toggleToolWindow(const char* className);
bool toolWindowOpen(const char* className);

// The frames of the open tool windows and set-up tools on the screen.
QList<QRect> toolWindowFrames();
// How far the window manager's frame reaches around a window beside the
// main window: as around an open tool window, else as around the main window.
QMargins toolFrameMargins();
// A window of the table placed by its own procedure (the database window)
// at its default place: it is stored with the mark saying so while it stays there.
void markDefaultPlace(QWidget* window);
// Whether such a window is still where it was marked (the user did not move it).
bool stillAtDefaultPlace(const QWidget* window);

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

// The list a tool window shows its rows in (control 7): the header holds the
// texts from `firstTitle` on, centred and not clickable; no sorting, no tree
// decoration, the vertical scroll bar always shown.
void setUpToolList(QTreeWidget* list, int firstTitle, int columnCount);
