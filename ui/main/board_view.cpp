#include "ui/main/board_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "board/position.h"
#include "engine/options.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/window_messages.h"
#include "resources/image_table.h"
#include "ui/common/ui_resources.h"
#include "ui/main/main_window.h"
#include "ui/main/panel.h"
#include "ui/main/status_bar.h"

std::array<std::int8_t, 92> animationCounters{};

namespace {

constexpr int SQUARE_SIZE = 32;

QImage surface;
bool stale = true;
bool painting = false;

QWidget* boardWindow() {
    return windows.main ? windows.main->client() : nullptr;
}

// Outer and inner sunken borders on all four sides.
void sunkenEdge(QPainter& p, const QRect& r) {
    struct Ring {
        QColor top_left;
        QColor bottom_right;
    };
    const Ring rings[] = {{QColor(128, 128, 128), QColor(255, 255, 255)},
                          {QColor(64, 64, 64), QColor(223, 223, 223)}};
    QRect edge = r.adjusted(0, 0, -1, -1);
    for (const Ring& ring : rings) {
        p.setPen(ring.top_left);
        p.drawLine(edge.topLeft(), edge.topRight());
        p.drawLine(edge.topLeft(), edge.bottomLeft());
        p.setPen(ring.bottom_right);
        p.drawLine(edge.bottomLeft(), edge.bottomRight());
        p.drawLine(edge.topRight(), edge.bottomRight());
        edge.adjust(1, 1, -1, -1);
    }
}

// A surface of the client's size and pixel ratio, in the class background.
void makeSurface(const QWidget* client) {
    const qreal ratio = client->devicePixelRatioF();
    const QSize pixels = client->size() * ratio;
    if (surface.size() != pixels || surface.devicePixelRatio() != ratio) {
        surface = QImage(pixels, QImage::Format_RGB32);
        surface.setDevicePixelRatio(ratio);
    }
    surface.fill(uiResources.brushes[BRUSH_DARK_GREEN].color());
}

// Copies the square's part of the surface to the screen now, unless the
// client is being painted anyway.
void showSquare(Square s) {
    QWidget* client = boardWindow();
    if (client && !painting && client->isVisible())
        client->repaint(squareRect(s));
}

void drawFrame(QPainter& p, Square s, int frame) {
    const auto& film = uiResources.disc_film;
    if (frame < 0 || frame >= int(film.size()))
        return;
    p.drawPixmap(squareRect(s).topLeft(), film[std::size_t(frame)]);
}

// The one-pixel test: an empty square already light grey costs nothing more.
bool drawEmpty(QPainter& p, Square s) {
    const QPoint centre = squareRect(s).topLeft() + QPoint(16, 16);
    const qreal ratio = surface.devicePixelRatio();
    const QPoint pixel(int(centre.x() * ratio), int(centre.y() * ratio));
    if (surface.valid(pixel) && QColor(surface.pixel(pixel)) == uiResources.light_grey)
        return false;
    p.fillRect(squareRect(s), uiResources.brushes[BRUSH_LIGHT_GREY]);
    return true;
}

}  // namespace

QRect squareRect(Square s) {
    const int row = s / 9;
    const int column = s % 9;
    return QRect(36 * column + 2, windows.toolbar_height + 36 * row + 2, SQUARE_SIZE, SQUARE_SIZE);
}

void invalidateBoard() {
    stale = true;
    if (QWidget* client = boardWindow())
        client->update();
}

void paintBoard(QImage& target, int T) {
    QPainter p(&target);
    p.drawImage(2, T + 2, uiResources.board_image);
    const QSize size = target.deviceIndependentSize().toSize();
    sunkenEdge(p, QRect(QPoint(0, T), QSize(size.width(), size.height() - T)));
}

void paintClient(QWidget* client, QPaintEvent* event) {
    if (stale || surface.isNull() || surface.deviceIndependentSize().toSize() != client->size()) {
        stale = false;
        painting = true;
        makeSurface(client);
        paintBoard(surface, windows.toolbar_height);
        if (options.animate)
            stopAnimation();
        redrawBoard();
        painting = false;
        statusShowCounts();
        if (game.game_over)
            showPanelText(loadText(TEXT_GAME_OVER, PANEL_TEXT_SIZE));
        showPanelEndOfGame(game.game_over ? loadText(TEXT_GAME_OVER, PANEL_TEXT_SIZE) : QString());
    }
    QPainter p(client);
    for (const QRect& r : event->region())
        p.drawImage(r, surface, QRectF(QPointF(r.topLeft()) * surface.devicePixelRatio(),
                                       QSizeF(r.size()) * surface.devicePixelRatio()));
}

void drawSquare(Square s) {
    if (surface.isNull() || s < 0 || s >= int(game.position.size()))
        return;
    const int content = game.position[std::size_t(s)];
    const int k = animationCounters[std::size_t(s)];
    QPainter p(&surface);
    switch (content) {
    case EMPTY:
        if (!drawEmpty(p, s))
            return;
        break;
    case WHITE:
        drawFrame(p, s, k);
        break;
    case BLACK:
        drawFrame(p, s, FILM_FRAME_COUNT - 1 - k);
        break;
    default:
        return;
    }
    p.end();
    showSquare(s);
}

void redrawBoard() {
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        drawSquare(s);
}

void startFlipAnimation(const std::uint8_t* squares, int count) {
    for (int i = count - 1; i >= 0; --i) {
        if (!isPlayableSquare(squares[i]))
            continue;
        animationCounters[squares[i]] = FLIP_START_FRAME;
        drawSquare(squares[i]);
    }
    setWindowTimer(windows.main, ANIMATION_TIMER, ANIMATION_PERIOD_MS);
}

void animationTick() {
    bool running = false;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s) {
        std::int8_t& k = animationCounters[std::size_t(s)];
        if (k == 0)
            continue;
        --k;
        drawSquare(s);
        running = running || k > 0;
    }
    if (!running)
        killWindowTimer(windows.main, ANIMATION_TIMER);
}

void stopAnimation() {
    killWindowTimer(windows.main, ANIMATION_TIMER);
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s) {
        std::int8_t& k = animationCounters[std::size_t(s)];
        if (k == 0)
            continue;
        k = 0;
        drawSquare(s);
    }
}

void resetBoardView() {
    animationCounters = {};
    surface = QImage();
    stale = true;
}

const QImage& boardSurface() {
    return surface;
}
