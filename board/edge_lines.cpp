/*
 * Runs every possible content of a line through the loaded tries and keeps the answers in tables
 * indexed by the line's base-3 code. Edge and corner-zone answers repeat a lot, so distinct rows
 * are found by linear search and stored once, and the codes hold row numbers. The tries are only
 * read here and must be filled beforehand. The largest priority is worked out at the end, since it
 * scans the rows stored earlier.
 */
#include "board/edge_lines.h"

#include <algorithm>

#include "board/edge_knowledge.h"
#include "board/edge_tables.h"
#include "board/square_priorities.h"

std::array<std::uint16_t, EDGE_LINE_CODES> edgeWriteRow{};
std::array<EdgeWrites, EDGE_LINE_CODES> edgeWriteRows{};
std::array<std::int8_t, EDGE_LINE_CODES> fullEdgeCorner{};
std::array<std::array<std::int8_t, 2>, DIAGONAL_LINE_CODES> diagonalWrites{};
std::array<std::uint8_t, DIAGONAL_LINE_CODES> zoneRowOfEdge{};
std::array<std::array<std::uint8_t, ZONE_TAIL_CODES>, ZONE_ROWS> zoneRows{};
std::array<std::array<std::int8_t, 5>, ZONE_VALUE_ROWS> zoneValues{};
int largestPriority = 0;

