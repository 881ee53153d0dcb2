// The edge, diagonal and corner-zone patterns are read from tables by line
// code (board/edge_lines.h), the lines taken from searchBoard's bit masks.
#include "board/square_priority_calc.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "board/cpu_features.h"
#include "board/edge_lines.h"
#include "board/evaluation.h"
#include "board/line_views.h"

namespace {

using bitboard::Bits;

ALWAYS_INLINE unsigned columnBits(Bits x, int column)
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

ALWAYS_INLINE EdgeLines edgeLines(Bits x)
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
ALWAYS_INLINE unsigned mainDiagonal(Bits x)
{
    return static_cast<unsigned>(((x & 0x8040201008040201ULL) * bitboard::COLUMN_A) >> 56);
}

ALWAYS_INLINE unsigned antiDiagonal(Bits x)
{
    return REVERSED[((x & 0x0102040810204080ULL) * bitboard::COLUMN_A) >> 56];
}

ALWAYS_INLINE void applyDiagonal(const DiagonalView& d, unsigned own, unsigned other, SquarePriorities& p)
{
    if (((own | other) & 0x81) != 0)
        return;
    const auto& values = diagonalWrites[static_cast<std::size_t>(lineCode(own >> 1, other >> 1))];
    if (values[0] != 0)
        p[d.squares[1].square] = values[0];
    if (values[1] != 0)
        p[d.squares[6].square] = values[1];
}

// A corner view's squares and their bits, from its corner and the steps
// along its edge and along the other edge (the same views as CORNER_VIEWS).
struct ViewGeometry {
    Square edge[8], side[3], xSquare, xAlong, xAcross;
};

struct ViewBits {
    ViewGeometry at;
    Bits xSquare, xAlong, xAcross, side0, side1, edge1, edge2;
    Bits xNeighbours;
};

inline constexpr auto VIEW_BITS = [] {
    struct Corner {
        Square corner;
        int along, across;
    };
    constexpr Corner CORNERS[CORNER_VIEW_COUNT] = {{10, 1, 9},  {17, 9, -1}, {80, -1, -9}, {73, -9, 1},
                                                   {17, -1, 9}, {80, -9, -1}, {73, 1, -9}, {10, 9, 1}};
    std::array<ViewBits, CORNER_VIEW_COUNT> views{};
    for (int v = 0; v < CORNER_VIEW_COUNT; ++v) {
        const Corner& c = CORNERS[v];
        ViewBits& b = views[static_cast<std::size_t>(v)];
        for (int k = 0; k < 8; ++k)
            b.at.edge[k] = c.corner + k * c.along;
        for (int k = 0; k < 3; ++k)
            b.at.side[k] = c.corner + (k + 1) * c.across;
        b.at.xSquare = c.corner + c.along + c.across;
        b.at.xAlong = b.at.xSquare + c.along;
        b.at.xAcross = b.at.xSquare + c.across;
        const auto bit = [](Square s) { return bitboard::SQUARE_BIT[static_cast<std::size_t>(s)]; };
        b.xSquare = bit(b.at.xSquare);
        b.xAlong = bit(b.at.xAlong);
        b.xAcross = bit(b.at.xAcross);
        b.side0 = bit(b.at.side[0]);
        b.side1 = bit(b.at.side[1]);
        b.edge1 = bit(b.at.edge[1]);
        b.edge2 = bit(b.at.edge[2]);
        b.xNeighbours = bitboard::neighbours(b.xSquare);
    }
    return views;
}();

// The discs of the colour asked for and of its opponent.
struct Sides {
    Bits own, other, occupied;
};

ALWAYS_INLINE void applyXSquareRule(const ViewBits& v, const Sides& d, unsigned ownLine, unsigned otherLine, SquarePriorities& p)
{
    if ((d.occupied & v.xSquare) != 0)
        return;
    if ((ownLine & 1) != 0) {
        if ((ownLine & 2) != 0 && (d.own & v.side0) != 0 && ((ownLine & 4) != 0 || (d.own & v.side1) != 0))
            p[v.at.xSquare] = 24;
    } else if ((otherLine & 1) != 0 && (v.xNeighbours & ~d.occupied) == 0) {
        p[v.at.xSquare] = 10;
    }
}

constexpr unsigned INNER_EDGE = 0x7e;

// Every square of view V's edge rewritten, keeping its own value where the
// table has 0: masks instead of branches, which the varied rows would
// mispredict. The top and bottom rows are eight adjacent cells, written as
// one word (the bottom one seen from H8, so byte-reversed).
template <int V>
ALWAYS_INLINE void writeEdge(const EdgeWrites& w, SquarePriorities& p)
{
    if constexpr (V == 0 || V == 2) {
        constexpr std::size_t FIRST = V == 0 ? 10 : 73;
        static_assert(VIEW_BITS[V].at.edge[V == 0 ? 0 : 7] == static_cast<Square>(FIRST));
        std::uint64_t at;
        std::uint64_t keep;
        std::uint64_t cells;
        std::memcpy(&at, w.at, sizeof at);
        std::memcpy(&keep, w.keep, sizeof keep);
        if constexpr (V == 2) {
            at = __builtin_bswap64(at);
            keep = __builtin_bswap64(keep);
        }
        std::memcpy(&cells, p.data() + FIRST, sizeof cells);
        cells = at | (cells & keep);
        std::memcpy(p.data() + FIRST, &cells, sizeof cells);
    } else {
        for (int k = 0; k < 8; ++k) {
            std::int8_t& at = p[VIEW_BITS[V].at.edge[k]];
            at = static_cast<std::int8_t>(w.at[k] | (at & w.keep[k]));
        }
    }
}

// The edge step of view V; returns whether the edge is open.
template <int V>
ALWAYS_INLINE bool applyEdge(const Sides& d, unsigned ownLine, unsigned otherLine, SquarePriorities& p)
{
    const unsigned occupied = ownLine | otherLine;
    if (occupied == 0)
        return false;
    applyXSquareRule(VIEW_BITS[V], d, ownLine, otherLine, p);
    if ((occupied & INNER_EDGE) == INNER_EDGE)
        return false;
    writeEdge<V>(edgeWrites(lineCode(ownLine, otherLine)), p);
    return true;
}

ALWAYS_INLINE void raiseToConsider(std::int8_t& priority)
{
    if (priority <= 5)
        priority = 6;
}

ALWAYS_INLINE int content(Bits bit, const Sides& d) { return (d.own & bit) != 0 ? 1 : (d.other & bit) != 0 ? 2 : 0; }

// Both corners of the edge empty: answer the opponent's interest in this corner.
void applyEmptyEdgeCorner(const ViewBits& v, const Sides& d, unsigned ownLine, unsigned otherLine, SquarePriorities& p)
{
    const int theirs = fullEdgeCorner[static_cast<std::size_t>(lineCode(otherLine, ownLine))];
    if (theirs >= 1 && theirs <= 29) {
        for (Square s : v.at.side)
            raiseToConsider(p[s]);
        std::int8_t& x = p[v.at.xSquare];
        x = x <= 5 ? 6 : 10;
    }
    const int row = zoneRowOfEdge[static_cast<std::size_t>(lineCode((ownLine >> 1) & 0x3f, (otherLine >> 1) & 0x3f))];
    if (row != 0 && ((d.own & v.xSquare) != 0 || p[v.at.xSquare] >= 6) && p[v.at.edge[0]] >= 40
        && p[v.at.edge[7]] >= 40) {
        const int tail = content(v.xSquare, d) + 3 * content(v.xAcross, d) + 9 * content(v.side1, d);
        const int entry = zoneRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(tail)];
        if (entry != 0) {
            const auto& values = zoneValues[static_cast<std::size_t>(entry)];
            const Square targets[5] = {v.at.edge[5], v.at.edge[4], v.at.edge[3], v.at.edge[2], v.at.xSquare};
            for (int k = 0; k < 5; ++k)
                if (values[static_cast<std::size_t>(k)] != 0)
                    p[targets[k]] = values[static_cast<std::size_t>(k)];
        }
    }
}

