// Making the opening tree match the game on the board.
#pragma once

#include <span>
#include <vector>

#include "database/opening_tree.h"

struct PlayedMove {
    Square square = 0;
    int colour = 0;
};

// Builds the root when needed (rebuilding it when the first mover changed),
// follows the moves through the tree, re-orienting the levels whose move
// matches only under a symmetry of the position, and selects the node of the
// last matched move. Returns the number of moves matched (0 when no root
// could be built).
int followGame(OpeningTree& tree, int first_to_move, std::span<const PlayedMove> moves);

// The moves as far as the game on the board can be followed: all of them
// when, played in turn from the standard start position, each is legal and
// they reach `now`; none for a game from a set-up position, whose squares
// would otherwise be followed onto a position the board does not show.
std::vector<PlayedMove> lineFromStart(std::span<const PlayedMove> moves, const Position& now);
