#include "board/edge_lines.h"

#include <algorithm>

#include "board/edge_knowledge.h"
#include "board/edge_tables.h"
#include "board/square_priorities.h"

std::array<std::uint16_t, EDGE_LINE_CODES> edgeWriteRow{};
std::array<EdgeWrites, EDGE_LINE_CODES> edgeWriteRows{};
std::array<std::int8_t, EDGE_LINE_CODES> fullEdgeCorner{};
std::array<std::array<std::int8_t, 2>, DIAGONAL_LINE_CODES> diagonalWrites{};
int largestPriority = 0;

namespace {

struct Line {
    int digit[8];
};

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
    return priorityLeaf(
        lookupLine(rootHalf(trie, WHITE), length, [&](int i) { return line.digit[first + step * i]; }));
}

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
    if (line.digit[0] == 0 && line.digit[7] == 0) {
        if (const std::int8_t* v = look(innerEdgeTrie, line, 1, 6))
            for (int k = 1; k <= 6; ++k)
                w.at[k] = v[k - 1];
        return w;
    }
    if (const std::int8_t* v = look(fullEdgeTrie, line, 0, 8)) {
        for (int k = 0; k < 8; ++k)
            w.at[k] = v[k];
        return w;
    }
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
    for (int row = 0; row < rows; ++row)
        largest = std::max(largest, largestOf(edgeWriteRows[static_cast<std::size_t>(row)].at, 8));
    for (const auto& values : diagonalWrites)
        largest = std::max(largest, largestOf(values.data(), 2));
    for (const PriorityPatternRow& row : CORNER_ZONE_PATTERNS)
        largest = std::max(largest, largestOf(row.values.data(), MAX_PATTERN_VALUES));
    return largest;
}

bool sameWrites(const EdgeWrites& a, const EdgeWrites& b) { return std::equal(a.at, a.at + 8, b.at); }

}  // namespace

void buildEdgeLines()
{
    int rows = 0;
    for (int code = 0; code < EDGE_LINE_CODES; ++code) {
        const Line line = lineOf(code, 8);
        EdgeWrites w = edgeStep(line);
        for (int k = 0; k < 8; ++k)
            w.keep[k] = w.at[k] == 0 ? 0xff : 0;
        int row = 0;
        while (row < rows && !sameWrites(edgeWriteRows[static_cast<std::size_t>(row)], w))
            ++row;
        if (row == rows)
            edgeWriteRows[static_cast<std::size_t>(rows++)] = w;
        edgeWriteRow[static_cast<std::size_t>(code)] = static_cast<std::uint16_t>(row);
        const std::int8_t* full = look(fullEdgeTrie, line, 0, 8);
        fullEdgeCorner[static_cast<std::size_t>(code)] = full != nullptr ? full[0] : 0;
    }
    for (int code = 0; code < DIAGONAL_LINE_CODES; ++code) {
        const std::int8_t* v = look(diagonalTrie, lineOf(code, 6), 0, 6);
        diagonalWrites[static_cast<std::size_t>(code)] = {v != nullptr ? v[0] : std::int8_t{0},
                                                          v != nullptr ? v[1] : std::int8_t{0}};
    }
    largestPriority = findLargestPriority(rows);
}
