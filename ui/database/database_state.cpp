/*
 * Loads and clears the one shared state on which the opening tree and its window work.
 */
#include "ui/database/database_state.h"

#include "platform/settings_store.h"

DatabaseState database;

std::string libraryDirectory() {
    std::string path;
    if (!readText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, path))
        return {};
    return path;
}

int openDatabase() {
    freeDatabase();
    database.directory = libraryDirectory();
    const int code = openCollection(database.directory, database.selection);
    if (code != 0)
        freeDatabase();
    return code;
}

void freeDatabase() {
    clearTree(database.tree);
    database = DatabaseState();
    // The reset overwrote this pointer too, and the tree reaches its games through it.
    database.tree.data = &database.selection;
}
