// The order in which the endgame solver tries a side's moves above the fast
// test: the move's own terms against the opponent's best reply and mobility.
#pragma once

#include <cstdint>

#include "board/move_list.h"

struct EndgameOrder {
    int count;
    std::uint8_t squares[MOVE_LIST_CAPACITY];
};

// colour's legal moves on searchBoard, best first; equal keys keep square order.
void buildEndgameOrder(int colour, EndgameOrder& out);
