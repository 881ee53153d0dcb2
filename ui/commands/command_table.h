// The menu and toolbar commands of the main window: one row per command id,
// saying what it runs, when it is enabled, when it is checked (or carries
// the radio mark) and whether it may run while the computer ponders. The
// rows are grouped by menu in ui/commands/*_commands.cpp.
#pragma once

#include <span>

class QMenu;
class QToolBar;
class QWidget;

struct CommandRow {
    int id;
    void (*run)(QWidget* window);  // null: shown greyed, nothing runs
    bool (*enabled)();             // null: always enabled
    bool (*checked)();             // null: never checked
    // False: a command that arrives while the computer ponders (or analyses
    // a two-players game) abandons that search and runs afterwards; true
    // would run it inside the search.
    bool while_pondering;
};

// Every row, each group in the order of its menu.
std::span<const CommandRow> commandTable();
const CommandRow* findCommand(int id);
// The row of `id` in a window's own table (the database window's menu), or null.
const CommandRow* findCommandIn(std::span<const CommandRow> rows, int id);

// Runs the command when it has a row with something to run and is enabled
// now; any other id is ignored.
void executeCommand(QWidget* window, int id);
// A command that arrived for `window`, whose table is `rows`: nothing runs
// during the computer's own search; during a background search a command
// whose row may not run inside it abandons the search and comes back once it
// ended; otherwise it runs as executeCommand says.
void dispatchCommand(std::span<const CommandRow> rows, QWidget* window, int id);

// Delivers a command to the main window at once, as a menu item does, or
// after the current message.
void sendCommand(int command);
void postCommand(int command);

// The enabled and checked state of every item of `popup` (and of its
// sub-menus) from the rows; ids without a row are left as they are.
void updateMenuStates(QMenu* popup);
// The same from a window's own table.
void updateMenuStates(QMenu* popup, std::span<const CommandRow> rows);
// The same for the toolbar's buttons.
void updateToolbarStates(QToolBar* toolbar);
// Both for the main window's menu bar and toolbar, so that shortcuts and
// buttons follow the state as the menus show it.
void updateCommandStates();
