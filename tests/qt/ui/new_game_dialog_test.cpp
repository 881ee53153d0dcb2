// The new-game dialog run by command 1: who starts, black first, the opening
// line and the handicap reach the game, and the right side moves first.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QSlider>

#include "dialog_driver.h"
#include "engine/options.h"
#include "game/session.h"
#include "lang/ids.h"
#include "play_fixture.h"
#include "resources/image_table.h"
#include "ui/commands/command_table.h"
#include "ui/common/own_images.h"
#include "ui/common/ui_resources.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/main_window.h"

namespace {

class NewGameDialogTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // This global remembers the pressed button from one dialog to the next, even after Cancel,
        // so each test has to start from the human's button.
        computer_starts = false;
        ASSERT_TRUE(startGame(0));
        options.variety = 0;
    }

    // The dialog is answered while the command runs, so driver.drive must be called first.
    // settle() then delivers the turn messages, and a computer that starts has already moved when
    // this returns.
    void newGame() {
        executeCommand(windows.main, CMD_NEW_GAME_COMPUTER);
        settle();
    }

    DialogDriver driver;
};

// What a picture button shows: its pressed picture or its raised one.
bool showsPressed(QDialog* dialog, int controlId, int button) {
    const QImage drawn = findControl(dialog, controlId)->grab().toImage();
    const QImage pressed = loadOwnImage(DIALOG_BUTTONS[button].pressed).toImage();
    const QImage raised = loadOwnImage(DIALOG_BUTTONS[button].raised).toImage();
    const QPoint at(10, 10);
    // One pixel decides the answer, so the two pictures must differ at that point; otherwise the
    // comparison below would say nothing.
    EXPECT_NE(pressed.pixelColor(at), raised.pixelColor(at));
    return drawn.pixelColor(at) == pressed.pixelColor(at);
}

// The first four fields are what the test enters; the rest is what the game and the dialog must
// then show. The handicap is the slider times -2, so slider -2 gives 4 and slider 1 gives -2.
struct Choice {
    bool computer;      // the computer's picture button
    bool black_first;   // check box 1102
    int list_position;  // opening list 1104
    int slider;         // handicap 1105
    int first_to_move, computer_colour, opening, handicap;
    const char* line;  // shown in 1103
};

// List position and opening number are different orders: position 15 is opening 2 and position 7
// is opening 19. The computer gets the first colour only if it starts: in the fourth row the human
// starts with white, so the computer is black.
const Choice CHOICES[] = {
    {false, true, 0, 0, BLACK, WHITE, 0, 0, ""},
    {true, true, 15, -2, BLACK, BLACK, 2, 4, "F5F6 "},
    {true, false, 1, 2, WHITE, WHITE, 1, -4, "F5D6 C3D3 C4F4 E6B5 "},
    {false, false, 19, 1, WHITE, BLACK, 3, -2, "F5F4 "},
    {false, true, 7, -1, BLACK, WHITE, 19, 2, "F5D6 C4D3 C5"},
};

}  // namespace

TEST_F(NewGameDialogTest, ChoicesGiveTheSessionAndTheFirstTurn) {
    for (const Choice& c : CHOICES) {
        SCOPED_TRACE(testing::Message() << "list " << c.list_position << " slider " << c.slider);
        QString line;
        driver.drive([&](QDialog* d) {
            clickControl(d, c.computer ? ID_COMPUTER_STARTS : ID_HUMAN_STARTS);
            // The dialog opens with the settings of the game before, and a click toggles the box,
            // so it is clicked only when it differs from the wanted state.
            if (control<QCheckBox>(d, ID_BLACK_FIRST)->isChecked() != c.black_first)
                clickControl(d, ID_BLACK_FIRST);
            control<QComboBox>(d, ID_OPENING_LIST)->setCurrentIndex(c.list_position);
            control<QSlider>(d, ID_HANDICAP)->setValue(c.slider);
            // Read before OK, while the dialog and its label still exist, and after the list
            // choice that determines the text.
            line = control<QLabel>(d, ID_OPENING_MOVES)->text();
            clickControl(d, ID_OK_BUTTON);
        });
        newGame();
        EXPECT_EQ(line, QString::fromLatin1(c.line));
        EXPECT_EQ(game.first_to_move, c.first_to_move);
        EXPECT_EQ(game.computer_colour, c.computer_colour);
        EXPECT_EQ(game.opening, c.opening);
        EXPECT_EQ(game.handicap, c.handicap);
        EXPECT_EQ(game.two_players, 0);
        if (c.computer) {
            // Must hold before record[0] is read. The computer's opening move has been played by
            // now, so the turn has passed to the other colour.
            ASSERT_EQ(game.move_count, 1);
            EXPECT_EQ(game.record[0].colour, c.computer_colour);
            EXPECT_EQ(game.side_to_move, opponent(c.computer_colour));
        } else {
            EXPECT_EQ(game.move_count, 0);
            EXPECT_EQ(game.side_to_move, c.first_to_move);
        }
    }
    // One dialog for each row of CHOICES; a dialog that never opened would leave its checks unrun.
    EXPECT_EQ(driver.shown, 5);
}