namespace {

struct Line {
    int digit[8];
};

// Splits a code into digits, lowest first: code 5 with length 2 gives 2 then 1, since 5 = 2 + 3 *
// 1. Digits past the length stay 0.
Line lineOf(int code, int length)
{
    Line line{};
    for (int i = 0; i < length; ++i, code /= 3)
        line.digit[i] = code % 3;
    return line;
}

// The trie's leaf for `length` digits of the line from `first` on, read as
// WHITE (digit 1 = own), or nullptr.
const std::int8_t* look(PatternTrie& trie, const Line& line, int first, int length, int step = 1)
{
    // Digit i of the lookup comes from square first + step * i, so first 7 with step -1 reads
    // squares 7, 6, 5 and 4.
    return priorityLeaf(
        lookupLine(rootHalf(trie, WHITE), length, [&](int i) { return line.digit[first + step * i]; }));
}

// Writes the three squares beyond an occupied corner: 1, 2, 3 from corner 0, or 6, 5, 4 from
// corner 7. The corner itself is not written, and a zero value means no write.
void writeQuad(EdgeWrites& w, const Line& line, int corner, int step)
{
    if (const std::int8_t* v = look(cornerQuadTrie, line, corner, 4, step))
        for (int k = 1; k <= 3; ++k)
            if (v[k - 1] != 0)
                w.at[corner + step * k] = v[k - 1];
}

EdgeWrites edgeStep(const Line& line)
{
    EdgeWrites w{};
    // With both corners empty only the inner patterns count; without a match the result is all
    // zeros and the other tries are not asked.
    if (line.digit[0] == 0 && line.digit[7] == 0) {
        if (const std::int8_t* v = look(innerEdgeTrie, line, 1, 6))
            for (int k = 1; k <= 6; ++k)
                w.at[k] = v[k - 1];
        return w;
    }
    // A full-edge match settles the line alone, zeros included, and the corner quads are then
    // skipped.
    if (const std::int8_t* v = look(fullEdgeTrie, line, 0, 8)) {
        for (int k = 0; k < 8; ++k)
            w.at[k] = v[k];
        return w;
    }
    // Both quads may apply to one line. They write squares 1 to 3 and 4 to 6, so neither
    // overwrites the other.
    if (line.digit[0] != 0)
        writeQuad(w, line, 0, 1);
    if (line.digit[7] != 0)
        writeQuad(w, line, 7, -1);
    return w;
}

int largestOf(const std::int8_t* values, int count)
{
    return *std::max_element(values, values + count);
}

int findLargestPriority(int rows)
{
    int largest = 24;  // the X-square rule's
    for (const PriorityTable* base : {&OPENING_PRIORITIES, &MIDGAME_PRIORITIES, &LATE_PRIORITIES})
        largest = std::max(largest, largestOf(base->data(), static_cast<int>(base->size())));
    // Only the first `rows` entries were filled by buildEdgeLines; the rest are zero.
    for (int row = 0; row < rows; ++row)
        largest = std::max(largest, largestOf(edgeWriteRows[static_cast<std::size_t>(row)].at, 8));
    for (const auto& values : diagonalWrites)
        largest = std::max(largest, largestOf(values.data(), 2));
    for (const PriorityPatternRow& row : CORNER_ZONE_PATTERNS)
        largest = std::max(largest, largestOf(row.values.data(), MAX_PATTERN_VALUES));
    return largest;
}

// Comparing `at` is enough, because `keep` is derived from it.
bool sameWrites(const EdgeWrites& a, const EdgeWrites& b) { return std::equal(a.at, a.at + 8, b.at); }

// The index of values in zoneValues, entered when new; 0 for none.
int zoneValueIndex(const std::int8_t* values, int& used)
{
    if (values == nullptr)
        return 0;
    // The search starts at 1 because index 0 is reserved for no match. `used` is the next free
    // row; once all rows are taken, a set of values not yet stored is not entered and yields 0.
    int index = 1;
    while (index < used && !std::equal(values, values + 5, zoneValues[static_cast<std::size_t>(index)].begin()))
        ++index;
    if (index == used && used < ZONE_VALUE_ROWS)
        std::copy_n(values, 5, zoneValues[static_cast<std::size_t>(used++)].begin());
    return index < ZONE_VALUE_ROWS ? index : 0;
}

// The zone is read edge 6, 5, ..., 1, then xSquare, xAcross, side 1.
void buildZoneRows()
{
    // Row 0 and value row 0 are the zeroed entries from start-up, so counting begins at 1. An edge
    // whose 27 tails match nothing compares equal to row 0 and shares it.
    int rows = 1;
    int values = 1;
    for (int code = 0; code < DIAGONAL_LINE_CODES; ++code) {
        const Line inner = lineOf(code, 6);
        std::array<std::uint8_t, ZONE_TAIL_CODES> row{};
        for (int tail = 0; tail < ZONE_TAIL_CODES; ++tail) {
            // Tail 5 is 2 + 3 * 1 + 9 * 0: xSquare holds an opponent's disc, xAcross an own one
            // and side 1 is empty.
            const Line rest = lineOf(tail, 3);
            const int zone[9] = {inner.digit[5], inner.digit[4], inner.digit[3], inner.digit[2], inner.digit[1],
                                 inner.digit[0], rest.digit[0], rest.digit[1], rest.digit[2]};
            const std::int8_t* leaf =
                priorityLeaf(lookupLine(rootHalf(cornerZoneTrie, WHITE), 9, [&](int i) { return zone[i]; }));
            row[static_cast<std::size_t>(tail)] = static_cast<std::uint8_t>(zoneValueIndex(leaf, values));
        }
        int r = 0;
        while (r < rows && zoneRows[static_cast<std::size_t>(r)] != row)
            ++r;
        if (r == rows && rows < ZONE_ROWS)
            zoneRows[static_cast<std::size_t>(rows++)] = row;
        // A row that finds no place once the table is full is mapped to row 0, the one without
        // matches.
        zoneRowOfEdge[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(r < ZONE_ROWS ? r : 0);
    }
}

}  // namespace

void buildEdgeLines()
{
    int rows = 0;
    for (int code = 0; code < EDGE_LINE_CODES; ++code) {
        const Line line = lineOf(code, 8);
        EdgeWrites w = edgeStep(line);
        // `keep` is the byte mask complementing `at`: (old & keep) | at changes the written
        // squares and leaves the others as they were.
        for (int k = 0; k < 8; ++k)
            w.keep[k] = w.at[k] == 0 ? 0xff : 0;
        // The search cannot run out of room, since edgeWriteRows has as many entries as there are
        // codes.
        int row = 0;
        while (row < rows && !sameWrites(edgeWriteRows[static_cast<std::size_t>(row)], w))
            ++row;
        if (row == rows)
            edgeWriteRows[static_cast<std::size_t>(rows++)] = w;
        edgeWriteRow[static_cast<std::size_t>(code)] = static_cast<std::uint16_t>(row);
        // Looked up apart from edgeStep, which does not ask this trie when both corners are empty.
        const std::int8_t* full = look(fullEdgeTrie, line, 0, 8);
        fullEdgeCorner[static_cast<std::size_t>(code)] = full != nullptr ? full[0] : 0;
    }
    for (int code = 0; code < DIAGONAL_LINE_CODES; ++code) {
        const std::int8_t* v = look(diagonalTrie, lineOf(code, 6), 0, 6);
        diagonalWrites[static_cast<std::size_t>(code)] = {v != nullptr ? v[0] : std::int8_t{0},
                                                          v != nullptr ? v[1] : std::int8_t{0}};
    }
    buildZoneRows();
    // Must follow the loops above, whose edge rows and diagonal values it scans.
    largestPriority = findLargestPriority(rows);
}
