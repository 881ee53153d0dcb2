#include "resources/print_board.h"

#include <QFont>
#include <QPainter>

void drawPrintBoard(QPainter& p) {
    // Pure black on white: the picture is one bit deep.
    drawPrintBoard(p, Qt::white, Qt::black, Qt::white);
}

void drawPrintBoard(QPainter& p, const QColor& paper, const QColor& ink, const QColor& squares) {
    // Square (row, column) is centred on (28 x column, 28 x row): the grid
    // runs from 14 to 238.
    p.fillRect(0, 0, 240, 240, paper);
    if (squares != paper)
        p.fillRect(14, 14, 224, 224, squares);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ink, 1));
    for (int i = 0; i <= 8; ++i) {
        p.drawLine(14 + 28 * i, 14, 14 + 28 * i, 238);
        p.drawLine(14, 14 + 28 * i, 238, 14 + 28 * i);
    }
    p.drawRect(12, 12, 227, 227);
    p.setBrush(ink);
    for (int y : {70, 182})
        for (int x : {70, 182})
            p.drawRect(x - 1, y - 1, 2, 2);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    for (int i = 1; i <= 8; ++i) {
        p.drawText(QRect(28 * i - 14, 0, 28, 12), Qt::AlignCenter, QString(QChar('a' + i - 1)));
        p.drawText(QRect(0, 28 * i - 14, 12, 28), Qt::AlignCenter, QString(QChar('0' + i)));
    }
}
