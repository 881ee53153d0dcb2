/*
 * Plays the stored opening lines out on a board of their own, then asks the book for its answer
 * after short games set up through the session. In the fixture tests playGame builds the game,
 * game.opening then picks the line, and either askBook questions the book alone or computerMove
 * goes through the whole choice of a move. Answers come back in the global engineReport, so it is
 * read straight after the question.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/rules.h"
#include "board/search_board.h"
#include "engine/book_test_support.h"
#include "engine/opening_book.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"
#include "lang/ids.h"

namespace {

class BookLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedOptions = options;
        options.use_library = 0;
    }
    void TearDown() override
    {
        options = savedOptions;
        game.opening = 0;
        game.first_to_move = BLACK;
        engineReport = EngineReport{};
    }

    // The book on its own, for the side to move after the game so far.
    static int askBook(int phase)
    {
        // The side, the phase and the position are handed over in globals, with the move count as
        // the one argument; clearing the report first keeps an earlier answer from showing
        // through.
        engineReport = EngineReport{};
        engineReport.me = game.side_to_move;
        engineReport.phase = phase;
        searchBoard = game.position;
        return playBookLine(game.move_count);
    }

    Options savedOptions;
};

TEST(OpeningLines, EveryLineIsLegalAndTheNameSlotsAreDistinct)
{
    EXPECT_EQ(OPENING_LINES[0].moves[0], 0);
    EXPECT_EQ(OPENING_LINES[0].name_slot, 0);
    std::set<int> slots;
    for (int i = 1; i < OPENING_COUNT; ++i) {
        slots.insert(OPENING_LINES[i].name_slot);
        Position board = INITIAL_POSITION;
        int colour = BLACK, length = 0;
        for (std::uint8_t s : OPENING_LINES[i].moves) {
            if (s == 0)
                break;
            // Colours alternate without a break, so a line that needed a pass would fail here.
            ASSERT_TRUE(isLegalMove(board, s, colour)) << "line " << i << " move " << length;
            playMove(board, s, colour);
            colour = opponent(colour);
            ++length;
        }
        EXPECT_LT(length, OPENING_LINE_CAPACITY) << i;
    }
    EXPECT_EQ(slots.size(), 19u);
    EXPECT_EQ(*slots.begin(), 1);
    EXPECT_EQ(*slots.rbegin(), OPENING_NAME_COUNT - 1);
    EXPECT_EQ(OPENING_LINES[4].name_slot, 2);
    EXPECT_EQ(OPENING_LINES[4].moves[4], sq("C4"));
}

TEST_F(BookLineTest, AnswersAlongTheLineAndNothingOffIt)
{
    const struct {
        int first, opening;
        const char* moves;
        const char* answer;  // nullptr: nothing to say
        const char* reply;
    } cases[] = {
        {BLACK, 4, "", "F5", "D6"},
        {BLACK, 4, "F5", "D6", "C3"},
        {BLACK, 4, "F5 D6", "C3", "D3"},
        {BLACK, 4, "F5 D6 C3 D3", "C4", nullptr},  // the line's last move: no reply
        {BLACK, 4, "F5 D6 C3 D3 C4", nullptr, nullptr},  // the line is over
        {BLACK, 4, "F5 D6 C5", nullptr, nullptr},        // C3 deviated (D3 is not legal here)
        {BLACK, 4, "F5 F6", nullptr, nullptr},
        {BLACK, 4, "D3", "C5", "F6"},           // orientation 3: D6 -> C5, C3 -> F6
        {BLACK, 4, "D3 C5 F6", "F5", "E6"},     // and it stays 3
        {BLACK, 4, "C4", "E3", "F6"},           // rotation: D6 -> E3, C3 -> F6
        {BLACK, 4, "E6", "F4", "C3"},           // diagonal: D6 -> F4
        {BLACK, 2, "F5 F6", nullptr, nullptr},  // a two-move line is over after two
        {WHITE, 4, "", "C5", "E6"},             // columns mirrored
        {WHITE, 4, "C5 E6 F3", "E3", "F4"},
        {WHITE, 4, "C5 E6 F5", nullptr, nullptr},
        {BLACK, 10, "F5 D6 C5 F4 E3 C6 D3 F6 E6 D7", "E7", nullptr},
        {BLACK, 19, "F5 D6 C4", "D3", "C5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.moves) + " opening " + std::to_string(c.opening));
        ASSERT_TRUE(playGame(c.first, squares(c.moves)));
        game.opening = c.opening;
        const int answer = askBook(0);
        if (!c.answer) {
            EXPECT_EQ(answer, -1);
            continue;
        }
        ASSERT_EQ(answer, 0);
        EXPECT_EQ(engineReport.candidate_count, 1);
        EXPECT_EQ(engineReport.search_depth, 1);
        EXPECT_EQ(engineReport.order[0], 0);
        const CandidateMove& move = engineReport.candidates[0];
        EXPECT_EQ(squareName(move.square), c.answer);
        EXPECT_EQ(move.reply, c.reply ? sq(c.reply) : 0);
        EXPECT_EQ(move.kind, KIND_LIBRARY);
        EXPECT_EQ(move.value, 0);
    }
}

TEST_F(BookLineTest, NothingInPhaseThreeWithoutALineOrAfterAPass)
{
    ASSERT_TRUE(playGame(BLACK, squares("F5")));
    game.opening = 4;
    EXPECT_EQ(askBook(3), -1);
    // The same game and line as in the call before, so the phase alone made that answer -1.
    EXPECT_EQ(askBook(2), 0);
    game.opening = 0;
    EXPECT_EQ(askBook(0), -1);
    game.opening = 20;  // out of the table, as a damaged game file might hold
    EXPECT_EQ(askBook(0), -1);

    // White passed after F5: Black's D6 follows F5 directly.
    ASSERT_TRUE(playGame(BLACK, squares("F5")));
    game.record[1].square = sq("D6");
    game.record[1].colour = BLACK;
    game.move_count = 2;
    game.opening = 4;
    EXPECT_EQ(askBook(0), -1);
}

TEST_F(BookLineTest, TheDispatchPlaysTheLineAndTheSolverPhaseSkipsIt)
{
    // computerMove puts this value back after applying the level, so it holds for both calls
    // below.
    options.variety = 0;
    ASSERT_TRUE(playGame(BLACK, squares("F5 D6 C3")));
    game.opening = 5;
    EXPECT_EQ(computerMove(3), sq("D3"));
    EXPECT_EQ(engineReport.candidates[engineReport.chosen].kind, KIND_LIBRARY);
    EXPECT_EQ(engineReport.valid, 1);

    // Level 6 has no book.
    computerMove(6);
    EXPECT_NE(engineReport.candidates[engineReport.chosen].kind, KIND_LIBRARY);
}

}  // namespace
