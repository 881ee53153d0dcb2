// Games played through the session for the book and library tests.
#pragma once

#include <string_view>
#include <vector>

#include "board/position.h"

// "F5" -> 51.
Square sq(std::string_view name);
std::vector<Square> squares(std::string_view names);  // "F5 D6 C3"

// A new game with firstToMove, then the moves played alternately through
// the session (each must be legal; no passes). False when one is not.
bool playGame(int firstToMove, const std::vector<Square>& moves);

// chooseMove at the level for the side to move after the game so far.
Square computerMove(int level);
