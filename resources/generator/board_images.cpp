// The main board, the flip film, the small board control and the printed
// diagram.
#include <QPainterPath>
#include <cmath>

#include "images.h"
#include "paint_kit.h"
#include "resources/image_table.h"

namespace {

// Main board: square (row, column) has its top-left corner at 36 x column,
// 36 x row in the picture and is 32 x 32; the 4-pixel grooves between the
// squares form the grid.
constexpr int PITCH = 36;
constexpr int SQUARE = 32;
constexpr int BOARD_SIZE = 356;
constexpr int GRID_LEFT = 32;    // outer edge of the grid
constexpr int GRID_RIGHT = 324;

void boardFrame(QPainter& p) {
    p.fillRect(0, 0, BOARD_SIZE, BOARD_SIZE, DARK_GREEN);
    // A gently lit rim so that the board sits on the green window as a piece of its own.
    QRect outer(0, 0, BOARD_SIZE, BOARD_SIZE);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor lights[] = {QColor(120, 200, 120), QColor(70, 170, 70)};
    const QColor shades[] = {QColor(0, 56, 0), QColor(0, 90, 0)};
    for (int i = 0; i < 2; ++i) {
        QRect r = outer.adjusted(i, i, -i, -i);
        p.setPen(lights[i]);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(shades[i]);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

void grid(QPainter& p) {
    QRect well(GRID_LEFT - 3, GRID_LEFT - 3, GRID_RIGHT - GRID_LEFT + 6, GRID_RIGHT - GRID_LEFT + 6);
    // The grooves: a dark slate with a soft vertical sheen.
    QLinearGradient g(0, GRID_LEFT, 0, GRID_RIGHT);
    g.setColorAt(0.0, QColor(34, 52, 40));
    g.setColorAt(1.0, QColor(18, 30, 22));
    p.fillRect(GRID_LEFT, GRID_LEFT, GRID_RIGHT - GRID_LEFT, GRID_RIGHT - GRID_LEFT, g);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A sunken well around the grid.
    p.setPen(QColor(0, 70, 0));
    p.drawRect(well.adjusted(0, 0, -1, -1));
    p.setPen(QColor(0, 40, 0));
    p.drawLine(well.left() + 1, well.top() + 1, well.right() - 1, well.top() + 1);
    p.drawLine(well.left() + 1, well.top() + 1, well.left() + 1, well.bottom() - 1);
    p.setPen(QColor(90, 180, 90));
    p.drawLine(well.left(), well.bottom(), well.right(), well.bottom());
    p.drawLine(well.right(), well.top(), well.right(), well.bottom());

    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            QRect sq(PITCH * col, PITCH * row, SQUARE, SQUARE);
            // Each square sits in the groove like a tile: a shadow above and
            // to the left, a highlight below and to the right, both outside
            // the 32 x 32 square so the square itself stays plain light grey.
            p.setPen(QColor(6, 12, 8));
            p.drawLine(sq.left() - 1, sq.top() - 1, sq.right() + 1, sq.top() - 1);
            p.drawLine(sq.left() - 1, sq.top() - 1, sq.left() - 1, sq.bottom() + 1);
            p.setPen(QColor(150, 166, 154));
            p.drawLine(sq.left(), sq.bottom() + 1, sq.right() + 1, sq.bottom() + 1);
            p.drawLine(sq.right() + 1, sq.top(), sq.right() + 1, sq.bottom() + 1);
            p.fillRect(sq, LIGHT_GREY);
        }
    }
    // The four marks of the central area, where the grooves cross.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 226, 216));
    for (int y : {3 * PITCH - 2, 7 * PITCH - 2})
        for (int x : {3 * PITCH - 2, 7 * PITCH - 2})
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
}

void coordinates(QPainter& p) {
    // Letters above the columns, digits left of the rows. The margin below
    // the board belongs to the message panel, the right one stays plain.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(labelFont(13));
    for (int i = 1; i <= 8; ++i) {
        QString letter(QChar('A' + i - 1));
        QString digit(QChar('0' + i));
        QRect top(PITCH * i, 6, SQUARE, 20);
        QRect left(5, PITCH * i, 20, SQUARE);
        p.setPen(QColor(0, 60, 0));
        p.drawText(top.translated(1, 1), Qt::AlignCenter, letter);
        p.drawText(left.translated(1, 1), Qt::AlignCenter, digit);
        p.setPen(QColor(236, 244, 226));
        p.drawText(top, Qt::AlignCenter, letter);
        p.drawText(left, Qt::AlignCenter, digit);
    }
}

}  // namespace

void drawBoardPicture(QPainter& p) {
    boardFrame(p);
    grid(p);
    coordinates(p);
}

void drawDiscFilm(QPainter& p) {
    for (int k = 0; k < FILM_FRAME_COUNT; ++k) {
        QRect frame(k * FILM_FRAME_SIZE, 0, FILM_FRAME_SIZE, FILM_FRAME_SIZE);
        p.fillRect(frame, LIGHT_GREY);
        const double angle = M_PI * k / (FILM_FRAME_COUNT - 1);
        const double lift = 3.0 * std::sin(angle);  // the disc rises while it turns
        drawTurningDisc(p, QRectF(frame).adjusted(2.5, 2.5, -3.5, -3.5), angle, lift);
    }
}

void drawSmallBoard(QPainter& p) {
    // Squares: top-left (23 x column + 5, 23 x row + 5), 20 x 20.
    p.fillRect(0, 0, 242, 211, DARK_GREEN);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(25, 25, 186, 186, QColor(22, 36, 26));
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            QRect sq(23 * col + 5, 23 * row + 5, 20, 20);
            p.setPen(QColor(140, 156, 144));
            p.drawLine(sq.left(), sq.bottom() + 1, sq.right() + 1, sq.bottom() + 1);
            p.drawLine(sq.right() + 1, sq.top(), sq.right() + 1, sq.bottom() + 1);
            p.fillRect(sq, LIGHT_GREY);
        }
    p.setPen(QColor(0, 70, 0));
    p.drawRect(24, 24, 187, 187);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(labelFont(10));
    p.setPen(QColor(236, 244, 226));
    for (int i = 1; i <= 8; ++i) {
        p.drawText(QRect(23 * i + 5, 9, 20, 14), Qt::AlignCenter, QString(QChar('A' + i - 1)));
        p.drawText(QRect(8, 23 * i + 5, 14, 20), Qt::AlignCenter, QString(QChar('0' + i)));
    }
    // The counts are written below these two discs; the box at the bottom
    // shows whose moves the control reports.
    drawDisc(p, QRectF(220, 28, 14, 14), Face::Black);
    drawDisc(p, QRectF(220, 76, 14, 14), Face::White);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0, 60, 0));
    p.drawRect(214, 166, 25, 19);
    p.setPen(QColor(90, 180, 90));
    p.drawLine(215, 186, 240, 186);
    p.drawLine(240, 167, 240, 186);
}

