#include "pattern_eval/pattern_eval.h"

#include <immintrin.h>

namespace pattern_eval {

PatternWeights patternWeights;

namespace {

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
        for (std::size_t i = 0; i < INSTANCE_COUNT; ++i)
            o[i] = static_cast<std::uint32_t>(weightLayout().kind_offset[static_cast<std::size_t>(instances[i].kind)]);
        return o;
    }();
    return offsets;
}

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
    for (Bits place = 1; mask != 0; mask &= mask - 1, place <<= 1)
        if (bits & mask & (0 - mask))
            out |= place;
    return out;
}

#if defined(__x86_64__)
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

bool cpuHasBmi2()
{
    static const bool has = [] {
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

int evaluatePosition(const PatternWeights& weights, Bits mover, Bits opponent)
{
    if (!weights.loaded)
        return 0;
    Features features;
    featuresOf(mover, opponent, features);
    const int empties = 64 - bitboard::countBits(mover | opponent);
    const std::int16_t* stage = weights.values.data() + static_cast<std::size_t>(stageOf(empties)) * static_cast<std::size_t>(weightLayout().per_stage);
    int sum = 0;
    for (std::uint32_t f : features)
        sum += stage[f];
    return sum;
}

int evaluatePosition(Bits mover, Bits opponent) { return evaluatePosition(patternWeights, mover, opponent); }

}  // namespace pattern_eval
