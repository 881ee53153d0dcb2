// The hint's ring on the board follows the hint options during a turn: it
// comes as soon as Hints or "Show the hint on the board" is turned on while
// a hint is known, and goes as soon as either is turned off.
#include <QDialog>

#include "engine/options.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/dialog_run.h"
#include "platform/window_messages.h"
#include "play_fixture.h"
#include "squares.h"
#include "ui/common/ui_resources.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/main/board_marks.h"

namespace {

class HintRingTest : public PlayTest {
protected:
    void TearDown() override {
        dialogHook = nullptr;
        PlayTest::TearDown();
    }
};

constexpr int HINTS_BOX = 1404;

// The level's options dialog answered with OK and the Hints box set to `on`.
void setHintsInTheDialog(int on) {
    dialogHook = [on](QDialog* dialog) {
        setControlValue(dialog, HINTS_BOX, on);
        return 1;
    };
    sendMessage(windows.main, MSG_COMMAND, CMD_OPTIONS);
}

bool ringOn(Square s) {
    return s != 0 && (marksOf(s).bits & MARK_HINT) != 0;
}

// At level 2 the computer's answer to f5 expects a reply: the hint of the
// human's next turn.
Square expectedHint() {
    const MoveRecord& answer = game.record[game.move_count - 1];
    return Square(answer.candidates[answer.played_index].reply);
}

}  // namespace

TEST_F(HintRingTest, TurningHintsOnOrOffInTheOptionsShowsOrHidesTheRingAtOnce) {
    ASSERT_TRUE(startGame(2));
    options.hints = 0;
    click(F5);
    ASSERT_EQ(game.move_count, 2);
    const Square hint = expectedHint();
    ASSERT_NE(hint, 0);
    EXPECT_FALSE(ringOn(hint));

    setHintsInTheDialog(1);
    EXPECT_EQ(options.hints, 1);
    EXPECT_EQ(game.hint_square, hint);
    EXPECT_TRUE(ringOn(hint));

    setHintsInTheDialog(0);
    EXPECT_EQ(game.hint_square, 0);
    EXPECT_FALSE(ringOn(hint));
}

TEST_F(HintRingTest, ShowTheHintOnTheBoardTogglesTheRingAtOnce) {
    ASSERT_TRUE(startGame(2));
    options.hints = 1;
    options.show_hint = 0;
    click(F5);
    const Square hint = expectedHint();
    ASSERT_NE(hint, 0);
    EXPECT_FALSE(ringOn(hint));
    for (const bool shown : {true, false, true}) {
        sendMessage(windows.main, MSG_COMMAND, CMD_SHOW_HINT);
        settle();
        EXPECT_EQ(options.show_hint != 0, shown);
        EXPECT_EQ(ringOn(hint), shown);
    }
}
