/*
 * Ranks a side's moves and sums up its replies from the bit mask of legal moves on searchBoard,
 * clearing the lowest bit until the mask is zero. replySummary computes the patterns only when a
 * move lies on PATTERN_SQUARES; replyBounds never does, and reads the base table regrouped by
 * value instead. Both follow basePriorities, so their answers change with the phase.
 */
#include "board/move_list.h"

#include <algorithm>
#include <cstdlib>

#include "board/cpu_features.h"
#include "board/edge_lines.h"
#include "board/evaluation.h"
#include "board/evaluation_plain.h"
#include "board/search_board.h"

// Each move's place is the number of moves ranked before it: a fixed run of
// comparisons without branches in place of an insertion sort's mispredicted
// ones. The key ranks by magnitude, then by square.
ALSO_FOR_X86_64_V3 int buildPriorityMoveList(int colour, const SquarePriorities& priorities, MoveList& list)
{
    bitboard::Bits moves = legalMovesOf(colour);
    const int count = bitboard::countBits(moves);
    // The fixed arrays hold 32 moves; the plain version keeps the 32 of largest magnitude from a
    // longer list.
    if (count > MOVE_LIST_CAPACITY)
        return plainBuildPriorityMoveList(colour, priorities, list);
    // Unused keys stay 0, below the key of a real move, so the full-length comparison never counts
    // them.
    std::int16_t key[MOVE_LIST_CAPACITY] = {};
    std::uint8_t square[MOVE_LIST_CAPACITY];
    int good = 0;
    for (int i = 0; moves != 0; moves &= moves - 1, ++i) {
        const Square s = bitboard::lowestSquare(moves);
        const int p = priorities[s];
        good += isGoodPriority(p);
        // 127 - s is positive and fits the low 7 bits, so among equal magnitudes the lower square
        // wins: priority -7 on square 40 gives 7 * 128 + 87 = 983, on square 41 it gives 982.
        key[i] = static_cast<std::int16_t>((std::abs(p) << 7) | (127 - s));
        square[i] = static_cast<std::uint8_t>(s);
    }
    // The squares differ, so no two keys are equal and the ranks 0..count - 1 are each taken once.
    for (int i = 0; i < count; ++i) {
        int rank = 0;
        for (int j = 0; j < MOVE_LIST_CAPACITY; ++j)
            rank += key[j] > key[i];
        list.squares[static_cast<std::size_t>(rank)] = square[i];
    }
    list.count = count;
    return std::min(good, MOBILITY_SIZE - 1);
}

ALSO_FOR_X86_64_V3 int replySummary(int colour, int& goodCount)
{
    static SquarePriorities priorities;
    bitboard::Bits moves = legalMovesOf(colour);
    if (moves == 0) {
        goodCount = 0;
        return -10;
    }
    const std::int8_t* p = basePriorities->data();
    if ((moves & PATTERN_SQUARES) != 0) {
        computeSquarePriorities(colour, priorities);
        p = priorities.data();
    }
    int good = 0;
    int best = p[bitboard::lowestSquare(moves)];
    for (; moves != 0; moves &= moves - 1) {
        const int v = p[bitboard::lowestSquare(moves)];
        good += isGoodPriority(v);
        if (std::abs(v) > std::abs(best))
            best = v;
    }
    goodCount = std::min(good, MOBILITY_SIZE - 1);
    return scoredPriority(best);
}

namespace {

BaseLevels levelsOf(const PriorityTable& table)
{
    BaseLevels levels;
    // Levels come out by falling value, which lets replyBounds stop at its first hit. Priority 0
    // gets no level, as innerBest starts at 0. The arrays have room for 16 distinct values.
    for (int v = 127; v >= 1; --v) {
        bitboard::Bits at = 0;
        for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
            if (table[static_cast<std::size_t>(s)] == v)
                at |= bitboard::SQUARE_BIT[static_cast<std::size_t>(s)];
        at &= ~PATTERN_SQUARES;
        if (at == 0)
            continue;
        levels.value[levels.count] = v;
        levels.squares[levels.count++] = at;
        if (isGoodPriority(v))
            levels.good |= at;
    }
    return levels;
}

const BaseLevels OPENING_LEVELS = levelsOf(OPENING_PRIORITIES);
const BaseLevels MIDGAME_LEVELS = levelsOf(MIDGAME_PRIORITIES);
const BaseLevels LATE_LEVELS = levelsOf(LATE_PRIORITIES);

}  // namespace

const BaseLevels& baseLevels()
{
    // The table is recognised by its address; a pointer to neither of the first two selects the
    // late levels.
    return basePriorities == &OPENING_PRIORITIES   ? OPENING_LEVELS
           : basePriorities == &MIDGAME_PRIORITIES ? MIDGAME_LEVELS
                                                   : LATE_LEVELS;
}

ALSO_FOR_X86_64_V3 ReplyBounds replyBounds(int colour, const MobilityTable& weights)
{
    const bitboard::Bits moves = legalMovesOf(colour);
    if (moves == 0)
        return {-10 + weights[0], -10 + weights[0]};
    const BaseLevels& levels = baseLevels();
    const bitboard::Bits inner = moves & ~PATTERN_SQUARES;
    int innerBest = 0;
    for (int i = 0; i < levels.count; ++i)
        if ((inner & levels.squares[i]) != 0) {
            innerBest = levels.value[i];
            break;
        }
    const int innerGood = bitboard::countBits(inner & levels.good);
    const int lowGood = std::min(innerGood, MOBILITY_SIZE - 1);
    if (inner == moves)
        return {innerBest + weights[lowGood], innerBest + weights[lowGood]};
    // Each move on a pattern square may or may not be good (the weights rise
    // with the count); the largest magnitude is at least the inner moves'
    // best, scored 16 if negative.
    const int highGood = std::min(innerGood + bitboard::countBits(moves & PATTERN_SQUARES), MOBILITY_SIZE - 1);
    // A negative priority on a pattern square can outrank the inner best and still score only 16:
    // with 20 inside and -30 on an edge the answer is 16, so 20 would be too high for a lower
    // bound.
    const int lowBest = inner != 0 ? std::min(innerBest, 16) : 0;
    const int highBest = std::max({innerBest, largestPriority, 16});
    return {lowBest + weights[lowGood], highBest + weights[highGood]};
}
