#include "resources/board_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "resources/disc_art.h"
#include "resources/image_table.h"

namespace {

// clang-format off
const BoardLook LOOKS[LOOK_COUNT] = {
    {   // classic: a green table with light grey squares
        QColor(0, 128, 0), {QColor(120, 200, 120), QColor(70, 170, 70)}, {QColor(0, 56, 0), QColor(0, 90, 0)},
        QColor(34, 52, 40), QColor(18, 30, 22), QColor(0, 70, 0), QColor(0, 40, 0), QColor(90, 180, 90),
        QColor(192, 192, 192), QColor(6, 12, 8), QColor(150, 166, 154),
        QColor(236, 244, 226), QColor(0, 60, 0), QColor(214, 226, 216), QColor(),
        QColor(0, 110, 0, 150), QColor(255, 196, 0), QColor(220, 30, 30), QColor(0, 0, 128), QColor(190, 0, 0),
        QColor(255, 255, 255), QColor(0, 0, 0), QColor(255, 255, 255),
    },
    {   // wood: a walnut frame around maple squares
        QColor(116, 70, 36), {QColor(178, 124, 78), QColor(150, 100, 58)}, {QColor(52, 30, 14), QColor(80, 48, 24)},
        QColor(66, 40, 20), QColor(42, 25, 12), QColor(72, 42, 20), QColor(44, 26, 12), QColor(196, 150, 100),
        QColor(224, 188, 138), QColor(34, 20, 8), QColor(244, 218, 176),
        QColor(252, 238, 212), QColor(48, 26, 10), QColor(236, 200, 150), QColor(92, 54, 26),
        QColor(96, 54, 20, 150), QColor(0, 150, 210), QColor(200, 20, 20), QColor(60, 30, 8), QColor(0, 90, 170),
        QColor(250, 242, 226), QColor(74, 42, 18), QColor(230, 200, 156),
    },
};
// clang-format on

// Line widths and small offsets grow with the board: one device pixel per
// 36 of pitch.
int unit(int pitch) {
    return std::max(1, int(std::lround(pitch / double(BASE_PITCH))));
}

void band(QPainter& p, int x, int y, int w, int h, const QColor& c) {
    p.fillRect(x, y, w, h, c);
}

// Wavy lines across the frame, the same at every size. Where a line runs
// behind the grid only its parts in the left and right margins are drawn.
void woodGrain(QPainter& p, int size, int gridLeft, int gridRight, const BoardLook& look) {
    constexpr int LINES = 46;
    constexpr int STEPS = 24;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(look.grain, std::max(1.0, size / 300.0)));
    for (int i = 0; i < LINES; ++i) {
        const double y = (i + 0.5) * size / LINES;
        const double amplitude = size * (0.004 + 0.003 * ((i * 7) % 5));
        QPolygonF line;
        for (int step = 0; step <= STEPS; ++step)
            line << QPointF(step * size / double(STEPS), y + amplitude * std::sin(step * 0.7 + i * 1.3));
        const bool behindGrid = y - amplitude > gridLeft && y + amplitude < gridRight;
        if (!behindGrid) {
            p.drawPolyline(line);
            continue;
        }
        const int left = int(std::ceil(gridLeft * STEPS / double(size)));
        const int right = int(std::floor(gridRight * STEPS / double(size)));
        p.drawPolyline(line.constData(), left + 1);
        p.drawPolyline(line.constData() + right, STEPS + 1 - right);
    }
    p.restore();
}

void boardFrame(QPainter& p, int size, int pitch, int u, const BoardLook& look) {
    p.fillRect(0, 0, size, size, look.frame);
    if (look.grain.isValid())
        woodGrain(p, size, boardSquareSide(pitch), 9 * pitch, look);
    // A lit rim so that the board sits on the window as a piece of its own.
    for (int i = 0; i < 2; ++i) {
        const int at = i * u;
        const int extent = size - 2 * at;
        band(p, at, at, extent, u, look.rim_light[i]);
        band(p, at, at, u, extent, look.rim_light[i]);
        band(p, at, size - at - u, extent, u, look.rim_shade[i]);
        band(p, size - at - u, at, u, extent, look.rim_shade[i]);
    }
}

struct Grid {
    int pitch, side, left, right, u;
};

