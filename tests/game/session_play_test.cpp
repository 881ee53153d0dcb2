/*
 * Drives moves, passes, take-backs and replays through the session and checks the order of hook
 * calls, the record entries and the board. A move's analysis comes from the global engineReport,
 * which analyse() fills together with searchBoard, and the session keeps it only when colour and
 * board fit the move being played. So analyse() has to run in the position it is meant for, before
 * the move. Late positions are set directly, along with move_count where it matters, instead of
 * being played out.
 */
#include <algorithm>

#include "board/search_board.h"
#include "session_fixture.h"

namespace {

// A report for `colour` in the current position; candidates are given as
// squares with values, `order` lists their indices best first.
void analyse(int colour, std::vector<std::pair<const char*, int>> candidates, std::vector<int> order)
{
    engineReport = EngineReport{};
    engineReport.valid = 1;
    engineReport.colour = colour;
    engineReport.search_depth = 7;
    engineReport.candidate_count = static_cast<int>(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        CandidateMove& c = engineReport.candidates[i];
        c.square = sq(candidates[i].first);
        c.value = candidates[i].second;
        c.kind = KIND_HEURISTIC;
        c.reply = sq("D6");
    }
    // Holds indices, not squares: {1, 2, 0} puts the second candidate given first and the first
    // one last.
    for (std::size_t k = 0; k < order.size(); ++k)
        engineReport.order[k] = order[k];
    // Marks the report as made for the current position; play() drops the analysis when the two
    // boards differ.
    searchBoard = game.position;
}

TEST_F(SessionTest, MoveCallsTheInterfaceInOrder)
{
    options.sync = 1;
    options.beep = 1;
    game.computer_colour = BLACK;
    game.turn_start = 0;
    hookLog.now = 1234;
    analyse(BLACK, {{"F5", 8}}, {0});

    play(BLACK, sq("F5"));

    // The comment line, kind then value, needs the matching report, and the beep comes because
    // Black is the computer here. The placed square is redrawn before the flipped one, and the
    // views are refreshed only after the squares and counters.
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "marker black steady", "reset sub-second", "comment black 0 8", "redraw F5",
                           "redraw E5", "counters", "refresh", "database refresh", "beep"}));
}

TEST_F(SessionTest, MoveWithAnimationHandsTheFlipsToTheAnimation)
{
    options.animate = 1;
    play(BLACK, sq("F5"));

    // E5 has no redraw of its own: it goes to the animation, after any running one is stopped and
    // F5 is drawn.
    EXPECT_EQ(calls(), (std::vector<std::string>{"marker black steady", "stop animation", "redraw F5",
                                                 "animate E5", "counters", "refresh"}));
}

TEST_F(SessionTest, HumanMoveDoesNotBeepAndPlaysTheBoard)
{
    options.beep = 1;
    play(BLACK, sq("F5"));

    EXPECT_EQ(std::count(calls().begin(), calls().end(), "beep"), 0);
    EXPECT_EQ(game.position[sq("E5")], BLACK);
    EXPECT_EQ(game.move_count, 1);
    EXPECT_EQ(game.in_progress, 1);
    const MoveRecord& entry = game.record[0];
    EXPECT_EQ(entry.colour, BLACK);
    EXPECT_EQ(entry.square, sq("F5"));
    EXPECT_EQ(entry.discs, 4);
    EXPECT_EQ(entry.frontier, 4);
    EXPECT_EQ(entry.flip_count, 1);
    EXPECT_EQ(entry.flips[0], sq("E5"));
}

TEST_F(SessionTest, TheHumansFirstMoveIsNotTimedLaterMovesAre)
{
    game.turn_start = 1000;
    hookLog.now = 3459;
    play(BLACK, sq("F5"));
    // The 2459 ms before the human's opening move are not charged.
    EXPECT_EQ(game.record[0].time_used, 0);
    EXPECT_EQ(game.clock[BLACK], 0);

    game.turn_start = 5000;
    hookLog.now = 5999;
    play(WHITE, sq("D6"));
    // 999 ms count as 9: time is kept in tenths of a second, rounded down.
    EXPECT_EQ(game.record[1].time_used, 9);
    EXPECT_EQ(game.clock[WHITE], 9);
}

TEST_F(SessionTest, TheComputersFirstMoveIsTimed)
{
    game.computer_colour = BLACK;
    // 296 ms up to the wrap at 4294967296 and 2004 after it make 2300 ms, so 23 tenths.
    game.turn_start = 4294967000u;  // the tick counter wraps during the move
    hookLog.now = 2004;
    play(BLACK, sq("F5"));
    EXPECT_EQ(game.record[0].time_used, 23);
    EXPECT_EQ(game.clock[BLACK], 23);
}

