// What the status bar and the panel draw alike: a thin sunken border and
// their blue text.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

inline const QColor TEXT_BLUE(0, 0, 255);

// Dark grey above and left, white below and right.
inline void thinSunkenBorder(QPainter& p, const QRect& r) {
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
