/*
 * Tests how the clock is shared out over a game: the computer's budget for a move, the pace for
 * deeper passes, the check whether a budget is spent, and the start of a turn with its hint.
 * Clocks and budgets are in tenths of a second, ticks in milliseconds. A test sets the move count
 * and time used in the shared game, computes the allotment and then asks for the pace or the
 * checks, which read that allotment. Hooks replace the tick and the display calls; the fixture
 * restores the defaults.
 */
#include "engine/time_allocation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/rules.h"
#include "engine/engine_hooks.h"
#include "engine/options.h"
#include "game/turn_start.h"
#include "game/session.h"
#include "game/session_hooks.h"

namespace {

class TimeAllocationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedOptions = options;
        ASSERT_EQ(newGame(), 0);
        options.level = 5;
        // The solvers take the last 21 of 60 moves, so their range starts at move count 39 and 38
        // is the last one before it.
        options.wld_depth = 21;
        game.time_allowed = 15000;
        game.computer_colour = WHITE;
        game.clock[WHITE] = game.clock[BLACK] = 0;
        // A mark that is not a result in these cases: it shows that a colour was left alone, where
        // -1 would mean that it has no budget.
        allotment[WHITE] = allotment[BLACK] = -7;
    }
    void TearDown() override
    {
        options = savedOptions;
        sessionHooks = DEFAULT_SESSION_HOOKS;
        turnStartHooks = defaultTurnStartHooks();
        engineHooks = defaultEngineHooks();
        allotment[WHITE] = allotment[BLACK] = -1;
        newGame();
    }
    Options savedOptions;
};

TEST_F(TimeAllocationTest, ComputerBudget)
{
    struct Case {
        int moveCount, used, expected;
        const char* why;
    };
    // The reserve is 2500, a sixth of the time allowed, or 300 when less than that sixth is left.
    // An overrun clock counts as having 600 left. Before the solvers the free time is divided by k
    // = (39 - moveCount) / 2, rounded down but at least 1: at move 20, k is 9 and 1700 / 9 = 188.
    const Case cases[] = {
        {0, 0, 657, "(15000 - 2500) / (39 / 2)"},
        {38, 9000, 3500, "6000 less the 2500 reserve, k = 1"},
        {39, 9000, 4000, "solver range: 2 x 6000 / 3, no reserve"},
        {50, 9000, 4000, "solver range"},
        {20, 13000, 188, "rest 2000 below a sixth: 1700 / (19 / 2)"},
        {0, 16000, 15, "overrun: rest 600, 600 - 300 over 19"},
        {39, 16000, 400, "overrun in the solver range: 2 x 600 / 3"},
    };
    for (const Case& c : cases) {
        game.move_count = c.moveCount;
        game.clock[WHITE] = c.used;
        computerAllotment();
        EXPECT_EQ(allotment[WHITE], c.expected) << c.why;
        EXPECT_EQ(allotment[BLACK], -7) << "only the computer's colour changes";
    }
}

TEST_F(TimeAllocationTest, NearlyOutOfTimeTheComputerStillHasALimit)
{
    for (int moveCount : {0, 20, 37, 38}) {
        for (int rest : {0, 1, 3, 100, 299, 300}) {
            game.move_count = moveCount;
            game.clock[WHITE] = game.time_allowed - rest;
            computerAllotment();
            // The lower bound matters because a budget of 0 counts as spent at once and a negative
            // one as no limit. With 3 left the upper bound is 3 / 4 + 1 = 1, so exactly 1 is
            // required.
            EXPECT_GE(allotment[WHITE], 1) << "rest " << rest << " move " << moveCount;
            EXPECT_LE(allotment[WHITE], rest / 4 + 1) << "rest " << rest << " move " << moveCount;
        }
    }
    game.move_count = 0;
    game.clock[WHITE] = game.time_allowed - 200;  // a quarter of 200, over 19 pairs of moves
    computerAllotment();
    // 200 / 4 = 50, and 50 / 19 = 2.
    EXPECT_EQ(allotment[WHITE], 2);
}

