// What the database holds while it is in use: the collection's folder, the
// selection state (years, name tables, filter, sorted games), the choices
// the filter dialog shows again and the opening tree over the games.
#pragma once

#include <string>

#include "database/opening_tree.h"
#include "database/selection_state.h"

struct DatabaseState {
    std::string directory;         // "Path", ending with '/'
    SelectionState selection;
    OpeningTree tree;
    bool loaded = false;           // games are loaded and sorted
    bool loading = false;          // the filter dialog is reading years: the tree waits
    std::string black_name, white_name;  // the filter's last player choices (UTF-8), empty: any
};

extern DatabaseState database;

// The stored folder ("Path"), empty when there is none.
std::string libraryDirectory();

// Reads the folder's years and name tables; 0, or 9 when the collection is
// unusable (nothing is kept then).
int openDatabase();

// Frees the tree, the games and the tables; L returns to 20.
void freeDatabase();
