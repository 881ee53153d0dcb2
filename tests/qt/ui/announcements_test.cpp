// Pass announcements, move comments in the panel and the end-of-game box.
#include <QCursor>
#include <QWidget>

#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "play_fixture.h"
#include "ui/common/ui_resources.h"
#include "ui/main/panel.h"
#include "ui/main/status_bar.h"
#include "ui/main_window.h"
#include "ui/turn/announcements.h"
#include "ui/turn/board_pointer.h"

namespace {

// Exercises what a player is told during a game, and where the mouse pointer is put, by calling
// the announcing functions directly instead of playing moves. Every test starts a game through the
// fixture, then reads the outcome from the recorded message boxes, the panel's text or the cursor.
// The first three run tables of cases over that one game, so whatever a row leaves in the shared
// state has to be reset or overwritten for the next.
class AnnouncementsTest : public PlayTest {};

TEST_F(AnnouncementsTest, PassTextsByModeAndSide) {
    ASSERT_TRUE(startGame(0));
    struct Case {
        int colour;
        bool twoPlayers, byComputer;
        int text;
    };
    // With two players the colour picks the text; against the computer the text says whether the
    // computer or the human passed.
    const Case cases[] = {{WHITE, true, false, TEXT_PASS_WHITE},
                          {BLACK, true, false, TEXT_PASS_BLACK},
                          {WHITE, false, true, TEXT_PASS_COMPUTER},
                          {BLACK, false, false, TEXT_PASS_HUMAN}};
    for (const Case& c : cases) {
        // The fixture's list keeps earlier boxes, so the count of one holds only after clearing.
        boxes.clear();
        announcePass(c.colour, c.twoPlayers, c.byComputer);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, loadText(c.text));
        EXPECT_EQ(boxes[0].caption, loadText(TEXT_PASS_CAPTION));
        EXPECT_EQ(boxes[0].owner, windows.main);
    }
}

TEST_F(AnnouncementsTest, MoveCommentsByKindValueAndMode) {
    ASSERT_TRUE(startGame(0));
    struct Case {
        int colour, kind, value;
        bool twoPlayers;
        QString text;  // empty: no comment
    };
    // Exact values are disc differences over 64 squares: 10 gives (64 + 10) / 2 = 37 discs, 0
    // gives 32. For black at -10 the 37 belong to white, and the two-player text names white.
    const Case cases[] = {
        {BLACK, KIND_WIN, 0, false, "This move should win."},
        {WHITE, KIND_WIN, 0, true, "White should win."},
        {BLACK, KIND_DRAW, 0, false, "This move should draw."},
        {WHITE, KIND_DRAW, 0, true, "The game should end in a draw."},
        {BLACK, KIND_LOSS, 0, false, "This move should lose."},
        {BLACK, KIND_LOSS, 0, true, "White should win."},
        {BLACK, KIND_EXACT, 10, false, "This move wins with 37 discs."},
        {WHITE, KIND_EXACT, 10, true, "White can get 37 discs."},
        {BLACK, KIND_EXACT, -10, false, "This move leaves the opponent 37 discs."},
        {BLACK, KIND_EXACT, -10, true, "White can get 37 discs."},
        {BLACK, KIND_EXACT, 0, false, "This move leaves the opponent 32 discs."},
        {BLACK, KIND_EXACT, NO_VALUE, false, ""},
        {BLACK, KIND_HEURISTIC, 5, false, ""},
    };
    auto* panel = static_cast<F_PANNEAU*>(windows.panel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        game.two_players = c.twoPlayers;
        // A known text shows that rows without a comment leave the panel untouched rather than
        // blank it.
        showPanelText(QStringLiteral("before"));
        showMoveComment(c.colour, c.kind, c.value);
        EXPECT_EQ(panel->text(), c.text.isEmpty() ? QStringLiteral("before") : c.text);
    }
}

// Black to move cannot; the counts decide the text and the scores dialog.
TEST_F(AnnouncementsTest, EndOfGameResultAndScoresDialog) {
    ASSERT_TRUE(startGame(0));
    // Static, so that the lambda below can write to it without a capture.
    static int scoresDiscs;
    const auto realScoresDialog = openScoresDialog;
    openScoresDialog = [](int discs) { scoresDiscs = discs; };
    struct Case {
        int black, white;
        bool twoPlayers;
        int computer;
        QString text;
        int scores;  // the player's count offered to the table; -1: no dialog
        int level = 0;
    };
    // The computer's colour decides whose count is the player's: at 24 to 40 with a black
    // computer, the player has white's 40. A win or draw offers that count to the table, except at
    // LEVEL_STUDY.
    const Case cases[] = {
        {40, 24, false, WHITE, "You win, 40 to 24. Well played!", 40},
        {20, 44, false, WHITE, "I win, 44 to 20.", -1},
        {32, 32, false, WHITE, "It is a draw, 32 to 32.", 32},
        {24, 40, false, BLACK, "You win, 40 to 24. Well played!", 40},  // the computer moved first
        {40, 24, true, 0, "Black wins, 40 to 24.", -1},
        {24, 40, true, 0, "White wins, 40 to 24.", -1},
        {40, 24, false, WHITE, "You win, 40 to 24. Well played!", -1, LEVEL_STUDY},
        {40, 24, false, WHITE, "You win, 40 to 24. Well played!", 40, LEVEL_MASTER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        game.two_players = c.twoPlayers;
        game.computer_colour = c.computer;
        options.level = c.level;
        // Counts playable squares only, so a row of 40 and 24 turns the first 40 black and the
        // other 24 white, with none left empty.
        int cell = 0;
        for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
            if (isPlayableSquare(s))
                game.position[s] = cell++ < c.black ? BLACK : WHITE;
        boxes.clear();
        scoresDiscs = -1;
        announceEndOfGame();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, loadText(TEXT_GAME_OVER));
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(scoresDiscs, c.scores);
    }
    openScoresDialog = realScoresDialog;
    options.level = 0;
}

TEST_F(AnnouncementsTest, PointerIsPlacedOnlyWhenItIsOverTheBoard) {
    ASSERT_TRUE(startGame(0));
    QWidget* board = client();
    // Five pixels in from the left and below the toolbar is the margin, outside the squares.
    const QPoint off = board->mapToGlobal(QPoint(5, windows.toolbar_height + 5));
    QCursor::setPos(off);
    placePointer(51);
    EXPECT_EQ(QCursor::pos(), off);
    EXPECT_EQ(board->cursor().shape(), Qt::ArrowCursor);
    trackSquare(51);
    EXPECT_EQ(QCursor::pos(), off);

    // Puts the pointer on H8 (8 * 9 + 8), so the same two calls now move it.
    moveCursorToSquare(80);
    placePointer(0);  // no proposal: A1
    EXPECT_EQ(board->mapFromGlobal(QCursor::pos()), QPoint(36 + 17, windows.toolbar_height + 36 + 17));
    // Square 51 is 5 * 9 + 6, row 5 and column 6, hence the factors 6 for x and 5 for y.
    trackSquare(51);
    EXPECT_EQ(board->mapFromGlobal(QCursor::pos()), QPoint(36 * 6 + 17, windows.toolbar_height + 36 * 5 + 17));
}

}  // namespace
