/*
 * Builds the constant tables of board lines, eight edge views and two diagonals, during static
 * initialization. The squares of the edge views are written as names and turned by at into a cell
 * pointer plus an index. The pointers lead into searchBoard itself, so a view shows whatever
 * position is loaded there and needs no rebuilding after a move.
 */
#include "board/line_views.h"

namespace {

ViewSquare at(const char* name) { return {&searchBoard[squareFromName(name)], squareFromName(name)}; }

struct ViewNames {
    const char* edge[8];
    const char* side[3];
    const char* xSquare;
    const char* xAlong;
    const char* xAcross;
};

// partnerView relies on this order: row v ^ 4 lists the edge of row v backwards, as rows 0 and 4
// do with A1..H1 and H1..A1.
constexpr ViewNames VIEW_NAMES[CORNER_VIEW_COUNT] = {
    {{"A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1"}, {"A2", "A3", "A4"}, "B2", "C2", "B3"},
    {{"H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8"}, {"G1", "F1", "E1"}, "G2", "G3", "F2"},
    {{"H8", "G8", "F8", "E8", "D8", "C8", "B8", "A8"}, {"H7", "H6", "H5"}, "G7", "F7", "G6"},
    {{"A8", "A7", "A6", "A5", "A4", "A3", "A2", "A1"}, {"B8", "C8", "D8"}, "B7", "B6", "C7"},
    {{"H1", "G1", "F1", "E1", "D1", "C1", "B1", "A1"}, {"H2", "H3", "H4"}, "G2", "F2", "G3"},
    {{"H8", "H7", "H6", "H5", "H4", "H3", "H2", "H1"}, {"G8", "F8", "E8"}, "G7", "G6", "F7"},
    {{"A8", "B8", "C8", "D8", "E8", "F8", "G8", "H8"}, {"A7", "A6", "A5"}, "B7", "C7", "B6"},
    {{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"}, {"B1", "C1", "D1"}, "B2", "B3", "C2"},
};

std::array<CornerView, CORNER_VIEW_COUNT> makeCornerViews()
{
    std::array<CornerView, CORNER_VIEW_COUNT> views{};
    for (int v = 0; v < CORNER_VIEW_COUNT; ++v) {
        const ViewNames& names = VIEW_NAMES[v];
        for (int i = 0; i < 8; ++i)
            views[v].edge[i] = at(names.edge[i]);
        for (int i = 0; i < 3; ++i)
            views[v].side[i] = at(names.side[i]);
        views[v].xSquare = at(names.xSquare);
        views[v].xAlong = at(names.xAlong);
        views[v].xAcross = at(names.xAcross);
    }
    return views;
}

std::array<DiagonalView, 2> makeDiagonalViews()
{
    std::array<DiagonalView, 2> views{};
    for (int i = 0; i < 8; ++i) {
        // down goes from A1 = 10 in steps of 10 to H8 = 80, up from H1 = 17 in steps of 8 to A8 =
        // 73.
        const Square down = makeSquare(1 + i, 1 + i);
        const Square up = makeSquare(8 - i, 1 + i);
        views[0].squares[i] = {&searchBoard[down], down};
        views[1].squares[i] = {&searchBoard[up], up};
    }
    return views;
}

}  // namespace

const std::array<CornerView, CORNER_VIEW_COUNT> CORNER_VIEWS = makeCornerViews();
const std::array<DiagonalView, 2> DIAGONAL_VIEWS = makeDiagonalViews();
