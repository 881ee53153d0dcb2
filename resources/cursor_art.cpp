#include "resources/cursor_art.h"

#include <QPainter>
#include <cmath>

#include "resources/disc_art.h"
#include "resources/shape_paths.h"

namespace {

void arrow(QPainter& p) {
    const QPainterPath a = polygonPath({{1, 1}, {1, 18}, {5.2, 14.2}, {8.2, 21}, {11, 19.8}, {8.2, 13.2}, {13.8, 13.2}});
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(a);
}

// A ring of four ticks around the hot spot, so the square aimed at is plain.
void sight(QPainter& p, QColor colour) {
    auto ticks = [&p](const QPen& pen) {
        p.setPen(pen);
        for (int i = 0; i < 4; ++i) {
            double a = i * M_PI / 2;
            QPointF d(std::cos(a), std::sin(a));
            p.drawLine(QPointF(16, 16) + d * 11.5, QPointF(16, 16) + d * 15);
        }
    };
    ticks(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::RoundCap));  // the dark rim under the colour
    ticks(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
}

void star(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(120, 70, 0), 1.0));
    p.setBrush(QColor(255, 210, 30));
    p.drawPath(starPath(c, 5, r, r * 0.42));
}

void badge(QPainter& p, QPointF c, QColor colour, bool plus) {
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(colour);
    p.drawEllipse(c, 5.5, 5.5);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::FlatCap));
    if (plus) {
        p.drawLine(c - QPointF(3, 0), c + QPointF(3, 0));
        p.drawLine(c - QPointF(0, 3), c + QPointF(0, 3));
    } else {
        QPainterPath a;
        a.moveTo(c + QPointF(-2.5, -2.5));
        a.lineTo(c + QPointF(3, 0));
        a.lineTo(c + QPointF(-2.5, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(a);
    }
}

}  // namespace

void drawCursor(QPainter& p, int cursor) {
    p.setRenderHint(QPainter::Antialiasing);
    const Face f = (cursor % 2 == 0) ? Face::White : Face::Black;
    const QRectF disc(9, 9, 14, 14);  // centred on the hot spot (16, 16)
    switch (cursor / 2) {
    case 0:  // arrow with the colour to move: nothing can be played here
        arrow(p);
        drawDisc(p, QRectF(16, 17, 12, 12), f);
        break;
    case 1:  // a legal move
        drawDisc(p, disc, f);
        sight(p, QColor(60, 220, 90));
        break;
    case 2:  // the suggested move
        drawDisc(p, disc, f);
        sight(p, QColor(255, 210, 30));
        star(p, QPointF(25, 7), 6.5);
        break;
    case 3:  // set-up: put a disc down
        drawDisc(p, disc, f);
        badge(p, QPointF(25, 7), QColor(20, 120, 40), true);
        break;
    case 4:  // set-up: play a move
        drawDisc(p, disc, f);
        badge(p, QPointF(25, 7), QColor(200, 120, 0), false);
        break;
    default:  // board control: a playable square, and one with games behind it
        sight(p, QColor(60, 220, 90));
        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 16), 2.5, 2.5);
        if (cursor == 11)
            star(p, QPointF(25, 7), 6.5);
        break;
    }
}

