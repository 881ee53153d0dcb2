// Painting the board into the main window's client area.
#pragma once

class QPainter;
class QRect;

// The board picture at (2, T+2), every disc of the position in its final
// state, and a sunken edge around the client area below the toolbar.
void paintBoard(QPainter& painter, const QRect& client, int toolbarHeight);
