// Plain minimax on final disc differences for roots with at most 7 empties.
#pragma once

#include "engine/report.h"

inline constexpr int SMALL_SOLVER_LIMIT = 7;

// The root move's child: the opponent to move with d discs and n >= 1
// empties. Returns the root side's final difference and stores the
// opponent's best answer as a one-pair node in candidate.line.
int smallSolveAfterRootMove(CandidateMove& candidate, int d, int n);
