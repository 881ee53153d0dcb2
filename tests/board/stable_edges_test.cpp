#include <gtest/gtest.h>

#include "board/search_board.h"
#include "board/stable_edges.h"
#include "eval_fixtures.h"

namespace {

class StableEdges : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureEdgeKnowledge(); }
};

}  // namespace

TEST_F(StableEdges, CountsOnBoards)
{
    struct Case {
        std::array<const char*, 8> rows;
        int white;
        int black;
    };
    const Case cases[] = {
        // No edge square occupied.
        {{"........", "........", "........", "...wb...", "...bw...", "........", "........", "........"}, 0, 0},
        // A1 alone: no row matches that edge, only the corner counts.
        {{"w.......", "........", "........", "...wb...", "...bw...", "........", "........", "........"}, 1, 0},
        // o.xooox. on row 1 for white: 3 plus the corner.
        {{"w.bwwwb.", "........", "........", "...wb...", "...bw...", "........", "........", "........"}, 4, 0},
        // The same edge on column H, read from H8 towards H1 (the view's order is H1..H8, reversed).
        {{"........", ".......b", ".......w", ".......w", ".......w", ".......b", "........", ".......w"}, 4, 0},
        // A full row of white: 6 inner discs plus both corners; column A and H each add nothing more.
        {{"wwwwwwww", "........", "........", "...wb...", "...bw...", "........", "........", "........"}, 8, 0},
    };
    for (const Case& c : cases) {
        searchBoard = boardFromRows(c.rows);
        EXPECT_EQ(countStableEdgeDiscs(WHITE), c.white);
        EXPECT_EQ(countStableEdgeDiscs(BLACK), c.black);
        searchBoard = swapColours(boardFromRows(c.rows));
        EXPECT_EQ(countStableEdgeDiscs(BLACK), c.white);
        EXPECT_EQ(countStableEdgeDiscs(WHITE), c.black);
    }
}
