/*
 * Scores a position given as two bitboards, seen from the side to move, by adding up 16-bit
 * weights. The disc count selects one stage's block of weights; within it each pattern instance
 * contributes one entry, chosen by both sides' discs under its mask, and each side's move count
 * contributes one more. The pattern part has a BMI2 path and a portable one, chosen at run time,
 * which must compute identical indices. Layout, offsets and the processor check are computed on
 * first use and then kept.
 */
#include "pattern_eval/pattern_eval.h"

#include <algorithm>
#include <immintrin.h>

namespace pattern_eval {

// The weight set behind the overloads that take no weights; they return 0 until its loaded flag is
// set.
PatternWeights patternWeights;

namespace {

// Lays the tables of one stage end to end: the pattern kinds, then the mover's mobility, then the
// opponent's. With two kinds of 9 and 27 entries and a cap of 10, the kinds start at 0 and 9, the
// mobility tables at 36 and 47, and a stage takes 58 weights. Each mobility table has one entry
// more than the cap because a count of zero needs its own.
WeightLayout buildLayout()
{
    WeightLayout layout{};
    int offset = 0;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        layout.kind_offset[static_cast<std::size_t>(kind)] = offset;
        offset += kindEntries(kind);
    }
    layout.mover_mobility = offset;
    layout.opponent_mobility = offset + MOBILITY_CAP + 1;
    layout.per_stage = offset + 2 * (MOBILITY_CAP + 1);
    return layout;
}

// Each instance's table offset, in instance order.
const std::array<std::uint32_t, INSTANCE_COUNT>& instanceOffsets()
{
    static const auto offsets = [] {
        std::array<std::uint32_t, INSTANCE_COUNT> o{};
        const auto instances = patternInstances();
        // Instances of the same kind get the same offset, so they share one table of weights.
        for (std::size_t i = 0; i < INSTANCE_COUNT; ++i)
            o[i] = static_cast<std::uint32_t>(weightLayout().kind_offset[static_cast<std::size_t>(instances[i].kind)]);
        return o;
    }();
    return offsets;
}

// Fills the two slots after the pattern instances. Counts above the cap share the last entry,
// which keeps the index inside its own table.
void mobilityFeatures(Bits mover, Bits opponent, Features& out)
{
    const WeightLayout& layout = weightLayout();
    const int mine = std::min(bitboard::countBits(bitboard::legalMoveBits(mover, opponent)), MOBILITY_CAP);
    const int theirs = std::min(bitboard::countBits(bitboard::legalMoveBits(opponent, mover)), MOBILITY_CAP);
    out[INSTANCE_COUNT] = static_cast<std::uint32_t>(layout.mover_mobility + mine);
    out[INSTANCE_COUNT + 1] = static_cast<std::uint32_t>(layout.opponent_mobility + theirs);
}

// The bits of `bits` under `mask`, gathered to the low end in rising order.
Bits gatherPlain(Bits bits, Bits mask)
{
    Bits out = 0;
    // Each round tests the lowest remaining mask bit, then clears it and moves one place up in the
    // result. Bits 1010 under mask 1110 give 101: the mask's first and third squares are set, its
    // second is not.
    for (Bits place = 1; mask != 0; mask &= mask - 1, place <<= 1)
        if (bits & mask & (0 - mask))
            out |= place;
    return out;
}

#if defined(__x86_64__)
// Call only after cpuHasBmi2() has returned true: the instruction faults on a processor without
// it.
[[gnu::target("bmi2")]] void featuresOfBmi2(Bits mover, Bits opponent, Features& out)
{
    const auto instances = patternInstances();
    const auto& offsets = instanceOffsets();
    for (std::size_t i = 0; i < INSTANCE_COUNT; ++i) {
        const PatternInstance& p = instances[i];
        out[i] = offsets[i] + p.rising_index[_pext_u64(mover, p.mask)] + 2u * p.rising_index[_pext_u64(opponent, p.mask)];
    }
    mobilityFeatures(mover, opponent, out);
}

// The instances' masks, table offsets and index tables side by side, for the
// evaluation's inner loop.
struct CompactInstance {
    Bits mask;
    std::uint32_t offset;
    // Borrowed from the pattern instance, whose index table must outlive this array.
    const std::uint16_t* rising;
};

const std::array<CompactInstance, INSTANCE_COUNT>& compactInstances()
{
    static const auto compact = [] {
        std::array<CompactInstance, INSTANCE_COUNT> c{};
        const auto instances = patternInstances();
        for (std::size_t i = 0; i < INSTANCE_COUNT; ++i)
            c[i] = {instances[i].mask, instanceOffsets()[i], instances[i].rising_index.data()};
        return c;
    }();
    return compact;
}

[[gnu::target("bmi2")]] int patternSumBmi2(const std::int16_t* stage, Bits mover, Bits opponent)
{
    int sum = 0;
    // Same index formula as in the two feature functions, with the opponent's part doubled; a
    // change to one must be made in all three.
    for (const CompactInstance& p : compactInstances())
        sum += stage[p.offset + p.rising[_pext_u64(mover, p.mask)] + 2u * p.rising[_pext_u64(opponent, p.mask)]];
    return sum;
}

bool cpuHasBmi2()
{
    static const bool has = [] {
        // Needed before the query in case the first call comes during static initialisation.
        __builtin_cpu_init();
        return __builtin_cpu_supports("bmi2") != 0;
    }();
    return has;
}
#endif

}  // namespace

