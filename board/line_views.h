// The lines the edge patterns are looked up on, as views of searchBoard cells.
#pragma once

#include <array>
#include <cstdint>

#include "board/search_board.h"

struct ViewSquare {
    std::int8_t* cell;   // the searchBoard cell, for reading
    Square square;       // its index, for writing a priority
};

// One edge seen from one of its corners.
struct CornerView {
    ViewSquare edge[8];   // edge 0 is the corner
    ViewSquare side[3];   // the other edge next to the corner, nearest first
    ViewSquare xSquare;   // the corner's diagonal neighbour
    ViewSquare xAlong;    // beside xSquare in the direction of edge
    ViewSquare xAcross;   // beside xSquare in the direction of side
};

struct DiagonalView {
    ViewSquare squares[8];
};

// Views 0..3 run clockwise from A1; view i + 4 is the same edge from its other corner.
inline constexpr int CORNER_VIEW_COUNT = 8;
extern const std::array<CornerView, CORNER_VIEW_COUNT> CORNER_VIEWS;
// A1..H8 and H1..A8.
extern const std::array<DiagonalView, 2> DIAGONAL_VIEWS;

inline constexpr int partnerView(int view) { return view ^ 4; }
