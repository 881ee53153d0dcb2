// Positions from the master's own games: each game starts from a position
// of a training game 10 to 20 plies in, plays the master search at a fixed
// depth (now and then a move picked at random among those near the best,
// so that the lines vary) down to a number of empties where the engine's
// exact solver gives the result of perfect play from there. Each position
// before a move is labelled by that result for its mover, optionally
// blended with the search's value of the position. The searches meet
// positions that human games rarely hold; these games hold them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pattern_eval/pattern_eval.h"
#include "tools/train_eval/positions.h"

struct SelfPlaySettings {
    int games = 0;           // per round; 0: no self-play
    int rounds = 1;          // rounds of games, each on the weights refitted after the last
    int depth = 6;           // plies of the master search per move
    int exact_from = 18;     // empties at which the exact solver gives the result
    double random_share = 0.1;  // share of the moves picked among the near-best ones
    double near = 2.0;       // discs from the best that a random pick may lose
    double blend = 0;        // the search value's share of the label
    int jobs = 4;
};

struct SelfPlayFigures {
    int games = 0;
    long positions = 0;
};

// `settings.games` games numbered `first_game` on (the number seeds the
// opening, a training position of `openings` 10 to 20 plies in, and the
// random picks), played on `weights` in `settings.jobs`
// processes; the positions come in game order, so the same for any number
// of processes. Empty, with `error` set, when a process fails.
std::vector<LabelledPosition> selfPlayPositions(std::span<const LabelledPosition> openings,
                                                const pattern_eval::PatternWeights& weights,
                                                const SelfPlaySettings& settings, int first_game,
                                                SelfPlayFigures& figures, std::string& error);
