// Move-based evaluation: the phase state and the terms that describe a move
// just made on searchBoard. Nothing here allocates.
#pragma once

#include <array>
#include <cstdint>

#include "board/cpu_features.h"
#include "board/evaluation_tables.h"
#include "board/search_board.h"
#include "board/square_priorities.h"
#include "board/square_priority_calc.h"

// Phase state, set once per search by setEvaluationPhase.
extern const PriorityTable* basePriorities;
extern const PositionalTable* positionalWeights;
extern std::int32_t frontierWeight;
extern std::int32_t positionalFactor;

// phase 0..3 (any other value changes nothing); moveNumber = moves played, 0..60.
void setEvaluationPhase(int phase, int moveNumber);

// mobilityWeights[d][j]: weight of a side with j good moves, d plies of search
// left. The weights never fall as j rises (tested), so the weights of a
// range of counts lie between those of its ends.
inline constexpr int MAX_MOBILITY_DEPTH = 19;
extern std::array<MobilityTable, MAX_MOBILITY_DEPTH + 1> mobilityWeights;
// Fills tables depth..0 for the moves moveNumber..moveNumber + depth (depth <= 19).
void fillMobilityWeights(int moveNumber, int depth);
// The anchors interpolated for move m (move 48 and later: the last anchor).
std::int32_t mobilityWeightAt(int move, int goodMoves);

// A priority above 5 or negative marks a good move; a negative one scores as 16.
inline constexpr bool isGoodPriority(int priority) { return priority > 5 || priority < 0; }
inline constexpr int scoredPriority(int priority) { return priority < 0 ? 16 : priority; }

// Terms of the move just made (record.count >= 1).
int positionalGain(const FlipRecord& record);
int frontierCost(const FlipRecord& record);

// The score shared by the searches, right after makeMove, with the played
// square's priority for the mover before the move.
int scoreOfMove(const FlipRecord& record, int priority, int weightOfFrontier);
// The same for a move at square made by makeMaskMove (inlineScoreOfMaskMove
// below, for callers compiled for newer instruction sets themselves).
int scoreOfMaskMove(int mover, Square square, MaskMove move, int priority, int weightOfFrontier);
// The same with the mover's priorities, computed before the move.
inline int moveScore(const FlipRecord& record, const SquarePriorities& priorities, int weightOfFrontier)
{
    return scoreOfMove(record, priorities[static_cast<std::size_t>(squareOf(record.played))], weightOfFrontier);
}
inline int moveScore(const FlipRecord& record, const SquarePriorities& priorities)
{
    return moveScore(record, priorities, frontierWeight);
}

// A positional table as bit planes: weight + offset = the sum of 2^k over
// the planes k that hold the square, so that a sum over a mask of squares
// is a few popcounts. positionalPlanes follows positionalWeights.
inline constexpr int MAX_PLANES = 4;   // weights spanning up to 15
struct PositionalPlanes {
    int offset = 0;
    bitboard::Bits plane[MAX_PLANES] = {};
};
extern const PositionalPlanes* positionalPlanes;

// frontierCost from the masks after the move: the played square counts when
// it touches an empty square; a turned disc counts 2 when it touched one
// before the move (the played square still empty); a neighbour of the
// played square that no longer touches one counts -1 when the mover's, +1
// when the opponent's.
ALWAYS_INLINE int frontierCostOfMasks(int mover, bitboard::Bits played, bitboard::Bits flipped)
{
    using namespace bitboard;
    const Bits own = searchBoard.discs[mover & 3];
    const Bits other = searchBoard.discs[opponent(mover) & 3];
    const Bits nearEmpty = neighbours(~(own | other));
    const Bits around = neighbours(played);
    const Bits closed = around & ~nearEmpty;
    return ((nearEmpty & played) != 0) + 2 * countBits(flipped & (nearEmpty | around))
        + countBits(closed & other) - countBits(closed & own);
}

ALWAYS_INLINE int inlineScoreOfMaskMove(int mover, Square square, MaskMove move, int priority, int weightOfFrontier)
{
    const PositionalPlanes& planes = *positionalPlanes;
    int flipped = -planes.offset * bitboard::countBits(move.flipped);
    for (int k = 0; k < MAX_PLANES; ++k)
        flipped += bitboard::countBits(move.flipped & planes.plane[k]) << k;
    const int positional = (*positionalWeights)[static_cast<std::size_t>(square)] + 2 * flipped;
    return positional * positionalFactor + 2 * scoredPriority(priority)
        - frontierCostOfMasks(mover, move.played, move.flipped) * weightOfFrontier;
}
