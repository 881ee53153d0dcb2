#include "pattern_eval/pattern_indices.h"

#include <algorithm>
#include <array>
#include <bit>

#include "board/cpu_features.h"

namespace pattern_eval {

namespace {

// STEPS[s][i]: 3^k where square s is the k-th square of instance i, 0 where
// the instance does not hold s. A disc of digit c on s adds c times the row.
struct SquareSteps {
    alignas(32) std::uint16_t lanes[INDEX_LANES];
};

const std::array<SquareSteps, 64>& squareSteps()
{
    static const auto steps = [] {
        std::array<SquareSteps, 64> s{};
        const auto instances = patternInstances();
        for (std::size_t i = 0; i < INSTANCE_COUNT; ++i) {
            int power = 1;
            for (int k = 0; k < instances[i].size; ++k, power *= 3)
                s[instances[i].bits[static_cast<std::size_t>(k)]].lanes[i] = static_cast<std::uint16_t>(power);
        }
        return s;
    }();
    return steps;
}

// Each instance's kind offset, the padding lanes pointing at entry 0 (never read).
const std::array<std::uint32_t, INDEX_LANES>& laneOffsets()
{
    static const auto offsets = [] {
        std::array<std::uint32_t, INDEX_LANES> o{};
        const auto instances = patternInstances();
        for (std::size_t i = 0; i < INSTANCE_COUNT; ++i)
            o[i] = static_cast<std::uint32_t>(weightLayout().kind_offset[static_cast<std::size_t>(instances[i].kind)]);
        return o;
    }();
    return offsets;
}

}  // namespace

void indicesOf(Bits mover, Bits opponent, PatternIndices& out)
{
    out = PatternIndices{};
    const auto& steps = squareSteps();
    for (Bits b = mover | opponent; b != 0; b &= b - 1) {
        const int square = std::countr_zero(b);
        const int mine = (mover >> square & 1) != 0 ? 1 : 2;
        const std::uint16_t* row = steps[static_cast<std::size_t>(square)].lanes;
        for (int i = 0; i < INDEX_LANES; ++i) {
            out.mover[i] = static_cast<std::uint16_t>(out.mover[i] + mine * row[i]);
            out.opponent[i] = static_cast<std::uint16_t>(out.opponent[i] + (3 - mine) * row[i]);
        }
    }
}

ALSO_FOR_X86_64_V3 void indicesAfterMove(const PatternIndices& parent, int bit, Bits flips, PatternIndices& child)
{
    const auto& steps = squareSteps();
    alignas(32) std::uint16_t turned[INDEX_LANES] = {};
    for (; flips != 0; flips &= flips - 1) {
        const std::uint16_t* row = steps[static_cast<std::size_t>(std::countr_zero(flips))].lanes;
        for (int i = 0; i < INDEX_LANES; ++i)
            turned[i] = static_cast<std::uint16_t>(turned[i] + row[i]);
    }
    const std::uint16_t* placed = steps[static_cast<std::size_t>(bit)].lanes;
    // In the parent's opponent's view the mover's digit is 2: the placed disc
    // adds 2, each turned disc goes from 1 to 2. In the mover's own view the
    // placed disc adds 1 and each turned disc goes from 2 to 1.
    for (int i = 0; i < INDEX_LANES; ++i) {
        child.mover[i] = static_cast<std::uint16_t>(parent.opponent[i] + 2 * placed[i] + turned[i]);
        child.opponent[i] = static_cast<std::uint16_t>(parent.mover[i] + placed[i] - turned[i]);
    }
}

void indicesAfterPass(const PatternIndices& parent, PatternIndices& child)
{
    std::copy(std::begin(parent.opponent), std::end(parent.opponent), child.mover);
    std::copy(std::begin(parent.mover), std::end(parent.mover), child.opponent);
}

int evaluateIndices(const PatternWeights& weights, const PatternIndices& indices, int empties, int moverMoves,
                    int opponentMoves)
{
    if (!weights.loaded)
        return 0;
    const WeightLayout& layout = weightLayout();
    const std::int16_t* stage =
        weights.values.data() + static_cast<std::size_t>(stageOf(empties)) * static_cast<std::size_t>(layout.per_stage);
    const auto& offsets = laneOffsets();
    int sum = stage[layout.mover_mobility + std::min(moverMoves, MOBILITY_CAP)]
        + stage[layout.opponent_mobility + std::min(opponentMoves, MOBILITY_CAP)];
    for (int i = 0; i < INSTANCE_COUNT; ++i)
        sum += stage[offsets[static_cast<std::size_t>(i)] + indices.mover[i]];
    return sum;
}

int evaluateIndices(const PatternIndices& indices, int empties, int moverMoves, int opponentMoves)
{
    return evaluateIndices(patternWeights, indices, empties, moverMoves, opponentMoves);
}

}  // namespace pattern_eval
