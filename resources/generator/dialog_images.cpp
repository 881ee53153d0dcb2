// The picture buttons of the dialogs: who starts a new game (the computer
// or the player) and the move-number buttons of the game entry.
#include "images.h"
#include "paint_kit.h"
#include "resources/image_table.h"

namespace {

// A monitor showing a small green board with two discs.
void computerGlyph(QPainter& p, const QRectF& r) {
    // Fixed in size, centred across the button and hung 7 below its top; the stand adds 10 more,
    // so the glyph reaches 47 below the top.
    const QRectF screen(r.center().x() - 21, r.top() + 7, 42, 30);
    p.setPen(QPen(QColor(40, 40, 48), 1.2));
    QLinearGradient casing(screen.topLeft(), screen.bottomLeft());
    casing.setColorAt(0.0, QColor(110, 112, 122));
    casing.setColorAt(1.0, QColor(60, 62, 70));
    p.setBrush(casing);
    p.drawRoundedRect(screen, 3, 3);
    // The 4-pixel casing leaves a board of 34 x 22.
    const QRectF board = screen.adjusted(4, 4, -4, -4);
    QLinearGradient felt(board.topLeft(), board.bottomRight());
    felt.setColorAt(0.0, QColor(40, 170, 70));
    felt.setColorAt(1.0, QColor(0, 110, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(felt);
    p.drawRect(board);
    p.setPen(QPen(QColor(0, 80, 20), 0.6));
    // Three inner lines each way make 4 x 4 cells of 8.5 x 5.5; the outer edges need none.
    for (int k = 1; k < 4; ++k) {
        const double x = board.left() + k * board.width() / 4;
        const double y = board.top() + k * board.height() / 4;
        p.drawLine(QPointF(x, board.top()), QPointF(x, board.bottom()));
        p.drawLine(QPointF(board.left(), y), QPointF(board.right(), y));
    }
    // The discs take the four middle cells, one cell in from the left and top. The insets of 0.8
    // and 0.2 on each side leave 6.9 x 5.1 for a disc, so the lines between them still show.
    const double cw = board.width() / 4, ch = board.height() / 4;
    drawDisc(p, QRectF(board.left() + cw + 0.8, board.top() + ch + 0.2, cw - 1.6, ch - 0.4), Face::White);
    drawDisc(p, QRectF(board.left() + 2 * cw + 0.8, board.top() + ch + 0.2, cw - 1.6, ch - 0.4), Face::Black);
    drawDisc(p, QRectF(board.left() + cw + 0.8, board.top() + 2 * ch + 0.2, cw - 1.6, ch - 0.4), Face::Black);
    drawDisc(p, QRectF(board.left() + 2 * cw + 0.8, board.top() + 2 * ch + 0.2, cw - 1.6, ch - 0.4), Face::White);
    // Stand.
    p.setPen(QPen(QColor(40, 40, 48), 1.0));
    p.setBrush(QColor(90, 92, 100));
    // The neck widens from 10 to 14 over 6 pixels, and the foot starts exactly where it ends.
    p.drawPath(polygonPath({{r.center().x() - 5, screen.bottom()}, {r.center().x() + 5, screen.bottom()},
                            {r.center().x() + 7, screen.bottom() + 6}, {r.center().x() - 7, screen.bottom() + 6}}));
    p.drawRoundedRect(QRectF(r.center().x() - 13, screen.bottom() + 6, 26, 4), 1.5, 1.5);
}

// Head and shoulders of a player holding a disc.
void humanGlyph(QPainter& p, const QRectF& r) {
    // Head and neckline are measured from the top, the lower edge of the body and the disc from
    // the bottom, so a taller button stretches the body and leaves the head as it is.
    const double cx = r.center().x();
    QLinearGradient shirt(QPointF(cx, r.top() + 28), QPointF(cx, r.bottom() - 4));
    shirt.setColorAt(0.0, QColor(60, 100, 190));
    shirt.setColorAt(1.0, QColor(30, 60, 130));
    p.setPen(QPen(QColor(20, 35, 80), 1.0));
    p.setBrush(shirt);
    QPainterPath body;
    body.moveTo(cx - 19, r.bottom() - 5);
    // Two mirrored halves meet at the neckline. Their control points there share its height, so
    // the shoulders join without a kink; closing the path draws the straight lower edge.
    body.cubicTo(cx - 19, r.top() + 32, cx - 12, r.top() + 29, cx, r.top() + 29);
    body.cubicTo(cx + 12, r.top() + 29, cx + 19, r.top() + 32, cx + 19, r.bottom() - 5);
    body.closeSubpath();
    p.drawPath(body);
    // The light centre lies 3 left of and 3 above the middle of the face, which shades the lower
    // right.
    QRadialGradient skin(QPointF(cx - 3, r.top() + 14), 12);
    skin.setColorAt(0.0, QColor(255, 224, 196));
    skin.setColorAt(1.0, QColor(222, 170, 130));
    p.setPen(QPen(QColor(130, 85, 55), 1.0));
    p.setBrush(skin);
    p.drawEllipse(QPointF(cx, r.top() + 17), 9, 10);
    // Hair.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 55, 30));
    QPainterPath hair;
    // One curve goes over the head and a flatter one comes back, enclosing a crescent. At the
    // middle the curves pass 7 and 11.5 below the top, and 7 is also where the head begins.
    hair.moveTo(cx - 9.2, r.top() + 16);
    hair.cubicTo(cx - 10, r.top() + 4, cx + 10, r.top() + 4, cx + 9.2, r.top() + 16);
    hair.cubicTo(cx + 5, r.top() + 10, cx - 5, r.top() + 10, cx - 9.2, r.top() + 16);
    p.drawPath(hair);
    // Last, so that it covers the shoulder it overlaps.
    drawDisc(p, QRectF(cx + 8, r.bottom() - 19, 13, 13), Face::Black);
}

// A move-number button: green when free, a darker sunken face once used;
// the program writes the number on it.
void numberFace(QPainter& p, const QRect& r, bool used) {
    // Used swaps the edge tones as well as the face: dark above and left, light below and right,
    // which reads as sunken.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, used ? QColor(70, 92, 76) : QColor(34, 150, 64));
    g.setColorAt(1.0, used ? QColor(86, 108, 92) : QColor(0, 104, 36));
    p.fillRect(r, g);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(used ? QColor(40, 52, 44) : QColor(150, 220, 160));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    // The second pair of lines overwrites the first at the two corners they share, top right and
    // bottom left.
    p.setPen(used ? QColor(140, 160, 146) : QColor(0, 60, 20));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

}  // namespace

// `button` indexes the table directly and must be one of its entries. For the move-number button
// `pressed` means used, and it returns before the lit wash and the shift.
void drawDialogButton(QPainter& p, int button, bool pressed) {
    const ToolButtonImage& b = DIALOG_BUTTONS[button];
    const QRect r(0, 0, b.width, b.height);
    if (button == BUTTON_MOVE_NUMBER) {
        numberFace(p, r, pressed);
        return;
    }
    buttonFace(p, r, pressed);
    // The wash has alpha 150 of 255, so about 41% of the face shows through; the 2-pixel inset
    // keeps the edge of the button unlit.
    if (pressed) {
        // A pressed button is lit: the choice made.
        p.fillRect(r.adjusted(2, 2, -2, -2), QColor(255, 246, 200, 150));
    }
    p.setRenderHint(QPainter::Antialiasing);
    // Applied after the face is painted, so just the glyph moves, one pixel right and down.
    const double shift = pressed ? 1.0 : 0.0;
    p.translate(shift, shift);
    if (button == BUTTON_COMPUTER_STARTS)
        computerGlyph(p, QRectF(r));
    else
        humanGlyph(p, QRectF(r));
}
