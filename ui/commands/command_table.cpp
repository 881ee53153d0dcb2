/*
 * Joins the menus' command groups into one table and uses it both to run commands and to set the
 * state of menu items and toolbar buttons. An incoming id passes through dispatchCommand, which
 * drops it, holds it or runs its row, depending on the shared turn state. A row that has run is
 * followed by a refresh of the menu bar and toolbar, so ticks and greying match the options it
 * changed. Callers with a table of their own pass its rows instead.
 */
#include "ui/commands/command_table.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <vector>

#include "engine/options.h"
#include "platform/window_messages.h"
#include "ui/commands/command_groups.h"
#include "ui/common/ui_resources.h"
#include "ui/turn/search_input.h"
#include "ui/turn/turn_state.h"

namespace {

// The PARTIES group is left out; its ids 303..305 also belong to the edit menu, and a lookup stops
// at the first match.
std::vector<CommandRow> allRows() {
    std::vector<CommandRow> rows;
    for (auto group : {gameCommands(), levelCommands(), boardOptionCommands(), editCommands(), databaseCommands(),
                       windowCommands(), helpCommands()})
        rows.insert(rows.end(), group.begin(), group.end());
    return rows;
}

// A null run wins over the enabled rule: row 400 stays greyed even when databaseClosed returns
// true.
bool enabledNow(const CommandRow& row) {
    return row.run != nullptr && (row.enabled == nullptr || row.enabled());
}

void runRow(const CommandRow* row, QWidget* window) {
    if (row == nullptr || !enabledNow(*row))
        return;
    row->run(window);
    updateCommandStates();
}

// The action's state from its row: the menus' and toolbar's checkable items
// toggle themselves when triggered, so the tick is always set again here.
void applyRow(QAction* action, std::span<const CommandRow> rows) {
    // toInt gives 0 for data that is no number, and 0 is also a real command id; only ok tells the
    // two apart.
    bool ok = false;
    const int id = action->data().toInt(&ok);
    const CommandRow* row = ok ? findCommandIn(rows, id) : nullptr;
    if (row == nullptr)
        return;
    action->setEnabled(enabledNow(*row));
    if (action->isCheckable())
        action->setChecked(row->checked != nullptr && row->checked());
}

}  // namespace

bool atTournamentLevel() {
    return options.level == LEVEL_TOURNAMENT;
}

std::span<const CommandRow> commandTable() {
    // Built on the first call and never changed after, so the row pointers handed out by
    // findCommand stay valid.
    static const std::vector<CommandRow> rows = allRows();
    return rows;
}

const CommandRow* findCommand(int id) {
    return findCommandIn(commandTable(), id);
}

const CommandRow* findCommandIn(std::span<const CommandRow> rows, int id) {
    for (const CommandRow& row : rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

void executeCommand(QWidget* window, int id) {
    runRow(findCommand(id), window);
}

void dispatchCommand(std::span<const CommandRow> rows, QWidget* window, int id) {
    // While busy is set the command is dropped, not held for later.
    if (turn.busy)
        return;
    const CommandRow* row = findCommandIn(rows, id);
    // The sound row, for example, has while_pondering false, so it is held during thinking.
    if (turn.thinking && !(row && row->while_pondering))
        holdCommand(window, id);
    else
        runRow(row, window);
}

void updateMenuStates(QMenu* popup) {
    updateMenuStates(popup, commandTable());
}

void updateMenuStates(QMenu* popup, std::span<const CommandRow> rows) {
    if (popup == nullptr)
        return;
    for (QAction* action : popup->actions()) {
        if (action->menu())
            updateMenuStates(action->menu(), rows);
        else if (!action->isSeparator())
            applyRow(action, rows);
    }
}

void updateToolbarStates(QToolBar* toolbar) {
    if (toolbar == nullptr)
        return;
    for (QAction* action : toolbar->actions())
        if (!action->isSeparator())
            applyRow(action, commandTable());
}

void updateCommandStates() {
    // A menu bar entry without a menu passes null, which updateMenuStates accepts.
    if (uiResources.main_menu)
        for (QAction* popup : uiResources.main_menu->actions())
            updateMenuStates(popup->menu());
    updateToolbarStates(windows.toolbar);
}

void sendCommand(int command) {
    sendMessage(windows.main, MSG_COMMAND, command);
}

void postCommand(int command) {
    postMessage(windows.main, MSG_COMMAND, command);
}
