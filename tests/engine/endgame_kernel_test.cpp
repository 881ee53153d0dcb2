// The endgame kernel against the list walk it replaced and its baseline
// build against the one the processor runs, its flips, move generator and
// last-square counts against the flips along the rays, its stable discs
// against every line of play, and its table of bounds.
#include "engine/endgame_kernel.h"

#include <gtest/gtest.h>

#include <bit>
#include <utility>

#include "board/rules.h"
#include "board/search_board.h"
#include "engine/endgame_fast.h"
#include "board/disc_masks.h"
#include "engine/endgame_search.h"
#include "engine/endgame_table.h"
#include "engine/engine_test_support.h"
#include "engine/midgame_search.h"
#include "engine/report.h"

namespace {

using disc_masks::Bits;

// Thresholds on both sides of every final difference, odd ones included as
// the win/draw/loss solver sets them (handicap + 1).
TEST(EndgameKernelTest, AnswersAsTheListWalkAtEveryThreshold)
{
    int checked = 0, reached = 0;
    for (const TestPosition& p : randomGamePositions(977u, 60, {48, 50, 52, 55, 57, 58})) {
        prepareSearch(p);
        const int n = emptiesOn(p.board);
        if (n < 2 || n > 12)
            continue;
        startEndgameTable();  // one root: bounds from earlier thresholds are used
        for (int root : {WHITE, BLACK}) {
            engineReport.me = root;
            engineReport.opponent = opponent(root);
            for (int t = -66; t <= 66; t += n > 10 ? 6 : 3) {
                endgameThreshold = t;
                orderEmpties();
                const Position board = searchBoard;
                const bool walked = endgameFastTest(p.colour, countDiscs(searchBoard, p.colour), n);
                const bool kernel = endgameKernelTest(p.colour, n);
                EXPECT_EQ(kernel, walked) << "move " << p.moveNumber << " root " << root << " threshold " << t;
                EXPECT_EQ(searchBoard, board);
                reached += kernel;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000);
    EXPECT_GT(reached, checked / 4);
    EXPECT_LT(reached, checked * 3 / 4);
}

// The solvers of the last six empties, at every threshold: each answer
// decides one value, so together they check every final difference.
TEST(EndgameKernelTest, LastEmptiesAnswerAsTheListWalkAtEveryThreshold)
{
    int checked = 0, reached = 0;
    for (const TestPosition& p : randomGamePositions(4127u, 40, {54, 55, 56, 57, 58})) {
        prepareSearch(p);
        const int n = emptiesOn(p.board);
        if (n < 2 || n > 6)
            continue;
        engineReport.me = p.colour;
        engineReport.opponent = opponent(p.colour);
        for (int t = -65; t <= 65; ++t) {
            endgameThreshold = t;
            orderEmpties();
            const bool walked = endgameFastTest(p.colour, countDiscs(searchBoard, p.colour), n);
            const bool kernel = endgameKernelTest(p.colour, n);
            ASSERT_EQ(kernel, walked) << "move " << p.moveNumber << " empties " << n << " threshold " << t;
            reached += kernel;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20000);
    EXPECT_GT(reached, checked / 4);
    EXPECT_LT(reached, checked * 3 / 4);
}

// The builds of the kernel run the same search: the same answers after the
// same number of nodes, each from a table started afresh.
TEST(EndgameKernelTest, EveryBuildSearchesAsTheBaselineOne)
{
    constexpr KernelBuild BUILDS[] = {KernelBuild::Baseline, KernelBuild::BitManipulation, KernelBuild::Wide};
    int checked = 0;
    for (const TestPosition& p : randomGamePositions(3301u, 30, {46, 50, 53, 56, 58})) {
        prepareSearch(p);
        const int n = emptiesOn(p.board);
        if (n < 2 || n > 14)
            continue;
        engineReport.me = p.colour;
        engineReport.opponent = opponent(p.colour);
        for (int t = -40; t <= 40; t += 10) {
            endgameThreshold = t;
            std::uint64_t nodes[3];
            bool answers[3];
            for (int build = 0; build < 3; ++build) {
                startEndgameTable();
                searchNodeCount = 0;
                answers[build] = endgameKernelTestBuild(BUILDS[build], p.colour, n);
                nodes[build] = searchNodeCount;
            }
            for (int build = 1; build < 3; ++build) {
                EXPECT_EQ(answers[build], answers[0]) << "build " << build << " move " << p.moveNumber << " at " << t;
                EXPECT_EQ(nodes[build], nodes[0]) << "build " << build << " move " << p.moveNumber << " at " << t;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

// Plays every line from the position and fails when a disc called stable
// changes colour.
void expectNeverTurned(const Position& board, int colour, Bits blackStable, Bits whiteStable, bool passed)
{
    bool moved = false;
    for (Square s = firstLegalMove(board, FIRST_SQUARE, colour); s; s = firstLegalMove(board, s + 1, colour)) {
        moved = true;
        Position after = board;
        playMove(after, s, colour);
        ASSERT_EQ(disc_masks::maskOf(after, BLACK) & blackStable, blackStable);
        ASSERT_EQ(disc_masks::maskOf(after, WHITE) & whiteStable, whiteStable);
        expectNeverTurned(after, opponent(colour), blackStable, whiteStable, false);
    }
    if (!moved && !passed)
        expectNeverTurned(board, opponent(colour), blackStable, whiteStable, true);
}

TEST(EndgameKernelTest, StableDiscsAreNeverTurned)
{
    constexpr Bits CORNERS = 0x8100000000000081ull;
    int stable = 0, beyondCorners = 0;
    for (const TestPosition& p : randomGamePositions(31u, 40, {53, 54, 55})) {
        const Bits black = disc_masks::maskOf(p.board, BLACK);
        const Bits white = disc_masks::maskOf(p.board, WHITE);
        const Bits blackStable = disc_masks::stableDiscs(black, white);
        const Bits whiteStable = disc_masks::stableDiscs(white, black);
        ASSERT_EQ(blackStable & ~black, 0u);
        ASSERT_EQ(whiteStable & ~white, 0u);
        stable += disc_masks::discCount(blackStable | whiteStable);
        beyondCorners += disc_masks::discCount((blackStable | whiteStable) & ~CORNERS);
        expectNeverTurned(p.board, p.colour, blackStable, whiteStable, false);
    }
    EXPECT_GT(beyondCorners, 40);
    EXPECT_GT(stable, beyondCorners);
}

// The flips line by line, the move generator and the last square's flip
// count against the flips along the rays of every square, on positions of
// every stage; each full board is made from one by filling all its empties
// but one.
TEST(EndgameKernelTest, FlipsMovesAndLastSquareCountsFollowTheRays)
{
    int lastSquares = 0, turning = 0;
    for (const TestPosition& p : randomGamePositions(55u, 30, {4, 12, 20, 30, 40, 50, 58})) {
        const Bits black = disc_masks::maskOf(p.board, BLACK);
        const Bits white = disc_masks::maskOf(p.board, WHITE);
        for (const auto& [own, other] : {std::pair{black, white}, std::pair{white, black}}) {
            Bits expected = 0;
            for (Bits empty = ~(own | other); empty; empty &= empty - 1) {
                const int b = std::countr_zero(empty);
                const Bits flips = disc_masks::flipsAt(own, other, b);
                ASSERT_EQ(disc_masks::flipsAlongLines(own, other, b), flips) << "move " << p.moveNumber << " bit " << b;
                if (flips)
                    expected |= disc_masks::bitAt(b);
            }
            ASSERT_EQ(disc_masks::legalMoves(own, other), expected) << "move " << p.moveNumber;
        }
        for (Bits empty = ~(black | white); empty; empty &= empty - 1) {
            const int b = std::countr_zero(empty);
            // The other empties go to black and white by the parity of their bit numbers.
            const Bits rest = ~(black | white) & ~disc_masks::bitAt(b);
            const Bits own = black | (rest & 0x5555555555555555ull);
            const Bits other = white | (rest & ~0x5555555555555555ull);
            for (const auto& [mover, opposite] : {std::pair{own, other}, std::pair{other, own}}) {
                const int flips = disc_masks::discCount(disc_masks::flipsAt(mover, opposite, b));
                ASSERT_EQ(disc_masks::lastFlipCount(mover, b), flips) << "move " << p.moveNumber << " bit " << b;
                turning += flips > 0;
                ++lastSquares;
            }
        }
    }
    EXPECT_GT(turning, lastSquares / 3);
}

TEST(EndgameKernelTest, TheTableKeepsBoundsForOneRoot)
{
    const Bits own = 0x0000001818000000ull, other = 0x0000000000ff0000ull;
    startEndgameTable();
    EndgameBounds found{};
    EXPECT_FALSE(findEndgameBounds(own, other, found));
    storeEndgameBound(own, other, 9, 3, 10, 12);  // above the window: at least 10
    storeEndgameBound(own, other, 9, 20, 16, 30);  // below it: at most 16
    ASSERT_TRUE(findEndgameBounds(own, other, found));
    EXPECT_EQ(found.lower, 10);
    EXPECT_EQ(found.upper, 16);
    EXPECT_EQ(found.move, 12);  // the move of the lower bound
    EXPECT_FALSE(findEndgameBounds(other, own, found));  // the other side to move
    startEndgameTable();
    EXPECT_FALSE(findEndgameBounds(own, other, found));
}

}  // namespace
