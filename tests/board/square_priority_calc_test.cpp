#include <gtest/gtest.h>

#include "board/evaluation.h"
#include "board/search_board.h"
#include "board/square_priority_calc.h"
#include "eval_fixtures.h"

namespace {

class SquarePriorityCalc : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureEdgeKnowledge(); }
    void TearDown() override { setEvaluationPhase(0, 0); }

    static SquarePriorities priorities(const Position& p, int colour)
    {
        searchBoard = p;
        SquarePriorities result{};
        computeSquarePriorities(colour, result);
        return result;
    }

    static void expectBase(const SquarePriorities& p, const PriorityTable& base)
    {
        for (int i = 8; i < 84; ++i)
            EXPECT_EQ(p[i], base[i]) << squareName(i);
    }
};

}  // namespace

TEST_F(SquarePriorityCalc, BlackEqualsWhiteOnTheColourSwappedBoard)
{
    const std::vector<PlayedPosition> positions = randomPlayPositions(2026, 60);
    for (int phase = 0; phase < 4; ++phase) {
        setEvaluationPhase(phase, 20);
        for (const PlayedPosition& pp : positions) {
            const SquarePriorities black = priorities(pp.position, BLACK);
            const SquarePriorities white = priorities(swapColours(pp.position), WHITE);
            for (int i = 8; i < 84; ++i)
                ASSERT_EQ(black[i], white[i]) << "phase " << phase << " after move " << pp.moves << " at "
                                              << squareName(i);
        }
    }
}

TEST_F(SquarePriorityCalc, InitialPositionKeepsTheBasePriorities)
{
    setEvaluationPhase(0, 0);
    const SquarePriorities p = priorities(INITIAL_POSITION, BLACK);
    expectBase(p, OPENING_PRIORITIES);
    for (Square s : {31, 39, 51, 59})
        EXPECT_EQ(p[s], 17);
}

TEST_F(SquarePriorityCalc, FullEdgesChangeNothingWithoutTheXSquareRule)
{
    // All four edges full, each corner's edge neighbours of the other colour, so the
    // X-square rule does not apply either.
    setEvaluationPhase(1, 20);
    const Position p = boardFromRows({"wbwbwbbw", "b......b", "w......w", "b..wb..w", "w..bw..b", "b......w",
                                      "b......b", "wbwwbwbw"});
    expectBase(priorities(p, WHITE), MIDGAME_PRIORITIES);
    expectBase(priorities(p, BLACK), MIDGAME_PRIORITIES);
}

TEST_F(SquarePriorityCalc, XSquareRule)
{
    setEvaluationPhase(1, 20);
    struct Case {
        std::array<const char*, 8> rows;
        int colour;
        int b2;
    };
    const Case cases[] = {
        // Own corner with B1, A2 and C1 own: the X-square is safe to take.
        {{"www.....", "w.......", "........", "...wb...", "...bw...", "........", "........", "........"}, WHITE, 24},
        // A2, A3 own instead of C1 also qualifies.
        {{"ww......", "w.......", "w.......", "...wb...", "...bw...", "........", "........", "........"}, WHITE, 24},
        // Opponent's corner and every neighbour of B2 occupied.
        {{"bww.....", "w.w.....", "www.....", "...wb...", "...bw...", "........", "........", "........"}, WHITE, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(priorities(boardFromRows(c.rows), c.colour)[makeSquare(2, 2)], c.b2);
}
