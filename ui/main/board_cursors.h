// The pointer shapes over the board at the board's scale: at the smallest
// board the program's own 32 x 32 cursors, on a larger board the same
// drawing grown with the squares (at most 128 pixels), the hot spot moved
// with it.
#pragma once

#include <QCursor>

// Own cursor `index` (0..5, the order of the program's own cursors) for the
// board as it is laid out now.
QCursor boardCursor(int index);