const WeightLayout& weightLayout()
{
    static const WeightLayout layout = buildLayout();
    return layout;
}

void featuresOfPlain(Bits mover, Bits opponent, Features& out)
{
    const auto instances = patternInstances();
    const auto& offsets = instanceOffsets();
    for (std::size_t i = 0; i < INSTANCE_COUNT; ++i) {
        const PatternInstance& p = instances[i];
        out[i] = offsets[i] + p.rising_index[gatherPlain(mover, p.mask)] + 2u * p.rising_index[gatherPlain(opponent, p.mask)];
    }
    mobilityFeatures(mover, opponent, out);
}

void featuresOf(Bits mover, Bits opponent, Features& out)
{
#if defined(__x86_64__)
    if (cpuHasBmi2()) {
        featuresOfBmi2(mover, opponent, out);
        return;
    }
#endif
    featuresOfPlain(mover, opponent, out);
}

// Start of the weight block for this position's stage; the offsets in the layout are relative to
// it. Callers check that the weights are loaded first.
const std::int16_t* stageWeights(const PatternWeights& weights, Bits mover, Bits opponent)
{
    const int empties = 64 - bitboard::countBits(mover | opponent);
    return weights.values.data() + static_cast<std::size_t>(stageOf(empties)) * static_cast<std::size_t>(weightLayout().per_stage);
}

int evaluateFeatures(const PatternWeights& weights, Bits mover, Bits opponent)
{
    if (!weights.loaded)
        return 0;
    Features features;
    // Takes the portable path on every processor, and sums the mobility slots along with the
    // patterns.
    featuresOfPlain(mover, opponent, features);
    const std::int16_t* stage = stageWeights(weights, mover, opponent);
    int sum = 0;
    for (std::uint32_t f : features)
        sum += stage[f];
    return sum;
}

int evaluatePosition(const PatternWeights& weights, Bits mover, Bits opponent)
{
    // Tested here as well so that no legal moves are generated for a result of 0.
    if (!weights.loaded)
        return 0;
    const int mine = bitboard::countBits(bitboard::legalMoveBits(mover, opponent));
    const int theirs = bitboard::countBits(bitboard::legalMoveBits(opponent, mover));
    return evaluateWithMobility(weights, mover, opponent, mine, theirs);
}

int evaluatePosition(Bits mover, Bits opponent) { return evaluatePosition(patternWeights, mover, opponent); }

// For callers that already know both move counts. They may exceed the cap, but must not be
// negative, as only the upper end is limited.
int evaluateWithMobility(const PatternWeights& weights, Bits mover, Bits opponent, int moverMoves, int opponentMoves)
{
    if (!weights.loaded)
        return 0;
    const std::int16_t* stage = stageWeights(weights, mover, opponent);
    const WeightLayout& layout = weightLayout();
    int sum = stage[layout.mover_mobility + std::min(moverMoves, MOBILITY_CAP)]
        + stage[layout.opponent_mobility + std::min(opponentMoves, MOBILITY_CAP)];
#if defined(__x86_64__)
    if (cpuHasBmi2())
        return sum + patternSumBmi2(stage, mover, opponent);
#endif
    Features features;
    featuresOfPlain(mover, opponent, features);
    // Stops before the two mobility slots, which featuresOfPlain also fills: their weights are
    // already in the sum from the counts passed in.
    for (std::size_t i = 0; i < INSTANCE_COUNT; ++i)
        sum += stage[features[i]];
    return sum;
}

int evaluateWithMobility(Bits mover, Bits opponent, int moverMoves, int opponentMoves)
{
    return evaluateWithMobility(patternWeights, mover, opponent, moverMoves, opponentMoves);
}

}  // namespace pattern_eval
