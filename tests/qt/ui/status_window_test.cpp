// The status bar's fields and lamps and the panel's three-second messages.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QScreen>
#include <functional>
#include <vector>
#include <QHelpEvent>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include "engine/options.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/window_messages.h"
#include "play_fixture.h"
#include "ui/commands/command_table.h"
#include "ui/common/ui_resources.h"
#include "ui/main/board_view.h"
#include "ui/main/panel.h"
#include "platform/dialog_run.h"
#include "ui/main_window.h"
#include "ui/turn/play_resume.h"
#include "ui/turn/turn_cycle.h"
#include "squares.h"
#include "ui/main/status_bar.h"

namespace {

// Drives a running game through clicks, commands and window messages, then reads back what the
// status bar and the message panel show. bar() and panel() cast pointers from the shared windows
// table, which the tests use once startGame() has succeeded. Results are read as text and flags
// from the widgets, as pixels of a fresh paint, or as pixels of the main window on the screen.
// Timer messages are sent by hand, so that a blink or the end of a panel message needs no waiting.
F_STATUS* bar() {
    return static_cast<F_STATUS*>(windows.status_bar);
}

F_PANNEAU* panel() {
    return static_cast<F_PANNEAU*>(windows.panel);
}

// Samples one pixel at the lamp's centre in a fresh paint of the bar. The tool rectangle is in
// logical pixels and the grabbed image in device pixels, hence the scaling: at a ratio of 2 a
// centre of (10, 11) is read at (20, 22).
QColor lampColour(int tool) {
    const QImage picture = bar()->grab().toImage();
    const QPoint centre = bar()->toolRect(tool).center();
    return QColor(picture.pixel(centre * picture.devicePixelRatio()));
}

// Finds the timer by its object name and gives null when the window has no such timer, so callers
// assert on the result before using it.
const QTimer* timerOf(const QWidget* window, int id) {
    return window->findChild<QTimer*>(QStringLiteral("window-timer-%1").arg(id));
}

class StatusWindowTest : public PlayTest {};

TEST_F(StatusWindowTest, FieldsShowMoveNumberCountsAndLastMove) {
    ASSERT_TRUE(startGame(0));
    EXPECT_EQ(F_STATUS::fieldText(TOOL_MOVE_NUMBER), "1");
    EXPECT_EQ(F_STATUS::fieldText(TOOL_BLACK_DISCS), "2");
    EXPECT_EQ(F_STATUS::fieldText(TOOL_WHITE_DISCS), "2");
    EXPECT_EQ(F_STATUS::fieldText(TOOL_LAST_MOVE), "");
    // One click adds two records, the move and its reply, so record[1] is the last move and the
    // number shown is 2 + 1 = 3.
    click(F5);
    ASSERT_EQ(game.move_count, 2);
    EXPECT_EQ(F_STATUS::fieldText(TOOL_MOVE_NUMBER), "3");
    EXPECT_EQ(F_STATUS::fieldText(TOOL_BLACK_DISCS), QString::number(countDiscs(game.position, BLACK)));
    EXPECT_EQ(F_STATUS::fieldText(TOOL_WHITE_DISCS), QString::number(countDiscs(game.position, WHITE)));
    EXPECT_EQ(F_STATUS::fieldText(TOOL_LAST_MOVE), QString::fromStdString(squareName(game.record[1].square)));
    // fieldText() is static and reads the game itself, so setting the flag is enough to blank the
    // number without a repaint.
    game.game_over = 1;
    EXPECT_EQ(F_STATUS::fieldText(TOOL_MOVE_NUMBER), "");
}

TEST_F(StatusWindowTest, SideLampBlinksForTheHumanAndGoesGreyWithTheMove) {
    ASSERT_TRUE(startGame(0));
    EXPECT_EQ(bar()->sideColour(), BLACK);
    EXPECT_EQ(bar()->blinkPhase(), 1);
    ASSERT_NE(timerOf(bar(), STATUS_BLINK_TIMER), nullptr);
    EXPECT_TRUE(timerOf(bar(), STATUS_BLINK_TIMER)->isActive());
    EXPECT_EQ(timerOf(bar(), STATUS_BLINK_TIMER)->interval(), STATUS_BLINK_PERIOD_MS);
    EXPECT_EQ(lampColour(TOOL_SIDE_LAMP), QColor(Qt::black));
    // Stands in for one elapsed period: the lamp goes from black to the grey half of its blink.
    sendMessage(bar(), MSG_TIMER, STATUS_BLINK_TIMER);
    EXPECT_EQ(lampColour(TOOL_SIDE_LAMP), uiResources.light_grey);

    // A zero last argument takes the move away from black: the side colour becomes 0 and the
    // blinking stops, leaving the lamp grey.
    sendMessage(bar(), MSG_STATUS_SIDE, BLACK, 0);
    EXPECT_EQ(bar()->sideColour(), 0);
    EXPECT_FALSE(timerOf(bar(), STATUS_BLINK_TIMER)->isActive());
    EXPECT_EQ(lampColour(TOOL_SIDE_LAMP), uiResources.light_grey);
}

TEST_F(StatusWindowTest, ThinkingLampIsGreenWhileLit) {
    ASSERT_TRUE(startGame(0));
    // The last argument switches the lamp, 1 for lit and 0 for grey.
    sendMessage(bar(), MSG_STATUS_THINKING, 0, 1);
    EXPECT_EQ(lampColour(TOOL_THINKING_LAMP), uiResources.brushes[BRUSH_GREEN].color());
    sendMessage(bar(), MSG_STATUS_THINKING, 0, 0);
    EXPECT_EQ(lampColour(TOOL_THINKING_LAMP), uiResources.light_grey);
}

TEST_F(StatusWindowTest, LampsFollowTheBarsWidth) {
    ASSERT_TRUE(startGame(0));
    const int w = bar()->width();
    // Both corners are inclusive, so each lamp is 16 by 16 pixels. They are measured from the
    // right edge: 8 columns lie between the lamps and 4 to the right of the second.
    EXPECT_EQ(bar()->toolRect(TOOL_SIDE_LAMP), QRect(QPoint(w - 44, 4), QPoint(w - 29, 19)));
    EXPECT_EQ(bar()->toolRect(TOOL_THINKING_LAMP), QRect(QPoint(w - 20, 4), QPoint(w - 5, 19)));
}

TEST_F(StatusWindowTest, TooltipsByToolId) {
    ASSERT_TRUE(startGame(0));
    struct Case {
        int tool;
        int text;
    };
    const Case cases[] = {{TOOL_MOVE_NUMBER, TEXT_TIP_MOVE_NUMBER},   {TOOL_BLACK_DISCS, TEXT_TIP_BLACK_DISCS},
                          {TOOL_WHITE_DISCS, TEXT_TIP_WHITE_DISCS},   {TOOL_LAST_MOVE, TEXT_TIP_LAST_MOVE},
                          {TOOL_SIDE_LAMP, TEXT_TIP_SIDE_LAMP},       {TOOL_THINKING_LAMP, TEXT_TIP_THINKING_LAMP}};
    for (const Case& c : cases) {
        const QPoint at = bar()->toolRect(c.tool).center();
        // Sending the help event directly avoids the hover delay; the tooltip's text is then read
        // from Qt's application-wide tooltip.
        QHelpEvent help(QEvent::ToolTip, at, bar()->mapToGlobal(at));
        QCoreApplication::sendEvent(bar(), &help);
        EXPECT_EQ(QToolTip::text(), loadText(c.text)) << c.tool;
    }
}

// The review's progress, at its longest, fits the title field of the
// smallest window in both languages.
TEST_F(StatusWindowTest, TheReviewProgressFitsTheTitleFieldOfTheSmallestWindow) {
    // The texts are formatted before the game starts, while each module is loaded in turn. They
    // are copies, so they outlive the unloading.
    std::vector<QString> texts;
    for (const char* module : {"/Marzel_E.rcc", "/Marzel_F.rcc"}) {
        ASSERT_TRUE(loadLanguageModule(QCoreApplication::applicationDirPath() + QLatin1String(module)));
        texts.push_back(QString::asprintf(loadFormat(TEXT_REVIEW_PROGRESS, "dd").toUtf8().constData(), 60, 60));
        unloadLanguageModule();
    }
    ASSERT_TRUE(startGame(0));
    // Pins the bar to its narrowest width; in a wider window the fit below would prove nothing
    // about the smallest one.
    ASSERT_EQ(bar()->width(), CLIENT_WIDTH - 4);
    const QFontMetrics metrics(uiResources.font);
    for (const QString& text : texts)
        EXPECT_LE(metrics.horizontalAdvance(text), bar()->titleField().width() - 4) << text.toStdString();
}

TEST_F(StatusWindowTest, SecondPanelMessageReplacesTheFirstForAFullThreeSeconds) {
    ASSERT_TRUE(startGame(0));
    showPanelText(QStringLiteral("first"));
    EXPECT_EQ(panel()->text(), "first");
    const QTimer* timer = timerOf(panel(), PANEL_TIMER);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), PANEL_PERIOD_MS);
    // An unrestarted timer would have at most what is left of the first
    // three seconds (a coarse timer may be off by 5 %); the wait puts a
    // restarted one well above that however slowly the machine runs.
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    QTest::qWait(400);
    showPanelText(QStringLiteral("second"));
    EXPECT_EQ(panel()->text(), "second");
    const int remaining = timer->remainingTime();
    // With a period of 3000 ms and 400 ms elapsed, the bound is 3000 - 400 + 150 = 2750. A timer
    // left running has about 2600 ms left, a restarted one about 3000.
    EXPECT_GT(remaining, PANEL_PERIOD_MS - int(sinceFirst.elapsed()) + PANEL_PERIOD_MS / 20);
    // The timer message ends the display and also stops the timer, so the panel's timer does not
    // keep firing after the text has gone.
    sendMessage(panel(), MSG_TIMER, PANEL_TIMER);
    EXPECT_FALSE(panel()->showing());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(StatusWindowTest, PanelTextIsCutAtSeventyNineBytesOnACharacterBoundary) {
    ASSERT_TRUE(startGame(0));
    // Each é takes two bytes in UTF-8. Byte 79 would be the first half of one, so the cut falls
    // back to the 78 letters before it.
    showPanelText(QString(78, QLatin1Char('a')) + QString::fromUtf8("\xc3\xa9\xc3\xa9"));
    EXPECT_EQ(panel()->text(), QString(78, QLatin1Char('a')));
}

