// The exact and win/draw/loss endgame solvers. Both run the midgame search's
// ordering passes (the exact solver only above 7 empties), then prove each
// root move in order with threshold tests on final disc differences. Each
// returns the index of the chosen candidate, or a negative value when the
// side to move has no move.
#pragma once

// Every move's final difference (kind 4); with best_move_only, only the best
// move's value is exact and moves that cannot beat it get NO_VALUE.
int solveExact(int moveNumber);
// Win, draw or loss (kinds 1, 2, 3) against the game's handicap: a final
// difference of exactly the handicap is a draw.
int solveWld(int moveNumber);
