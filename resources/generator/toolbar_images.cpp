// The toolbar strip: ten 24 x 26 images on a transparent background, in
// strip order: new game, open, save, set-up tools, the three symmetries,
// database, computer plays this side, take back.
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "images.h"
#include "paint_kit.h"
#include "resources/image_table.h"

namespace {

const QColor INK(30, 36, 44);

// Draws a triangle with one corner at `tip` and the two back corners `size` away, 2.6 radians
// (about 149 degrees) to either side of the pointing direction. `angle` is in radians with y
// growing downwards, so 0 points right and pi/2 points down. The current pen and brush are used,
// so callers set them first.
void arrowHead(QPainter& p, QPointF tip, double angle, double size) {
    p.drawPath(polygonPath({tip, tip + QPointF(std::cos(angle + 2.6) * size, std::sin(angle + 2.6) * size),
                            tip + QPointF(std::cos(angle - 2.6) * size, std::sin(angle - 2.6) * size)}));
}

// A small green board with a 4 x 4 grid, the base of several glyphs.
void miniBoard(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(40, 170, 70));
    g.setColorAt(1.0, QColor(0, 110, 30));
    p.setPen(QPen(QColor(0, 60, 10), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setPen(QPen(QColor(0, 70, 20, 160), 0.7));
    for (int i = 1; i < 4; ++i) {
        double x = r.left() + r.width() * i / 4.0;
        double y = r.top() + r.height() * i / 4.0;
        p.drawLine(QPointF(x, r.top() + 1), QPointF(x, r.bottom() - 1));
        p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
    }
}

void newGame(QPainter& p) {
    miniBoard(p, QRectF(2.5, 5.5, 17, 17));
    // (11, 14) is the centre of the board just drawn, where its middle lines cross; the discs sit
    // around it, one to a square.
    const double c = 11, m = 14, d = 3.9;
    drawDisc(p, QRectF(c - d - 0.2, m - d - 0.2, d, d), Face::White);
    drawDisc(p, QRectF(c + 0.4, m - d - 0.2, d, d), Face::Black);
    drawDisc(p, QRectF(c - d - 0.2, m + 0.4, d, d), Face::Black);
    drawDisc(p, QRectF(c + 0.4, m + 0.4, d, d), Face::White);
    // A spark: the game starts afresh.
    p.setPen(QPen(QColor(150, 100, 0), 0.8));
    p.setBrush(QColor(255, 214, 40));
    p.drawPath(starPath(QPointF(18.5, 5.5), 4, 5.0, 1.6));
}

void openGame(QPainter& p) {
    const QPainterPath back = polygonPath({{2.5, 7.5}, {8.5, 7.5}, {10.5, 9.5}, {19.5, 9.5}, {19.5, 20.5}, {2.5, 20.5}});
    p.setPen(QPen(QColor(120, 80, 10), 1.0));
    p.setBrush(QColor(214, 160, 50));
    p.drawPath(back);
    const QPainterPath front = polygonPath({{5.5, 12.5}, {22.5, 12.5}, {19.5, 20.5}, {2.5, 20.5}});
    QLinearGradient g(0, 12, 0, 21);
    g.setColorAt(0.0, QColor(255, 226, 120));
    g.setColorAt(1.0, QColor(236, 184, 60));
    p.setBrush(g);
    p.drawPath(front);
    // The game coming out of the folder.
    p.setPen(QPen(QColor(20, 110, 40), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. The negative
    // span runs clockwise from 200 degrees over the top to 0, ending at (21, 7), just above the
    // arrowhead's tip.
    p.drawArc(QRectF(12, 2.5, 9, 9), 200 * 16, -200 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 110, 40));
    arrowHead(p, QPointF(20.8, 8.6), M_PI / 2 + 0.3, 3.2);
}

void saveGame(QPainter& p) {
    const QPainterPath body = polygonPath({{3.5, 4.5}, {18.5, 4.5}, {21.5, 7.5}, {21.5, 22.5}, {3.5, 22.5}});
    QLinearGradient g(0, 4, 0, 23);
    g.setColorAt(0.0, QColor(70, 110, 200));
    g.setColorAt(1.0, QColor(30, 60, 140));
    p.setPen(QPen(QColor(16, 30, 80), 1.0));
    p.setBrush(g);
    p.drawPath(body);
    p.setPen(QPen(QColor(120, 130, 150), 0.8));
    p.setBrush(QColor(214, 220, 230));
    p.drawRect(QRectF(7.5, 4.5, 10, 6));
    p.setBrush(QColor(40, 60, 110));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(14, 5.5, 2.4, 4));
    p.setPen(QPen(QColor(160, 160, 160), 0.8));
    p.setBrush(QColor(250, 250, 246));
    p.drawRect(QRectF(6.5, 13.5, 12, 9));
    p.setPen(QPen(QColor(150, 160, 190), 0.8));
    for (double y : {16.5, 19.0})
        p.drawLine(QPointF(8, y), QPointF(17, y));
}

void setupTools(QPainter& p) {
    drawDisc(p, QRectF(2.5, 11.5, 10, 10), Face::Black);
    drawDisc(p, QRectF(8.5, 13.5, 10, 10), Face::White);
    // A pencil: the position is edited by hand.
    p.save();
    // The pencil is laid out along the x axis from -8.5 to 8 and turned 45 degrees clockwise about
    // (15.5, 10), which puts its point near (21.2, 15.7). The gradient turns with it, and the
    // restore below ends the turn.
    p.translate(15.5, 10);
    p.rotate(45);
    QLinearGradient g(0, -2.4, 0, 2.4);
    g.setColorAt(0.0, QColor(255, 210, 80));
    g.setColorAt(1.0, QColor(210, 140, 20));
    p.setPen(QPen(QColor(110, 70, 0), 0.8));
    p.setBrush(g);
    p.drawRect(QRectF(-6, -2.4, 10, 4.8));
    p.setBrush(QColor(240, 150, 160));
    p.drawRect(QRectF(-8.5, -2.4, 2.5, 4.8));
    p.setBrush(QColor(238, 214, 170));
    p.drawPath(polygonPath({{4, -2.4}, {8, 0}, {4, 2.4}}));
    p.setBrush(INK);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(7.2, 0), 0.9, 0.9);
    p.restore();
}

// A board with two discs at mirrored places, for the three symmetries.
void symmetryBoard(QPainter& p) {
    // Centred on (12, 13), the middle of the 24 x 26 cell; halfTurn uses the same point for its
    // arc, so the two must move together.
    miniBoard(p, QRectF(3.5, 4.5, 17, 17));
}

void halfTurn(QPainter& p) {
    symmetryBoard(p);
    // Three quarters of a turn anticlockwise around the centre, arrow at its end.
    const QPointF centre(12, 13);
    const double r = 5.5, start = 120.0, span = 270.0;
    p.setPen(QPen(QColor(255, 250, 230), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), int(start * 16), int(span * 16));
    // 120 + 270 = 390 degrees, the same direction as 30. The sine is negated because arc angles
    // run anticlockwise while y grows downwards, which puts the arc's end near (16.76, 10.25).
    const double end = (start + span) * M_PI / 180.0;
    QPointF tip = centre + QPointF(std::cos(end) * r, -std::sin(end) * r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 230));
    // (-sin, -cos) is the direction of travel at the arc's end, here up and to the left. The head
    // is pushed 1.5 along it to reach beyond the round line end, and atan2 turns the same vector
    // into the angle arrowHead expects.
    arrowHead(p, tip + QPointF(-std::sin(end), -std::cos(end)) * 1.5, std::atan2(-std::cos(end), -std::sin(end)), 4.0);
}

