// The pointer shapes drawn as vectors: cursor `cursor` (an index into
// CURSORS of resources/image_table.h) in a 32 x 32 box of the painter's
// units, its hot spot where the table says. The generator draws them at
// their fixed size; the program draws the board's cursors at the board's
// scale.
#pragma once

class QPainter;

void drawCursor(QPainter& p, int cursor);
