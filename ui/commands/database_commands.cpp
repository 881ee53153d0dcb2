// The library menu: the opening library, the game database and whether it
// follows the game.
#include <QWidget>

#include "engine/options.h"
#include "ui/commands/command_groups.h"
#include "ui/ui_resources.h"

namespace {

void toggleSync(QWidget*) {
    options.sync = !options.sync;
}

bool syncOn() {
    return options.sync != 0;
}

// clang-format off
const CommandRow ROWS[] = {
    // id   run         enabled      checked  while pondering
    {400, nullptr,    notYetBuilt, nullptr, false},  // library folder dialog (greyed while the database is open)
    {401, nullptr,    notYetBuilt, nullptr, false},  // library content dialog
    {402, nullptr,    notYetBuilt, nullptr, false},  // database window
    {403, toggleSync, nullptr,     syncOn,  false},
};
// clang-format on

}  // namespace

std::span<const CommandRow> databaseCommands() {
    return ROWS;
}
