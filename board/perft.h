// Leaf counts of the game tree, to check and time the move rules. A forced
// pass is one ply; a game that ends before the depth counts as one leaf.
#pragma once

#include <cstdint>

#include "board/position.h"

// Through the fast operations: loads start into searchBoard (which holds
// start again on return). The last ply counts the moves without playing them.
std::uint64_t perft(const Position& start, int colour, int depth);

// Through the general operations, on a copy per move.
std::uint64_t perftGeneral(const Position& start, int colour, int depth);
