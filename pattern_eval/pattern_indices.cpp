/*
 * Turns a whole position into per-instance pattern indices, the starting point to which moves are
 * then applied step by step. A table built once at program start tells what a disc on each square
 * adds to each instance, and indicesOf sums its rows over the occupied squares for both views at
 * once. A pass only exchanges the two views.
 */
#include "pattern_eval/pattern_indices.h"
#include "pattern_eval/pattern_indices_wide.h"

#include <algorithm>
#include <array>
#include <bit>

namespace pattern_eval {

namespace {

IndexTables buildIndexTables()
{
    IndexTables t{};
    const auto instances = patternInstances();
    for (std::size_t i = 0; i < INSTANCE_COUNT; ++i) {
        // power is the place value of square k, so an instance's first square steps by 1 and its
        // third by 9.
        int power = 1;
        for (int k = 0; k < instances[i].size; ++k, power *= 3)
            t.steps[instances[i].bits[static_cast<std::size_t>(k)]].lanes[i] = static_cast<std::uint16_t>(power);
        // The padding lanes point at entry 0 and are never read.
        t.offsets[i] = static_cast<std::uint32_t>(weightLayout().kind_offset[static_cast<std::size_t>(instances[i].kind)]);
    }
    t.per_stage = weightLayout().per_stage;
    t.mover_mobility = weightLayout().mover_mobility;
    t.opponent_mobility = weightLayout().opponent_mobility;
    return t;
}

}  // namespace

const IndexTables indexTables = buildIndexTables();

void indicesOf(Bits mover, Bits opponent, PatternIndices& out)
{
    out = PatternIndices{};
    const auto& steps = indexTables.steps;
    for (Bits b = mover | opponent; b != 0; b &= b - 1) {
        const int square = std::countr_zero(b);
        const int mine = (mover >> square & 1) != 0 ? 1 : 2;
        const std::uint16_t* row = steps[static_cast<std::size_t>(square)].lanes;
        for (int i = 0; i < INDEX_LANES; ++i) {
            // A ten-square index is at most 3^10 - 1 = 59048, so it fits 16 bits; 3 - mine below
            // swaps digits 1 and 2.
            out.mover[i] = static_cast<std::uint16_t>(out.mover[i] + mine * row[i]);
            out.opponent[i] = static_cast<std::uint16_t>(out.opponent[i] + (3 - mine) * row[i]);
        }
    }
}

void indicesAfterPass(const PatternIndices& parent, PatternIndices& child)
{
    std::copy(std::begin(parent.opponent), std::end(parent.opponent), child.mover);
    std::copy(std::begin(parent.mover), std::end(parent.mover), child.opponent);
}

#if defined(__x86_64__)
WIDE_CODE int evaluateIndicesWideOutOfLine(const PatternIndices& indices, int empties, int moverMoves, int opponentMoves)
{
    return evaluateIndicesWide(indices, empties, moverMoves, opponentMoves);
}
#endif

}  // namespace pattern_eval
