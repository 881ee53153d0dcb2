/*
 * Checks the move-ordering priorities that computeSquarePriorities gives each square, mostly
 * against hand-worked values. A test first sets the evaluation phase, then the fixture loads a
 * board into the global searchBoard and computes the table for one colour. Results are compared
 * with the phase's base table where no rule should fire, with single expected values where one
 * should, and between colours on swapped boards.
 */
#include <gtest/gtest.h>

#include "board/evaluation.h"
#include "board/search_board.h"
#include "board/square_priority_calc.h"
#include "eval_fixtures.h"

namespace {

class SquarePriorityCalc : public EvaluationTest {
protected:
    // Depends on the phase set beforehand and leaves p in searchBoard. The result starts zeroed,
    // so a square the computation failed to fill would show as 0.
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
    // Fixed arguments keep the set of boards the same from run to run.
    const std::vector<PlayedPosition> positions = randomPlayPositions(2026, 60);
    for (int phase = 0; phase < 4; ++phase) {
        setEvaluationPhase(phase, 20);
        for (const PlayedPosition& pp : positions) {
            const SquarePriorities black = priorities(pp.position, BLACK);
            // Swapping the discs and the side to move together must change nothing, so a rule that
            // treats one colour differently is caught in all four phases.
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
    // The corners are all white. For black they are the opponent's, but each X-square still has
    // empty neighbours, so the surrounded case stays out as well.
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
    // White is to move in each case, and only the discs around A1 change; the expected value is
    // always that of B2.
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

TEST_F(SquarePriorityCalc, CornerZonesOfAnEdgeWithBothCornersEmpty)
{
    // White's priorities in the midgame around the empty A1 (row 1 seen from A1, and column A).
    setEvaluationPhase(1, 20);
    struct Case {
        const char* what;
        std::array<const char*, 8> rows;
        const char* square;
        int priority;
    };
    // The four centre discs are the same throughout, so a differing result comes from the corner
    // squares. B2 shows the steps: 3 when nothing urges it, 6 once black's edge row values A1, and
    // 10 if the diagonal had raised it before that.
    const Case cases[] = {
        {"zone row xxx...o?x: own B2, both corners still worth 40",
         {"....bbb.", ".w......", "b.......", "...wb...", "...bw...", "........", "........", "........"}, "D1", 30},
        {"B2 empty and not urged: no zone lookup, so not the 11 of row xxx....?x",
         {"....bbb.", "........", "b.......", "...wb...", "...bw...", "........", "........", "........"}, "B2", 3},
        {"black's edge row ..xo.oo. values A1: poor squares beside the corner raised to 6",
         {"..wb.bb.", "........", "........", "...wb...", "...bw...", "........", "........", "........"}, "A2", 6},
        {"... and the X-square too",
         {"..wb.bb.", "........", "........", "...wb...", "...bw...", "........", "........", "........"}, "B2", 6},
        {"... or to 10 when the diagonal has already raised it",
         {"..wb.bb.", "........", "..w.....", "...wb...", "...bw...", ".....w..", "........", "........"}, "B2", 10},
        {"B1 empty, C1 C2 B3 A3 taken: empty B2 beside a taken A2",
         {"..w.....", "w.w.....", "ww......", "...wb...", "...bw...", "........", "........", "........"}, "B2", 10},
        {"... taken B2 beside an empty A2: B1",
         {"..w.....", ".ww.....", "ww......", "...wb...", "...bw...", "........", "........", "........"}, "B1", 10},
    };
    for (const Case& c : cases) {
        // Each case runs twice, the second time with colours swapped and black to move, and must
        // give the same priority.
        const Square s = squareFromName(c.square);
        EXPECT_EQ(priorities(boardFromRows(c.rows), WHITE)[s], c.priority) << c.what;
        EXPECT_EQ(priorities(swapColours(boardFromRows(c.rows)), BLACK)[s], c.priority) << c.what;
    }
}
