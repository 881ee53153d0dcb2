// The main board and the flip film (drawn by the board art, as the program
// draws them at any size) and the small board control.
#include <QPainterPath>
#include <cmath>

#include "images.h"
#include "paint_kit.h"
#include "resources/board_art.h"
#include "resources/image_table.h"

void drawBoardPicture(QPainter& p) {
    drawBoardArt(p, BASE_PITCH, boardLook(LOOK_CLASSIC));
}

void drawDiscFilm(QPainter& p) {
    for (int k = 0; k < FILM_FRAME_COUNT; ++k) {
        p.save();
        p.translate(k * FILM_FRAME_SIZE, 0);
        drawFilmFrame(p, FILM_FRAME_SIZE, k, boardLook(LOOK_CLASSIC));
        p.restore();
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

