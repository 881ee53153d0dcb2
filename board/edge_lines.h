// The answers of the edge and diagonal tries for every content of a whole
// line, tabled once the tries are built, so that a line costs one load
// instead of a walk through a trie.
//
// A line's code counts its squares in base 3, the first square lowest, each
// as 0 empty, 1 own, 2 opponent's. Own and opponent are the colour the
// answer is for; one table serves both colours.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int EDGE_LINE_CODES = 6561;     // 3^8
inline constexpr int DIAGONAL_LINE_CODES = 729;  // 3^6

// What the edge step writes on one edge seen from a corner, edge 0..7
// (0: nothing), for edges that are neither empty nor full inside: the inner
// patterns when both corners are empty, else the full-edge pattern, else the
// corner quads from each occupied corner.
// The distinct rows are stored once and the codes index them, which keeps
// the tables small enough to stay in the first-level cache.
struct EdgeWrites {
    std::int8_t at[8];
    std::uint8_t keep[8];   // 0xff where at is 0, else 0
};
extern std::array<std::uint16_t, EDGE_LINE_CODES> edgeWriteRow;
extern std::array<EdgeWrites, EDGE_LINE_CODES> edgeWriteRows;
inline const EdgeWrites& edgeWrites(int code) { return edgeWriteRows[edgeWriteRow[static_cast<std::size_t>(code)]]; }
// The first value of the full-edge pattern matching the line, 0 when none does.
extern std::array<std::int8_t, EDGE_LINE_CODES> fullEdgeCorner;
// The diagonal pattern's values for the second and seventh squares, by the
// code of the six inner squares.
extern std::array<std::array<std::int8_t, 2>, DIAGONAL_LINE_CODES> diagonalWrites;

// The corner-zone patterns, for a view whose edge has both corners empty:
// the code of the edge's six inner squares picks a row, and the contents of
// the view's xSquare, xAcross and side 1 (digits of weight 1, 3 and 9) an
// entry of it, the index of the values for edge 5, 4, 3, 2 and xSquare in
// zoneValues (0: no pattern matches). Row 0 is the one without a match.
inline constexpr int ZONE_TAIL_CODES = 27;
inline constexpr int ZONE_ROWS = 16;
inline constexpr int ZONE_VALUE_ROWS = 16;
extern std::array<std::uint8_t, DIAGONAL_LINE_CODES> zoneRowOfEdge;
extern std::array<std::array<std::uint8_t, ZONE_TAIL_CODES>, ZONE_ROWS> zoneRows;
extern std::array<std::array<std::int8_t, 5>, ZONE_VALUE_ROWS> zoneValues;

// The largest priority any square can get: the base tables, the pattern
// tables and the fixed values of the priority rules.
extern int largestPriority;

// Fills the three tables and largestPriority from the loaded tries.
void buildEdgeLines();

// TERNARY[b]: the code of a line whose squares in b (bit i = square i) hold one value-1 disc each.
inline constexpr auto TERNARY = [] {
    std::array<std::uint16_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
        int code = 0;
        for (int i = 7; i >= 0; --i)
            code = 3 * code + ((b >> i) & 1);
        t[static_cast<std::size_t>(b)] = static_cast<std::uint16_t>(code);
    }
    return t;
}();

inline int lineCode(unsigned own, unsigned other) { return TERNARY[own] + 2 * TERNARY[other]; }