void diagonalMirror(QPainter& p, bool main) {
    symmetryBoard(p);
    QPointF a = main ? QPointF(4.5, 5.5) : QPointF(4.5, 20.5);
    QPointF b = main ? QPointF(19.5, 20.5) : QPointF(19.5, 5.5);
    p.setPen(QPen(QColor(255, 236, 120), 1.3, Qt::DashLine));
    p.drawLine(a, b);
    // Two discs mirrored across the line.
    QPointF one = main ? QPointF(15, 9) : QPointF(9, 9);
    QPointF two = main ? QPointF(9, 15) : QPointF(15, 15);
    drawDisc(p, QRectF(one.x() - 3, one.y() - 3, 6, 6), Face::White);
    drawDisc(p, QRectF(two.x() - 3, two.y() - 3, 6, 6), Face::White);
}

void database(QPainter& p) {
    const QColor spines[] = {QColor(170, 40, 40), QColor(40, 90, 170), QColor(30, 130, 60)};
    for (int i = 0; i < 3; ++i) {
        // Book 0 lies at the bottom; each next one is 5.5 higher and 0.8 further right, so the
        // tops fall at 17.5, 12 and 6.5, with 0.5 between the books.
        QRectF book(3.5 + i * 0.8, 17.5 - i * 5.5, 16, 5);
        QLinearGradient g(book.topLeft(), book.bottomLeft());
        g.setColorAt(0.0, spines[i].lighter(140));
        g.setColorAt(1.0, spines[i]);
        p.setPen(QPen(spines[i].darker(200), 0.9));
        p.setBrush(g);
        p.drawRoundedRect(book, 1, 1);
        p.setPen(QPen(QColor(250, 240, 200), 0.9));
        p.drawLine(QPointF(book.right() - 3.5, book.top() + 1), QPointF(book.right() - 3.5, book.bottom() - 1));
        p.drawLine(QPointF(book.left() + 3, book.center().y()), QPointF(book.left() + 8, book.center().y()));
    }
    drawDisc(p, QRectF(15.5, 1.5, 7, 7), Face::Black);
}

