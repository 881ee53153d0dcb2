// The icons; the cursors are drawn by the cursor art (resources/cursor_art.h).
#include <QPainterPath>
#include <cmath>

#include "images.h"
#include "paint_kit.h"
#include "resources/image_table.h"

// Drawn in a 32 x 32 box: size 16 scales by 0.5 and size 256 by 8. The scale stays on the painter
// afterwards, so a second icon needs a fresh painter or a save and restore around the call.
void drawAppIcon(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    QRectF board(1.5, 1.5, 29, 29);
    QLinearGradient g(board.topLeft(), board.bottomRight());
    g.setColorAt(0.0, QColor(40, 180, 80));
    g.setColorAt(1.0, QColor(0, 100, 30));
    p.setPen(QPen(QColor(0, 60, 10), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(board, 4, 4);
    // The cross runs through 16, midway between discs that end at 15 and start at 17.
    p.setPen(QPen(QColor(0, 70, 20), 0.8));
    p.drawLine(QPointF(16, 4), QPointF(16, 28));
    p.drawLine(QPointF(4, 16), QPointF(28, 16));
    drawDisc(p, QRectF(4.5, 4.5, 10.5, 10.5), Face::White);
    drawDisc(p, QRectF(17, 4.5, 10.5, 10.5), Face::Black);
    drawDisc(p, QRectF(4.5, 17, 10.5, 10.5), Face::Black);
    drawDisc(p, QRectF(17, 17, 10.5, 10.5), Face::White);
}

void drawLibraryIcon(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    const QColor spines[] = {QColor(170, 40, 40), QColor(40, 90, 170), QColor(30, 130, 60),
                             QColor(150, 110, 30)};
    for (int i = 0; i < 4; ++i) {
        // Odd books start 2 lower and are 2 shorter, so all four stand on the same line: 4 + 25 =
        // 6 + 23 = 29.
        QRectF book(3 + i * 6.5, 4 + (i % 2) * 2, 6, 25 - (i % 2) * 2);
        QLinearGradient g(book.topLeft(), book.topRight());
        g.setColorAt(0.0, spines[i].lighter(150));
        g.setColorAt(1.0, spines[i]);
        p.setPen(QPen(spines[i].darker(220), 0.9));
        p.setBrush(g);
        p.drawRoundedRect(book, 1, 1);
        p.setPen(QPen(QColor(250, 236, 190), 1.0));
        p.drawLine(QPointF(book.left() + 1.5, book.top() + 4), QPointF(book.right() - 1.5, book.top() + 4));
        p.drawLine(QPointF(book.left() + 1.5, book.bottom() - 4), QPointF(book.right() - 1.5, book.bottom() - 4));
    }
    // Drawn last to lie over the spines, its box ending at 29 like the books.
    drawDisc(p, QRectF(18, 17, 12, 12), Face::White);
}
