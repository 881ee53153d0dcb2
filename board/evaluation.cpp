/*
 * Keeps the weights of the current game phase in globals and scores moves with them.
 * setEvaluationPhase selects the tables and the frontier weight, and fillMobilityWeights prepares
 * mobility weights for the depths of a search. A move's score adds its positional gain and doubled
 * priority and subtracts its frontier cost. The positional table and factor are read from the
 * globals, while the frontier weight is handed in by the caller, so the phase has to be set before
 * scoring.
 */
#include "board/evaluation.h"

#include <algorithm>
#include <bit>

#include "board/cpu_features.h"

// These start out as setEvaluationPhase(0, 0) would leave them.
const PriorityTable* basePriorities = &OPENING_PRIORITIES;
const PositionalTable* positionalWeights = &POSITIONAL_WEIGHTS[0];
std::int32_t frontierWeight = 2;
std::int32_t positionalFactor = 1;

std::array<MobilityTable, MAX_MOBILITY_DEPTH + 1> mobilityWeights{};

namespace {

// Splits the weights into bit planes, so that a sum over a set of squares can be had by counting
// bits: each plane's count times its power of two, less the offset for each square. With weights
// from -3 to 12 the offset is 3 and four planes are needed; a weight of 2 becomes 5, binary 101,
// and sets its square in planes 0 and 2.
PositionalPlanes planesOf(const PositionalTable& w)
{
    PositionalPlanes planes;
    // Starting both bounds at 0 keeps the offset from going negative when all weights are
    // positive.
    int least = 0;
    int most = 0;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s)) {
            least = std::min(least, w[static_cast<std::size_t>(s)]);
            most = std::max(most, w[static_cast<std::size_t>(s)]);
        }
    planes.offset = -least;
    const int count = std::min(static_cast<int>(std::bit_width(static_cast<unsigned>(most - least))), MAX_PLANES);
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s))
            for (int k = 0; k < count; ++k)
                if (((w[static_cast<std::size_t>(s)] + planes.offset) >> k) & 1)
                    planes.plane[k] |= bitboard::SQUARE_BIT[static_cast<std::size_t>(s)];
    return planes;
}

const std::array<PositionalPlanes, 4> PLANES = {planesOf(POSITIONAL_WEIGHTS[0]), planesOf(POSITIONAL_WEIGHTS[1]),
                                                planesOf(POSITIONAL_WEIGHTS[2]), planesOf(POSITIONAL_WEIGHTS[3])};

}  // namespace

const PositionalPlanes* positionalPlanes = &PLANES[0];

namespace {

struct PhaseTables {
    const PriorityTable* priorities;
    const PositionalTable* positional;
};

const PhaseTables PHASE_TABLES[4] = {
    {&OPENING_PRIORITIES, &POSITIONAL_WEIGHTS[0]},
    {&MIDGAME_PRIORITIES, &POSITIONAL_WEIGHTS[1]},
    {&LATE_PRIORITIES, &POSITIONAL_WEIGHTS[2]},
    {&LATE_PRIORITIES, &POSITIONAL_WEIGHTS[3]},
};

// The weight rises in whole steps and joins up between phases: move 8 in phase 0 gives 2 + 16 / 16
// = 3, move 16 gives 4 in phase 0 and phase 1 alike, and move 32 in phase 1 gives the 8 of phase
// 2.
int phaseFrontierWeight(int phase, int moveNumber)
{
    switch (phase) {
    case 0: return 2 + (2 * moveNumber) / 16;
    case 1: return 4 + (4 * (moveNumber - 16)) / 16;
    case 2: return 8;
    default: return 12;
    }
}

}  // namespace

void setEvaluationPhase(int phase, int moveNumber)
{
    // An unknown phase leaves the current settings untouched.
    if (phase < 0 || phase > 3)
        return;
    basePriorities = PHASE_TABLES[phase].priorities;
    positionalWeights = PHASE_TABLES[phase].positional;
    // The planes encode the same weights as positionalWeights, so the two pointers must change
    // together.
    positionalPlanes = &PLANES[static_cast<std::size_t>(phase)];
    frontierWeight = phaseFrontierWeight(phase, moveNumber);
    positionalFactor = 1;
}

// Interpolates between anchors that lie at moves 0, 16, 32 and 48. Move 20 takes anchor 1 plus
// 4/16 of the step to anchor 2; a step of 10 adds 40 / 16 = 2, rounded towards zero. Negative
// moves count as 0.
std::int32_t mobilityWeightAt(int move, int goodMoves)
{
    const auto anchor = [goodMoves](int a) { return MOBILITY_ANCHORS[a][goodMoves]; };
    const int m = std::max(move, 0);
    // Besides holding the last value from move 48 on, this keeps a + 1 within the four anchors.
    if (m >= 48)
        return anchor(3);
    const int a = m / 16;
    return anchor(a) + ((anchor(a + 1) - anchor(a)) * (m - 16 * a)) / 16;
}

// The table is indexed by the depth still left, so it fills backwards: from move 20 with depth 4,
// entry 4 gets the weights of move 20 and entry 0 those of move 24. Entries above the clamped
// depth keep their old content.
void fillMobilityWeights(int moveNumber, int depth)
{
    depth = std::clamp(depth, 0, MAX_MOBILITY_DEPTH);
    for (int i = 0; i <= depth; ++i)
        for (int j = 0; j < MOBILITY_SIZE; ++j)
            mobilityWeights[depth - i][j] = mobilityWeightAt(moveNumber + i, j);
}

namespace {

// A turned disc counts twice because one side loses the square while the other gains it; the
// played square counts once. A played weight of 5 with turned weights 1 and 2 gives 5 + 2 * 3 =
// 11.
ALWAYS_INLINE int positionalGainOf(const FlipRecord& record)
{
    const PositionalTable& w = *positionalWeights;
    int flipped = 0;
    for (int i = 0; i < record.count; ++i)
        flipped += w[squareOf(record.flipped[i])];
    return w[squareOf(record.played)] + 2 * flipped;
}

ALWAYS_INLINE int frontierCostOf(const FlipRecord& record)
{
    return frontierCostOfMasks(*record.played, record.playedBit, record.flippedBits);
}

}  // namespace

int positionalGain(const FlipRecord& record) { return positionalGainOf(record); }

int frontierCost(const FlipRecord& record) { return frontierCostOf(record); }

// With a gain of 11, factor 1, a scored priority of 6, a frontier cost of 4 and weight 3, the
// score is 11 + 12 - 12 = 11.
ALSO_FOR_X86_64_V3 int scoreOfMove(const FlipRecord& record, int priority, int weightOfFrontier)
{
    return positionalGainOf(record) * positionalFactor + 2 * scoredPriority(priority)
        - frontierCostOf(record) * weightOfFrontier;
}

ALSO_FOR_X86_64_V3 int scoreOfMaskMove(int mover, Square square, MaskMove move, int priority, int weightOfFrontier)
{
    return inlineScoreOfMaskMove(mover, square, move, priority, weightOfFrontier);
}
