// The endgame solver's yes/no tests on final disc differences. The root side
// (engineReport.me) reaches its goal when its final difference is
// >= endgameThreshold; its opponent when that difference is below it.
//
// A position is (side to move x, x's discs d, empty squares n); the other
// side holds 64 - n - d. Above the fast test's limit the tests follow the
// tree of move lists of the root move; from there down a fast test takes over.
#pragma once

#include "engine/report.h"

extern int endgameThreshold;

// The test below the tree: the kernel with its table of bounds (wherever the
// ordering passes' tree ends), or the list walk it replaced (10 empties and
// below, under the tree's plain tests), kept as its plain twin.
enum class EndgameKernel { Bounded, ListWalk };
extern EndgameKernel endgameKernel;

// The final difference for x when the game is over with x holding d discs and
// n squares empty: the empties go to the side with more discs.
inline int finishedDifference(int d, int n)
{
    const int other = 64 - n - d;
    return d > other ? 2 * (d + n) - 64 : d < other ? 2 * d - 64 : 0;
}

// The root move's child: the opponent to move with d discs and n empties, the
// move's tree in candidate.line. True when the opponent holds the root side
// below endgameThreshold.
bool endgameOpponentTest(CandidateMove& candidate, int d, int n);
