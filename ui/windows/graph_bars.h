// The graph of the game: one bar per move in the mover's colour for one of
// five quantities (value, discs, mobility, frontier, seconds).
#pragma once

#include <QSize>
#include <vector>

#include "game/session.h"

class QPainter;

enum GraphMode : int {
    GRAPH_VALUE = 0,
    GRAPH_DISCS = 1,
    GRAPH_MOBILITY = 2,
    GRAPH_FRONTIER = 3,
    GRAPH_SECONDS = 4,
};
inline constexpr int GRAPH_MODE_COUNT = 5;

// The quantity of one move for `mode`: from the played candidate when the
// move was analysed, else what the record itself holds (0 where it holds
// nothing).
int graphQuantity(const MoveRecord& move, int mode);

// The vertical range shown: the moves' smallest and largest, widened to at
// least -10 .. +10.
struct GraphRange {
    int lowest;
    int highest;
};
GraphRange graphRange(const std::vector<int>& values);

// Fills the background and draws the bars of the first `count` moves and the
// zero axis across a client area of `size`.
void paintGraph(QPainter& p, QSize size, const MoveRecord* moves, int count, int mode);
