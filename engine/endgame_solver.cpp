#include "engine/endgame_solver.h"

// The solvers are not written yet: they have nothing to say, and the engine
// root goes on to the midgame search.
int solveExact(int) { return -1; }

int solveWld(int) { return -1; }
