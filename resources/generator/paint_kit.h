// Shared colours and drawing helpers of the image generator. Every image is
// drawn in logical pixels; the caller scales the painter for the 2x copy.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "resources/disc_art.h"
#include "resources/shape_paths.h"

// The interface's stock colours; the program tests pixels against them.
inline const QColor LIGHT_GREY(192, 192, 192);
inline const QColor GREY(128, 128, 128);
inline const QColor DARK_GREY(64, 64, 64);
inline const QColor DARK_GREEN(0, 128, 0);
inline const QColor WHITE(255, 255, 255);
inline const QColor BLACK(0, 0, 0);

// Raised or sunken 3-D edges of the classic desktop look, two pixels wide.
void raisedEdge(QPainter& p, const QRect& r);
void sunkenEdge(QPainter& p, const QRect& r);
// One-pixel sunken frame (status fields, displays).
void thinSunken(QPainter& p, const QRect& r);

// A push button face of the given size, raised or pressed.
void buttonFace(QPainter& p, const QRect& r, bool pressed);

QFont labelFont(double pixelSize, bool bold = true);
