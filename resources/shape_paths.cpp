/*
 * Builds closed outlines in the caller's coordinates, leaving pen, brush and drawing to the
 * caller.
 */
#include "resources/shape_paths.h"

#include <cmath>

QPainterPath polygonPath(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    for (const QPointF& corner : corners) {
        if (path.elementCount() == 0) path.moveTo(corner); else path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

QPainterPath starPath(QPointF centre, int points, double outer, double inner) {
    QPainterPath star;
    for (int i = 0; i < 2 * points; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        // Subtracting a quarter turn puts corner 0 at the top, as y grows downwards; with 4 points
        // the corners are 45 degrees apart.
        double a = i * M_PI / points - M_PI / 2;
        QPointF pt = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0) star.moveTo(pt); else star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}
