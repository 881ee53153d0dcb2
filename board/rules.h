// The rules on any Position: legality, playing a move, finding moves, passes.
#pragma once

#include "board/position.h"

bool isLegalMove(const Position& position, Square square, int colour);
void playMove(Position& position, Square square, int colour);
Square firstLegalMove(const Position& position, Square from, int colour);
Square lastLegalMove(const Position& position, Square from, int colour);
bool mustPass(const Position& position, int colour);
