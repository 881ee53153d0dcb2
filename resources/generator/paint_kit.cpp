/*
 * Draws the bevelled edges and faces of buttons and frames, and sets up the label font. A button
 * face is a gradient fill with one of the two bevels laid over it. The edge helpers draw inside
 * the given rectangle, whose right() is left() + width - 1, switch antialiasing off to keep the
 * lines crisp, and restore the painter's state.
 */
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

// The light lines stop one pixel short, leaving the top-right and bottom-left corners to the dark
// ones: for a 10 x 10 rectangle at 0, the top line covers 0 to 8 and the black right edge is at 9.
void raisedEdge(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(223, 223, 223));
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(WHITE);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    p.setPen(BLACK);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(GREY);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    p.restore();
}

// Same geometry as raisedEdge with the light reversed: dark at the top and left.
void sunkenEdge(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(GREY);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(DARK_GREY);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    p.setPen(WHITE);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(QColor(223, 223, 223));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    p.restore();
}

// The white lines start one pixel in, so here the shared corners stay grey.
void thinSunken(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(GREY);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(WHITE);
    p.drawLine(r.left() + 1, r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom());
    p.restore();
}

// The fill must precede the edge, which it would otherwise cover. Pressed, the gradient is darker
// at the top.
void buttonFace(QPainter& p, const QRect& r, bool pressed) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, pressed ? QColor(176, 176, 176) : QColor(214, 214, 214));
    g.setColorAt(1.0, pressed ? QColor(196, 196, 196) : QColor(184, 184, 184));
    p.fillRect(r, g);
    if (pressed)
        sunkenEdge(p, r);
    else
        raisedEdge(p, r);
}

QFont labelFont(double pixelSize, bool bold) {
    QFont f("DejaVu Sans");
    // Rounds to the nearest whole pixel, 10.5 giving 11; a size below 0.5 would give 0, which Qt
    // does not accept.
    f.setPixelSize(int(pixelSize + 0.5));
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

