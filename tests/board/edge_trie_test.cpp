/*
 * Looks lines up in the loaded pattern tries and in a naive matcher that scans the same rows in
 * entering order, and expects equal answers. tableCases pairs each trie with its rows, and both
 * lookups return optional values, empty when no row covers the line, so results compare directly.
 * The tries are global: the EdgeTrie fixture loads them if needed, and the test that releases them
 * loads them again before it reads them. The PatternTrie test builds a small trie of its own and
 * needs no loading.
 */
#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/edge_lines.h"
#include "board/edge_tables.h"
#include "eval_fixtures.h"
#include "naive_patterns.h"

namespace {

struct TableCase {
    const char* name;
    PatternTrie* trie;
    std::vector<NaiveEntry> entries;   // in entering order
};

std::vector<TableCase> tableCases()
{
    // The number is how many leading values of a row count, and true also enters each row
    // reversed. Order matters here: other tests take the corner zone by index 4 and the stable
    // edge by back().
    return {
        {"CORNER_QUAD", &cornerQuadTrie, priorityEntries(CORNER_QUAD_PATTERNS, 3, false)},
        {"INNER_EDGE", &innerEdgeTrie, priorityEntries(INNER_EDGE_PATTERNS, 6, true)},
        {"FULL_EDGE", &fullEdgeTrie, priorityEntries(FULL_EDGE_PATTERNS, 8, true)},
        {"DIAGONAL", &diagonalTrie, priorityEntries(DIAGONAL_PATTERNS, 2, true)},
        {"CORNER_ZONE", &cornerZoneTrie, priorityEntries(CORNER_ZONE_PATTERNS, 5, false)},
        {"STABLE_EDGE", &stableEdgeTrie, stableEntries()},
    };
}

std::optional<std::vector<int>> naiveLookup(const TableCase& table, const std::vector<int>& line, int colour)
{
    return naiveLookup(table.entries, line, colour);
}

std::optional<std::vector<int>> trieLookup(const TableCase& table, const std::vector<int>& line, int colour)
{
    // The leaf comes back untyped because the tries hold two kinds: a single count for the stable
    // edge, a run of priorities for the others. The trie's address decides which reader is right.
    const void* leaf = lookupLine(rootHalf(*table.trie, colour), table.trie->depth, [&](int i) { return line[i]; });
    if (leaf == nullptr)
        return std::nullopt;
    if (table.trie == &stableEdgeTrie)
        return std::vector<int>{stableLeaf(leaf)};
    const std::int8_t* values = priorityLeaf(leaf);
    // The leaf does not carry its own length, so the first entry supplies it; the table must have
    // at least one row.
    return std::vector<int>(values, values + table.entries.front().values.size());
}

std::vector<int> lineFromText(const std::string& text, int colour)
{
    std::vector<int> line;
    // Text is relative to colour: 'o' is its own disc, and anything other than '.' and 'o' becomes
    // the opponent's.
    for (char ch : text)
        line.push_back(ch == '.' ? EMPTY : ch == 'o' ? colour : opponent(colour));
    return line;
}

class EdgeTrie : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureEdgeKnowledge(); }
};

}  // namespace

TEST(EdgeTables, PatternsAreWellFormed)
{
    for (const TableCase& table : tableCases())
        for (const NaiveEntry& e : table.entries) {
            // A row of another length would make naiveMatches read past the pattern or ignore its
            // end, so this guards the comparisons below as well.
            EXPECT_EQ(static_cast<int>(e.pattern.size()), table.trie->depth) << table.name << " " << e.pattern;
            EXPECT_TRUE(std::all_of(e.pattern.begin(), e.pattern.end(), [](char c) { return patternSymbol(c) >= 0; }))
                << table.name << " " << e.pattern;
        }
}

TEST_F(EdgeTrie, EveryLineMatchesTheNaiveMatcherForBothColours)
{
    for (const TableCase& table : tableCases()) {
        const int depth = table.trie->depth;
        int contents = 1;
        // Three contents per square: a depth of 8 gives 6561 lines.
        for (int i = 0; i < depth; ++i)
            contents *= 3;
        std::vector<int> line(depth);
        for (int n = 0; n < contents; ++n) {
            // The base-3 digits of n, lowest first, are used directly as square contents: n = 5
            // starts the line with 2, 1 and leaves the rest 0.
            for (int i = 0, m = n; i < depth; ++i, m /= 3)
                line[i] = m % 3;
            for (int colour : {WHITE, BLACK})
                ASSERT_EQ(trieLookup(table, line, colour), naiveLookup(table, line, colour))
                    << table.name << " content " << n << " colour " << colour;
        }
    }
}