void well(QPainter& p, const Grid& g, const BoardLook& look) {
    const int u = g.u;
    const int x = g.left - 3 * u;
    const int w = g.right - g.left + 6 * u;
    band(p, x, x, w, u, look.well_outer);
    band(p, x, x, u, w, look.well_outer);
    band(p, x, x + w - u, w, u, look.well_light);
    band(p, x + w - u, x, u, w, look.well_light);
    band(p, x + u, x + u, w - 3 * u, u, look.well_inner);
    band(p, x + u, x + u, u, w - 3 * u, look.well_inner);
}

// Each square sits in the groove like a tile: a shadow above and to the
// left, a highlight below and to the right, both outside the square so that
// the square itself stays plain.
void tile(QPainter& p, const Grid& g, int row, int col, const BoardLook& look) {
    const int x = g.pitch * col;
    const int y = g.pitch * row;
    const int s = g.side;
    const int u = g.u;
    band(p, x - u, y - u, s + 2 * u, u, look.tile_shadow);
    band(p, x - u, y - u, u, s + 2 * u, look.tile_shadow);
    band(p, x, y + s, s + u, u, look.tile_light);
    band(p, x + s, y, u, s + u, look.tile_light);
    p.fillRect(x, y, s, s, look.square);
}

void grid(QPainter& p, const Grid& g, const BoardLook& look) {
    QLinearGradient groove(0, g.left, 0, g.right);
    groove.setColorAt(0.0, look.groove_top);
    groove.setColorAt(1.0, look.groove_bottom);
    p.fillRect(g.left, g.left, g.right - g.left, g.right - g.left, groove);
    well(p, g, look);
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col)
            tile(p, g, row, col, look);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(look.centre_marks);
    const double k = g.pitch / double(BASE_PITCH);
    for (int line : {3, 7})
        for (int column : {3, 7})
            p.drawEllipse(QPointF(column * g.pitch - (g.pitch - g.side) / 2.0, line * g.pitch - (g.pitch - g.side) / 2.0),
                          1.6 * k, 1.6 * k);
}

// Letters above the columns, digits left of the rows. The margin below the
// board belongs to the message panel, the right one stays plain.
void coordinates(QPainter& p, const Grid& g, const BoardLook& look) {
    const double k = g.pitch / double(BASE_PITCH);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(13 * k + 0.5));
    font.setWeight(QFont::Bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(font);
    for (int i = 1; i <= 8; ++i) {
        const QString letter(QChar('A' + i - 1));
        const QString digit(QChar('0' + i));
        const QRectF top(g.pitch * i, 6 * k, g.side, 20 * k);
        const QRectF left(5 * k, g.pitch * i, 20 * k, g.side);
        p.setPen(look.label_shadow);
        p.drawText(top.translated(k, k), Qt::AlignCenter, letter);
        p.drawText(left.translated(k, k), Qt::AlignCenter, digit);
        p.setPen(look.label);
        p.drawText(top, Qt::AlignCenter, letter);
        p.drawText(left, Qt::AlignCenter, digit);
    }
}

}  // namespace

const BoardLook& boardLook(int id) {
    return LOOKS[id >= 0 && id < LOOK_COUNT ? id : LOOK_CLASSIC];
}

int boardGroove(int pitch) {
    return std::max(1, int(std::lround(pitch / 9.0)));
}

int boardSquareSide(int pitch) {
    return pitch - boardGroove(pitch);
}

int boardPictureSize(int pitch) {
    return 10 * pitch - boardGroove(pitch);
}

void drawBoardArt(QPainter& p, int pitch, const BoardLook& look) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const Grid g{pitch, boardSquareSide(pitch), boardSquareSide(pitch), 9 * pitch, unit(pitch)};
    boardFrame(p, boardPictureSize(pitch), pitch, g.u, look);
    grid(p, g, look);
    coordinates(p, g, look);
    p.restore();
}

void drawFilmFrame(QPainter& p, int side, int frame, const BoardLook& look) {
    p.save();
    p.fillRect(0, 0, side, side, look.square);
    p.scale(side / double(FILM_FRAME_SIZE), side / double(FILM_FRAME_SIZE));
    const double angle = M_PI * frame / (FILM_FRAME_COUNT - 1);
    const double lift = 3.0 * std::sin(angle);  // the disc rises while it turns
    drawTurningDisc(p, QRectF(0, 0, FILM_FRAME_SIZE, FILM_FRAME_SIZE).adjusted(2.5, 2.5, -3.5, -3.5), angle, lift);
    p.restore();
}
