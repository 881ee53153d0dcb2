// Evaluations per second of the learnt evaluation (pattern_eval/) over 512
// midgame positions of seeded random play, the pext kernel beside its plain
// twin, with the weights of data/Marzel.eval (run from the build's bin folder).
#include <bit>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "board/bitboard.h"
#include "engine/master_weights.h"
#include "pattern_eval/pattern_eval.h"
#include "pattern_eval/pattern_indices.h"

namespace {

using bitboard::Bits;

struct Sample {
    Bits mover, opponent;
    // The move that led here from the position before, for the incremental
    // evaluation.
    Bits before_mover, before_opponent;
    int bit;
    Bits flips;
};

std::vector<Sample> midgameSamples()
{
    std::mt19937 random(20260101);
    std::vector<Sample> samples;
    while (samples.size() < 512) {
        Bits mover = (1ULL << 28) | (1ULL << 35), opponent = (1ULL << 27) | (1ULL << 36);
        for (int moves = 0; moves <= 40; ++moves) {
            Bits legal = bitboard::legalMoveBits(mover, opponent);
            if (legal == 0)
                break;
            for (unsigned skip = random() % static_cast<unsigned>(bitboard::countBits(legal)); skip > 0; --skip)
                legal &= legal - 1;
            const Bits bit = legal & (0 - legal);
            const Bits flips = bitboard::flipBits(mover, opponent, bitboard::lowestSquare(bit));
            const Bits next = opponent & ~flips;
            const Sample move{next, mover | bit | flips, mover, opponent, std::countr_zero(bit), flips};
            opponent = move.opponent;
            mover = move.mover;
            if (moves >= 20)
                samples.push_back(move);
        }
    }
    return samples;
}

const std::vector<Sample>& samples()
{
    static const std::vector<Sample> set = midgameSamples();
    return set;
}

void BM_PatternEvaluation(benchmark::State& state)
{
    if (!loadMasterWeights()) {
        state.SkipWithError(masterUnavailableReason().c_str());
        return;
    }
    const auto& set = samples();
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& s = set[i++ % set.size()];
        benchmark::DoNotOptimize(pattern_eval::evaluatePosition(s.mover, s.opponent));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PatternEvaluation);

// The incremental evaluation as the master search uses it at a leaf: the
// indices after the move that led to the position, then the value (with the
// mobility the search has counted already, as in BM_PatternEvaluation's
// evaluatePosition, which counts it itself).
void BM_PatternEvaluationIncremental(benchmark::State& state)
{
    if (!loadMasterWeights()) {
        state.SkipWithError(masterUnavailableReason().c_str());
        return;
    }
    const auto& set = samples();
    std::vector<pattern_eval::PatternIndices> before(set.size());
    for (std::size_t k = 0; k < set.size(); ++k)
        pattern_eval::indicesOf(set[k].before_mover, set[k].before_opponent, before[k]);
    pattern_eval::PatternIndices child;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % set.size();
        const Sample& s = set[k];
        pattern_eval::indicesAfterMove(before[k], s.bit, s.flips, child);
        benchmark::DoNotOptimize(pattern_eval::evaluateIndices(child, 64 - bitboard::countBits(s.mover | s.opponent),
                                                               8, 8));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PatternEvaluationIncremental);

// The evaluation alone with the mobility given, as above.
void BM_PatternEvaluationWithMobility(benchmark::State& state)
{
    if (!loadMasterWeights()) {
        state.SkipWithError(masterUnavailableReason().c_str());
        return;
    }
    const auto& set = samples();
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& s = set[i++ % set.size()];
        benchmark::DoNotOptimize(pattern_eval::evaluateWithMobility(s.mover, s.opponent, 8, 8));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PatternEvaluationWithMobility);

// One kernel's feature extraction over the samples; the kernel is a template
// argument so the timed loop calls it directly.
template <void (*kernel)(Bits, Bits, pattern_eval::Features&)>
void featureBenchmark(benchmark::State& state)
{
    const auto& set = samples();
    pattern_eval::Features features;
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& s = set[i++ % set.size()];
        kernel(s.mover, s.opponent, features);
        benchmark::DoNotOptimize(features);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PatternFeatures(benchmark::State& state)
{
    featureBenchmark<pattern_eval::featuresOf>(state);
}
BENCHMARK(BM_PatternFeatures);

void BM_PatternFeaturesPlain(benchmark::State& state)
{
    featureBenchmark<pattern_eval::featuresOfPlain>(state);
}
BENCHMARK(BM_PatternFeaturesPlain);

}  // namespace