TEST_F(EdgeTrie, StableEdgeCounts)
{
    const TableCase stable = tableCases().back();
    struct Case {
        const char* line;
        int count;
    };
    // In the third line both rows match. The general one ends in '.', not '?', so the later row
    // simply replaces it.
    const Case cases[] = {
        {"o.xooox.", 3},
        {".xooox.o", 3},   // the reversed line
        {"oo.xoox.", 3},   // the specific row refines the general oo.????. before it
        {"oo.o.o..", 1},   // only the general row matches
    };
    for (const Case& c : cases)
        for (int colour : {WHITE, BLACK})
            EXPECT_EQ(trieLookup(stable, lineFromText(c.line, colour), colour), std::vector<int>{c.count})
                << c.line << " colour " << colour;
}

TEST(PatternTrie, QuestionMarkRowFillsOnlyUncoveredLines)
{
    // The leaves are addresses of locals, so comparing pointers shows which row won, not merely an
    // equal value.
    TrieNode root{};
    std::int8_t first = 1, second = 2, third = 3;
    const std::int8_t dotDot[] = {0, 0}, dotAny[] = {0, SYMBOL_ANY}, dotOwn[] = {0, 1};
    ASSERT_EQ(insertPattern(&root.entries[0], 2, dotDot, &first), 0);
    // This row covers a second square that is empty, own or the opponent's. The first is already
    // taken and keeps its leaf; the other two get second, until dotOwn replaces the own one.
    ASSERT_EQ(insertPattern(&root.entries[0], 2, dotAny, &second), 0);
    ASSERT_EQ(insertPattern(&root.entries[0], 2, dotOwn, &third), 0);   // a plain row replaces
    const auto look = [&](int colour, int a, int b) {
        const int line[] = {a, b};
        // Entries 0 to 2 serve WHITE as own colour and 3 to 5 BLACK. One insertion at entry 0
        // fills both halves.
        return lookupLine(&root.entries[colour == WHITE ? 0 : 3], 2, [&](int i) { return line[i]; });
    };
    EXPECT_EQ(look(WHITE, EMPTY, EMPTY), &first);
    EXPECT_EQ(look(WHITE, EMPTY, WHITE), &third);
    EXPECT_EQ(look(WHITE, EMPTY, BLACK), &second);
    EXPECT_EQ(look(BLACK, EMPTY, BLACK), &third);   // own is BLACK for the second half
    EXPECT_EQ(look(BLACK, EMPTY, WHITE), &second);
    EXPECT_EQ(look(WHITE, WHITE, EMPTY), nullptr);
    // Freeing must also clear the root's entries, since the root itself lives on and is looked up
    // again.
    freePatternTrie(root, 2);
    EXPECT_EQ(look(WHITE, EMPTY, EMPTY), nullptr);
}

TEST_F(EdgeTrie, LoadingAgainRebuildsTheSameTries)
{
    releaseEdgeKnowledge();
    EXPECT_EQ(edgeKnowledgeLoaded, 0);
    ASSERT_EQ(loadEdgeKnowledge(), 0);
    EXPECT_EQ(edgeKnowledgeLoaded, 1);
    const TableCase stable = tableCases().back();
    EXPECT_EQ(trieLookup(stable, lineFromText("o.xooox.", WHITE), WHITE), std::vector<int>{3});
}

// The corner-zone table against the naive matcher for every zone content:
// edge 6..1 pick the row, xSquare, xAcross and side 1 the entry.
TEST_F(EdgeTrie, CornerZoneTableMatchesTheNaiveMatcher)
{
    const TableCase zone = tableCases()[4];
    std::vector<int> line(9);
    // 19683 is 3 to the 9th: six edge squares and three others.
    for (int n = 0; n < 19683; ++n) {
        for (int i = 0, m = n; i < 9; ++i, m /= 3)
            line[i] = m % 3;
        int innerCode = 0;
        for (int i = 0, weight = 1; i < 6; ++i, weight *= 3)
            innerCode += line[5 - i] * weight;
        const int tail = line[6] + 3 * line[7] + 9 * line[8];
        // Entry 0 is reserved for contents that no row matches.
        const int entry = zoneRows[zoneRowOfEdge[innerCode]][tail];
        const std::optional<std::vector<int>> expected = naiveLookup(zone, line, WHITE);
        ASSERT_EQ(entry != 0, expected.has_value()) << "content " << n;
        if (entry != 0) {
            ASSERT_EQ(std::vector<int>(zoneValues[entry].begin(), zoneValues[entry].end()), *expected) << "content " << n;
        }
    }
}
