// The main board drawn as vectors at any size, in one of its looks: the
// board picture (rim, coordinates, grooves and empty squares) and the 15
// frames of the flip film. Everything is laid out in whole pixels of the
// painter from the pitch P: square (row, column), both 1..8, has its top-left
// corner at (P x column, P x row) of the picture and is P - groove wide. At
// P = 36 this is the 356 x 356 picture with its 32 x 32 squares. A painter
// scaled by a whole device-pixel ratio keeps every square on whole pixels.
#pragma once

#include <QColor>

class QPainter;

enum BoardLookId { LOOK_CLASSIC = 0, LOOK_WOOD = 1, LOOK_COUNT = 2 };

struct BoardLook {
    QColor frame;                 // around the grid, under the coordinates
    QColor rim_light[2];          // the picture's lit edge, outer then inner
    QColor rim_shade[2];
    QColor groove_top, groove_bottom;
    QColor well_outer, well_inner, well_light;
    QColor square;                // empty squares, and the film's background
    QColor tile_shadow, tile_light;
    QColor label, label_shadow;
    QColor centre_marks;          // where the grooves of the central area cross
    QColor grain;                 // lines of wood grain on the frame; none when invalid
    QColor legal_dot, hint_ring, last_move, value_text, best_value;
    QColor print_paper, print_ink, print_square;  // the printed diagram
};

inline constexpr int BASE_PITCH = 36;

// The look `id`; the classic one for any id out of range.
const BoardLook& boardLook(int id);

int boardGroove(int pitch);        // pitch / 9, rounded, at least 1
int boardSquareSide(int pitch);    // pitch - groove
int boardPictureSize(int pitch);   // 10 x pitch - groove

// The board picture at the painter's origin.
void drawBoardArt(QPainter& p, int pitch, const BoardLook& look);
// Film frame k (0 white .. 14 black) filling the side x side square at the
// painter's origin.
void drawFilmFrame(QPainter& p, int side, int frame, const BoardLook& look);
