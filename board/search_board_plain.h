// Straightforward twins of the fast searchBoard operations: an eight-direction
// loop per square, same results. They change the cells and then reload the
// bit masks from them. Tests hold the fast code to these.
#pragma once

#include "board/search_board.h"

int plainCountFlips(int colour, Square square);
Square plainNextLegalMove(int colour, Square from);
void plainMakeMove(int colour, FlipRecord& record, Square square);
void plainUndoMove(int restore, const FlipRecord& record);
int plainPlayFirstFromList(int colour, FlipRecord& record, int entry);
