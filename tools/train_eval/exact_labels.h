// Exact labels: the perfect-play final disc difference of positions near the
// end of the game, from a small endgame solver of the tool's own.
#pragma once

#include <vector>

#include "board/bitboard.h"
#include "tools/train_eval/positions.h"

// The final disc difference for the side owning `mover` under perfect play
// (the empty squares to the winner).
int exactValue(bitboard::Bits mover, bitboard::Bits opponent);

// Sets the label of every position with `max_empties` or fewer to its exact
// value, on `jobs` threads (the held-out ones too, for their figures; their
// results stay).
void labelExactly(std::vector<LabelledPosition>& positions, int max_empties, int jobs);
