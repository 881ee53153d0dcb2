// The learnt evaluation kept up to date move by move: each pattern
// instance's index from the side to move's view and from its opponent's,
// changed on a move only at the squares it touches (a placed disc adds its
// colour's digit, a turned disc moves its digit from one side to the
// other). The value read from them is evaluateWithMobility's, which is the
// plain twin of this scheme in the agreement test.
#pragma once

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

// The indices of a position, from nothing.
void indicesOf(Bits mover, Bits opponent, PatternIndices& out);

// The indices after the mover plays at bit index `bit` turning `flips`: the
// child's mover is the parent's opponent.
void indicesAfterMove(const PatternIndices& parent, int bit, Bits flips, PatternIndices& child);

// The indices after a pass: the two views swap.
void indicesAfterPass(const PatternIndices& parent, PatternIndices& child);

// evaluateWithMobility's value for the position the indices describe, which
// has `empties` empty squares.
int evaluateIndices(const PatternIndices& indices, int empties, int moverMoves, int opponentMoves);
int evaluateIndices(const PatternWeights& weights, const PatternIndices& indices, int empties, int moverMoves,
                    int opponentMoves);

}  // namespace pattern_eval