TEST_F(SessionTest, ReplayingTheTakenBackMoveKeepsTheRedoTailAndItsFirstTime)
{
    game.in_progress = 1;
    game.turn_start = 0;
    hookLog.now = 500;
    playLine("F5D6C3");
    undoOne(false);
    undoOne(false);
    game.side_to_move = WHITE;

    hookLog.now = 1500;
    play(WHITE, sq("D6"));

    EXPECT_EQ(game.move_count, 2);
    EXPECT_EQ(game.record[1].time_used, 5);
    EXPECT_EQ(game.record[2].square, sq("C3"));
    // White's first D6 took 500 ms (5) and the replay 1500 ms (15). The clock gets both, as taking
    // back does not refund it, while entry 1 keeps its 5.
    EXPECT_EQ(game.clock[WHITE], 5 + 15);
}

TEST_F(SessionTest, PlayingAnotherMoveDropsTheRedoTail)
{
    playLine("F5D6");
    // Gives entry 2 a candidate list, so the test can see the list go along with the tail.
    analyse(BLACK, {{"C3", 1}}, {0});
    playLine("C3D3");
    ASSERT_NE(game.record[2].candidates, nullptr);
    undoOne(false);
    undoOne(false);
    undoOne(false);
    // Three take-backs leave one move, so White's F6 replaces D6 in entry 1 and everything after
    // it is cleared.
    play(WHITE, sq("F6"));

    EXPECT_EQ(game.record[1].square, sq("F6"));
    for (int i = 2; i < RECORD_SIZE; ++i) {
        EXPECT_EQ(game.record[i].colour, 0) << i;
        EXPECT_EQ(game.record[i].candidates, nullptr) << i;
    }
}

TEST_F(SessionTest, PassWhileTheOpponentCanMoveRecordsNothing)
{
    // White has no move, but Black can take B1 by playing C1, so the game goes on. The pass uses
    // no entry yet still clears the hint.
    game.position = boardFrom("XO......"
                              "........"
                              "........"
                              "........"
                              "........"
                              "........"
                              "........"
                              "........");
    game.hint_square = sq("C1");
    EXPECT_EQ(play(WHITE, 0), 0);
    EXPECT_EQ(game.game_over, 0);
    EXPECT_EQ(game.move_count, 0);
    EXPECT_EQ(game.record[0].colour, 0);
    EXPECT_EQ(game.hint_square, 0);
    EXPECT_EQ(calls(), (std::vector<std::string>{"marker white steady", "pass white computer"}));
}

TEST_F(SessionTest, PassWhenNeitherSideCanMoveEndsTheGame)
{
    game.two_players = 1;
    // With no white disc on the board neither side can flip anything, and play() then returns
    // non-zero.
    game.position = boardFrom("XX......"
                              "........"
                              "........"
                              "........"
                              "........"
                              "........"
                              "........"
                              "........");
    EXPECT_NE(play(BLACK, 0), 0);
    EXPECT_EQ(game.game_over, 1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"marker black steady", "pass black two-players"}));
}

TEST_F(SessionTest, AnnouncedPassNamesTheHumanAgainstTheComputer)
{
    play(BLACK, 0);
    EXPECT_EQ(calls().back(), "pass black human");
}

// Black to fill the last square at A1, flipping B1: the board is then full.
Position lastSquareBoard()
{
    return boardFrom(".OXXXXXX"
                     "XXXXXXXX"
                     "XXXXXXXX"
                     "XXXXXXXX"
                     "OOOOOOOO"
                     "OOOOOOOO"
                     "OOOOOOOO"
                     "OOOOOOOO");
}

TEST_F(SessionTest, SixtiethMoveEndsTheGameAndTakingItBackResumes)
{
    game.position = lastSquareBoard();
    game.move_count = 59;
    play(BLACK, sq("A1"));
    EXPECT_EQ(game.move_count, 60);
    EXPECT_EQ(game.game_over, 1);

    game.in_progress = 0;  // the end of the game has been announced
    // Besides restoring the board, a take-back from a finished game has to clear game_over and set
    // in_progress again.
    undoOne(true);
    EXPECT_EQ(game.game_over, 0);
    EXPECT_EQ(game.in_progress, 1);
    EXPECT_EQ(game.move_count, 59);
    EXPECT_EQ(game.position, lastSquareBoard());

    // Entry 59 is still in the record, so the redo plays A1 again and ends the game a second time.
    redoOne(false);
    EXPECT_EQ(game.game_over, 1);
}

TEST_F(SessionTest, MovesBeyondTheRecordOrOffTheBoardChangeNothing)
{
    const Position before = game.position;
    for (Square s : {9, 81, 95, -3, 40})  // border, border, outside, outside, occupied
        play(BLACK, s);
    EXPECT_EQ(game.position, before);
    EXPECT_EQ(game.move_count, 0);

    game.position = lastSquareBoard();
    // A1 is legal on this board, so only the count of 60 stops the move.
    game.move_count = 60;
    play(BLACK, sq("A1"));
    EXPECT_EQ(game.position, lastSquareBoard());
}

