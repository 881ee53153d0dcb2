/*
 * Picks the pointer shape that fits the board's current pitch. At the base pitch boardCursor
 * returns the ready-made cursors; above it, a set rendered by drawCursorAt. That set is kept until
 * the size or the pixel ratio changes, and then all its shapes are drawn anew.
 */
#include "ui/main/board_cursors.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>

#include "resources/board_art.h"
#include "resources/cursor_art.h"
#include "resources/image_table.h"
#include "ui/common/ui_resources.h"
#include "ui/main/board_layout.h"

namespace {

constexpr int LARGEST = 128;

struct Drawn {
    int size = 0;
    qreal ratio = 0;
    std::array<QCursor, OWN_CURSOR_COUNT> cursors;
};

Drawn drawn;

QCursor drawCursorAt(int index, int size, qreal ratio) {
    const int pixels = int(std::lround(size * ratio));
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(pixels / double(CURSOR_SIZE), pixels / double(CURSOR_SIZE));
    drawCursor(p, index);
    p.end();
    // Set after the drawing: a painter opened on a pixmap that already has a ratio would scale by
    // it once more.
    pixmap.setDevicePixelRatio(ratio);
    const double k = size / double(CURSOR_SIZE);
    return QCursor(pixmap, int(std::lround(CURSORS[index].hot_x * k)), int(std::lround(CURSORS[index].hot_y * k)));
}

}  // namespace

QCursor boardCursor(int index) {
    if (index < 0 || index >= OWN_CURSOR_COUNT)
        return QCursor(Qt::ArrowCursor);
    if (boardLayout.pitch <= BASE_PITCH)
        return uiResources.cursors[std::size_t(index)];
    // Pitch 72 gives 32 * 72 / 36 = 64; from pitch 144 on the size stays at 128.
    const int size = std::min(LARGEST, int(std::lround(CURSOR_SIZE * boardLayout.pitch / double(BASE_PITCH))));
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (drawn.size != size || drawn.ratio != ratio) {
        drawn.size = size;
        drawn.ratio = ratio;
        for (int i = 0; i < OWN_CURSOR_COUNT; ++i)
            drawn.cursors[std::size_t(i)] = drawCursorAt(i, size, ratio);
    }
    return drawn.cursors[std::size_t(index)];
}
