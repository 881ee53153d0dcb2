/*
 * Keeps the board in an off-screen image and copies it to the client area. paintClient rebuilds
 * that image when it is stale, missing or of another size, then copies the exposed parts. Between
 * paints drawSquare changes one square in the image through paintSquare and has it repainted at
 * once. The flip animation works the same way: startFlipAnimation sets a counter per square, and
 * animationTick counts each down to 0 and redraws its square. shownMarks remembers the marks last
 * drawn, which lets refreshBoardMarks touch just the squares that differ.
 */
#include "ui/main/board_view.h"

#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "board/position.h"
#include "engine/options.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/window_messages.h"
#include "resources/board_art.h"
#include "resources/image_table.h"
#include "ui/common/board_art_cache.h"
#include "ui/common/ui_resources.h"
#include "ui/main/board_layout.h"
#include "ui/main/board_marks.h"
#include "ui/main/panel.h"
#include "ui/main/status_bar.h"

std::array<std::int8_t, 92> animationCounters{};

namespace {

QImage surface;
bool stale = true;
// True while paintClient rebuilds the surface. The squares drawn then must not call repaint(),
// which would enter the client's paint again from inside itself.
bool painting = false;
// The marks each square shows now; a square is drawn again when they change.
std::array<SquareMarks, 92> shownMarks;
int artPitch = 0;
qreal artRatio = 0;
int artLook = -1;

const BoardLook& look() {
    return boardLook(options.board_look);
}

QWidget* boardWindow() {
    return mainClient();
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
        // Drawn second, so the light colour wins the two corners where both pairs of lines meet.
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
    // The pixel size alone is not enough: a 400 x 400 client at ratio 2 and an 800 x 800 one at
    // ratio 1 both need 800 x 800 pixels but draw at different scales.
    if (surface.size() != pixels || surface.devicePixelRatio() != ratio) {
        surface = QImage(pixels, QImage::Format_RGB32);
        surface.setDevicePixelRatio(ratio);
    }
    surface.fill(look().frame);
}

// The board picture and the film at the board's pitch, the client's pixel
// ratio and the chosen look.
void takeBoardArt(const QWidget* client) {
    const qreal ratio = client->devicePixelRatioF();
    // Pitch, ratio and look together identify the art; a new input that changes the pictures must
    // join this test and the three assignments below, or old pictures stay in use.
    if (artPitch == boardLayout.pitch && artRatio == ratio && artLook == options.board_look)
        return;
    const BoardArt& art = boardArtFor(boardLayout.pitch, ratio, options.board_look);
    uiResources.board_image = art.board;
    uiResources.disc_film = art.film;
    artPitch = boardLayout.pitch;
    artRatio = ratio;
    artLook = options.board_look;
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

// The one-pixel test: an empty square already in the squares' colour, with
// no marks before or after, costs nothing more.
bool drawEmpty(QPainter& p, Square s, const SquareMarks& marks) {
    const QRect r = squareRect(s);
    const QPoint centre = r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
    const qreal ratio = surface.devicePixelRatio();
    // QImage::pixel counts real pixels while the rectangle is in logical ones, hence the ratio.
    const QPoint pixel(int(centre.x() * ratio), int(centre.y() * ratio));
    // The pixel cannot tell on its own: a hint ring or a best-move frame leaves the square's
    // centre in its plain colour, so the marks must be checked too.
    const bool plain = marks.bits == 0 && shownMarks[std::size_t(s)].bits == 0;
    if (plain && surface.valid(pixel) && QColor(surface.pixel(pixel)) == look().square)
        return false;
    p.fillRect(r, look().square);
    return true;
}

// Draws square s with its marks; false when nothing had to change.
bool paintSquare(Square s) {
    // Before the first paint there is no surface, and drawing is simply skipped; paintClient draws
    // every square once it has made one.
    if (surface.isNull() || s < 0 || s >= int(game.position.size()))
        return false;
    const int content = game.position[std::size_t(s)];
    const int k = animationCounters[std::size_t(s)];
    const SquareMarks marks = marksOf(s);
    QPainter p(&surface);
    switch (content) {
    case EMPTY:
        if (!drawEmpty(p, s, marks))
            return false;
        break;
    case WHITE:
        drawFrame(p, s, k);
        break;
    case BLACK:
        // One film serves both colours, run in opposite directions: white counts down to frame 0,
        // black climbs to the last frame. At k = 13 black shows the frame 13 before its last.
        drawFrame(p, s, FILM_FRAME_COUNT - 1 - k);
        break;
    default:
        return false;
    }
    if (k == 0)  // a turning disc shows no mark until it lands
        drawMarks(p, squareRect(s), marks, look());
    // Records what was really drawn, so a turning disc counts as unmarked.
    shownMarks[std::size_t(s)] = k == 0 ? marks : SquareMarks{};
    return true;
}

}  // namespace

QRect squareRect(Square s) {
    return squareRectIn(boardLayout, s);
}

void invalidateBoard() {
    stale = true;
    if (QWidget* client = boardWindow())
        client->update();
}

void paintBoard(QImage& target, int T) {
    QPainter p(&target);
    p.drawImage(boardLayout.origin, uiResources.board_image);
    const QSize size = target.deviceIndependentSize().toSize();
    sunkenEdge(p, QRect(QPoint(0, T), QSize(size.width(), size.height() - T)));
}

void paintClient(QWidget* client, QPaintEvent* event) {
    if (stale || surface.isNull() || surface.deviceIndependentSize().toSize() != client->size()) {
        // Cleared before the work, so that an invalidateBoard during the rebuild still leads to
        // another one.
        stale = false;
        painting = true;
        makeSurface(client);
        // Must precede paintBoard and redrawBoard, which take the picture and the film from
        // uiResources.
        takeBoardArt(client);
        // The fresh surface carries no marks; remembering the old ones would make squares look
        // changed or unchanged wrongly.
        shownMarks = {};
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
    // The source rectangle is in image pixels: at ratio 2 the exposed part (10, 20), 30 x 40, is
    // read from (20, 40), 60 x 80.
    for (const QRect& r : event->region())
        p.drawImage(r, surface, QRectF(QPointF(r.topLeft()) * surface.devicePixelRatio(),
                                       QSizeF(r.size()) * surface.devicePixelRatio()));
}

void drawSquare(Square s) {
    // paintSquare's painter has ended by the time it returns. That matters because repaint() runs
    // the client's paint immediately, and this may replace the surface.
    if (paintSquare(s))
        showSquare(s);
}

void refreshBoardMarks() {
    // A stale surface is about to be rebuilt with current marks, so nothing is done here.
    if (surface.isNull() || stale)
        return;
    QRect changed;
    // Turning squares are left out: they are remembered as unmarked, and animationTick draws their
    // marks when they land. paintSquare stands last because it does the drawing.
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s) && animationCounters[std::size_t(s)] == 0 && marksOf(s) != shownMarks[std::size_t(s)] &&
            paintSquare(s))
            changed |= squareRect(s);
    QWidget* client = boardWindow();
    if (client && !painting && client->isVisible() && !changed.isNull())
        client->repaint(changed);
}

void showBoardLine(const Square* moves, int count, int milliseconds) {
    setBoardLine(moves, count);
    refreshBoardMarks();
    QTimer::singleShot(milliseconds, [] {
        clearBoardLine();
        refreshBoardMarks();
    });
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
    // Squares already turning keep their own counters and share this timer.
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
    // From 13 a square lands on the thirteenth tick; the timer ends with the slowest square, or at
    // once if nothing was turning.
    if (!running)
        killWindowTimer(windows.main, ANIMATION_TIMER);
}

void stopAnimation() {
    killWindowTimer(windows.main, ANIMATION_TIMER);
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s) {
        std::int8_t& k = animationCounters[std::size_t(s)];
        if (k == 0)
            continue;
        // Set to 0 before drawing, so drawSquare shows the final disc together with its marks.
        k = 0;
        drawSquare(s);
    }
}

void resetBoardView() {
    animationCounters = {};
    shownMarks = {};
    surface = QImage();
    stale = true;
}

const QImage& boardSurface() {
    return surface;
}
