// What the board shows on a square besides its disc, each part an option:
// a dot on the moves of a human to move, a ring on the hint's square, a mark
// on the disc just played, the analysis's value of each move with the best
// one set off, and the numbered moves of a line shown for a moment.
#pragma once

#include <QString>
#include <cstdint>

#include "board/position.h"

class QPainter;
class QRect;
struct BoardLook;

enum MarkBit : std::uint8_t {
    MARK_LEGAL = 1,
    MARK_HINT = 2,
    MARK_LAST = 4,
    MARK_VALUE = 8,
    MARK_BEST = 16,
    MARK_LINE = 32,
};

struct SquareMarks {
    std::uint8_t bits = 0;
    QString text;  // the value, or the move's number in a shown line

    bool operator==(const SquareMarks&) const = default;
};

// The marks square s carries now.
SquareMarks marksOf(Square s);
// Draws them over the square's disc or empty face.
void drawMarks(QPainter& p, const QRect& square, const SquareMarks& marks, const BoardLook& look);

// The value of a candidate as its square shows it: the disc difference
// ("+6") from the solver, "+++", "===" or "---" for a won, drawn or lost
// move, "lib" for a library move, otherwise the evaluation's own units.
QString squareValueText(std::int32_t kind, std::int32_t value);

// A line of moves shown numbered on its squares, 1 first, until
// clearBoardLine; at most 60 moves are kept.
void setBoardLine(const Square* moves, int count);
void clearBoardLine();
