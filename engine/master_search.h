// The master level's midgame chooser: iterative deepening of the master
// search (master_tree.h) at the root, to options.midgame_depth plies or
// until the move's time (options.move_time, or the tournament budget when
// that is shorter) runs out. Values are reported in discs.
#pragma once

#include <cstdint>

// The master's time per move in milliseconds when above 0, in place of
// options.move_time (set by the NBoard engine's --move-time-ms for matches).
extern std::uint32_t masterMoveTimeMs;

// The chosen candidate's index; -1 (nothing to say) without the weights.
int masterSearch(int moveNumber);