ALWAYS_INLINE void applyCornerZone(const ViewBits& v, const Sides& d, unsigned ownLine, unsigned otherLine, SquarePriorities& p)
{
    const unsigned occupiedLine = ownLine | otherLine;
    if ((occupiedLine & 0x80) == 0)
        applyEmptyEdgeCorner(v, d, ownLine, otherLine, p);
    const Bits needed = v.edge2 | v.xAlong | v.xAcross | v.side1;
    if ((occupiedLine & 2) != 0 || (d.occupied & needed) != needed)
        return;
    const bool xEmpty = (d.occupied & v.xSquare) == 0;
    const bool side0Empty = (d.occupied & v.side0) == 0;
    if (xEmpty && !side0Empty)
        p[v.at.xSquare] = 10;
    else if (!xEmpty && side0Empty)
        p[v.at.edge[1]] = 10;
}

}  // namespace

ALSO_FOR_X86_64_V3 void computeSquarePriorities(int colour, SquarePriorities& priorities)
{
    std::memcpy(priorities.data() + 8, basePriorities->data() + 8, 76);
    const Bits ownDiscs = searchBoard.discs[colour];
    const Bits otherDiscs = searchBoard.discs[opponent(colour)];
    applyDiagonal(DIAGONAL_VIEWS[0], mainDiagonal(ownDiscs), mainDiagonal(otherDiscs), priorities);
    applyDiagonal(DIAGONAL_VIEWS[1], antiDiagonal(ownDiscs), antiDiagonal(otherDiscs), priorities);

    const Sides sides = {ownDiscs, otherDiscs, ownDiscs | otherDiscs};
    const EdgeLines own = edgeLines(ownDiscs);
    const EdgeLines other = edgeLines(otherDiscs);
    // Bit v: view v's edge is open and its corner empty; the views are then
    // stepped in order, without a mispredicted test for each.
    unsigned open = 0;
    open |= applyEdge<0>(sides, own.line[0], other.line[0], priorities) ? 0x11u : 0;
    open |= applyEdge<1>(sides, own.line[1], other.line[1], priorities) ? 0x22u : 0;
    open |= applyEdge<2>(sides, own.line[2], other.line[2], priorities) ? 0x44u : 0;
    open |= applyEdge<3>(sides, own.line[3], other.line[3], priorities) ? 0x88u : 0;
    const Bits empty = ~sides.occupied;
    const unsigned a1 = empty & 1;
    const unsigned h1 = (empty >> 7) & 1;
    const unsigned h8 = (empty >> 63) & 1;
    const unsigned a8 = (empty >> 56) & 1;
    unsigned steps = open & (a1 | h1 << 1 | h8 << 2 | a8 << 3 | h1 << 4 | h8 << 5 | a8 << 6 | a1 << 7);
    for (; steps != 0; steps &= steps - 1) {
        const int v = std::countr_zero(steps);
        applyCornerZone(VIEW_BITS[v], sides, own.line[v], other.line[v], priorities);
    }
}
