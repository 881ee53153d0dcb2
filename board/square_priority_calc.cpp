// The edges' and diagonals' patterns are read from tables by line code
// (board/edge_lines.h), the lines taken from searchBoard's bit masks; the
// corner-zone patterns, needed rarely, still walk their trie.
#include "board/square_priority_calc.h"

#include <algorithm>
#include <cstring>

#include "board/edge_knowledge.h"
#include "board/edge_lines.h"
#include "board/evaluation.h"
#include "board/line_views.h"

namespace {

using bitboard::Bits;

inline int content(const ViewSquare& s) { return *s.cell; }

inline unsigned columnBits(Bits x, int column)
{
    return static_cast<unsigned>((((x >> column) & bitboard::COLUMN_A) * 0x0102040810204080ULL) >> 56);
}

inline constexpr auto REVERSED = [] {
    std::array<std::uint8_t, 256> r{};
    for (int b = 0; b < 256; ++b)
        for (int i = 0; i < 8; ++i)
            if (b & (1 << i))
                r[static_cast<std::size_t>(b)] |= static_cast<std::uint8_t>(1 << (7 - i));
    return r;
}();

// A colour's discs on each edge in the order of the corner views, bit k = edge k.
struct EdgeLines {
    unsigned line[CORNER_VIEW_COUNT];
};

EdgeLines edgeLines(Bits x)
{
    EdgeLines e{};
    e.line[0] = static_cast<unsigned>(x & 0xff);
    e.line[1] = columnBits(x, 7);
    e.line[2] = REVERSED[x >> 56];
    e.line[3] = REVERSED[columnBits(x, 0)];
    for (int v = 4; v < CORNER_VIEW_COUNT; ++v)
        e.line[v] = REVERSED[e.line[partnerView(v)]];
    return e;
}

// The two long diagonals as lines of eight, bit i = square i of the view
// (A1..H8 and H1..A8).
inline unsigned mainDiagonal(Bits x)
{
    return static_cast<unsigned>(((x & 0x8040201008040201ULL) * bitboard::COLUMN_A) >> 56);
}

inline unsigned antiDiagonal(Bits x)
{
    return REVERSED[((x & 0x0102040810204080ULL) * bitboard::COLUMN_A) >> 56];
}

void applyDiagonal(const DiagonalView& d, unsigned own, unsigned other, SquarePriorities& p)
{
    if (((own | other) & 0x81) != 0)
        return;
    const auto& values = diagonalWrites[static_cast<std::size_t>(lineCode(own >> 1, other >> 1))];
    if (values[0] != 0)
        p[d.squares[1].square] = values[0];
    if (values[1] != 0)
        p[d.squares[6].square] = values[1];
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
    if (corner == own) {
        if (content(v.edge[1]) == own && content(v.side[0]) == own &&
            (content(v.edge[2]) == own || content(v.side[1]) == own))
            p[v.xSquare.square] = 24;
    } else if (surroundedByDiscs(v.xSquare.square)) {
        p[v.xSquare.square] = 10;
    }
}

constexpr unsigned INNER_EDGE = 0x7e;

// The edge step of one view; returns whether the edge is open.
bool applyEdge(const CornerView& v, int own, unsigned ownLine, unsigned otherLine, SquarePriorities& p)
{
    const unsigned occupied = ownLine | otherLine;
    if (occupied == 0)
        return false;
    applyXSquareRule(v, own, p);
    if ((occupied & INNER_EDGE) == INNER_EDGE)
        return false;
    // Every square rewritten, with its own value where the table has 0: no branch to mispredict.
    const EdgeWrites& w = edgeWrites[static_cast<std::size_t>(lineCode(ownLine, otherLine))];
    for (int k = 0; k < 8; ++k) {
        std::int8_t& at = p[v.edge[k].square];
        at = w.at[k] != 0 ? w.at[k] : at;
    }
    return true;
}

inline void raiseToConsider(std::int8_t& priority)
{
    if (priority <= 5)
        priority = 6;
}

// Both corners of the edge empty: answer the opponent's interest in this corner.
void applyEmptyEdgeCorner(const CornerView& v, int own, int theirCode, SquarePriorities& p)
{
    const int theirs = fullEdgeCorner[static_cast<std::size_t>(theirCode)];
    if (theirs >= 1 && theirs <= 29) {
        for (const ViewSquare& s : v.side)
            raiseToConsider(p[s.square]);
        std::int8_t& x = p[v.xSquare.square];
        x = x <= 5 ? 6 : 10;
    }
    const int x = content(v.xSquare);
    if ((x == own || p[v.xSquare.square] >= 6) && p[v.edge[0].square] >= 40 && p[v.edge[7].square] >= 40) {
        const ViewSquare* const zone[9] = {&v.edge[6], &v.edge[5], &v.edge[4], &v.edge[3], &v.edge[2],
                                           &v.edge[1], &v.xSquare, &v.xAcross, &v.side[1]};
        const std::int8_t* values =
            priorityLeaf(lookupLine(rootHalf(cornerZoneTrie, own), 9, [&](int i) { return content(*zone[i]); }));
        if (values != nullptr) {
            const ViewSquare* const targets[5] = {&v.edge[5], &v.edge[4], &v.edge[3], &v.edge[2], &v.xSquare};
            for (int k = 0; k < 5; ++k)
                if (values[k] != 0)
                    p[targets[k]->square] = values[k];
        }
    }
}

void applyCornerZone(const CornerView& v, int own, bool farCornerEmpty, int theirCode, SquarePriorities& p)
{
    if (farCornerEmpty)
        applyEmptyEdgeCorner(v, own, theirCode, p);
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

void computeSquarePriorities(int colour, SquarePriorities& priorities)
{
    std::memcpy(priorities.data() + 8, basePriorities->data() + 8, 76);
    const Bits ownDiscs = searchBoard.discs[colour];
    const Bits otherDiscs = searchBoard.discs[opponent(colour)];
    applyDiagonal(DIAGONAL_VIEWS[0], mainDiagonal(ownDiscs), mainDiagonal(otherDiscs), priorities);
    applyDiagonal(DIAGONAL_VIEWS[1], antiDiagonal(ownDiscs), antiDiagonal(otherDiscs), priorities);

    const EdgeLines own = edgeLines(ownDiscs);
    const EdgeLines other = edgeLines(otherDiscs);
    bool open[CORNER_VIEW_COUNT] = {};
    for (int v = 0; v < 4; ++v)
        open[v] = open[partnerView(v)] = applyEdge(CORNER_VIEWS[v], colour, own.line[v], other.line[v], priorities);

    for (int v = 0; v < CORNER_VIEW_COUNT; ++v) {
        const unsigned occupied = own.line[v] | other.line[v];
        if (open[v] && (occupied & 1) == 0)
            applyCornerZone(CORNER_VIEWS[v], colour, (occupied & 0x80) == 0, lineCode(other.line[v], own.line[v]),
                            priorities);
    }
}
