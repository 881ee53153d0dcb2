// Controls of a dialog template that the program draws itself (picture
// buttons, the squares of a drawn board) and plain controls that answer a
// click.
#pragma once

#include <functional>

class QPainter;
class QPixmap;
class QWidget;

// From now on every paint of `control` is `paint` alone, on the control's
// whole rectangle; the style draws nothing of it.
void ownerDraw(QWidget* control, std::function<void(QPainter& painter, QWidget* control)> paint);

// `clicked` runs on a left press on `control`.
void onLeftPress(QWidget* control, std::function<void()> clicked);

// A picture button: `picture` stretched over the whole control, and a
// dotted frame inside it while the control has the keyboard focus.
void drawPictureButton(QPainter& painter, QWidget* control, const QPixmap& picture);
