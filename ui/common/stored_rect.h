// Where a window goes from its stored rectangle. The settings file is
// outside input (edited by hand, damaged, or written on another set of
// screens), so a stored rectangle is clamped to the screens before any
// window takes it: a huge one would make a window, and its off-screen
// images, of gigabytes.
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/settings_store.h"

class QWidget;

// The rectangle to give a window stored as `stored` (left, top, right,
// bottom, any values): enlarged to at least `minimum`, then made no larger
// than the available area of the screen it overlaps most (never below
// `minimum`) and moved wholly onto that screen. A rectangle that overlaps no
// screen is replaced by `fallback`, itself put on the first screen.
// `frame` is how far the window manager's frame reaches beyond the
// rectangle on each side: the frame, not only the rectangle, is what is
// kept within the screen.
QRect clampStoredRect(const StoreRect& stored, const QList<QRect>& screens, const QSize& minimum,
                      const QRect& fallback, const QMargins& frame = QMargins());

// The same for a window of fixed `size` of which only the corner is stored.
QRect clampStoredCorner(const StoreRect& stored, const QSize& size, const QList<QRect>& screens,
                        const QRect& fallback, const QMargins& frame = QMargins());

// How far a window's frame reaches beyond its geometry on each side; none
// until the window manager has framed the shown window.
QMargins frameMargins(const QWidget* window);

// The frame beyond a rectangle whose corner is the frame's corner and whose
// size is the window's own (the main window's stored form).
QMargins frameBeyondCorner(const QMargins& frame);

// Whether the stored rectangle has any area (right > left and bottom > top).
bool storedRectHasArea(const StoreRect& stored);

// The stored form of a window at `corner` of `size`, each edge kept within
// the 32-bit range.
StoreRect storeRectOf(const QPoint& corner, const QSize& size);

// The available areas of the screens attached now, the primary first.
QList<QRect> availableScreenAreas();
