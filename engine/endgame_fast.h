// The fast test below 11 empties: the side to move tries the squares of
// EmptiesList in list order (a played entry is 0 while its subtree is
// searched), and the last square is settled without move generation.
//
// Two kernels with the same answers, the same order of moves and the same
// node counts: the one the solver runs works on two 64-bit masks packed from
// searchBoard (which it leaves untouched); its plain twin plays the moves on
// searchBoard with playFirstFromList and undoMove.
#pragma once

// x to move with d discs and 2 <= n <= 10 empties, EmptiesList prepared by
// orderEmpties: true when x reaches its goal against endgameThreshold.
bool endgameFastTest(int x, int d, int n);
bool endgameFastTestPlain(int x, int d, int n);

// One square left (the one lastEmptySquare names), x to move with d discs:
// x's final disc count, and whether x reaches its goal with it.
int lastSquareDiscs(int x, int d);
bool endgameLastSquareTest(int x, int d);