// The reverse of the second row of CHOICES: handicap 4 must come back as slider -2 and opening 2
// as list position 15. The values are put straight into game, so the dialog has to read them from
// there.
TEST_F(NewGameDialogTest, ReopeningShowsTheGamesSettings) {
    game.first_to_move = WHITE;
    game.handicap = 4;
    game.opening = 2;
    driver.drive([](QDialog* d) {
        EXPECT_FALSE(control<QCheckBox>(d, ID_BLACK_FIRST)->isChecked());
        EXPECT_EQ(control<QSlider>(d, ID_HANDICAP)->value(), -2);
        EXPECT_EQ(control<QComboBox>(d, ID_OPENING_LIST)->currentIndex(), 15);
        EXPECT_EQ(control<QComboBox>(d, ID_OPENING_LIST)->count(), OPENING_NAME_COUNT);
        EXPECT_EQ(control<QComboBox>(d, ID_OPENING_LIST)->itemText(15), loadText(TEXT_OPENING_FIRST + 15));
        EXPECT_EQ(control<QLabel>(d, ID_OPENING_MOVES)->text(), QStringLiteral("F5F6 "));
    });
    newGame();
    EXPECT_EQ(driver.shown, 1);
}

TEST_F(NewGameDialogTest, CancelChangesNothingButThePressedButtonIsKept) {
    click(squareFromName("F5"));
    // The human's F5 and the computer's reply, so there is a game under way that Cancel could
    // damage.
    ASSERT_EQ(game.move_count, 2);
    const GameSession before = game;
    driver.drive([](QDialog* d) {
        EXPECT_TRUE(showsPressed(d, ID_HUMAN_STARTS, BUTTON_HUMAN_STARTS));
        EXPECT_FALSE(showsPressed(d, ID_COMPUTER_STARTS, BUTTON_COMPUTER_STARTS));
        clickControl(d, ID_COMPUTER_STARTS);
        clickControl(d, ID_BLACK_FIRST);
        control<QSlider>(d, ID_HANDICAP)->setValue(2);
        control<QComboBox>(d, ID_OPENING_LIST)->setCurrentIndex(4);
        clickControl(d, ID_CANCEL_BUTTON);
    });
    newGame();
    EXPECT_EQ(game.move_count, 2);
    EXPECT_EQ(game.position, before.position);
    EXPECT_EQ(game.first_to_move, before.first_to_move);
    EXPECT_EQ(game.computer_colour, before.computer_colour);
    EXPECT_EQ(game.opening, before.opening);
    EXPECT_EQ(game.handicap, before.handicap);

    // Reopened, the computer's button is the pressed one, and OK lets it start.
    driver.drive([](QDialog* d) {
        EXPECT_TRUE(showsPressed(d, ID_COMPUTER_STARTS, BUTTON_COMPUTER_STARTS));
        EXPECT_FALSE(showsPressed(d, ID_HUMAN_STARTS, BUTTON_HUMAN_STARTS));
        clickControl(d, ID_OK_BUTTON);
    });
    newGame();
    // Black, because the click on the black-first box was dropped with the cancelled dialog: black
    // still starts, and the computer now takes the starting side.
    EXPECT_EQ(game.computer_colour, BLACK);
    EXPECT_EQ(game.move_count, 1);
}

// A two-player game has computer colour 0 and no reply to F5, hence one move. Cancelling the
// dialog for a game against the computer must not turn it into one.
TEST_F(NewGameDialogTest, CancelLeavesATwoPlayersGameAsItWas) {
    executeCommand(windows.main, CMD_NEW_GAME_TWO_PLAYERS);
    settle();
    click(squareFromName("F5"));
    driver.drive([](QDialog* d) { clickControl(d, ID_CANCEL_BUTTON); });
    newGame();
    EXPECT_EQ(game.two_players, 1);
    EXPECT_EQ(game.computer_colour, 0);
    EXPECT_EQ(game.move_count, 1);
}
