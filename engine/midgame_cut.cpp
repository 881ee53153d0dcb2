/*
 * Picks the fitted model for a phase and depth, and turns a confidence into a multiple of its
 * spread.
 */
#include "engine/midgame_cut.h"

#include <algorithm>
#include <cmath>

int searchConfidence = 0;
float cutMargin = 0;

namespace {

// clang-format off
constexpr CutModel MODELS[CUT_PHASES][CUT_MAX_DEPTH - CUT_MIN_DEPTH + 1] = {
#include "engine/midgame_cut_model.inc"
};
// clang-format on

}  // namespace

const CutModel& cutModel(int moveNumber, int depth)
{
    // Depth 4 reads entry 0; depths past 19 share the last entry.
    return MODELS[cutPhaseOf(moveNumber)][std::clamp(depth, CUT_MIN_DEPTH, CUT_MAX_DEPTH) - CUT_MIN_DEPTH];
}

float marginForConfidence(int percent)
{
    if (percent <= 0)
        return 0;
    // The quantile of the standard normal distribution, by bisection on erf.
    const double p = std::clamp(percent, 50, 99) / 100.0;
    // The quantile lies in [0, 4]: p = 0.5 gives 0, p = 0.99 about 2.33.
    double low = 0;
    double high = 4;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (0.5 * (1 + std::erf(mid / std::sqrt(2.0))) < p ? low : high) = mid;
    }
    return static_cast<float>(low);
}