// Black at D5 flips up (D4, D3 up to D2), right (E5 up to F5) and left
// (C5 up to B5): the up direction comes first, each from the far end.
TEST_F(SessionTest, FlipsAreListedByDirectionFromTheFarEnd)
{
    game.position = boardFrom("........"
                              "...X...."
                              "...O...."
                              "...O...."
                              ".XO.OX.."
                              "........"
                              "........"
                              "........");
    // With move_count 0 the flips go into entry 0. D2, F5 and B5 are the black ends; D3 is listed
    // before D4 because it is next to D2.
    applyAndRecordFlips(sq("D5"), BLACK, true);

    const MoveRecord& entry = game.record[0];
    ASSERT_EQ(entry.flip_count, 4);
    EXPECT_EQ(std::vector<int>(entry.flips, entry.flips + 4),
              (std::vector<int>{sq("D3"), sq("D4"), sq("E5"), sq("C5")}));
    EXPECT_EQ(calls(), (std::vector<std::string>{"redraw D5", "redraw D3", "redraw D4", "redraw E5", "redraw C5"}));
    EXPECT_EQ(countDiscs(game.position, WHITE), 0);
}

struct ReportCase {
    const char* name;
    bool valid;
    int colour;
    bool sameBoard;
    bool kept;
};

class AnalysisKept : public SessionTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(AnalysisKept, OnlyWhenTheReportWasMadeForThisPosition)
{
    const ReportCase& c = GetParam();
    analyse(BLACK, {{"D3", 3}, {"F5", 12}, {"C4", -2}}, {1, 2, 0});
    engineReport.valid = c.valid;
    engineReport.colour = c.colour;
    // One differing square is enough to reject the report. A1 is empty in the opening position.
    if (!c.sameBoard)
        searchBoard[sq("A1")] = WHITE;

    play(BLACK, sq("F5"));

    const MoveRecord& entry = game.record[0];
    if (!c.kept) {
        EXPECT_EQ(entry.candidate_count, 0);
        EXPECT_EQ(entry.candidates, nullptr);
        EXPECT_EQ(entry.search_depth, 0);
        EXPECT_EQ(entry.played_index, -1);
        EXPECT_EQ(std::count_if(calls().begin(), calls().end(), [](auto& s) { return s.starts_with("comment"); }), 0);
        return;
    }
    ASSERT_EQ(entry.candidate_count, 3);
    EXPECT_EQ(entry.search_depth, 7);
    // Stored best first, not in the order given, so F5 moves from index 1 to 0 and played_index
    // follows it.
    EXPECT_EQ(entry.candidates[0].square, sq("F5"));
    EXPECT_EQ(entry.candidates[1].square, sq("C4"));
    EXPECT_EQ(entry.candidates[2].square, sq("D3"));
    EXPECT_EQ(entry.candidates[0].reply, sq("D6"));
    EXPECT_EQ(entry.played_index, 0);
    EXPECT_EQ(calls()[1], "comment black 0 12");
}

// Each row after the first changes one condition of the matching one.
INSTANTIATE_TEST_SUITE_P(Reports, AnalysisKept,
                         ::testing::Values(ReportCase{"matching", true, BLACK, true, true},
                                           ReportCase{"invalid", false, BLACK, true, false},
                                           ReportCase{"otherColour", true, WHITE, true, false},
                                           ReportCase{"otherBoard", true, BLACK, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, MoveOutsideTheCandidatesIsKeptWithoutPlayedIndexOrComment)
{
    analyse(BLACK, {{"D3", 3}, {"F5", NO_VALUE}}, {0, 1});
    play(BLACK, sq("C4"));
    EXPECT_EQ(game.record[0].candidate_count, 2);
    EXPECT_EQ(game.record[0].played_index, -1);

    // Back to the opening position first, since analyse() copies the board as it stands.
    undoOne(false);
    analyse(BLACK, {{"D3", 3}, {"F5", NO_VALUE}}, {0, 1});
    play(BLACK, sq("F5"));
    // A played candidate without a value is still found in the list, but gives no comment line.
    // The count below covers both moves of the test.
    EXPECT_EQ(game.record[0].played_index, 1);
    EXPECT_EQ(std::count_if(calls().begin(), calls().end(), [](auto& s) { return s.starts_with("comment"); }), 0);
}

TEST_F(SessionTest, ReportWithoutCandidatesKeepsNoAnalysis)
{
    analyse(BLACK, {}, {});
    play(BLACK, sq("F5"));
    EXPECT_EQ(game.record[0].candidates, nullptr);
    // A report with no candidates leaves the entry's depth at 0, although the report itself says
    // 7.
    EXPECT_EQ(game.record[0].search_depth, 0);
}

}  // namespace
