// The board of printed game diagrams (OTHIMPRIM): a grid of 8 x 8 squares
// with their column letters and row digits, black on white, 240 x 240 units;
// square (row r, column c) is centred on (28 c, 28 r). Drawn into the
// picture at build time, and as vectors at any size for printing and the
// clipboard's picture.
#pragma once

class QColor;
class QPainter;

void drawPrintBoard(QPainter& p);
// The same board in the colours of a look: the paper around the grid, the
// ink of its lines and labels, the squares.
void drawPrintBoard(QPainter& p, const QColor& paper, const QColor& ink, const QColor& squares);
