// The game files wth_YYYY.wtb: a header, then one 68-byte record per game.
//
//   offset  size  field                          (little-endian)
//        0     2  tournament number
//        2     2  black player's number
//        4     2  white player's number
//        6     1  Black's final disc count (real score)
//        7     1  Black's theoretical score
//        8    60  moves, 10 * row + column (1..8 each); 0 = no further move
#pragma once

#include <cstdio>
#include <string>

#include "board/position.h"
#include "database/game_filter.h"
#include "database/game_selection.h"

inline constexpr int WTHOR_GAME_RECORD_SIZE = 68;
inline constexpr int WTHOR_MOVES = 60;

// A move code as a Square; 0 for every code that is not two digits 1..8.
Square squareFromMoveCode(int code);

// Appends the games of one year that pass the filter, keeping L =
// selection.moves_kept moves each. Returns 0; 9 when the file is missing or
// not a regular file, its header short or labelled with another year (that
// year then goes to `header_year` when given), or a record short; 4 when
// memory runs out. Games appended before a failure stay.
int loadYear(const std::string& directory, int year, GameSelection& selection,
             const GameFilter& filter, int* header_year = nullptr);

// The same from an open stream positioned at the header.
int loadYearFrom(std::FILE* file, int year, GameSelection& selection, const GameFilter& filter,
                 int* header_year = nullptr);
