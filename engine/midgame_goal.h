// What the midgame tests share: whether a side reaches its goal, the cost of
// a pass and the mobility weight of a number of good moves.
#pragma once

#include <algorithm>

#include "board/evaluation_tables.h"
#include "board/search_board.h"
#include "engine/midgame_search.h"
#include "engine/report.h"

inline constexpr int PASS_COST = 10;

inline int weight(const MobilityTable& table, int goodMoves) { return table[std::min(goodMoves, MOBILITY_SIZE - 1)]; }

inline bool canMove(int colour) { return legalMovesOf(colour) != 0; }

// The least value seen from x that reaches x's goal.
inline int goalOf(int x) { return x == engineReport.me ? searchThreshold : 1 - searchThreshold; }

// The goal of side x for a value v seen from x.
inline bool reaches(int x, int v) { return v >= goalOf(x); }

// A finished game: +100 to x when it has at least as many discs. Read from
// the masks, so that it holds below moves made on the masks alone.
inline bool finishedReaches(int x)
{
    const int own = bitboard::countBits(searchBoard.discs[x]);
    const int other = bitboard::countBits(searchBoard.discs[opponent(x)]);
    return reaches(x, own >= other ? 100 : -100);
}
