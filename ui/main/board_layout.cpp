/*
 * Computes the board's geometry from the client size and answers where things lie in it.
 * layOutBoard makes a BoardLayout, and the other functions derive squares, the clickable area and
 * the panel from the one they are given, so drawing and hit-testing agree as long as both pass the
 * same layout.
 */
#include "ui/main/board_layout.h"

#include <algorithm>
#include <cmath>

#include "resources/board_art.h"

BoardLayout boardLayout;

namespace {

constexpr int MARGIN = 2;
constexpr int STATUS_ROOM = 26;  // the status bar and its margin, below the board
constexpr int PANEL_HEIGHT = 18;

int scaled(int base, int pitch) {
    return int(std::lround(base * pitch / double(BASE_PITCH)));
}

}  // namespace

BoardLayout layOutBoard(QSize client, int T) {
    const int roomWidth = client.width() - 2 * MARGIN;
    const int roomHeight = client.height() - T - MARGIN - STATUS_ROOM;
    const int room = std::min(roomWidth, roomHeight);
    int pitch = BASE_PITCH;
    // Ends because the picture grows with the pitch. A client too small even for the base pitch
    // keeps that pitch, and the max(0, ...) below then holds the picture at the margin.
    while (boardPictureSize(pitch + 1) <= room)
        ++pitch;
    BoardLayout layout;
    layout.pitch = pitch;
    layout.side = boardSquareSide(pitch);
    layout.size = boardPictureSize(pitch);
    layout.toolbar = T;
    layout.origin = QPoint(MARGIN + std::max(0, (roomWidth - layout.size) / 2),
                           T + MARGIN + std::max(0, (roomHeight - layout.size) / 2));
    return layout;
}

QRect squareRectIn(const BoardLayout& layout, Square s) {
    const int row = s / 9;
    const int column = s % 9;
    return QRect(layout.origin + QPoint(layout.pitch * column, layout.pitch * row), QSize(layout.side, layout.side));
}

QRect clickableRect(const BoardLayout& layout) {
    const int extent = 8 * layout.pitch - 2;
    return QRect(layout.origin + QPoint(layout.pitch - 1, layout.pitch - 1), QSize(extent, extent));
}

Square squareAtPointIn(const BoardLayout& layout, int x, int y) {
    const QRect board = clickableRect(layout);
    if (!board.contains(x, y))
        return 0;
    // At pitch 36 the extent is 286 from x = 37: x = 72 gives 8 * 35 / 286 = 0, column 1, and x =
    // 73 gives 288 / 286 = 1, column 2.
    const int column = 8 * (x - board.left()) / board.width() + 1;
    const int row = 8 * (y - board.top()) / board.height() + 1;
    return 9 * row + column;
}

QPoint squarePointerPoint(const BoardLayout& layout, Square s) {
    return squareRectIn(layout, s).topLeft() + QPoint(layout.side / 2 - 1, layout.side / 2 - 1);
}

QRect panelRect(const BoardLayout& layout) {
    const int pitch = layout.pitch;
    return QRect(layout.origin + QPoint(scaled(45, pitch), 9 * pitch + scaled(5, pitch)),
                 QSize(scaled(266, pitch), PANEL_HEIGHT));
}
