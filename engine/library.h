// The opening library chooser: walks the game through the tree of the
// computer's side in Marzel.lib and plays its answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/position.h"

// The one loaded section, kept between calls; a call for the other parity
// replaces it.
struct LibrarySection {
    std::vector<std::uint8_t> bytes;
    bool loaded = false;
};

extern LibrarySection librarySection;

// Marzel.lib (and Marzel.eval) are read from the current folder and, when
// they are not there, from these folders in turn (the program's own and, for
// the companion, where the package puts them; set at start-up, empty: the
// current folder only), so a program started from elsewhere still finds the
// files installed beside it.
extern std::vector<std::string> library_fallback_folders;

// Loads the section of the computer playing colour (the first-player one
// when colour is first_to_move). On any failure (no file or not a regular
// file, short header, unknown byte order, a section larger than
// LIBRARY_MAX_SECTION_SIZE or outside the file) the section is released and
// false returned.
bool loadLibrarySection(int colour);
void releaseLibrarySection();

// Scans forward from the record after the cursor for (depth, key),
// following redirects (which change key and orientation). The value found,
// with the cursor on its record, or 0 when a record of smaller depth or the
// end of the section comes first.
int findRecord(Square& key, int depth);

// 0 with the report filled by a library move, or -1 when the library has
// nothing to say about this position.
int libraryMove(int moveNumber);
