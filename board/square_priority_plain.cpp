/*
 * Computes the same kind of priorities as the fast code, but reads single cells and looks patterns
 * up in tries. The phase's base values are copied first, then changed by the diagonals, the edges
 * and the corner zones in that order. Later steps read what earlier ones wrote, so the order is
 * part of the result. The tries and basePriorities must be ready before the call.
 */
#include "board/square_priority_plain.h"

#include <algorithm>

#include "board/edge_knowledge.h"
#include "board/evaluation.h"
#include "board/line_views.h"

namespace {

inline int content(const ViewSquare& s) { return *s.cell; }

// Looks a line of view squares up; nullptr when no pattern covers it.
template <int N>
inline const std::int8_t* lookupSquares(PatternTrie& trie, int colour, const ViewSquare* const (&line)[N])
{
    // The colour picks the starting half of the trie, so cell contents go in as they are, not
    // recoded as own and other.
    return priorityLeaf(lookupLine(rootHalf(trie, colour), N, [&](int i) { return content(*line[i]); }));
}

// A 0 in the pattern means the square keeps the priority it has.
template <int N>
inline void writeValues(SquarePriorities& p, const std::int8_t* values, const ViewSquare* const (&targets)[N])
{
    for (int k = 0; k < N; ++k)
        if (values[k] != 0)
            p[targets[k]->square] = values[k];
}

void applyDiagonals(int colour, SquarePriorities& p)
{
    for (const DiagonalView& d : DIAGONAL_VIEWS) {
        // The trie covers only the six inner squares, so a disc in either corner rules the
        // diagonal out.
        if (content(d.squares[0]) != EMPTY || content(d.squares[7]) != EMPTY)
            continue;
        const ViewSquare* const inner[6] = {&d.squares[1], &d.squares[2], &d.squares[3],
                                            &d.squares[4], &d.squares[5], &d.squares[6]};
        if (const std::int8_t* values = lookupSquares(diagonalTrie, colour, inner)) {
            const ViewSquare* const targets[2] = {&d.squares[1], &d.squares[6]};
            writeValues(p, values, targets);
        }
    }
}

bool surroundedByDiscs(Square square)
{
    for (int step : DIRECTIONS)
        if (searchBoard[square + step] == EMPTY)
            return false;
    return true;
}

void applyXSquareRule(const CornerView& v, int own, SquarePriorities& p)
{
    const int corner = content(v.edge[0]);
    if (corner == EMPTY || content(v.xSquare) != EMPTY)
        return;
    // With 10, 11 and 19 held, plus 12 or 28, a disc on X-square 20 has a disc that can't be
    // turned beside it on each of its four lines. It can then never be turned itself, hence the
    // high value.
    if (corner == own) {
        if (content(v.edge[1]) == own && content(v.side[0]) == own &&
            (content(v.edge[2]) == own || content(v.side[1]) == own))
            p[v.xSquare.square] = 24;
    } else if (surroundedByDiscs(v.xSquare.square)) {
        p[v.xSquare.square] = 10;
    }
}

// The edge patterns of one edge; returns whether the edge is open (not all of edge 1..6 occupied).
bool applyEdge(const CornerView& v, int own, SquarePriorities& p)
{
    const auto e = [&](int i) { return content(v.edge[i]); };
    if (std::all_of(std::begin(v.edge), std::end(v.edge), [](const ViewSquare& s) { return *s.cell == EMPTY; }))
        return false;
    // This runs before the full-edge return below, so the X-square beside a taken corner is still
    // judged when the inner edge is full.
    applyXSquareRule(v, own, p);
    if (e(1) != EMPTY && e(2) != EMPTY && e(3) != EMPTY && e(4) != EMPTY && e(5) != EMPTY && e(6) != EMPTY)
        return false;

    const ViewSquare* const inner[6] = {&v.edge[1], &v.edge[2], &v.edge[3], &v.edge[4], &v.edge[5], &v.edge[6]};
    if (e(0) == EMPTY && e(7) == EMPTY) {
        if (const std::int8_t* values = lookupSquares(innerEdgeTrie, own, inner))
            writeValues(p, values, inner);
        return true;
    }
    const ViewSquare* const whole[8] = {&v.edge[0], &v.edge[1], &v.edge[2], &v.edge[3],
                                        &v.edge[4], &v.edge[5], &v.edge[6], &v.edge[7]};
    // A pattern for the whole edge wins outright; the four-square patterns are tried only when
    // there is none.
    if (const std::int8_t* values = lookupSquares(fullEdgeTrie, own, whole)) {
        writeValues(p, values, whole);
        return true;
    }
    if (e(0) != EMPTY) {
        const ViewSquare* const quad[4] = {&v.edge[0], &v.edge[1], &v.edge[2], &v.edge[3]};
        const ViewSquare* const targets[3] = {&v.edge[1], &v.edge[2], &v.edge[3]};
        if (const std::int8_t* values = lookupSquares(cornerQuadTrie, own, quad))
            writeValues(p, values, targets);
    }
    if (e(7) != EMPTY) {
        // Read from the far corner inwards, so the same trie serves both ends. The two quads write
        // different squares and can't overwrite each other.
        const ViewSquare* const quad[4] = {&v.edge[7], &v.edge[6], &v.edge[5], &v.edge[4]};
        const ViewSquare* const targets[3] = {&v.edge[6], &v.edge[5], &v.edge[4]};
        if (const std::int8_t* values = lookupSquares(cornerQuadTrie, own, quad))
            writeValues(p, values, targets);
    }
    return true;
}

// Negative priorities are replaced by 6 as well.
inline void raiseToConsider(std::int8_t& priority)
{
    if (priority <= 5)
        priority = 6;
}

// Both corners of the edge empty: answer the opponent's interest in this corner.
void applyEmptyEdgeCorner(const CornerView& v, int own, SquarePriorities& p)
{
    const ViewSquare* const whole[8] = {&v.edge[0], &v.edge[1], &v.edge[2], &v.edge[3],
                                        &v.edge[4], &v.edge[5], &v.edge[6], &v.edge[7]};
    // The edge is looked up from the opponent's side, and the first value is what this corner is
    // worth to them. From 1 to 29, the three squares down the other edge are raised, and the
    // X-square too.
    const std::int8_t* theirs = lookupSquares(fullEdgeTrie, opponent(own), whole);
    if (theirs != nullptr && theirs[0] >= 1 && theirs[0] <= 29) {
        for (const ViewSquare& s : v.side)
            raiseToConsider(p[s.square]);
        std::int8_t& x = p[v.xSquare.square];
        x = x <= 5 ? 6 : 10;
    }
    const int x = content(v.xSquare);
    // The X-square may have been raised to 6 just above, which is enough to pass this test. The
    // corner values are those left by the edge step.
    if ((x == own || p[v.xSquare.square] >= 6) && p[v.edge[0].square] >= 40 && p[v.edge[7].square] >= 40) {
        const ViewSquare* const zone[9] = {&v.edge[6], &v.edge[5], &v.edge[4], &v.edge[3], &v.edge[2],
                                           &v.edge[1], &v.xSquare, &v.xAcross, &v.side[1]};
        const ViewSquare* const targets[5] = {&v.edge[5], &v.edge[4], &v.edge[3], &v.edge[2], &v.xSquare};
        if (const std::int8_t* values = lookupSquares(cornerZoneTrie, own, zone))
            writeValues(p, values, targets);
    }
}

void applyCornerZone(const CornerView& v, int own, SquarePriorities& p)
{
    if (content(v.edge[7]) == EMPTY)
        applyEmptyEdgeCorner(v, own, p);
    // Take corner 10 with 11 empty and 12, 21, 28 and 29 taken. If 20 is empty and 19 taken, 20
    // gets 10; if 20 is taken and 19 empty, 11 gets 10. When both are empty or both taken, nothing
    // changes.
    if (content(v.edge[1]) != EMPTY || content(v.edge[2]) == EMPTY || content(v.xAlong) == EMPTY ||
        content(v.xAcross) == EMPTY || content(v.side[1]) == EMPTY)
        return;
    const bool xEmpty = content(v.xSquare) == EMPTY;
    const bool side0Empty = content(v.side[0]) == EMPTY;
    if (xEmpty && !side0Empty)
        p[v.xSquare.square] = 10;
    else if (!xEmpty && side0Empty)
        p[v.edge[1].square] = 10;
}

}  // namespace

void plainComputeSquarePriorities(int colour, SquarePriorities& priorities)
{
    // Cells 84 to 91 are left as the caller had them.
    std::copy(basePriorities->begin() + 8, basePriorities->begin() + 84, priorities.begin() + 8);
    applyDiagonals(colour, priorities);

    bool open[CORNER_VIEW_COUNT] = {};
    // Views 0 to 3 cover each edge once; the partner view sees the same edge from its other end
    // and shares the answer. All four edges are finished before any corner zone reads the corner
    // priorities.
    for (int v = 0; v < 4; ++v)
        open[v] = open[partnerView(v)] = applyEdge(CORNER_VIEWS[v], colour, priorities);

    // The view order matters, since two views share each corner: an X-square at 3 can go to 6 in
    // the first and, if no zone pattern rewrites it, to 10 in the second.
    for (int v = 0; v < CORNER_VIEW_COUNT; ++v)
        if (open[v] && content(CORNER_VIEWS[v].edge[0]) == EMPTY)
            applyCornerZone(CORNER_VIEWS[v], colour, priorities);
}
