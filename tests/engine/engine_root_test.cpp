/*
 * Checks how the engine picks a move: which settings a level brings, which chooser runs at a given
 * move number, and what a search leaves in its report. The path under test runs from options.level
 * through applyLevel and the dispatch rules to chooseMove, which returns a square and fills
 * engineReport; some tests call rootPass or midgameSearch directly after prepareSearch. Options,
 * session, report, hooks and search board are global state, so changes have to be put back between
 * tests. An option that the level also sets must be overridden after applyLevel, or the level's
 * value wins.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/search_board.h"
#include "engine/choosers_simple.h"
#include "engine/engine_hooks.h"
#include "engine/engine_test_support.h"
#include "game/levels.h"
#include "engine/midgame_search.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/time_allocation.h"
#include "engine/tree_arena.h"
#include "game/session.h"

namespace {

// Gives each test a new game with variety off, and resets the shared state so that one test's
// level or hooks do not carry over into the next.
class EngineRootTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before newGame() and the tests overwrite these globals. TearDown puts options back
        // whole, the session only in part.
        savedOptions = options;
        savedGame = game;
        ASSERT_EQ(newGame(), 0);
        options.variety = 0;  // the same position, the same answer
    }
    void TearDown() override
    {
        // A test may leave a hook installed that throws, records or returns a fixed time.
        engineHooks = defaultEngineHooks();
        options = savedOptions;
        // Of the session only these fields are put back; tests that change clocks or allotments
        // reset those themselves.
        game.first_to_move = savedGame.first_to_move;
        game.time_allowed = savedGame.time_allowed;
        game.opening = 0;
        engineReport = EngineReport{};
    }

    // Applies the level, then asks for a move. A test can preset only the options that the level's
    // row leaves alone: variety 0 from SetUp survives at levels 0 to 4, but level 5 would set it
    // to 1.
    static Square choose(const TestPosition& p, int level)
    {
        options.level = level;
        applyLevel();
        game.move_count = p.moveNumber;
        return chooseMove(p.board, p.colour, p.moveNumber);
    }

    Options savedOptions;
    GameSession savedGame;
};

// ---- Level table, phase, dispatch -----------------------------------------

TEST_F(EngineRootTest, LevelTableSetsItsRowAndKeepsTheRest)
{
    struct Row {
        int level, exact, wld, mid, hints, library, variety, track;
    };
    const Row rows[] = {
        {0, 99, 98, 97, 1, 0, 3, 0},   // depths kept
        {1, 10, 98, 2, 1, 0, 3, 0},    // wld_depth kept
        {2, 12, 14, 4, 0, 1, 3, 0},
        {3, 15, 17, 6, 0, 1, 3, 0},
        {4, 18, 20, 14, 0, 1, 3, 0},
        {5, 19, 21, 15, 0, 1, 1, 1},
        {6, 18, 20, 14, 1, 0, 0, 0},
        {7, 18, 20, 60, 0, 1, 3, 0},   // master: its depth is bounded by its time
        {8, 99, 98, 97, 0, 7, 3, 0},   // no row: nothing changes
        {-1, 99, 98, 97, 0, 7, 3, 0},
    };
    for (const Row& row : rows) {
        // The depths and the library start from marker values, so a 99, 98, 97 or 7 that is still
        // there afterwards shows that applyLevel left the field alone.
        options.exact_depth = 99;
        options.wld_depth = 98;
        options.midgame_depth = 97;
        options.hints = 0;
        options.use_library = 7;
        options.variety = 3;
        options.track = 0;
        game.time_allowed = 1;
        options.level = row.level;
        applyLevel();
        EXPECT_EQ(options.exact_depth, row.exact) << row.level;
        EXPECT_EQ(options.wld_depth, row.wld) << row.level;
        EXPECT_EQ(options.midgame_depth, row.mid) << row.level;
        EXPECT_EQ(options.hints, row.hints) << row.level;
        EXPECT_EQ(options.use_library, row.library) << row.level;
        EXPECT_EQ(options.variety, row.variety) << row.level;
        EXPECT_EQ(options.track, row.track) << row.level;
        // Only level 5 brings a time allowance; elsewhere the 1 set above must survive.
        EXPECT_EQ(game.time_allowed, row.level == 5 ? 15000 : 1) << row.level;
    }
    options.level = 5;
    // WHITE is put in first so that the change to BLACK at level 5 can be seen.
    game.first_to_move = WHITE;
    applyLevel();
    EXPECT_EQ(game.first_to_move, BLACK);
    EXPECT_EQ(options.takeback_allowed, 0);
    EXPECT_EQ(options.animate, 0);
}

TEST_F(EngineRootTest, PhaseFollowsTheMoveNumberAndTheSolverDepths)
{
    // Phases 1 and 2 start at moves 16 and 32. Phase 3 starts once either solver reaches the empty
    // squares left, 60 minus the move number: with depths 12 and 14, move 46 leaves 14 and is
    // phase 3, while move 45 leaves 15 and is not. With 20 and 10, the exact depth alone decides
    // at move 40.
    const struct {
        int exact, wld, move, phase;
    } cases[] = {
        {12, 14, 0, 0}, {12, 14, 15, 0}, {12, 14, 16, 1}, {12, 14, 31, 1}, {12, 14, 32, 2},
        {12, 14, 45, 2}, {12, 14, 46, 3}, {15, 17, 44, 3}, {15, 17, 42, 2}, {20, 10, 40, 3},
    };
    for (const auto& c : cases) {
        options.exact_depth = c.exact;
        options.wld_depth = c.wld;
        EXPECT_EQ(enginePhase(c.move), c.phase) << c.move;
    }
}

// Lists, in rule order, the choosers whose condition holds at this move. The conditions depend on
// options and on game.opening, so both must be set before the call.
std::vector<ChooserId> applicable(int level, int moveNumber)
{
    std::vector<ChooserId> ids;
    for (const DispatchRule& rule : dispatchRules(level))
        if (rule.applies(moveNumber))
            ids.push_back(rule.id);
    return ids;
}

TEST_F(EngineRootTest, DispatchRulesInOrder)
{
    using C = ChooserId;
    // The solver rules compare the empty squares with the level's depths. Level 6 at move 41 has
    // 19 empties: more than its exact depth of 18 but within its wld depth of 20, so WLD applies
    // and EXACT does not. At level 3 a non-zero opening adds BOOK and a non-zero library adds
    // LIBRARY.
    const struct {
        int level, move, opening, library;
        std::vector<ChooserId> rules;
    } cases[] = {
        {0, 59, 0, 0, {C::GREEDY}},
        {1, 50, 0, 0, {C::EXACT, C::BEGINNER}},  // 10 empties: the exact solver
        {1, 49, 0, 0, {C::BEGINNER}},            // 11
        {1, 59, 0, 0, {C::LAST_MOVE, C::EXACT, C::BEGINNER}},
        {2, 59, 0, 0, {C::LAST_MOVE, C::EXACT, C::WLD, C::MIDGAME}},  // greedy even though the solver reaches
        {3, 44, 0, 0, {C::WLD, C::MIDGAME}},                          // 16 > 15, 16 <= 17
        {3, 44, 5, 1, {C::BOOK, C::LIBRARY, C::WLD, C::MIDGAME}},
        {4, 20, 0, 1, {C::LIBRARY, C::MIDGAME}},
        {6, 20, 3, 1, {C::MIDGAME}},  // no book or library at the study level
        {6, 41, 0, 0, {C::WLD, C::MIDGAME}},
        {7, 20, 0, 1, {C::LIBRARY, C::MASTER, C::MIDGAME}},  // today's search only without the weights
        {7, 41, 3, 0, {C::BOOK, C::WLD, C::MASTER, C::MIDGAME}},
    };
    for (const auto& c : cases) {
        options.level = c.level;
        applyLevel();
        game.opening = c.opening;
        // Has to follow applyLevel, which writes use_library itself.
        options.use_library = c.library;
        EXPECT_EQ(applicable(c.level, c.move), c.rules) << "level " << c.level << " move " << c.move;
    }
    // An unknown level gives an empty list, on either side of the table.
    EXPECT_TRUE(dispatchRules(LEVEL_COUNT).empty());
    EXPECT_TRUE(dispatchRules(-1).empty());
}

TEST_F(EngineRootTest, ChooseMoveRunsTheChooserOfTheRuleAndFillsTheReport)
{
    // With one empty square left, the last-move rule stands ahead of the solvers.
    const TestPosition late = randomGamePositions(3u, 1, {59})[0];
    EXPECT_NE(choose(late, 2), 0);
    EXPECT_EQ(engineReport.search_depth, 1);  // greedy
    EXPECT_EQ(engineReport.valid, 1);
    EXPECT_EQ(engineReport.move_number, 59);
    EXPECT_EQ(engineReport.colour, late.colour);
    EXPECT_EQ(engineReport.opponent, opponent(late.colour));
    EXPECT_EQ(engineReport.phase, 3);

    // Move 49 leaves 11 empties, one more than level 1's exact depth of 10, so the beginner
    // chooser answers and not the solver.
    const TestPosition middle = randomGamePositions(3u, 1, {49})[0];
    EXPECT_NE(choose(middle, 1), 0);
    EXPECT_EQ(engineReport.search_depth, 2);  // beginner
    EXPECT_EQ(engineReport.candidates[engineReport.chosen].square, engineReport.candidates[engineReport.order[0]].square);
    // Moves tried during the search must all be taken back: the global board holds the root
    // position again.
    EXPECT_EQ(searchBoard, middle.board);

    const TestPosition opening = randomGamePositions(3u, 1, {20})[0];
    const Square square = choose(opening, 3);
    EXPECT_EQ(engineReport.search_depth, 6);  // midgame passes at 4 and 6
    EXPECT_EQ(square, engineReport.candidates[engineReport.chosen].square);
    EXPECT_EQ(engineReport.candidates[0].kind, KIND_HEURISTIC);
    EXPECT_EQ(allotment[opening.colour], -1);
}

TEST_F(EngineRootTest, ALevelOutsideTheTableChoosesNothing)
{
    const TestPosition p = randomGamePositions(3u, 1, {20})[0];
    // applyLevel is not called, so chooseMove meets the unknown level itself. It returns 0,
    // meaning no square, and still leaves a report marked valid.
    options.level = 9;
    EXPECT_EQ(chooseMove(p.board, p.colour, p.moveNumber), 0);
    EXPECT_EQ(engineReport.chosen, 0);
    EXPECT_EQ(engineReport.candidate_count, 0);
    EXPECT_EQ(engineReport.valid, 1);
}

// ---- Greedy and beginner ---------------------------------------------------

TEST_F(EngineRootTest, GreedyKeepsTheLowestSquareAmongEqualFlips)
{
    const TestPosition start = positionAfter({});
    // Squares are numbered nine to a rank, so D3 is 31, C4 is 39 and F5 is 51.
    EXPECT_EQ(choose(start, 0), 31);  // D3, C4, F5, E6 all flip one
    // The value is the disc lead after the move: four discs against one.
    EXPECT_EQ(engineReport.candidates[0].value, 3);
    EXPECT_EQ(engineReport.candidate_count, 1);
    // After F5 D6 C3 D3 C4, white's F4 flips two (E4, E5... ) - the most wins whatever its square.
    const TestPosition p = positionAfter({51, 58, 30, 31, 39});
    options.level = 0;
    game.move_count = p.moveNumber;
    const Square s = chooseMove(p.board, WHITE, p.moveNumber);
    int most = 0;
    Square first = 0;
    // The scan below takes no board argument and reads searchBoard, so the position must be loaded
    // first.
    searchBoard = p.board;
    // Walks up the squares until nextLegalMove returns 0. The strict > keeps the first, and so the
    // lowest, square among equal flip counts.
    for (Square q = nextLegalMove(WHITE, FIRST_SQUARE); q; q = nextLegalMove(WHITE, q + 1))
        if (countFlips(WHITE, q) > most) {
            most = countFlips(WHITE, q);
            first = q;
        }
    EXPECT_EQ(s, first);
    // After the move the player has own + most + 1 discs and the board holds moveNumber + 5. Twice
    // the first less the second is the lead, 2 * (own + most) - moveNumber - 3; at the start that
    // is 2 * (2 + 1) - 0 - 3 = 3.
    EXPECT_EQ(engineReport.candidates[0].value, 2 * (countDiscs(p.board, WHITE) + most) - p.moveNumber - 3);
}

TEST_F(EngineRootTest, BeginnerKeepsListOrderAmongEqualScores)
{
    // The four first moves are the same by symmetry: equal scores, list (square) order kept.
    const TestPosition start = positionAfter({});
    EXPECT_EQ(choose(start, 1), 31);
    ASSERT_EQ(engineReport.candidate_count, 4);
    for (int i = 0; i < 4; ++i) {
        // order holds indices into candidates, best first, so with four equal scores it must stay
        // 0, 1, 2, 3.
        EXPECT_EQ(engineReport.order[i], i);
        EXPECT_EQ(engineReport.candidates[i].value, engineReport.candidates[0].value);
        EXPECT_EQ(engineReport.candidates[i].mobility, 4);
        EXPECT_EQ(engineReport.candidates[i].order_class, 17);
    }
    // Elsewhere the order is by value, ties in list order.
    for (const TestPosition& p : randomGamePositions(11u, 3, {10, 30})) {
        choose(p, 1);
        for (int i = 1; i < engineReport.candidate_count; ++i) {
            const CandidateMove& a = engineReport.candidates[engineReport.order[i - 1]];
            const CandidateMove& b = engineReport.candidates[engineReport.order[i]];
            // Comparing neighbours is enough, since the relation carries along the whole list.
            EXPECT_TRUE(a.value > b.value || (a.value == b.value && engineReport.order[i - 1] < engineReport.order[i]));
        }
    }
}

// ---- Variety ---------------------------------------------------------------

TEST_F(EngineRootTest, VarietyChoosesAmongEqualBestMoves)
{
    // A position whose depth-4 search ties exactly two moves for the best.
    TestPosition tied{};
    bool found = false;
    options.variety = 0;
    for (const TestPosition& p : randomGamePositions(2024u, 10, {8, 14, 22})) {
        choose(p, 2);
        const auto value = [](int i) { return engineReport.candidates[engineReport.order[i]].value; };
        // The count is tested first because value(2) needs a third candidate. Exactly two leaders
        // may tie, so that the loop below can name both permitted answers.
        if (engineReport.candidate_count >= 3 && value(0) == value(1) && value(1) != value(2)) {
            tied = p;
            found = true;
            break;
        }
    }
    ASSERT_TRUE(found);
    options.variety = 0;
    choose(tied, 2);
    const Square first = engineReport.candidates[engineReport.order[0]].square;
    const Square second = engineReport.candidates[engineReport.order[1]].square;

    int firsts = 0;
    // chooseMove is called directly, so the level 2 settings from choose() stay in force. With
    // variety 0 every seed must give the first leader; with variety 1 either leader will do.
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::srand(seed);
        options.level = 2;
        options.variety = 0;
        EXPECT_EQ(chooseMove(tied.board, tied.colour, tied.moveNumber), first);
        options.variety = 1;
        const Square s = chooseMove(tied.board, tied.colour, tied.moveNumber);
        ASSERT_TRUE(s == first || s == second);
        firsts += s == first;
    }
    // An even pick gives about 50 of 100. The bounds leave room for chance, yet a pick stuck on
    // one leader gives 0 or 100 and fails.
    EXPECT_GT(firsts, 25);
    EXPECT_LT(firsts, 75);
}

// ---- Abandoning, reentrance, signature --------------------------------------

int pollsUntilThrow = 0;

// Throws on the n-th poll, n being the value set beforehand, and so unwinds from the middle of a
// search. After that the count goes negative and it stays quiet until set again.
void throwingPoll()
{
    if (--pollsUntilThrow == 0)
        throw std::runtime_error("abandoned");
}

TEST_F(EngineRootTest, AnAbandonedSearchLeavesTheNextOneClean)
{
    const TestPosition p = randomGamePositions(8u, 1, {24})[0];
    const Square fresh = choose(p, 3);
    const std::uint64_t freshNodes = searchNodeCount;
    // A copy, because later searches overwrite the global report.
    const EngineReport freshReport = engineReport;

    // Stops the search at its first poll, early on and further in. The search must poll at least
    // 2000 times, or the last EXPECT_THROW fails.
    for (int after : {1, 50, 2000}) {
        pollsUntilThrow = after;
        engineHooks.pollDuringSearch = throwingPoll;
        EXPECT_THROW(choose(p, 3), std::runtime_error);
        // An abandoned search leaves valid at 0, which tells its partly filled report from a
        // finished one.
        EXPECT_EQ(engineReport.valid, 0);
        engineHooks.pollDuringSearch = [] {};

        EXPECT_EQ(choose(p, 3), fresh) << after;
        // Stricter than comparing the move: state left over from the abandoned search could change
        // the work done without changing the answer.
        EXPECT_EQ(searchNodeCount, freshNodes) << after;
        for (int i = 0; i < freshReport.candidate_count; ++i)
            EXPECT_EQ(engineReport.candidates[i].value, freshReport.candidates[i].value);
    }
}

Square nestedAnswer = -1;

TEST_F(EngineRootTest, TheEngineIsNotReentered)
{
    const TestPosition p = randomGamePositions(8u, 1, {24})[0];
    const Square fresh = choose(p, 2);
    const std::uint64_t freshNodes = searchNodeCount;

    nestedAnswer = -1;
    // The first poll asks for a move while a search is already running. The refusal, 0, replaces
    // the -1, so later polls do not ask again.
    engineHooks.pollDuringSearch = [] {
        if (nestedAnswer < 0)
            nestedAnswer = chooseMove(INITIAL_POSITION, BLACK, 0);
    };
    EXPECT_EQ(choose(p, 2), fresh);
    EXPECT_EQ(nestedAnswer, 0);
    EXPECT_EQ(searchNodeCount, freshNodes);
}

TEST_F(EngineRootTest, TheNodeCountIsTheSameAfterANewGame)
{
    const TestPosition p = randomGamePositions(8u, 1, {30})[0];
    choose(p, 3);
    const std::uint64_t first = searchNodeCount;
    // Without this, two counts of zero would pass the comparison below.
    EXPECT_GT(first, 0u);
    ASSERT_EQ(newGame(), 0);
    choose(p, 3);
    EXPECT_EQ(searchNodeCount, first);
}

// ---- Root pass timing and the final pass depth -------------------------------

std::uint32_t fakeNow = 0;

TEST_F(EngineRootTest, ASpentBudgetStillScoresTwoRootMoves)
{
    const TestPosition p = randomGamePositions(9u, 1, {26})[0];
    prepareSearch(p);
    fakeNow = 100000;
    engineHooks.tickCount = [] { return fakeNow; };
    // The budget started at 95000 and the clock stands at 100000, so 5000 ticks are gone from an
    // allotment of 10.
    budgetStart = fakeNow - 5000;
    allotment[p.colour] = 10;
    rootPass(p.moveNumber, 4, PASS_FIRST);
    ASSERT_GT(engineReport.candidate_count, 3);
    // Copied now, since the next pass rewrites candidates and order.
    const Square leaders[2] = {engineReport.candidates[engineReport.order[0]].square,
                               engineReport.candidates[engineReport.order[1]].square};
    rootPass(p.moveNumber, 4, PASS_RESCORE);
    // The first pass scored more than three moves although the budget was spent; the rescoring
    // pass stops after two, which still leaves a runner-up to compare.
    ASSERT_EQ(engineReport.candidate_count, 2);
    for (int i = 0; i < 2; ++i) {
        const Square s = engineReport.candidates[engineReport.order[i]].square;
        EXPECT_TRUE(s == leaders[0] || s == leaders[1]);
        // The two rescored moves are packed at the front of candidates, so order may not point
        // past them, and the entry after them is empty.
        EXPECT_LT(engineReport.order[i], 2);
    }
    EXPECT_EQ(engineReport.candidates[2].square, 0);
    allotment[p.colour] = -1;
}

TEST_F(EngineRootTest, TheFinalPassGoesOnePlyDeeperInNarrowLatePositions)
{
    options.level = 4;
    applyLevel();
    for (const TestPosition& p : randomGamePositions(12u, 4, {20, 36})) {
        prepareSearch(p);
        rootPass(p.moveNumber, 4, PASS_FIRST);
        rootPass(p.moveNumber, 6, PASS_RESCORE);
        const CandidateMove& leader = engineReport.candidates[engineReport.order[0]];
        // Worked out before midgameSearch runs, because leader refers into the report which that
        // call rewrites. In phase 2 or later, 5 * 11 = 55 adds a ply and 7 * 8 = 56 does not.
        const bool deeper = engineReport.phase >= 2 && leader.mobility * leader.reply_info < 56;
        engineReport.elapsed = static_cast<std::int32_t>(tickNow());
        midgameSearch(p.moveNumber, 7);
        EXPECT_EQ(engineReport.search_depth, deeper ? 8 : 7) << p.moveNumber;
        // Move 20 lies in phase 1, which rules out the extra ply whatever the product is.
        if (p.moveNumber == 20) {
            EXPECT_EQ(engineReport.search_depth, 7);
        }
    }
}

// Level 4 searches 12 plies before move 24 whatever deeper depth it has;
// from move 24 on, and at the other levels, the depth is the level's.
TEST_F(EngineRootTest, LevelFourSearchesTwelvePliesBeforeMoveTwentyFour)
{
    // One position on each side of the limit. Both are in phase 1, so the extra ply for narrow
    // late positions cannot blur the depths.
    const std::vector<TestPosition> positions = randomGamePositions(31u, 1, {23, 24});
    struct Case {
        int level;
        std::size_t position;
        int depth;
    };
    for (const Case c : {Case{4, 0, 12}, Case{4, 1, 13}, Case{LEVEL_STUDY, 0, 13}}) {
        const TestPosition& p = positions[c.position];
        options.level = c.level;
        applyLevel();
        options.use_library = 0;
        // Replaces level 4's own depth of 14, and gives both levels the same depth to compare.
        options.midgame_depth = 13;
        game.move_count = p.moveNumber;
        chooseMove(p.board, p.colour, p.moveNumber);
        EXPECT_EQ(engineReport.search_depth, c.depth) << c.level << " at move " << p.moveNumber;
    }
}

// Level 4 searching selectively adds no ply in narrow late positions; at
// full width it does, as the plain search does.
TEST_F(EngineRootTest, SelectiveLevelFourAddsNoNarrowPly)
{
    // Counts the positions where full width really goes from 7 to 8. If there were none, finding 7
    // in the selective search would prove nothing.
    int narrowPositions = 0;
    for (const TestPosition& p : randomGamePositions(12u, 4, {36})) {
        options.level = 4;
        applyLevel();
        options.use_library = 0;
        options.midgame_depth = 7;
        // The same position is searched twice, first at full width with confidence 0, then
        // selectively with 95.
        options.confidence = 0;
        game.move_count = p.moveNumber;
        chooseMove(p.board, p.colour, p.moveNumber);
        narrowPositions += engineReport.search_depth == 8;
        options.confidence = 95;
        chooseMove(p.board, p.colour, p.moveNumber);
        EXPECT_EQ(engineReport.search_depth, 7) << p.moveNumber;
    }
    EXPECT_GT(narrowPositions, 0);
}

// With the clock standing still every deeper pass fits its pace: the
// tournament level deepens to the empty squares left; with the pace used
// up, or at a level without a budget, the search stops at the level's
// final pass.
TEST_F(EngineRootTest, TheTournamentLevelDeepensWhileItsPaceAllows)
{
    fakeNow = 100000;
    engineHooks.tickCount = [] { return fakeNow; };
    struct Case {
        int level, moveNumber, used;
        bool deepens;
        const char* why;
    };
    // Level 5 allows 15000, so 14900 used leaves only 100.
    const Case cases[] = {
        {5, 44, 0, true, "16 empty squares, solvers set to 12"},
        {5, 44, 14900, false, "less than the reserve left"},
        {4, 44, 0, false, "no budget"},
    };
    for (const Case& c : cases) {
        const TestPosition p = randomGamePositions(21u, 1, {c.moveNumber})[0];
        options.level = c.level;
        applyLevel();
        // Keeps both solvers short of the 16 empty squares, so that the midgame search has to
        // answer.
        options.exact_depth = 10;
        options.wld_depth = 12;
        options.midgame_depth = 11;
        game.computer_colour = p.colour;
        game.clock[p.colour] = c.used;
        game.move_count = p.moveNumber;
        chooseMove(p.board, p.colour, p.moveNumber);
        // Deepening must reach 60 - 44 = 16 plies. Otherwise the limit is 11, or 12 where a narrow
        // position adds a ply.
        if (c.deepens)
            EXPECT_EQ(engineReport.search_depth, 60 - p.moveNumber) << c.why;
        else
            EXPECT_LE(engineReport.search_depth, options.midgame_depth + 1) << c.why;
        EXPECT_GT(engineReport.candidate_count, 0) << c.why;
    }
    // TearDown does not touch clocks or allotments, so they are cleared here.
    game.clock[WHITE] = game.clock[BLACK] = 0;
    allotment[WHITE] = allotment[BLACK] = -1;
}

}  // namespace

// ---- Hooks -------------------------------------------------------------------

namespace {

std::vector<std::string> calls;
bool background = false;

// Starts from the default hooks, so those not recorded keep their usual behaviour. The lambdas
// capture nothing and reach the log and the background flag through the variables above.
EngineHooks recordingHooks()
{
    EngineHooks hooks = defaultEngineHooks();
    hooks.thinkingIndicator = [](bool on) { calls.push_back(on ? "lamp on" : "lamp off"); };
    hooks.foregroundStart = [](int colour) { calls.push_back("start " + std::to_string(colour)); };
    hooks.searchDone = [] { calls.push_back("done"); };
    hooks.backgroundSearch = [] { return background; };
    hooks.trackSquare = [](Square s) { calls.push_back("track " + squareName(s)); };
    return hooks;
}

}  // namespace

TEST_F(EngineRootTest, HooksAreCalledInOrder)
{
    const TestPosition p = randomGamePositions(4u, 1, {18})[0];
    engineHooks = recordingHooks();
    options.track = 1;
    for (bool inBackground : {false, true}) {
        calls.clear();
        background = inBackground;
        options.level = 3;
        applyLevel();
        // Set again after applyLevel, so that the level's settings cannot decide whether squares
        // are tracked.
        options.track = 1;
        chooseMove(p.board, p.colour, p.moveNumber);
        // With four root moves the foreground log is lamp on, start, four tracks, done, lamp off;
        // in the background it is just lamp on, done, lamp off.
        std::vector<std::string> expected = {"lamp on"};
        if (!inBackground)
            expected.push_back("start " + std::to_string(p.colour));
        // The second pass shows each root move it examines, in the first pass's order; not in the background.
        if (!inBackground)
            for (int i = 0; i < engineReport.candidate_count; ++i)
                expected.push_back("track");
        expected.push_back("done");
        expected.push_back("lamp off");
        // Recorded entries carry the square's name. Cutting them to the bare word means that the
        // number and place of the track calls are compared, not the squares.
        for (std::string& call : calls)
            if (call.rfind("track ", 0) == 0)
                call = "track";
        EXPECT_EQ(calls, expected) << inBackground;
    }
    // The flag outlives the test, so it goes back to its initial value.
    background = false;
}
