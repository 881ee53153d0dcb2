// The board diagram of printouts and of the clipboard's picture: the print
// board in the colours of the board's look (black on white for the classic
// one) with every disc drawn on it, numbered with the move that put it
// there; the four starting discs and edited discs have no number.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>

class QPainter;

inline constexpr int DIAGRAM_SIZE = 240;  // the print board's units

// Draws the diagram of the game in memory as vectors, scaled into `target`.
void drawBoardDiagram(QPainter& p, const QRectF& target);

// The diagram as an SVG picture whose title is the game's, and as a PNG of
// twice the board's size.
QByteArray diagramSvg();
QImage diagramImage();
