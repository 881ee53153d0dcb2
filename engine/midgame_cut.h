// Selective search (multi-ProbCut): at a node with enough depth left, a
// shallow test decides whether the deep one can be skipped. The deep value is
// predicted from the shallow one by a linear model per phase and depth
// (engine/midgame_cut_model.inc, fitted on positions of real games by
// tools/fit_cut_model): deep ≈ slope × shallow + offset, with residuals of
// the given spread. Both are measured at an incoming value of 0; a value
// falls by half of b (the leaf halves the line's value), so at other b the
// model applies to value + b / 2.
#pragma once

#include <cstdint>

struct CutModel {
    float slope;
    float offset;
    float spread;
};

inline constexpr int CUT_MIN_DEPTH = 4;
inline constexpr int CUT_MAX_DEPTH = 19;
inline constexpr int CUT_PHASES = 4;

// The model's phase for the move number of the search's root: the
// evaluation's phases before move 16 and from move 32, and its phase of
// moves 16 to 31 in two halves, as the spreads grow through it.
constexpr int cutPhaseOf(int moveNumber) { return moveNumber >= 32 ? 3 : moveNumber >= 24 ? 2 : moveNumber >= 16 ? 1 : 0; }

// The depth of the shallow test for a deep test with depth plies left.
constexpr int shallowDepth(int depth) { return 2 * (depth / 4) + (depth & 1); }

// The model at the root's move number for a depth from CUT_MIN_DEPTH to CUT_MAX_DEPTH.
const CutModel& cutModel(int moveNumber, int depth);

// The confidence of the running search in percent, 0 when it is full width;
// set by the midgame search from the level and the option `confidence`.
extern int searchConfidence;
// Multiples of the spread for searchConfidence, set with it.
extern float cutMargin;

// The margin for a confidence in percent (the normal quantile); 0 for 0.
float marginForConfidence(int percent);
