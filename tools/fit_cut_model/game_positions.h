// Positions of real games: one per game of the WTHOR collection, at a move
// drawn in a range, from games whose every move is legal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/position.h"

struct GamePosition {
    Position board;
    int colour;      // to move, with a legal move
    int moveNumber;  // discs on the board - 4
    int result;      // the game's final disc difference for the side to move
};

std::vector<GamePosition> gamePositions(const std::string& folder, int count, int firstMove, int lastMove,
                                        std::uint32_t seed);
