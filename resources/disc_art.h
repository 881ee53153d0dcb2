// Discs drawn as vectors at any size: the resting disc and the turning one
// of the flip film, both lit from the upper left.
#pragma once

#include <QPainter>
#include <QRectF>

enum class Face { White, Black };

// A resting disc filling `box`.
void drawDisc(QPainter& p, const QRectF& box, Face face);

// A disc turned by `angle` radians about its vertical axis (0: white face
// towards the viewer, pi: black face), lifted by `lift` pixels above its
// shadow. Used by the flip film.
void drawTurningDisc(QPainter& p, const QRectF& box, double angle, double lift);
