/*
 * Checks that installing inner edge rows at run time changes the priorities of the edge lines as
 * the rows say, and that installing the fitted rule brings back the starting table. The priorities
 * are global state, so the test takes a snapshot, installs the hand rule, compares and then
 * restores.
 */
#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/edge_knowledge.h"
#include "board/edge_lines.h"
#include "tools/fit_inner_edge/table_install.h"

namespace {

using Writes = std::array<std::array<int, 8>, EDGE_LINE_CODES>;

Writes allWrites()
{
    Writes w{};
    for (int code = 0; code < EDGE_LINE_CODES; ++code)
        for (int k = 0; k < 8; ++k)
            w[static_cast<std::size_t>(code)][static_cast<std::size_t>(k)] = edgeWrites(code).at[k];
    return w;
}

// The six inner squares of an edge line as a pattern ('.', 'o', 'x'); the code's first square is lowest.
std::string innerPattern(int code, int& corners)
{
    // Reads the code as base 3 digits, lowest first: code 5 has the digits 2, 1, 0 and so on,
    // giving "xo......", with one corner taken and the inner part "o.....".
    std::string line;
    for (int i = 0; i < 8; ++i, code /= 3)
        line += ".ox"[code % 3];
    corners = (line[0] != '.') + (line[7] != '.');
    return line.substr(1, 6);
}

}  // namespace

// Installing rows must give the priorities that loading a table of those rows gives.
TEST(InnerEdgeInstall, GivesEveryEdgeLineItsRowAndRestoresTheCompiledTable)
{
    ASSERT_EQ(edgeKnowledgeLoaded ? 0 : loadEdgeKnowledge(), 0);
    const Writes compiled = allWrites();
    const int compiledLargest = largestPriority;

    const std::vector<inner_edge::Row> hand = inner_edge::tableRows(inner_edge::HAND_RULE);
    ASSERT_TRUE(installInnerEdgeRows(hand));
    std::map<std::string, inner_edge::Values> byPattern;
    for (const inner_edge::Row& row : hand)
        byPattern[row.pattern] = row.values;
    const Writes installed = allWrites();
    int checked = 0;
    for (int code = 0; code < EDGE_LINE_CODES; ++code) {
        int corners = 0;
        const std::string inner = innerPattern(code, corners);
        const std::string reversed(inner.rbegin(), inner.rend());
        // A pattern and its mirror image share one row, so a line may have to be looked up
        // reversed. Its values are then read backwards: inner square 0 takes v[5].
        const bool direct = byPattern.count(inner) != 0;
        if (corners != 0 || (!direct && byPattern.count(reversed) == 0))
            continue;
        const inner_edge::Values& v = byPattern[direct ? inner : reversed];
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(installed[static_cast<std::size_t>(code)][static_cast<std::size_t>(k + 1)],
                      v[static_cast<std::size_t>(direct ? k : 5 - k)])
                << inner << " square " << k + 1;
        ++checked;
    }
    // Six squares in three states give 729 patterns; less the empty one and the 64 full ones, 664
    // remain.
    EXPECT_EQ(checked, 664) << "the edge lines with one to five inner discs, all covered";
    // Without a difference here, the restoring check below would prove nothing.
    EXPECT_NE(installed, compiled) << "the hand rule differs from the fitted one";

    ASSERT_TRUE(installInnerEdgeRows(inner_edge::tableRows(inner_edge::RULE)));
    EXPECT_EQ(allWrites(), compiled);
    EXPECT_EQ(largestPriority, compiledLargest);
}
