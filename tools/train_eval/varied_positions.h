// Positions off the games' lines: after a position of a game, a move picked
// at random with a fixed seed (mostly one the player did not choose). The searches
// meet such positions at their leaves all the time, while the games hold
// almost only positions after good moves.
#pragma once

#include <vector>

#include "pattern_eval/pattern_eval.h"
#include "tools/train_eval/positions.h"

// `per_position` positions after a random move of each training position
// that has more than one, labelled (label and result) by a `depth`-ply
// search on `weights`; on `jobs` threads, the same for any number of them.
std::vector<LabelledPosition> variedPositions(const std::vector<LabelledPosition>& positions,
                                              const pattern_eval::PatternWeights& weights, int depth, int per_position,
                                              int jobs);