TEST_F(TimeAllocationTest, DeepeningPaceSharesTheFreeTimeWeightingTheLateMidgame)
{
    struct Case {
        int moveCount, used, expected;
        const char* why;
    };
    // The computer's own moves before the solvers are rounded up here, (40 - moveCount) / 2, where
    // the budget rounds down. The last five weigh 3 each and earlier ones 1. At move 28 six are
    // left, one early and five late: 12500 / (1 + 15) = 781.
    const Case cases[] = {
        {0, 0, 416, "12500 free over 15 early moves and 5 late ones weighing 3: 12500 / 30"},
        {28, 0, 781, "the last early move: 12500 / (1 + 15)"},
        {29, 0, 2500, "five late moves left: 3 x 12500 / 15, the budget too"},
        {30, 3000, 1900, "3 x 9500 / 15, below the budget of 9500 / 4"},
        {36, 9000, 1750, "two moves left share 3500 where the budget would give all of it"},
        {38, 9000, 3500, "the last move before the solvers: the whole free time"},
        {0, 16000, 10, "overrun: 600 less the 300 reserve, over 30"},
        {20, 14800, 0, "less than the reserve left: nothing for deeper passes"},
        {39, 0, -1, "the solvers' range"},
    };
    for (const Case& c : cases) {
        game.move_count = c.moveCount;
        game.clock[WHITE] = c.used;
        computerAllotment();
        EXPECT_EQ(deepeningPace(WHITE), c.expected) << c.why;
        EXPECT_LE(deepeningPace(WHITE), allotment[WHITE]) << c.why;
    }
    game.move_count = 0;
    allotment[WHITE] = -1;  // no budget: another level, or a search in the background
    EXPECT_EQ(deepeningPace(WHITE), -1);
    EXPECT_EQ(deepeningPace(0), -1);
}

std::uint32_t now = 0;  // the fake millisecond tick

TEST_F(TimeAllocationTest, ADeeperPassMustBeExpectedToEndWithinThePace)
{
    // The tick lives at namespace scope so that the hook can read it without a capture.
    engineHooks.tickCount = [] { return now; };
    budgetStart = 100000;
    game.move_count = 0;
    computerAllotment();
    ASSERT_EQ(deepeningPace(WHITE), 416);  // 41600 ms
    struct Case {
        std::uint32_t spentMs, lastPassMs;
        bool fits;
    };
    // The next pass is expected to take three times as long as the last, and has to end strictly
    // before the pace. 3 x 13866 = 41598 fits in 41600, 3 x 13867 = 41601 does not; 20000 + 3 x
    // 7200 is exactly 41600 and fails too.
    const Case cases[] = {
        {0, 13866, true}, {0, 13867, false}, {41599, 0, true}, {41600, 0, false}, {20000, 7199, true},
        {20000, 7200, false},
    };
    for (const Case& c : cases) {
        now = budgetStart + c.spentMs;
        EXPECT_EQ(deeperPassFits(WHITE, c.lastPassMs), c.fits) << c.spentMs << " + 3 x " << c.lastPassMs;
    }
    now = budgetStart;
    game.clock[WHITE] = 14800;  // a pace of 0: no deeper pass, however fast
    computerAllotment();
    EXPECT_FALSE(deeperPassFits(WHITE, 0));
    allotment[WHITE] = -1;
    EXPECT_FALSE(deeperPassFits(WHITE, 0));
}

TEST_F(TimeAllocationTest, TwoPlayerGameHasNoComputerBudget)
{
    game.computer_colour = 0;
    computerAllotment();
    EXPECT_EQ(allotment[WHITE], -7);
    EXPECT_EQ(allotment[BLACK], -7);
}

TEST_F(TimeAllocationTest, TurnBudget)
{
    // The time left is shared over the colour's own moves up to move 60, with no reserve: 15000 /
    // 30 = 500 at the start, all of the last 1000 at move 59, and 600 / 10 = 60 after the overrun.
    // Levels other than 5 get no budget.
    game.move_count = 0;
    turnAllotment(BLACK);
    EXPECT_EQ(allotment[BLACK], 500);
    game.move_count = 59;
    game.clock[BLACK] = 14000;
    turnAllotment(BLACK);
    EXPECT_EQ(allotment[BLACK], 1000);
    game.clock[BLACK] = 15100;  // overrun: one minute
    game.move_count = 40;
    turnAllotment(BLACK);
    EXPECT_EQ(allotment[BLACK], 60);
    EXPECT_EQ(allotment[WHITE], -7);
    for (int level : {0, 1, 2, 3, 4, 6}) {
        options.level = level;
        turnAllotment(WHITE);
        EXPECT_EQ(allotment[WHITE], -1) << level;
    }
}

