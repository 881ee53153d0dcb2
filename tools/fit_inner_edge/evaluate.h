// The engine's value of each sample, and how well the values predict the results.
#pragma once

#include <vector>

#include "tools/fit_inner_edge/samples.h"

// Sets the engine up for evaluate: the midgame search at `depth`, no
// library and no solver. False when the engine cannot get its memory.
bool startEvaluation(int depth);
// The midgame search's value of each sample's best move for its mover, with
// whatever tables are loaded, in `jobs` processes.
std::vector<int> evaluate(const std::vector<Sample>& samples, int jobs);

struct FitFigures {
    double r2;         // share of the results' variance a line per phase through the values explains
    double rmse;       // its residual, in discs
    double signAgrees; // share of decided results whose sign the value's sign gives
};
// A least-squares line of result on value for each phase (moves 20..31, 32..40).
FitFigures fitFigures(const std::vector<Sample>& samples, const std::vector<int>& values);
