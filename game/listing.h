// The listing (*.lst): the current game as a plain-text report with CR LF
// line ends: header, conditions, one line per move (optionally with the
// engine's candidates), a diagram of the position and the move list.
#pragma once

#include <string>

// Text number `id` of the language module. The program binds it to the
// module; without a binding, or for an unknown number, a text reads as "".
using TextLookup = const char* (*)(int id);
extern TextLookup listingTextLookup;

// The line of the game's conditions: the level, against the computer or two
// players, and finished or the number of moves played.
std::string conditionsLine();

// The listing's bytes. `path` is named on the file line; "prn" (the printer)
// has no file line.
std::string formatListing(const char* path, bool withCandidates);

// Writes the listing to `path`: 0, or 2 when the file cannot be created or
// written whole (a full disk).
int writeListing(const char* path, bool withCandidates);