TEST_F(TimeAllocationTest, BudgetSpentCountsWholeTenthsSinceTheBudgetStart)
{
    engineHooks.tickCount = [] { return std::uint32_t{100999}; };  // 999 ms after the turn start
    budgetStart = 100000;
    struct Case {
        int budget;
        bool spent;
    };
    // 999 ms are 9 whole tenths, so a budget of 9 is spent and one of 10 is not. Negative budgets
    // are never spent.
    for (const Case c : {Case{-1, false}, Case{-7, false}, Case{0, true}, Case{9, true}, Case{10, false}}) {
        allotment[BLACK] = c.budget;
        EXPECT_EQ(budgetSpent(BLACK), c.spent) << c.budget;
    }
}

// ---- The turn start --------------------------------------------------------

std::vector<std::string> calls;

// The hooks append to one list, so the order between different hooks can be checked as well as
// their arguments.
void installRecorders()
{
    calls.clear();
    sessionHooks.showTurnMarker = [](int colour, bool blink) {
        calls.push_back("marker " + std::to_string(colour) + (blink ? " blink" : " steady"));
    };
    turnStartHooks.placePointer = [](Square s) { calls.push_back("pointer " + squareName(s)); };
    turnStartHooks.startClock = [](int colour) { calls.push_back("clock " + std::to_string(colour)); };
    engineHooks.tickCount = [] { return std::uint32_t{123456}; };
}

TEST_F(TimeAllocationTest, TurnStartCallsInOrderAndSetsTheBudget)
{
    installRecorders();
    game.in_progress = 1;
    onTurnStart(BLACK);
    const std::vector<std::string> expected = {"marker 2 blink", "pointer D3", "clock 2"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(game.turn_start, 123456u);
    EXPECT_EQ(allotment[BLACK], 500);

    // Outside a running game the marker and pointer still appear, but the clock is not started.
    installRecorders();
    game.in_progress = 0;
    options.level = 2;
    onTurnStart(BLACK);
    const std::vector<std::string> idle = {"marker 2 blink", "pointer D3"};
    EXPECT_EQ(calls, idle);
    EXPECT_EQ(allotment[BLACK], -1);
}

// One move played (black F5) with the engine's analysis kept: candidate 1
// was played and expected the reply `reply`.
void playAnalysedMove(Square reply, int playedIndex)
{
    ASSERT_EQ(play(BLACK, makeSquare(6, 5)), 0);
    game.side_to_move = WHITE;
    MoveRecord& entry = game.record[0];
    // Two candidates make index 1 valid and index 5 out of range, which the hint cases rely on.
    ASSERT_EQ(resizeCandidates(entry, 2), 0);
    entry.candidates[1].reply = reply;
    entry.played_index = playedIndex;
}

TEST_F(TimeAllocationTest, HintSquare)
{
    const Square d6 = makeSquare(4, 6), f6 = makeSquare(6, 6), f4 = makeSquare(6, 4);
    struct Case {
        int hints;
        Square reply;
        int playedIndex;
        Square hint;
        Square stored;  // hint_square afterwards; 99 = left as it was
        const char* why;
    };
    const Case cases[] = {
        {1, d6, 1, d6, d6, "the expected reply"},
        {1, 0, 1, f4, 0, "no reply: the first legal move, hint_square cleared"},
        {1, d6, 5, f4, 0, "played index out of range"},
        {0, d6, 1, f4, 99, "hints off: hint_square left alone"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(newGame(), 0);
        options.hints = c.hints;
        playAnalysedMove(c.reply, c.playedIndex);
        // 99 is a mark: if it is still there afterwards, the hint code did not write the field.
        game.hint_square = 99;
        EXPECT_EQ(turnHint(WHITE), c.hint) << c.why;
        EXPECT_EQ(game.hint_square, c.stored) << c.why;
    }
    // A taken-back move of the side to move is suggested first.
    ASSERT_EQ(newGame(), 0);
    options.hints = 1;
    playAnalysedMove(d6, 1);
    // Playing F6 and undoing it leaves a taken-back move for White. It wins over the expected
    // reply D6 as the hint, while hint_square still receives D6.
    ASSERT_EQ(play(WHITE, f6), 0);
    undoOne(false);
    game.side_to_move = WHITE;
    EXPECT_EQ(turnHint(WHITE), f6);
    EXPECT_EQ(game.hint_square, d6);
}

}  // namespace
