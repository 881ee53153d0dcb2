// The learnt evaluation: for the side to move, the sum of one weight per
// pattern instance (patterns.h) and one for each side's mobility, from the
// table of the position's stage. Values are in 1/EVAL_SCALE discs of the
// final disc difference the position is expected to end with.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pattern_eval/patterns.h"

namespace pattern_eval {

inline constexpr int EVAL_SCALE = 32;
inline constexpr int STAGE_COUNT = 15;
inline constexpr int MOBILITY_CAP = 31;  // mobility counts above read the last entry
inline constexpr int FEATURE_COUNT = INSTANCE_COUNT + 2;

// Where each kind's table starts in a stage's weights; then the mover's and
// the opponent's mobility tables.
struct WeightLayout {
    std::array<int, KIND_COUNT> kind_offset;
    int mover_mobility;
    int opponent_mobility;
    int per_stage;
};
const WeightLayout& weightLayout();

// Stage 0 holds 57..60 empties, each later stage four fewer; the last one
// everything from 4 empties down.
constexpr int stageOf(int empties)
{
    const int stage = (60 - empties) / 4;
    return stage < 0 ? 0 : stage >= STAGE_COUNT ? STAGE_COUNT - 1 : stage;
}

// Each feature's offset in the stage's weights: the instances' table entries,
// then the two mobility entries.
using Features = std::array<std::uint32_t, FEATURE_COUNT>;
void featuresOf(Bits mover, Bits opponent, Features& out);
// The same without pext, for machines that lack it and for the agreement test.
void featuresOfPlain(Bits mover, Bits opponent, Features& out);

struct PatternWeights {
    std::vector<std::int16_t> values;  // STAGE_COUNT * weightLayout().per_stage
    bool loaded = false;
};

extern PatternWeights patternWeights;

// The value for the side owning `mover`, from the loaded weights (0 when
// none are loaded).
int evaluatePosition(Bits mover, Bits opponent);
int evaluatePosition(const PatternWeights& weights, Bits mover, Bits opponent);
// The same where the caller has counted both sides' legal moves already.
int evaluateWithMobility(Bits mover, Bits opponent, int moverMoves, int opponentMoves);
int evaluateWithMobility(const PatternWeights& weights, Bits mover, Bits opponent, int moverMoves, int opponentMoves);
// The sum over featuresOfPlain's features, for the agreement test.
int evaluateFeatures(const PatternWeights& weights, Bits mover, Bits opponent);

}  // namespace pattern_eval
