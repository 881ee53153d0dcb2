/*
 * Fits a stored rectangle to the attached screens and makes the stored form of a window. Both
 * public clamp functions widen the edges to 64 bits and go through clampFramed, which adds the
 * window frame, lets clampWide pick a screen and a size, and takes the frame off again. The other
 * functions supply what goes in: the frame's margins, the list of screens and the rectangle to
 * store. No state is kept between calls.
 */
#include "ui/common/stored_rect.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Edges in 64 bits: a stored rectangle may span the whole 32-bit range.
struct WideRect {
    std::int64_t left, top, width, height;
};

std::int64_t overlap(std::int64_t start, std::int64_t length, std::int64_t screenStart, std::int64_t screenLength)
{
    // Spans that lie apart give a negative difference, so it is floored at 0; otherwise two
    // negative overlaps would multiply into a positive area. Start 0, length 100 against a screen
    // from 200 to 300: 100 - 200 = -100, so 0.
    return std::max<std::int64_t>(
        0, std::min(start + length, screenStart + screenLength) - std::max(start, screenStart));
}

// The screen the rectangle overlaps most; -1 when it overlaps none.
int bestScreen(const WideRect& r, const QList<QRect>& screens)
{
    int best = -1;
    std::int64_t bestArea = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect& s = screens[i];
        const std::int64_t area =
            overlap(r.left, r.width, s.left(), s.width()) * overlap(r.top, r.height, s.top(), s.height());
        // Strictly greater: on a tie the earlier screen stays, and an area of 0 never replaces -1.
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

std::int64_t placeWithin(std::int64_t start, std::int64_t length, std::int64_t screenStart,
                         std::int64_t screenLength)
{
    // The outer max wins, so a length beyond the screen's starts at its near edge. Start 1800,
    // length 400 on 0..1920 gives min(1800, 1520) = 1520.
    return std::max(screenStart, std::min(start, screenStart + screenLength - length));
}

QRect onScreen(const WideRect& r, const QRect& screen, const QSize& minimum)
{
    // The minimum is applied last and beats the screen: a minimum of 360 on a screen 300 wide
    // gives 360.
    const std::int64_t width = std::max<std::int64_t>(std::min<std::int64_t>(r.width, screen.width()), minimum.width());
    const std::int64_t height =
        std::max<std::int64_t>(std::min<std::int64_t>(r.height, screen.height()), minimum.height());
    return QRect(static_cast<int>(placeWithin(r.left, width, screen.left(), screen.width())),
                 static_cast<int>(placeWithin(r.top, height, screen.top(), screen.height())), static_cast<int>(width),
                 static_cast<int>(height));
}

QRect clampWide(WideRect r, const QList<QRect>& screens, const QSize& minimum, const QRect& fallback)
{
    // Enlarged before a screen is chosen, so that a stored size of 0 can still overlap one.
    r.width = std::max<std::int64_t>(r.width, minimum.width());
    r.height = std::max<std::int64_t>(r.height, minimum.height());
    if (screens.isEmpty())
        return fallback;
    const int screen = bestScreen(r, screens);
    if (screen >= 0)
        return onScreen(r, screens[screen], minimum);
    const WideRect f{fallback.left(), fallback.top(), fallback.width(), fallback.height()};
    const int fallbackScreen = bestScreen(f, screens);
    // A fallback that overlaps no screen gives -1, which max turns into index 0, the first screen.
    return onScreen(f, screens[std::max(fallbackScreen, 0)], minimum);
}

// The frame clamped in place of the rectangle, then the rectangle taken
// out of it again.
QRect clampFramed(WideRect r, const QList<QRect>& screens, const QSize& minimum, const QRect& fallback,
                  const QMargins& frame)
{
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    r.left -= frame.left();
    r.top -= frame.top();
    // The minimum holds for the window without its frame. With a minimum of 360 and 4 pixels of
    // frame on each side, a stored width of 100 becomes 368 here and 360 once the frame is
    // removed.
    r.width = std::max<std::int64_t>(r.width, minimum.width()) + extra.width();
    r.height = std::max<std::int64_t>(r.height, minimum.height()) + extra.height();
    return clampWide(r, screens, minimum + extra, fallback.marginsAdded(frame)).marginsRemoved(frame);
}

std::int32_t toInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

QRect clampStoredRect(const StoreRect& stored, const QList<QRect>& screens, const QSize& minimum,
                      const QRect& fallback, const QMargins& frame)
{
    // Subtracted in 64 bits, since right 2147483647 less left -2147483648 would overflow an int.
    // Reversed edges count as size 0.
    const WideRect r{stored.left, stored.top, std::max<std::int64_t>(std::int64_t{stored.right} - stored.left, 0),
                     std::max<std::int64_t>(std::int64_t{stored.bottom} - stored.top, 0)};
    return clampFramed(r, screens, minimum, fallback, frame);
}

QRect clampStoredCorner(const StoreRect& stored, const QSize& size, const QList<QRect>& screens,
                        const QRect& fallback, const QMargins& frame)
{
    // Passing the size as the minimum too keeps a small screen from shrinking the window.
    return clampFramed({stored.left, stored.top, size.width(), size.height()}, screens, size, fallback, frame);
}

QMargins frameMargins(const QWidget* window)
{
    if (window == nullptr || !window->isVisible())
        return {};
    const QRect inner = window->geometry(), outer = window->frameGeometry();
    return QMargins(std::max(inner.left() - outer.left(), 0), std::max(inner.top() - outer.top(), 0),
                    std::max(outer.right() - inner.right(), 0), std::max(outer.bottom() - inner.bottom(), 0));
}

QMargins frameBeyondCorner(const QMargins& frame)
{
    // The corner is already the frame's, so both sides are added at right and bottom: margins 4,
    // 30, 4, 4 become 0, 0, 8, 34.
    return QMargins(0, 0, frame.left() + frame.right(), frame.top() + frame.bottom());
}

bool storedRectHasArea(const StoreRect& stored)
{
    return std::int64_t{stored.right} > stored.left && std::int64_t{stored.bottom} > stored.top;
}

StoreRect storeRectOf(const QPoint& corner, const QSize& size)
{
    // Right and bottom are excluded: corner 10 and width 360 store 370, from which clampStoredRect
    // gets 360 back.
    return {corner.x(), corner.y(), toInt32(std::int64_t{corner.x()} + size.width()),
            toInt32(std::int64_t{corner.y()} + size.height())};
}

QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    return areas;
}
