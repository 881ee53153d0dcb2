// Outlines shared by the drawn pictures: polygons and stars.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <initializer_list>

// A closed outline through the corners in order.
QPainterPath polygonPath(std::initializer_list<QPointF> corners);
// A star of `points` points around `centre`, the first pointing up; its
// corners alternate between radius `outer` and radius `inner`.
QPainterPath starPath(QPointF centre, int points, double outer, double inner);
