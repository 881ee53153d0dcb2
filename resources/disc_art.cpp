/*
 * Paints a disc as a shadow, a two-coloured rim and an elliptical face. A resting disc is the
 * turning one at a fixed angle with no lift, so both get the same shading. The cosine of the angle
 * sets the width of the face and which colour is in front; its sine sets how much rim shows. The
 * painter's state is saved first and restored last, so the caller's pen, brush and hints survive.
 */
#include "resources/disc_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace {

// The radius, 0.62 of the width, reaches past the disc's edge at 0.5, so the darkest stop is not
// quite met on a round face.
QRadialGradient faceGradient(const QRectF& box, Face face) {
    QPointF light(box.left() + box.width() * 0.34, box.top() + box.height() * 0.30);
    QRadialGradient g(box.center(), box.width() * 0.62, light);
    if (face == Face::White) {
        g.setColorAt(0.0, QColor(255, 255, 255));
        g.setColorAt(0.55, QColor(238, 238, 234));
        g.setColorAt(1.0, QColor(176, 176, 170));
    } else {
        g.setColorAt(0.0, QColor(112, 112, 118));
        g.setColorAt(0.45, QColor(38, 38, 42));
        g.setColorAt(1.0, QColor(6, 6, 8));
    }
    return g;
}

QColor outline(Face face) {
    return face == Face::White ? QColor(96, 96, 92) : QColor(0, 0, 0);
}

}  // namespace

void drawDisc(QPainter& p, const QRectF& box, Face face) {
    // At pi the cosine is -1, a full-width black face, and the sine is almost 0, so no rim is
    // drawn.
    drawTurningDisc(p, box, face == Face::White ? 0.0 : M_PI, 0.0);
}

void drawTurningDisc(QPainter& p, const QRectF& box, double angle, double lift) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double rx = box.width() / 2.0;
    const double ry = box.height() / 2.0;
    const double thickness = box.width() * 0.14;
    const QPointF centre = box.center() - QPointF(0, lift);

    // Shadow on the square, wider and softer while the disc is in the air.
    QRadialGradient shade(box.center() + QPointF(1.2 + lift * 0.5, 1.6 + lift * 0.7), rx + 1.5);
    // Keep lift below 7: at 7 the next stop's alpha would be 55 - 56 = -1, outside the colour
    // range.
    shade.setColorAt(0.0, QColor(0, 0, 0, 90 - int(lift * 10)));
    shade.setColorAt(0.80, QColor(0, 0, 0, 55 - int(lift * 8)));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // Edge-on the cosine is 0, and the thickness keeps the shadow from vanishing.
    double shadowRx = std::max(std::abs(c) * rx, thickness) + 1.0 + lift * 0.3;
    p.drawEllipse(box.center() + QPointF(1.2 + lift * 0.5, 1.6 + lift * 0.7), shadowRx, ry + 0.5);

    const Face front = c >= 0 ? Face::White : Face::Black;
    const Face back = c >= 0 ? Face::Black : Face::White;
    const double faceRx = std::abs(c) * rx;
    // The rim shows while the disc is turned: its near half in the front
    // face's colour, the far half in the other colour.
    const double rim = thickness * s;
    if (rim > 0.3) {
        const double dir = (c >= 0) ? 1.0 : -1.0;  // rim lies to the right, then to the left
        // The far half goes first and the near half covers part of it: a rim of 4 gives offsets of
        // 4, then 2.
        for (int half = 1; half >= 0; --half) {
            Face f = half == 1 ? back : front;
            double offset = dir * rim * (half + 1) / 2.0;
            QPainterPath band;
            band.addEllipse(centre + QPointF(offset, 0), std::max(faceRx, 0.6), ry);
            band.addRect(QRectF(centre.x() + std::min(0.0, offset), centre.y() - ry,
                                std::abs(offset), 2 * ry));
            // Ellipse and rectangle overlap; the default odd-even rule would leave a hole there.
            band.setFillRule(Qt::WindingFill);
            QLinearGradient g(centre.x(), centre.y() - ry, centre.x(), centre.y() + ry);
            if (f == Face::White) {
                g.setColorAt(0.0, QColor(250, 250, 246));
                g.setColorAt(1.0, QColor(150, 150, 144));
            } else {
                g.setColorAt(0.0, QColor(70, 70, 76));
                g.setColorAt(1.0, QColor(0, 0, 0));
            }
            p.setBrush(g);
            p.setPen(QPen(QColor(0, 0, 0, 170), 0.7));
            p.drawPath(band.simplified());
        }
    }
    if (faceRx > 0.4) {
        QRectF faceBox(centre.x() - faceRx, centre.y() - ry, 2 * faceRx, 2 * ry);
        // The light is laid out on the full disc, so the shading does not squeeze as the face
        // narrows.
        QRectF lightBox(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
        p.setBrush(faceGradient(lightBox, front));
        p.setPen(QPen(outline(front), 0.9));
        p.drawEllipse(faceBox);
        // A faint ring a little inside the edge, as on a moulded disc.
        QColor ring = front == Face::White ? QColor(0, 0, 0, 28) : QColor(255, 255, 255, 26);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ring, 0.8));
        p.drawEllipse(faceBox.adjusted(faceRx * 0.22, ry * 0.22, -faceRx * 0.22, -ry * 0.22));
    }
    p.restore();
}

