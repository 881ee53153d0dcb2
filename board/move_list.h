// The priority-ordered move list the search walks, and the reply summary.
#pragma once

#include <array>
#include <cstdint>

#include "board/bitboard.h"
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

// The squares whose priority the patterns can change: the edges and the
// X-squares. Elsewhere the base priorities hold, so a side without a move
// there needs no patterns.
inline constexpr bitboard::Bits PATTERN_SQUARES = 0xff818181818181ffULL | (1ULL << 9) | (1ULL << 14) | (1ULL << 49)
    | (1ULL << 54);

// The current base table's squares off PATTERN_SQUARES by falling priority,
// and which of them are good.
struct BaseLevels {
    int count = 0;
    int value[16] = {};
    bitboard::Bits squares[16] = {};
    bitboard::Bits good = 0;
};
const BaseLevels& baseLevels();

// For colour to move on searchBoard: sets goodCount and returns the priority
// of largest magnitude (16 if negative), or -10 with goodCount 0 when colour
// has no legal move.
int replySummary(int colour, int& goodCount);

// Bounds of best + weights[goodCount] for replySummary's answer (weights
// rising with the count, as the mobility tables do), found from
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