void computerSide(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 66), 1.0));
    QLinearGradient g(0, 4, 0, 18);
    g.setColorAt(0.0, QColor(230, 230, 226));
    g.setColorAt(1.0, QColor(176, 176, 170));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2.5, 3.5, 19, 14), 1.5, 1.5);
    QLinearGradient screen(0, 5, 0, 15);
    screen.setColorAt(0.0, QColor(30, 150, 70));
    screen.setColorAt(1.0, QColor(0, 90, 30));
    p.setBrush(screen);
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    p.drawRect(QRectF(4.5, 5.5, 15, 10));
    p.setPen(QPen(QColor(60, 60, 66), 1.0));
    p.setBrush(QColor(190, 190, 186));
    p.drawRect(QRectF(9.5, 17.5, 5, 2.5));
    p.drawRoundedRect(QRectF(5.5, 20.5, 13, 2.5), 1, 1);
    drawDisc(p, QRectF(9, 7, 6.5, 6.5), Face::White);
}

void takeBack(QPainter& p) {
    p.setPen(QPen(QColor(170, 40, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    // drawPath also fills with the current brush, even an open curve, so the brush is switched off
    // to leave just the stroke.
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(7, 11);
    path.cubicTo(12, 7, 21, 8, 20, 15);
    path.cubicTo(19.5, 19, 16, 21, 12, 21);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 40, 30));
    // The head lies beyond the curve's start at (7, 11), not its end, so the arrow reads as going
    // back; pi - 0.6 points left and somewhat down.
    arrowHead(p, QPointF(3.5, 13), M_PI - 0.6, 6.5);
}

// A magnifying glass over the discs of a game, with a question mark: the review.
void reviewGame(QPainter& p) {
    miniBoard(p, QRectF(1.5, 1.5, 15, 15));
    p.setPen(QPen(QColor(90, 60, 30), 3.0, Qt::SolidLine, Qt::RoundCap));
    // The handle starts just inside the 6.5 radius of the glass around (12, 12) and is painted
    // first, so the glass covers its end.
    p.drawLine(QPointF(16, 17), QPointF(21.5, 23));
    QRadialGradient glass(QPointF(12, 11), 7);
    glass.setColorAt(0.0, QColor(235, 245, 255, 200));
    glass.setColorAt(1.0, QColor(150, 190, 230, 200));
    p.setPen(QPen(QColor(60, 60, 66), 1.6));
    p.setBrush(glass);
    p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
    p.setPen(QPen(QColor(200, 30, 20), 1.0));
    QFont font = p.font();
    // A pixel size does not depend on the device's resolution, as a point size would. The restore
    // in drawToolbarStrip undoes the font change.
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(5.5, 5.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace

void drawToolbarStrip(QPainter& p) {
    // Entry i becomes cell i, so database, entry 7, fills x from 168 to 192. The lambdas supply
    // diagonalMirror's extra argument. With fewer entries than TOOLBAR_IMAGE_COUNT the rest would
    // be empty functions, which throw when called.
    const std::function<void(QPainter&)> glyphs[TOOLBAR_IMAGE_COUNT] = {
        newGame, openGame, saveGame, setupTools, halfTurn,
        [](QPainter& q) { diagonalMirror(q, true); },
        [](QPainter& q) { diagonalMirror(q, false); },
        database, computerSide, takeBack, reviewGame,
    };
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < TOOLBAR_IMAGE_COUNT; ++i) {
        // Without the matching restore the translations would add up, to 0, 24, 72 and so on, and
        // pens, fonts and clips would carry over into the next glyph.
        p.save();
        p.translate(i * TOOLBAR_IMAGE_WIDTH, 0);
        // Set after the translation, so the rectangle is in the cell's own coordinates; it keeps
        // strokes from spilling into the neighbouring images.
        p.setClipRect(0, 0, TOOLBAR_IMAGE_WIDTH, TOOLBAR_IMAGE_HEIGHT);
        glyphs[i](p);
        p.restore();
    }
}
