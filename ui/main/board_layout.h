// Where the board lies in the main window's client area. The board grows
// with the window: its pitch is the largest whole number of pixels, from
// 36 up, for which the board picture fits between the toolbar and the status
// bar with a 2-pixel margin, and the picture is centred in that room. At the
// smallest window this is the fixed layout: the picture at (2, T+2), square
// s at (36 x column + 2, T + 36 x row + 2), 32 x 32.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "board/position.h"

struct BoardLayout {
    int pitch = 36;        // from a square's corner to the next one's
    int side = 32;         // a square's width and height
    int size = 356;        // the board picture's width and height
    QPoint origin{2, 2};   // the picture's top-left corner in the client
    int toolbar = 0;       // T
};

extern BoardLayout boardLayout;

// The layout for a client area of `client` below a toolbar T high.
BoardLayout layOutBoard(QSize client, int toolbarHeight);

// Square s (row and column 1..8) in client coordinates.
QRect squareRectIn(const BoardLayout& layout, Square s);
// The clickable board: from one pixel before A1's corner, 8 x pitch - 2 on
// each side; at pitch 36 the rectangle (37, T+37)-(323, T+323).
QRect clickableRect(const BoardLayout& layout);
// The square under the client point, 0 outside the clickable board: the
// board's extent cut into eight equal columns and rows.
Square squareAtPointIn(const BoardLayout& layout, int x, int y);
// Where the pointer goes on square s: (36 x column + 17, T + 36 x row + 17)
// at pitch 36, the square's middle at any pitch.
QPoint squarePointerPoint(const BoardLayout& layout, Square s);
// The message panel in the board's bottom margin: (47, T+331), 266 x 18 at
// pitch 36; wider and lower with the board, as high.
QRect panelRect(const BoardLayout& layout);
