// The learnt evaluation kept up to date move by move: each pattern
// instance's index from the side to move's view and from its opponent's,
// changed on a move only at the squares it touches (a placed disc adds its
// colour's digit, a turned disc moves its digit from one side to the
// other). The value read from them is evaluateWithMobility's, which is the
// plain twin of this scheme in the agreement test.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "pattern_eval/pattern_eval.h"

namespace pattern_eval {

// The instances padded to a whole number of vector lanes.
inline constexpr int INDEX_LANES = 48;
static_assert(INDEX_LANES >= INSTANCE_COUNT);

struct PatternIndices {
    // Index of each instance without its kind's table offset: the mover's
    // discs count 1, the opponent's 2 (the evaluation's view), and the same
    // with the roles swapped (the view of the position after a pass or of
    // the opponent's reply).
    alignas(32) std::uint16_t mover[INDEX_LANES];
    alignas(32) std::uint16_t opponent[INDEX_LANES];
};

// Row s: 3^k where square s is the k-th square of instance i, 0 where the
// instance lacks s; a disc of digit c on s adds c times the row. Then each
// instance's kind offset in a stage's weights and the layout's figures the
// evaluation reads.
struct SquareSteps {
    alignas(32) std::uint16_t lanes[INDEX_LANES];
};
struct IndexTables {
    std::array<SquareSteps, 64> steps;
    std::array<std::uint32_t, INDEX_LANES> offsets;
    int per_stage, mover_mobility, opponent_mobility;
};
extern const IndexTables indexTables;

// The indices of a position, from nothing.
void indicesOf(Bits mover, Bits opponent, PatternIndices& out);

// The indices after the mover plays at bit index `bit` turning `flips`: the
// child's mover is the parent's opponent. Inline, so that the search's
// build for each instruction set adds the rows with its widest vectors.
inline void indicesAfterMove(const PatternIndices& parent, int bit, Bits flips, PatternIndices& child)
{
    alignas(32) std::uint16_t turned[INDEX_LANES] = {};
    for (; flips != 0; flips &= flips - 1) {
        const std::uint16_t* row = indexTables.steps[static_cast<std::size_t>(std::countr_zero(flips))].lanes;
        for (int i = 0; i < INDEX_LANES; ++i)
            turned[i] = static_cast<std::uint16_t>(turned[i] + row[i]);
    }
    const std::uint16_t* placed = indexTables.steps[static_cast<std::size_t>(bit)].lanes;
    // In the parent's opponent's view the mover's digit is 2: the placed disc
    // adds 2, each turned disc goes from 1 to 2. In the mover's own view the
    // placed disc adds 1 and each turned disc goes from 2 to 1.
    for (int i = 0; i < INDEX_LANES; ++i) {
        child.mover[i] = static_cast<std::uint16_t>(parent.opponent[i] + 2 * placed[i] + turned[i]);
        child.opponent[i] = static_cast<std::uint16_t>(parent.mover[i] + placed[i] - turned[i]);
    }
}

// The child's mover view alone (indicesAfterMove's child.mover), all that
// its evaluation reads: for a leaf, which makes no move of its own.
inline void moverIndicesAfterMove(const PatternIndices& parent, int bit, Bits flips, PatternIndices& child)
{
    const std::uint16_t* placed = indexTables.steps[static_cast<std::size_t>(bit)].lanes;
    for (int i = 0; i < INDEX_LANES; ++i)
        child.mover[i] = static_cast<std::uint16_t>(parent.opponent[i] + 2 * placed[i]);
    for (; flips != 0; flips &= flips - 1) {
        const std::uint16_t* row = indexTables.steps[static_cast<std::size_t>(std::countr_zero(flips))].lanes;
        for (int i = 0; i < INDEX_LANES; ++i)
            child.mover[i] = static_cast<std::uint16_t>(child.mover[i] + row[i]);
    }
}

// The indices after a pass: the two views swap.
void indicesAfterPass(const PatternIndices& parent, PatternIndices& child);

// evaluateWithMobility's value for the position the indices describe, which
// has `empties` empty squares.
inline int evaluateIndices(const PatternWeights& weights, const PatternIndices& indices, int empties, int moverMoves,
                           int opponentMoves)
{
    if (!weights.loaded)
        return 0;
    const IndexTables& t = indexTables;
    const std::int16_t* stage =
        weights.values.data() + static_cast<std::size_t>(stageOf(empties)) * static_cast<std::size_t>(t.per_stage);
    int sum = stage[t.mover_mobility + (moverMoves < MOBILITY_CAP ? moverMoves : MOBILITY_CAP)]
        + stage[t.opponent_mobility + (opponentMoves < MOBILITY_CAP ? opponentMoves : MOBILITY_CAP)];
    for (int i = 0; i < INSTANCE_COUNT; ++i)
        sum += stage[t.offsets[static_cast<std::size_t>(i)] + indices.mover[i]];
    return sum;
}

inline int evaluateIndices(const PatternIndices& indices, int empties, int moverMoves, int opponentMoves)
{
    return evaluateIndices(patternWeights, indices, empties, moverMoves, opponentMoves);
}

}  // namespace pattern_eval
