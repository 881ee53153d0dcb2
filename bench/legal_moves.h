// The legal moves of one side in square order, for the benchmarks and tests
// that play seeded random games.
#pragma once

#include <vector>

#include "board/rules.h"

inline std::vector<Square> legalMoves(const Position& position, int colour)
{
    std::vector<Square> moves;
    for (Square s = firstLegalMove(position, FIRST_SQUARE, colour); s != 0; s = firstLegalMove(position, s + 1, colour))
        moves.push_back(s);
    return moves;
}