// What the window shows on the screen (its backing store), not a fresh paint.
QImage onScreen(QWidget* widget, const QRect& r) {
    // grabWindow() counts from the corner of the window whose id it is given, so the widget's
    // rectangle is first mapped to the main window.
    const QPoint at = widget->mapTo(windows.main, r.topLeft());
    return windows.main->screen()->grabWindow(windows.main->winId(), at.x(), at.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The reference for onScreen(): the widget paints anew into an image. Both use the same pixel
// format, as images of different formats do not compare equal.
QImage painted(QWidget* widget, const QRect& r) {
    return widget->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(StatusWindowTest, TheBarOnTheScreenShowsTheNewGameWhicheverWayItCame) {
    ASSERT_TRUE(startGame(0));
    // Answers dialogs with Accepted, so that a command which asks something does not wait for a
    // user.
    dialogHook = [](QDialog*) { return int(QDialog::Accepted); };
    struct Case {
        const char* how;
        std::function<void()> replace;
    };
    const Case cases[] = {
        {"new game against the computer", [] { sendCommand(CMD_NEW_GAME_COMPUTER); }},
        {"new two-players game", [] { sendCommand(CMD_NEW_GAME_TWO_PLAYERS); }},
        {"paste", [] {
             QApplication::clipboard()->setText(QStringLiteral("f5"));
             sendCommand(CMD_PASTE);
         }},
        // A sheet entered and a game taken from the database both replay a move list.
        {"move list replayed", [] {
             // The braces zero the whole record, so the entries after the two moves set here are
             // 0.
             MoveListRecord list{};
             list.moves[0] = F5;
             list.moves[1] = F6;
             loadMoveList(list);
             showReplacedGame();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Puts the same five-move game on the bar before each replacement. The pasted game has one
        // move and the replayed list two, so a field that was not redrawn differs from its fresh
        // paint.
        sendCommand(CMD_NEW_GAME_TWO_PLAYERS);
        settle();
        QApplication::clipboard()->setText(QStringLiteral("f5d6c3d3c4"));
        sendCommand(CMD_PASTE);
        settle();
        // Gives the window system a moment to bring the painted bar to the screen, which is where
        // onScreen() reads it.
        QTest::qWait(20);
        c.replace();
        settle();
        QTest::qWait(20);
        // Relies on the field ids being consecutive from the move number to the last move.
        for (int tool = TOOL_MOVE_NUMBER; tool <= TOOL_LAST_MOVE; ++tool) {
            const QRect r = bar()->toolRect(tool);
            EXPECT_EQ(onScreen(bar(), r), painted(bar(), r)) << "field " << tool << " shows the old game";
        }
    }
}

TEST_F(StatusWindowTest, ATakeBackThatResumesPlayTakesGameOverOffThePanel) {
    ASSERT_TRUE(startGame(0));
    sendCommand(CMD_NEW_GAME_TWO_PLAYERS);
    settle();
    // One of the shortest games: black takes white's last disc with its fifth move, F4.
    QApplication::clipboard()->setText(QStringLiteral("d3c3b3d2e1d6d7e3"));
    sendCommand(CMD_PASTE);
    settle();
    // The eight pasted moves are four for each side, so this click is black's fifth.
    click(Square(42));
    ASSERT_TRUE(game.game_over);
    // Painting the client area is what puts the game-over text in the panel, so it has to happen
    // before the panel is read.
    client()->repaint();
    ASSERT_EQ(panel()->text(), loadText(TEXT_GAME_OVER));
    sendTakeBack();
    settle();
    EXPECT_FALSE(game.game_over);
    EXPECT_FALSE(panel()->showing()) << panel()->text().toStdString();
}

TEST_F(StatusWindowTest, GameOverPaintShowsItsTextInThePanel) {
    ASSERT_TRUE(startGame(0));
    game.game_over = 1;
    // Setting the flag draws nothing by itself. The board is marked for painting and repaint()
    // then paints at once, without waiting for the event loop.
    invalidateBoard();
    client()->repaint();
    EXPECT_EQ(panel()->text(), loadText(TEXT_GAME_OVER));
}

}  // namespace
