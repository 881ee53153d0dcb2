/*
 * Paints the game in memory as a numbered diagram through a QPainter, and wraps that one drawing
 * as SVG text or as an image. drawBoardDiagram works in a fixed square of DIAGRAM_SIZE units
 * scaled to the target, so both wrappers share its geometry. The print board comes first, then the
 * four centre discs, then the other occupied squares, numbered from the game's record.
 */
#include "ui/common/board_diagram.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>
#include <cstring>

#include "board/position.h"
#include "engine/options.h"
#include "game/session.h"
#include "resources/board_art.h"
#include "resources/print_board.h"

namespace {

constexpr Square CENTRE[] = {40, 41, 49, 50};  // D4, E4, D5, E5

bool isCentre(Square s) {
    return s == CENTRE[0] || s == CENTRE[1] || s == CENTRE[2] || s == CENTRE[3];
}

// The first record entry that placed a disc on s, or -1.
int placingMove(Square s) {
    for (int j = 0; j < game.move_count && game.record != nullptr; ++j)
        if (game.record[j].square == s)
            return j;
    return -1;
}

// Squares count 9 to a row and cells lie 28 units apart: square 40 is row 4, column 4, so its box
// starts at 100, 100 and is 25 units wide.
QRectF discBox(Square s) {
    const int row = s / 9;
    const int column = s % 9;
    return QRectF(28 * column - 12, 28 * row - 12, 25, 25);
}

// A number of 0 or less leaves the disc blank.
void drawDisc(QPainter& p, Square s, int colour, int number, const QColor& ink) {
    const bool black = colour == BLACK;
    p.setPen(QPen(ink, 1));
    p.setBrush(black ? Qt::black : Qt::white);
    p.drawEllipse(discBox(s));
    if (number <= 0)
        return;
    p.setPen(black ? Qt::white : Qt::black);
    p.drawText(discBox(s), Qt::AlignCenter | Qt::TextSingleLine, QString::number(number));
}

}  // namespace

void drawBoardDiagram(QPainter& p, const QRectF& target) {
    p.save();
    p.translate(target.topLeft());
    p.scale(target.width() / DIAGRAM_SIZE, target.height() / DIAGRAM_SIZE);
    const BoardLook& look = boardLook(options.board_look);
    drawPrintBoard(p, look.print_paper, look.print_ink, look.print_square);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    for (Square s : CENTRE)  // the starting discs, as they were at the start
        drawDisc(p, s, s == 40 || s == 50 ? WHITE : BLACK, 0, look.print_ink);
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s) {
        const int colour = game.position[s];
        if (isCentre(s) || (colour != WHITE && colour != BLACK))
            continue;
        const int j = placingMove(s);
        // The colour is the one the disc was played with, as it may have been flipped since.
        // Entries count from 0 and moves from 1, hence j + 1.
        if (j >= 0)
            drawDisc(p, s, game.record[j].colour, j + 1, look.print_ink);
        else
            drawDisc(p, s, colour, 0, look.print_ink);  // put there with the set-up tools
    }
    p.restore();
}

QByteArray diagramSvg() {
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(DIAGRAM_SIZE, DIAGRAM_SIZE));
    generator.setViewBox(QRect(0, 0, DIAGRAM_SIZE, DIAGRAM_SIZE));
    // The length stops at the array's end, so a title that fills it without a terminator is not
    // read past.
    const QString title = QString::fromUtf8(game.title, qsizetype(strnlen(game.title, sizeof game.title)));
    generator.setTitle(title.isEmpty() ? QStringLiteral("Marzel") : title);
    generator.setDescription(QStringLiteral("Marzel"));
    QPainter p(&generator);
    drawBoardDiagram(p, QRectF(0, 0, DIAGRAM_SIZE, DIAGRAM_SIZE));
    // The generator finishes the SVG text when painting ends, so this has to come before the
    // return.
    p.end();
    return svg;
}

QImage diagramImage() {
    // Each diagram unit covers 2 pixels here, which makes the image 480 pixels square.
    QImage image(2 * DIAGRAM_SIZE, 2 * DIAGRAM_SIZE, QImage::Format_RGB32);
    image.fill(boardLook(options.board_look).print_paper);
    QPainter p(&image);
    drawBoardDiagram(p, QRectF(0, 0, image.width(), image.height()));
    return image;
}
