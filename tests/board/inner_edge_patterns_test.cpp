/*
 * Checks the rows of INNER_EDGE_PATTERNS directly, without building a trie. Read in both
 * directions, the rows must give each six-square line with one to five discs exactly once. Further
 * tests pin twelve rows and the order of the first nine, and hold the values to a fixed scale,
 * with nothing on occupied squares.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "board/edge_tables.h"

namespace {

std::string reversedText(std::string s)
{
    std::reverse(s.begin(), s.end());
    return s;
}

// The leftmost square weighs most: ".....x" gives 2 and "x....." gives 486. Patterns must be free
// of '?', which is no base-3 digit.
int base3(const std::string& pattern)
{
    int n = 0;
    for (char c : pattern)
        n = 3 * n + patternSymbol(c);
    return n;
}

}  // namespace

TEST(InnerEdgePatterns, RowsAndReversalsCoverExactlyTheLinesWithOneToFiveDiscs)
{
    // A multiset, so that a line covered twice shows up as a count of 2.
    std::multiset<std::string> covered;
    int previous = -1;
    for (const PriorityPatternRow& row : INNER_EDGE_PATTERNS) {
        const std::string p = row.pattern;
        ASSERT_EQ(p.size(), 6u);
        EXPECT_EQ(p.find('?'), std::string::npos) << p;
        // Strictly greater, so a repeated row fails too; -1 lets the first row pass.
        EXPECT_GT(base3(p), previous) << p << ": rows in increasing base-3 order";
        EXPECT_LE(base3(p), base3(reversedText(p))) << p << ": its reverse comes earlier";
        previous = base3(p);
        covered.insert(p);
        // A symmetric row is its own reverse and would otherwise count twice.
        if (reversedText(p) != p)
            covered.insert(reversedText(p));
    }
    int expected = 0;
    for (int n = 0; n < 729; ++n) {
        std::string line;
        int discs = 0;
        for (int i = 0, m = n; i < 6; ++i, m /= 3) {
            // Digits come lowest first and are put in front, which matches base3: n = 5 becomes
            // "....ox".
            line.insert(line.begin(), ".ox"[m % 3]);
            discs += m % 3 != 0;
        }
        if (discs < 1 || discs > 5)
            continue;
        ++expected;
        EXPECT_EQ(covered.count(line), 1u) << line;
    }
    // Of 729 lines the empty one and the 64 full ones drop out, leaving 664. Equal sizes rule out
    // rows for lines outside that range.
    EXPECT_EQ(static_cast<int>(covered.size()), expected);
}

TEST(InnerEdgePatterns, HoldsTheTwelveFixedRows)
{
    const std::map<std::string, std::array<int, 6>> fixed = {
        {".....o", {0, 14, -30, 2, 14, 0}}, {".....x", {0, 20, 30, 20, 14, 0}},
        {"...o..", {6, 16, 18, 0, 16, 0}},  {"...x..", {0, 18, 16, 0, 16, 0}},
        {"..oo..", {0, 16, 0, 0, 16, 0}},   {"..x..o", {0, -30, 0, -30, -30, 0}},
        {"..xooo", {0, -30, 0, 0, 0, 0}},   {"..xxxx", {14, 12, 0, 0, 0, 0}},
        {".oo..x", {0, 0, 0, 20, 30, 0}},   {".x.ox.", {1, 0, 18, 0, 0, 18}},
        {"x.ox.x", {0, 34, 0, 0, 14, 0}},   {"xx.xxx", {0, 0, 34, 0, 0, 0}},
    };
    int found = 0;
    for (const PriorityPatternRow& row : INNER_EDGE_PATTERNS) {
        const auto it = fixed.find(row.pattern);
        if (it == fixed.end())
            continue;
        ++found;
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(row.values[k], it->second[k]) << row.pattern << " edge " << k + 1;
    }
    // Rows not in the map are skipped above, so only this count notices a fixed row that is
    // missing.
    EXPECT_EQ(found, 12);
    const std::string firstRows[] = {".....o", ".....x", "....o.", "....oo", "....ox",
                                     "....x.", "....xo", "....xx", "...o.."};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(INNER_EDGE_PATTERNS[i].pattern, firstRows[i]);
}

TEST(InnerEdgePatterns, UsesOnlyTheValueScale)
{
    const std::set<int> scale = {0, -30, -20, 1, 2, 3, 6, 10, 12, 14, 16, 18, 20, 30, 34};
    for (const PriorityPatternRow& row : INNER_EDGE_PATTERNS) {
        for (int k = 0; k < 6; ++k) {
            EXPECT_TRUE(scale.count(row.values[k])) << row.pattern << " edge " << k + 1;
            if (row.pattern[k] != '.') {
                EXPECT_EQ(row.values[k], 0) << row.pattern << ": a value on an occupied square";
            }
        }
        // The pattern has six squares, so the last two of the eight values have none to belong to.
        EXPECT_EQ(row.values[6], 0);
        EXPECT_EQ(row.values[7], 0);
        const std::string p = row.pattern;
        if (reversedText(p) == p) {   // entered twice; the reversal must agree
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(row.values[k], row.values[5 - k]) << p;
        }
    }
}
