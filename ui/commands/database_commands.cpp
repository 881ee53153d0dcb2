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

bool databaseClosed() {
    return windows.database == nullptr;
}

// clang-format off
const CommandRow ROWS[] = {
    // id   run         enabled         checked  while pondering
    {400, nullptr,    databaseClosed, nullptr, false},  // library folder dialog, still to come
    {401, nullptr,    nullptr,        nullptr, false},  // library content dialog, still to come
    {402, nullptr,    nullptr,        nullptr, false},  // database window, still to come
    {403, toggleSync, nullptr,        syncOn,  false},
};
// clang-format on

}  // namespace

std::span<const CommandRow> databaseCommands() {
    return ROWS;
}
