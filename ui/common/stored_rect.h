// Where a window goes from its stored rectangle. The settings file is
// outside input (edited by hand, damaged, or written on another set of
// screens), so a stored rectangle is clamped to the screens before any
// window takes it: a huge one would make a window, and its off-screen
// images, of gigabytes.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/settings_store.h"

// The rectangle to give a window stored as `stored` (left, top, right,
// bottom, any values): enlarged to at least `minimum`, then made no larger
// than the available area of the screen it overlaps most (never below
// `minimum`) and moved wholly onto that screen. A rectangle that overlaps no
// screen is replaced by `fallback`, itself put on the first screen.
QRect clampStoredRect(const StoreRect& stored, const QList<QRect>& screens, const QSize& minimum,
                      const QRect& fallback);

// The same for a window of fixed `size` of which only the corner is stored.
QRect clampStoredCorner(const StoreRect& stored, const QSize& size, const QList<QRect>& screens,
                        const QRect& fallback);

// Whether the stored rectangle has any area (right > left and bottom > top).
bool storedRectHasArea(const StoreRect& stored);

// The stored form of a window at `corner` of `size`, each edge kept within
// the 32-bit range.
StoreRect storeRectOf(const QPoint& corner, const QSize& size);

// The available areas of the screens attached now, the primary first.
QList<QRect> availableScreenAreas();
