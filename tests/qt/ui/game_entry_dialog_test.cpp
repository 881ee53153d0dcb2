// The game entry dialog run by command 6: numbers written on the drawn board,
// the check of the sheet, and an accepted sheet replayed as the game, after
// which play goes on.
#include <QImage>
#include <QLabel>

#include <string>
#include <string_view>

#include "board/rules.h"
#include "dialog_driver.h"
#include "engine/options.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/window_messages.h"
#include "play_fixture.h"
#include "ui/commands/command_table.h"
#include "ui/common/ui_resources.h"
#include "ui/main_window.h"
#include "ui/turn/turn_cycle.h"

namespace {

Square sq(std::string_view name) {
    return squareFromName(name);
}

QString status(QDialog* d) {
    return control<QLabel>(d, ID_SHEET_STATUS)->text();
}

// Writes "F5D6C3..." as moves 1, 2, 3...: a click on the square, then on
// the number; "--" leaves a number out.
void writeSheet(QDialog* d, std::string_view moves) {
    for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
        const Square s = sq(moves.substr(i, 2));
        if (s == 0)
            continue;
        clickControl(d, ID_SHEET_SQUARE + s);
        clickControl(d, ID_SHEET_NUMBER + int(i / 2) + 1);
    }
}

QColor squareColour(QDialog* d, Square s) {
    QWidget* square = findControl(d, ID_SHEET_SQUARE + s);
    return square->grab().toImage().pixelColor(3, 3);
}

// A whole game of first legal moves: sixty moves with four passes.
std::string firstMoveGame() {
    Position p = INITIAL_POSITION;
    int side = BLACK;
    std::string line;
    while (line.size() < 120) {
        if (mustPass(p, side))
            side = opponent(side);
        const Square s = firstLegalMove(p, FIRST_SQUARE, side);
        playMove(p, s, side);
        line += squareName(s);
        side = opponent(side);
    }
    return line;
}

// The position after the moves, a side that must pass moving again.
Position positionAfter(std::string_view moves) {
    Position p = INITIAL_POSITION;
    int side = BLACK;
    for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
        playMove(p, sq(moves.substr(i, 2)), side);
        if (!mustPass(p, opponent(side)))
            side = opponent(side);
    }
    return p;
}

class GameEntryDialogTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_TRUE(startGame(0));
        options.variety = 0;
    }

    void enterGame() {
        executeCommand(windows.main, CMD_GAME_ENTRY);
        settle();
    }

    DialogDriver driver;
};

struct Sheet {
    const char* name;
    std::string moves;
    QString check;  // the status line after Check
    bool accepted;
    int moves_played;
    bool over;
};

}  // namespace

class GameEntrySheets : public GameEntryDialogTest, public testing::WithParamInterface<Sheet> {};

TEST_P(GameEntrySheets, AreCheckedAndOnlyLegalOnesReplayed) {
    const Sheet& c = GetParam();
    click(sq("F5"));  // a game on the board that a refused sheet leaves alone
    const Position before = game.position;
    bool stayedOpen = false;
    driver.drive([&](QDialog* d) {
        writeSheet(d, c.moves);
        clickControl(d, ID_SHEET_CHECK);
        EXPECT_EQ(status(d), c.check);
        clickControl(d, ID_SHEET_ACCEPT);
        stayedOpen = d->isVisible();
    });
    executeCommand(windows.main, CMD_GAME_ENTRY);
    // An accepted game that goes on gets the player's turn message.
    EXPECT_EQ(pendingMessages(windows.main, MSG_TURN_HUMAN), c.accepted && !c.over ? 1 : 0);
    settle();
    EXPECT_EQ(stayedOpen, !c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(game.position, before);
        EXPECT_EQ(game.move_count, 2);
        return;
    }
    EXPECT_EQ(game.move_count, c.moves_played);
    EXPECT_EQ(game.position, positionAfter(c.moves));
    EXPECT_EQ(game.title[0], '\0');
    EXPECT_EQ(bool(game.game_over), c.over);
    if (c.over)
        return;
    // Play goes on: the player's move, then the computer's answer.
    click(firstLegalMove(game.position, FIRST_SQUARE, game.side_to_move));
    EXPECT_EQ(game.move_count, c.moves_played + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, GameEntrySheets,
    testing::Values(
        Sheet{"CompleteWithPasses", firstMoveGame(), "The sheet holds a complete game.", true, 60, true},
        Sheet{"EndsWithAPassAndEmptySquares", "F5D6C3D3E3G5D7C7H5E7B8C5B6B7F8B5A7A5",
              "The sheet holds a complete game.", true, 18, true},
        Sheet{"ValidWithAMissingTail", "F5D6C3", "The sheet holds a valid game of 3 moves.", true, 3, false},
        Sheet{"MissingMove", "F5--C3", "Move 2 is missing.", false, 0, false},
        Sheet{"IllegalMove", "F5D6A1", "Move 3 is not legal.", false, 0, false}),
    [](const testing::TestParamInfo<Sheet>& info) { return std::string(info.param.name); });

TEST_F(GameEntryDialogTest, TheCursorWalksTheFreeSquaresAndShowsItsName) {
    driver.drive([](QDialog* d) {
        EXPECT_EQ(status(d), QStringLiteral("A1"));
        EXPECT_EQ(squareColour(d, sq("A1")), QColor(0, 160, 64));
        clickControl(d, ID_SHEET_NUMBER + 1);
        EXPECT_EQ(status(d), QStringLiteral("B1"));
        EXPECT_EQ(squareColour(d, sq("A1")), QColor(Qt::white));
        EXPECT_EQ(squareColour(d, sq("B1")), QColor(0, 160, 64));
        // Pressed again, 1 comes off and the cursor goes back to its square.
        clickControl(d, ID_SHEET_NUMBER + 1);
        EXPECT_EQ(status(d), QStringLiteral("A1"));
        clickControl(d, ID_SHEET_NEXT);
        EXPECT_EQ(status(d), QStringLiteral("B1"));
        // A centre square takes no cursor.
        clickControl(d, ID_SHEET_SQUARE + sq("D4"));
        EXPECT_EQ(status(d), QStringLiteral("B1"));
    });
    enterGame();
    EXPECT_EQ(driver.shown, 1);
}

TEST_F(GameEntryDialogTest, TheLastFreeSquareRunsTheCheckAtOnce) {
    driver.drive([](QDialog* d) {
        for (int n = 1; n <= 59; ++n)
            clickControl(d, ID_SHEET_NUMBER + n);
        EXPECT_EQ(status(d), QStringLiteral("H8"));
        clickControl(d, ID_SHEET_NEXT);  // the only free square stays the cursor
        EXPECT_EQ(status(d), QStringLiteral("H8"));
        clickControl(d, ID_SHEET_NUMBER + 60);
        EXPECT_EQ(status(d), QStringLiteral("Move 1 is not legal."));  // 1 is on A1
    });
    enterGame();
    EXPECT_EQ(game.move_count, 0);
}
