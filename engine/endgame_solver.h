// The exact and win/draw/loss endgame solvers. Each returns the index of
// the chosen candidate, or a negative value when it has nothing to say.
#pragma once

int solveExact(int moveNumber);
int solveWld(int moveNumber);
