// The priority-ordered move list the search walks, and the reply summary.
#pragma once

#include <array>
#include <cstdint>

#include "board/evaluation_tables.h"
#include "board/square_priority_calc.h"

inline constexpr int MOVE_LIST_CAPACITY = 32;

struct MoveList {
    std::int32_t count;
    std::array<std::uint8_t, MOVE_LIST_CAPACITY> squares;
};

// colour's legal moves on searchBoard by decreasing |priority|, ties in square
// order; priorities were just computed for colour. Returns the good moves.
int buildPriorityMoveList(int colour, const SquarePriorities& priorities, MoveList& list);

// For colour to move on searchBoard: sets goodCount and returns the priority
// of largest magnitude (16 if negative), or -10 with goodCount 0 when colour
// has no legal move.
int replySummary(int colour, int& goodCount);

// Bounds of best + weights[goodCount] for replySummary's answer, found from
// the legal moves and the base priorities alone: exact when colour has no
// move on an edge or X-square, the only squares the patterns re-prioritise.
struct ReplyBounds {
    int low;
    int high;
};
ReplyBounds replyBounds(int colour, const MobilityTable& weights);

// Puts square s with key at place k of squares[0..k), kept by falling key;
// it goes after the keys equal to it, so ties keep the order of arrival.
inline void insertByFallingKey(int* keys, std::uint8_t* squares, int k, int key, int s)
{
    int j = k;
    while (j > 0 && keys[j - 1] < key) {
        keys[j] = keys[j - 1];
        squares[j] = squares[j - 1];
        --j;
    }
    keys[j] = key;
    squares[j] = static_cast<std::uint8_t>(s);
}
