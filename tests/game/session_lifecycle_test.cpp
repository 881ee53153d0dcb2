/*
 * Checks how a session begins and ends: what a new game resets, what the stamp fills in, when the
 * record exists, and how the final count and the verdict against the computer are worked out. The
 * reset tests first put values that differ from the defaults into the session, so a field left
 * untouched would be caught. Counts and verdicts run from tables of cases, on positions or numbers
 * set directly instead of played out.
 */
#include <cstring>

#include "session_fixture.h"

namespace {

TEST_F(SessionTest, NewGameResetsTheGameButNotTheSideToMove)
{
    playLine("F5D6C3");
    // An entry with a list, so the null check at the end shows that newGame drops lists as well as
    // moves.
    game.record[1].candidates = static_cast<CandidateMove*>(std::calloc(1, sizeof(CandidateMove)));
    game.record[1].candidate_count = 1;
    game.game_over = 1;
    game.hint_square = sq("D3");
    game.clock[BLACK] = 40;
    options.beep = 1;
    engineReport.valid = 1;
    engineReport.candidate_count = 4;
    // Not the side that opens, so a newGame that reset the side would be caught by the check
    // below.
    game.side_to_move = WHITE;
    calls().clear();

    ASSERT_EQ(newGame(), 0);

    EXPECT_EQ(calls(), (std::vector<std::string>{"clear thinking", "reset sub-second"}));
    EXPECT_EQ(game.position, INITIAL_POSITION);
    EXPECT_EQ(game.move_count, 0);
    EXPECT_EQ(game.game_over, 0);
    EXPECT_EQ(game.in_progress, 0);
    EXPECT_EQ(game.hint_square, 0);
    EXPECT_EQ(game.clock[BLACK], 0);
    EXPECT_EQ(options.beep, 0);
    EXPECT_EQ(engineReport.valid, 0);
    EXPECT_EQ(engineReport.candidate_count, 0);
    EXPECT_EQ(game.side_to_move, WHITE);
    for (int i = 0; i < RECORD_SIZE; ++i) {
        EXPECT_EQ(game.record[i].colour, 0);
        EXPECT_EQ(game.record[i].candidates, nullptr);
    }
}

TEST_F(SessionTest, StampGivesTheDateAndTheDefaultPaths)
{
    std::strcpy(game.title, "old");
    game.rev_path = "/tmp/x.rev";
    game.saved = 1;
    game.version_minor = 1;
    stampNewGame();
    EXPECT_EQ(std::strlen(game.date), 25u);
    EXPECT_EQ(game.date[24], '\n');
    EXPECT_STREQ(game.title, "");
    EXPECT_EQ(game.rev_path, "partie.rev");
    EXPECT_EQ(game.lst_path, "partie.lst");
    EXPECT_EQ(game.saved, 0);
    EXPECT_EQ(game.version_major, 3);
    EXPECT_EQ(game.version_minor, 5);
}

TEST_F(SessionTest, ReleaseFreesTheRecordAndANewGameMakesItAgain)
{
    playLine("F5");
    release();
    EXPECT_EQ(game.record, nullptr);
    // release() left the record null, so newGame has to allocate it again, and TearDown frees this
    // one.
    ASSERT_EQ(newGame(), 0);
    ASSERT_NE(game.record, nullptr);
    EXPECT_EQ(game.record[0].colour, 0);
}

TEST(CandidateList, ResizeGivesZeroedEntriesAndZeroGivesNone)
{
    MoveRecord entry{};
    ASSERT_EQ(resizeCandidates(entry, 3), 0);
    ASSERT_NE(entry.candidates, nullptr);
    EXPECT_EQ(entry.candidate_count, 3);
    EXPECT_EQ(entry.candidates[2].square, 0);
    ASSERT_EQ(resizeCandidates(entry, 0), 0);
    EXPECT_EQ(entry.candidates, nullptr);
    EXPECT_EQ(entry.candidate_count, 0);
    ASSERT_EQ(resizeCandidates(entry, 1), 0);
    clearEntry(entry);
    EXPECT_EQ(entry.candidates, nullptr);
}

struct ScoreCase {
    const char* board;  // first cells; the rest of the board is empty
    int movesPlayed;
    int black;
    int white;
};

// WithParamInterface adds only the parameter; SessionTest is already a test fixture, and
// TestWithParam would bring in a second one.
class FinalCounts : public SessionTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(FinalCounts, EmptiesGoToTheSideWithMoreDiscs)
{
    std::string cells = GetParam().board;
    // boardFrom reads 64 characters, so the short cases are padded with empty squares.
    cells.resize(64, '.');
    game.position = boardFrom(cells);
    game.move_count = GetParam().movesPlayed;
    const FinalScore score = finalScore();
    EXPECT_EQ(score.black, GetParam().black);
    EXPECT_EQ(score.white, GetParam().white);
}

// XXXO has 3 against 1 and 60 empties, which go to Black: 63 to 1. With XXOO level at 2 each,
// nobody gets the empties.
INSTANTIATE_TEST_SUITE_P(Boards, FinalCounts,
                         ::testing::Values(ScoreCase{"XXXO", 0, 63, 1}, ScoreCase{"XOOO", 0, 1, 63},
                                           ScoreCase{"XXOO", 0, 2, 2},
                                           ScoreCase{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXOOOOOOOO",
                                                     60, 56, 8}));

struct JudgeCase {
    int computerColour;
    int black;
    int white;
    int handicap;
    GameOutcome outcome;
};

class Judgement : public SessionTest, public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(Judgement, HumanCountPlusHandicapAgainstTheComputers)
{
    const JudgeCase& c = GetParam();
    game.computer_colour = c.computerColour;
    game.handicap = c.handicap;
    EXPECT_EQ(judgeAgainstComputer({c.black, c.white}), c.outcome);
}

// The handicap is added to the human's count. With White the computer, 30 + 4 meets 34 and is a
// draw; with Black the computer and -2, 33 - 2 = 31 is again a draw, and 34 - 2 = 32 beats 30.
INSTANTIATE_TEST_SUITE_P(Results, Judgement,
                         ::testing::Values(JudgeCase{WHITE, 30, 34, 0, OUTCOME_COMPUTER_WINS},
                                           JudgeCase{WHITE, 30, 34, 4, OUTCOME_DRAW},
                                           JudgeCase{WHITE, 31, 33, 4, OUTCOME_HUMAN_WINS},
                                           JudgeCase{BLACK, 33, 31, -2, OUTCOME_COMPUTER_WINS},
                                           JudgeCase{BLACK, 32, 32, 0, OUTCOME_DRAW},
                                           JudgeCase{BLACK, 31, 33, -2, OUTCOME_DRAW},
                                           JudgeCase{BLACK, 30, 34, -2, OUTCOME_HUMAN_WINS}));

}  // namespace
