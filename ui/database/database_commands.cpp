// The library menu: the opening library, the game database and whether it
// follows the game.
#include <QWidget>

#include "engine/options.h"
#include "lang/ids.h"
#include "ui/commands/command_groups.h"
#include "ui/common/ui_resources.h"
#include "ui/database/database_window.h"
#include "ui/database/library_content_dialog.h"
#include "ui/database/library_directory_dialog.h"

namespace {

// Turned on, the database window follows the game at once.
void toggleSync(QWidget*) {
    options.sync = !options.sync;
    if (options.sync)
        followDatabaseGame();
}

bool syncOn() {
    return options.sync != 0;
}

void editLibraryFolder(QWidget* window) {
    EDITER_REP_BIBLIO(window);
}

void showLibraryContent(QWidget* window) {
    CONTENU_BIBLIO(window);
}

void openDatabase(QWidget*) {
    openDatabaseWindow();
}

// The folder cannot change under the open window's games.
bool databaseClosed() {
    return windows.database == nullptr;
}

// clang-format off
const CommandRow ROWS[] = {
    // id                   run               enabled         checked  while pondering
    {CMD_LIBRARY_DIRECTORY, editLibraryFolder,  databaseClosed, nullptr, false},
    {CMD_LIBRARY_CONTENT,   showLibraryContent, nullptr,        nullptr, false},
    {CMD_DATABASE,          openDatabase,       nullptr,        nullptr, false},
    {CMD_SYNC,              toggleSync,         nullptr,        syncOn,  false},
};
// clang-format on

}  // namespace

std::span<const CommandRow> databaseCommands() {
    return ROWS;
}
