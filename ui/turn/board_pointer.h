// The mouse pointer over the board: squares under points, the pointer put
// on a square, the cursor shapes and the keys that move the pointer.
#pragma once

#include "board/position.h"

class QPoint;

// 0 outside the board rectangle ((37, T+37)-(323, T+323) in the smallest
// window), right and bottom edges excluded; else the square under the
// client point.
Square squareAtPoint(int x, int y);
// The pointer to the middle of square s ((36 x column + 17, T + 36 x row + 17)
// in the smallest window).
void moveCursorToSquare(Square s);
bool pointerOverBoard();
// The proposed square (0 meaning A1): the pointer goes there when it is over
// the board; otherwise it stays and shows the arrow.
void placePointer(Square s);
// Track: follows the searched move when the pointer is over the board.
void trackSquare(Square s);

// The cursor for the pointer at client point `at` (mouse move).
void boardCursorAt(const QPoint& at);
// The cursor for where the pointer is now.
void refreshBoardCursor();
void showHourglass();

// Enter, Left/Up, Right/Down; false for other keys.
bool boardKey(int key);
