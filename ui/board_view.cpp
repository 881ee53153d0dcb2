/*
 * Paints the board picture, the discs of the current game and a sunken frame, all shifted down by
 * T pixels. paintBoard reads the shared game position and the loaded images, and draws the frame
 * last so that it lies over the picture.
 */
#include "ui/board_view.h"

#include <QPainter>

#include "board/position.h"
#include "game/session.h"
#include "resources/image_table.h"
#include "ui/ui_resources.h"

namespace {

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
        // Drawn after the dark lines, so the corners where both meet take the light colour.
        p.setPen(ring.bottom_right);
        p.drawLine(edge.bottomLeft(), edge.bottomRight());
        p.drawLine(edge.topRight(), edge.bottomRight());
        edge.adjust(1, 1, -1, -1);
    }
}

}  // namespace

void paintBoard(QPainter& p, const QRect& client, int T) {
    p.drawImage(2, T + 2, uiResources.board_image);
    const auto& film = uiResources.disc_film;
    // Without the full set of frames no discs are drawn, which keeps the index below in range.
    if (film.size() == FILM_FRAME_COUNT) {
        for (int row = 1; row <= 8; ++row)
            for (int col = 1; col <= 8; ++col) {
                // Rows are 9 entries apart, so row 1, column 1 is entry 10.
                const int content = game.position[9 * row + col];
                if (content != WHITE && content != BLACK)
                    continue;
                const QPixmap& frame = film[content == WHITE ? 0 : FILM_FRAME_COUNT - 1];
                p.drawPixmap(36 * col + 2, T + 36 * row + 2, frame);
            }
    }
    sunkenEdge(p, client.adjusted(0, T, 0, 0));
}
