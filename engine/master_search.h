// The master level's midgame chooser: iterative deepening of the master
// search (master_tree.h) at the root, to options.midgame_depth plies or
// until the move's time (options.move_time, or the tournament budget when
// that is shorter) runs out. Values are reported in discs.
#pragma once

// The chosen candidate's index; -1 (nothing to say) without the weights.
int masterSearch(int moveNumber);
