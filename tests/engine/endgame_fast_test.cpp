// The fast test's kernel on masks against its plain twin on searchBoard, and
// the last square's rules.
#include "engine/endgame_fast.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/search_board.h"
#include "engine/endgame_search.h"
#include "engine/engine_test_support.h"
#include "engine/midgame_search.h"
#include "engine/report.h"

namespace {

struct Outcome {
    bool answer;
    std::uint64_t nodes;
};

// Works on the global searchBoard and zeroes the counter first, so nodes belongs to this one call.
Outcome run(bool (*test)(int, int, int), int x, int n)
{
    searchNodeCount = 0;
    const bool answer = test(x, countDiscs(searchBoard, x), n);
    return {answer, searchNodeCount};
}

TEST(EndgameFastTest, KernelAgreesWithItsPlainTwin)
{
    int checked = 0;
    for (const TestPosition& p : randomGamePositions(4242u, 40, {50, 52, 54, 56, 57, 58})) {
        prepareSearch(p);
        const int n = emptiesOn(p.board);
        if (n < 2 || n > 10)
            continue;
        // The threshold is measured from the side in engineReport.me, so taking both roots tests
        // the colour to move once as the root and once as its opponent.
        for (int root : {WHITE, BLACK}) {
            engineReport.me = root;
            engineReport.opponent = opponent(root);
            for (int t = -64; t <= 64; t += 8) {
                endgameThreshold = t;
                orderEmpties();
                // Both tests run on the same globals, the second starting where the first left
                // them, so each must undo its moves and restore the list of empties; the copies
                // check that.
                const Position board = searchBoard;
                const auto list = EmptiesList;
                const Outcome plain = run(endgameFastTestPlain, p.colour, n);
                const Outcome kernel = run(endgameFastTest, p.colour, n);
                EXPECT_EQ(kernel.answer, plain.answer) << "move " << p.moveNumber << " threshold " << t;
                EXPECT_EQ(kernel.nodes, plain.nodes) << "move " << p.moveNumber << " threshold " << t;
                EXPECT_EQ(searchBoard, board);
                EXPECT_EQ(EmptiesList, list);
                ++checked;
            }
        }
    }
    // A position that passes the filter gives 2 roots times 17 thresholds, 34 checks, so at least
    // three positions must get through.
    EXPECT_GT(checked, 100);
}

// Everything black but a block of white discs; H8 empty and closed to both
// sides (its row, column and diagonal are black).
Position lastSquarePosition(int whiteDiscs)
{
    Position board = INITIAL_POSITION;
    int white = 0;
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            // Without a white disc on these lines Black has nothing to turn from H8 and White has
            // no disc to close a row with. The other squares number 42, the most white discs that
            // fit.
            const bool closedLine = row == 8 || column == 8 || row == column;
            const bool isWhite = !closedLine && white < whiteDiscs;
            white += isWhite;
            board[makeSquare(column, row)] = static_cast<std::int8_t>(isWhite ? WHITE : BLACK);
        }
    }
    board[makeSquare(8, 8)] = EMPTY;
    return board;
}

TEST(EndgameFastTest, AnUnplayableLastSquareGoesToTheSideWithMoreDiscs)
{
    searchBoard = lastSquarePosition(30);  // 33 black, 30 white
    orderEmpties();
    ASSERT_EQ(lastEmptySquare(), makeSquare(8, 8));
    ASSERT_EQ(countFlips(BLACK, makeSquare(8, 8)), 0);
    ASSERT_EQ(countFlips(WHITE, makeSquare(8, 8)), 0);
    // The result is the colour's final count out of 64: Black's 33 and the empty square make 34,
    // and 34 - 30 is +4.
    EXPECT_EQ(lastSquareDiscs(BLACK, 33), 34);  // +4 for black
    EXPECT_EQ(lastSquareDiscs(WHITE, 30), 30);  // -4 for white
    searchBoard = lastSquarePosition(31);  // 32 black, 31 white: 32 of 63 is enough
    orderEmpties();
    EXPECT_EQ(lastSquareDiscs(BLACK, 32), 33);
    EXPECT_EQ(lastSquareDiscs(WHITE, 31), 31);

    engineReport.me = BLACK;
    engineReport.opponent = WHITE;
    searchBoard = lastSquarePosition(30);
    orderEmpties();
    // Black ends at +4, so thresholds 2 and 4 are reached and 6 is not. White, as the opponent of
    // the root, succeeds exactly when Black falls short, which makes the two answers opposites.
    for (int t : {2, 4, 6}) {
        endgameThreshold = t;
        EXPECT_EQ(endgameLastSquareTest(BLACK, 33), t <= 4) << t;
        EXPECT_EQ(endgameLastSquareTest(WHITE, 30), t > 4) << t;
    }
}

TEST(EndgameFastTest, FinishedGamesGiveTheEmptiesToTheSideWithMoreDiscs)
{
    // The arguments are a side's discs and the empties: 33 and 1 leave 30 for the other side, so
    // the result is 34 - 30 = 4. With 30 and 4 the sides are level at 30, and the empties count
    // for neither.
    EXPECT_EQ(finishedDifference(33, 1), 4);
    EXPECT_EQ(finishedDifference(30, 1), -4);
    EXPECT_EQ(finishedDifference(30, 4), 0);
    EXPECT_EQ(finishedDifference(10, 0), -44);
    EXPECT_EQ(finishedDifference(60, 3), 62);
    EXPECT_EQ(finishedDifference(61, 3), 64);
}

}  // namespace
