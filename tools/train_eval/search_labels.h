// Labels from a shallow search on fitted weights: each training position's
// label becomes a blend of its game result and the value of an alpha-beta
// search a few plies deep whose leaves are valued by the weights, so a
// stage learns from the later stages' values as well as from the games.
#pragma once

#include <vector>

#include "pattern_eval/pattern_eval.h"
#include "tools/train_eval/positions.h"

struct RelabelSettings {
    int depth = 4;        // plies of the labelling search
    double blend = 0.5;   // the search value's share of the label
    int jobs = 4;
};

// The value in discs for the side owning `mover`, `depth` plies deep (a
// pass costs no ply; a finished game is its final disc difference).
double searchValue(const pattern_eval::PatternWeights& weights, bitboard::Bits mover, bitboard::Bits opponent,
                   int depth);

// Sets the label of every training position with `low`..`high` empties from
// its result and the search on `weights`; held-out positions keep their
// results.
void relabel(std::vector<LabelledPosition>& positions, const pattern_eval::PatternWeights& weights,
             const RelabelSettings& settings, int low, int high);
