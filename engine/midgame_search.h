// The midgame search. Every question is a yes/no test whether the side to
// move reaches its goal against one global threshold; the root finds each
// move's value by stepping and bisecting the threshold, and a tree of move
// lists kept in the arena carries the last refutations from test to test
// and from pass to pass. Not reentrant.
#pragma once

#include <cstdint>

#include "engine/report.h"

// The root side (engineReport.me) reaches its goal with a value >= threshold;
// its opponent when the root side's value is < threshold.
extern int searchThreshold;
// The kinds of root pass: the first builds the candidates; a rescoring pass
// (the second, and the solvers' ordering passes) and the final pass score
// them again with finer steps, the final one with its own shortcuts.
enum RootPassType : int { PASS_FIRST = 0, PASS_RESCORE = 1, PASS_FINAL = 2 };
// The kind of the root pass running.
extern int searchPassType;
// Tests run since chooseMove started; a figure for the companion and benchmarks.
extern std::uint64_t searchNodeCount;
// The test at a node with one ply left (engine/midgame_leaf.h by default);
// another evaluation installs its own.
extern bool (*midgameLeafTest)(int x, int b);

// Whether the final pass goes one ply deeper in narrow positions of phase 2.
enum class NarrowPly { ADDED, NONE };
// Up to three root passes of growing depth (a depth below 2 searches at 2);
// returns the index of the chosen candidate.
int midgameSearch(int moveNumber, int depth, NarrowPly narrowPly = NarrowPly::ADDED);
// Scores the candidates at one depth and sorts engineReport.order; a
// PASS_FIRST builds the candidates, later passes rescore those of the
// previous pass.
void rootPass(int moveNumber, int depth, int passType);
// The value of x to move on searchBoard at incoming b with depth plies left,
// found by threshold tests: the largest goal x reaches. Needs the report's
// sides and phase, the evaluation phase, the mobility tables and the pass
// type set as for a root pass.
int midgameNodeValue(int x, int b, int depth);
// The test at a root move's child, the opponent to move with the line's
// value base and depth - 1 plies left; the tree is kept in candidate.line.
// True when the opponent holds the root side below the threshold.
bool opponentNodeTest(CandidateMove& candidate, int base, int depth);
