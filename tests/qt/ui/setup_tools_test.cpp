// The set-up tools on the real program: placing and removing discs, playing
// for either side, stepping through a recorded game with passes, an edit at
// the start that leaves nothing to replay, the analysis of one position and
// the run through the rest of the game with its Escape, commands while the
// computer works, the tools reset by a new game, the window's place.
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <vector>

#include "board/rules.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/game_file.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "platform/file_dialog.h"
#include "platform/help_viewer.h"
#include "platform/language_module.h"
#include "platform/settings_store.h"
#include "platform/ticks.h"
#include "platform/window_messages.h"
#include "play_fixture.h"
#include "ui/commands/command_table.h"
#include "ui/common/help_topics.h"
#include "ui/common/ui_resources.h"
#include "ui/main/panel.h"
#include "ui/main_window.h"
#include "ui/turn/play_resume.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/setup_tools.h"
#include "ui/windows/tool_window.h"
#include "squares.h"

namespace {

// A whole game of 60 moves in which Black passes before move 57 and White
// before move 60.
constexpr const char* GAME_WITH_PASSES =
    "c4c3c2c5e6b2a1f5g6g5g4e3f4c1b5f7f2h5h7c6h6a6d2h8b4d3c7f3a4f1e2c8e7d1d7a5a7d6a3b3h3b6d8f8g1g3h2b7a2f6b1g2e1e8g7g8a8b8h4h1";

// Opens the set-up tools in a started program and presses their buttons as a user would. Tests
// also reach into the global game, turn and setupTools to build positions and to check what a
// press changed.
class SetupToolsTest : public PlayTest {
protected:
    void TearDown() override {
        // A test that sets busy by hand may leave early on a failed ASSERT. It is cleared before
        // the program is closed, as commands are ignored while it is set.
        turn.busy = false;
        helpPopupHook = nullptr;
        // The hooks hold references to variables of the test that set them, so they must not
        // outlive it.
        fileDialogHook = nullptr;
        PlayTest::TearDown();
    }

    // Command 302 opens the tools when they are closed and closes them when they are open. Returns
    // false if the game does not start or no window comes up.
    bool openTools(int level = 2) {
        if (!startGame(level))
            return false;
        sendCommand(302);
        settle();
        return windows.setup_tools != nullptr;
    }

    // Null if the id belongs to a control that is not a button; press uses the result without
    // asking.
    static QAbstractButton* tool(int id) {
        return qobject_cast<QAbstractButton*>(findControl(windows.setup_tools, id));
    }

    // The click only starts the work. settle lets what it queued run, so that the next line sees
    // the final state.
    void press(int id) {
        tool(id)->click();
        settle();
    }

    // The game of GAME_WITH_PASSES on the board, to be stepped through.
    void loadGameWithPasses() {
        ASSERT_EQ(loadMoveList(parsePastedMoves(GAME_WITH_PASSES)), 0);
        ASSERT_EQ(game.move_count, 60);
        showReplacedGame();
        settle();
    }

    // An unused entry has neither square nor colour, so every entry of the record has to be zero
    // in both.
    static bool recordEmpty() {
        return std::all_of(game.record, game.record + RECORD_SIZE,
                           [](const MoveRecord& e) { return e.square == 0 && e.colour == 0; });
    }
};

// Compares all the bytes of the two positions, not only the 64 playable squares.
bool samePosition(const Position& a, const Position& b) {
    return std::memcmp(a.data(), b.data(), sizeof(Position)) == 0;
}

}  // namespace

TEST_F(SetupToolsTest, PlacingPutsAndTakesOffDiscsButNeverEmptiesTheCentre) {
    ASSERT_TRUE(openTools());
    click(F5);
    ASSERT_EQ(game.move_count, 2);  // F5 by the human, the computer's reply
    // From here the rows of the table build on one another: each finds the board and the count
    // that the row before left. The first starts from 2 moves.
    press(TOOL_PLACE_WHITE);
    ASSERT_EQ(setupTools.state, TOOLS_PLACING);

    const struct {
        Square square;
        int placing;  // the tool pressed before the click
        int after;    // what the square then holds
        int moves;    // move_count afterwards
    } cases[] = {
        {A1, TOOL_PLACE_WHITE, WHITE, 3},  // an empty square takes the colour
        {A1, TOOL_PLACE_WHITE, EMPTY, 2},  // the same colour again takes it off
        {D4, TOOL_PLACE_BLACK, BLACK, 2},  // a centre square is recoloured
        {D4, TOOL_PLACE_BLACK, BLACK, 2},  // and never emptied
        {H8, TOOL_PLACE_BLACK, BLACK, 3},
        {H8, TOOL_PLACE_WHITE, WHITE, 3},  // the other colour recolours it
    };
    int tool_pressed = TOOL_PLACE_WHITE;
    for (const auto& c : cases) {
        // Pressing the active tool again switches it off, so a button is pressed only when the
        // tool changes.
        if (c.placing != tool_pressed) {
            press(c.placing);
            tool_pressed = c.placing;
        }
        click(c.square);
        EXPECT_EQ(game.position[c.square], c.after) << squareName(c.square);
        // The count follows the discs, not the turns: a disc placed adds one, a disc removed takes
        // one off, and a change of colour leaves it as it is.
        EXPECT_EQ(game.move_count, c.moves) << squareName(c.square);
        EXPECT_TRUE(game.in_progress);
        EXPECT_FALSE(game.game_over);
        EXPECT_TRUE(recordEmpty()) << "the recorded game no longer leads to the board";
    }
    EXPECT_EQ(setupTools.state, TOOLS_PLACING);
    EXPECT_EQ(pendingMessages(windows.main), 0) << "no turn runs while a tool is active";
}

TEST_F(SetupToolsTest, OnlyAFullBoardEndsTheGameWhilePlacingDiscs) {
    ASSERT_TRUE(openTools());
    // The board is filled directly, and A1 emptied again. 59 is the matching count: 60 squares
    // beyond the four of the start, less the empty one.
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s))
            game.position[s] = BLACK;
    game.position[A1] = EMPTY;
    game.move_count = 59;
    press(TOOL_PLACE_WHITE);
    click(A1);
    EXPECT_EQ(game.move_count, 60);
    EXPECT_TRUE(game.game_over);
    // A1 is already white, so the same colour takes it off: the count goes back to 59 and the game
    // is open again.
    click(A1);
    EXPECT_EQ(game.position[A1], EMPTY);
    EXPECT_EQ(game.move_count, 59);
    EXPECT_FALSE(game.game_over);

    // A game that ended before the board was full goes on once edited.
    game.game_over = 1;
    // A change of colour leaves the count at 59, so game_over must be worked out anew and not only
    // when the count changes.
    click(H8);  // a black disc turned white
    EXPECT_FALSE(game.game_over);
}

TEST_F(SetupToolsTest, MoveToolsPlayForEitherSideAndKeepTheMoverWhenTheOtherMustPass) {
    ASSERT_TRUE(openTools());
    press(TOOL_PLAY_BLACK);
    ASSERT_EQ(setupTools.state, TOOLS_PLAYING);
    EXPECT_TRUE(tool(TOOL_BLACK_TO_MOVE)->isChecked());
    click(A1);  // not a legal move: nothing
    EXPECT_EQ(game.move_count, 0);
    click(F5);
    EXPECT_EQ(game.position[F5], BLACK);
    EXPECT_EQ(game.side_to_move, WHITE);
    EXPECT_TRUE(tool(TOOL_WHITE_TO_MOVE)->isChecked());
    // Nine times row 6 plus column 6. The move is legal because Black's F5 turned E5, which White
    // now takes between F6 and D4.
    const Square F6 = 60;
    click(F6);  // White's move, played by the user, not by the computer
    EXPECT_EQ(game.position[F6], WHITE);
    EXPECT_EQ(game.move_count, 2);
    EXPECT_EQ(game.side_to_move, BLACK);
    EXPECT_EQ(pendingMessages(windows.main), 0);

    // Black A1 takes White's last disc: Black stays to move.
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s))
            game.position[s] = EMPTY;
    game.position[B1] = WHITE;
    game.position[C1] = BLACK;
    click(A1);
    EXPECT_EQ(game.position[B1], BLACK);
    EXPECT_EQ(game.side_to_move, BLACK);
    EXPECT_TRUE(tool(TOOL_BLACK_TO_MOVE)->isChecked());
}

TEST_F(SetupToolsTest, BackForwardStartAndEndFollowARecordedGameWithPasses) {
    ASSERT_TRUE(openTools());
    loadGameWithPasses();
    const Position final = game.position;
    // Passes break the change of colours, so the side to move after k moves is read from the
    // record: it is the colour of entry k, counted from 0.
    std::vector<int> movers;
    for (int i = 0; i < RECORD_SIZE; ++i)
        movers.push_back(game.record[i].colour);
    // Entries 55 and 56 are moves 56 and 57, both White's, as Black passes between them.
    ASSERT_EQ(movers[55], movers[56]) << "the fixture has a pass before move 57";

    press(TOOL_START);
    EXPECT_EQ(game.move_count, 0);
    EXPECT_TRUE(samePosition(game.position, INITIAL_POSITION));
    EXPECT_EQ(game.side_to_move, BLACK);

    // seen[k] becomes the board after k moves, starting with the initial one. The way back is
    // compared with it.
    std::vector<Position> seen{game.position};
    for (int k = 1; k <= RECORD_SIZE; ++k) {
        press(TOOL_FORWARD);
        ASSERT_EQ(game.move_count, k);
        // After the last move there is no next entry to name a side to move.
        if (k < RECORD_SIZE) {
            EXPECT_EQ(game.side_to_move, movers[std::size_t(k)]) << "after move " << k;
            EXPECT_EQ(checkedSide(), movers[std::size_t(k)]) << "after move " << k;
        }
        seen.push_back(game.position);
    }
    EXPECT_TRUE(samePosition(game.position, final));
    EXPECT_TRUE(game.game_over);
    press(TOOL_FORWARD);  // nothing beyond the record
    EXPECT_EQ(game.move_count, RECORD_SIZE);

    // Each step back must give the very board met on the way forward, with the discs turned by
    // that move turned back, and the same side to move even across a pass.
    for (int k = RECORD_SIZE - 1; k >= 0; --k) {
        press(TOOL_BACK);
        ASSERT_EQ(game.move_count, k);
        EXPECT_TRUE(samePosition(game.position, seen[std::size_t(k)])) << "back to move " << k;
        EXPECT_EQ(game.side_to_move, movers[std::size_t(k)]) << "back to move " << k;
    }
    EXPECT_FALSE(game.game_over);
    press(TOOL_BACK);  // nothing before the start
    EXPECT_EQ(game.move_count, 0);

    press(TOOL_END);
    EXPECT_EQ(game.move_count, RECORD_SIZE);
    EXPECT_TRUE(samePosition(game.position, final));
    press(TOOL_START);
    EXPECT_TRUE(samePosition(game.position, INITIAL_POSITION));
    // Going to the start steps the board back but must not clear the record; Forward needs it.
    EXPECT_NE(game.record[59].square, 0) << "the record stays";
}

TEST_F(SetupToolsTest, AnEditAtTheStartLeavesNothingToReplay) {
    ASSERT_TRUE(openTools());
    loadGameWithPasses();
    press(TOOL_START);
    press(TOOL_PLACE_BLACK);
    // A recoloured disc leaves the count at 0, just as at the start of the loaded game. The count
    // alone cannot tell that the record no longer fits the board.
    click(D4);  // the white centre disc turns black
    ASSERT_EQ(game.position[D4], BLACK);
    ASSERT_EQ(game.move_count, 0);
    // The second press of the same button switches the tool off.
    press(TOOL_PLACE_BLACK);  // back to no tool: play goes on from the edited board
    EXPECT_EQ(setupTools.state, TOOLS_IDLE);
    const Position edited = game.position;

    press(TOOL_FORWARD);
    press(TOOL_END);
    EXPECT_EQ(game.move_count, 0);
    EXPECT_TRUE(samePosition(game.position, edited)) << "no move of the old game replayed onto the edit";
    // C4 is the first move of the old game, so a disc there would mean that it was replayed.
    EXPECT_EQ(game.position[C4], EMPTY);
}

TEST_F(SetupToolsTest, AnalysisOfOnePositionFillsTheAnalysisWindowAndPlaysNothing) {
    ASSERT_TRUE(openTools());
    // Opened before the analysis, so that its list is there to be filled.
    openToolWindow(ANALYSIS_CLASS);
    ASSERT_NE(windows.analysis, nullptr);
    loadGameWithPasses();
    press(TOOL_END);
    // Ten steps back from the end leave 50 of the 60 moves on the board.
    for (int i = 0; i < 10; ++i)
        press(TOOL_BACK);
    ASSERT_EQ(game.move_count, 50);
    const Position before = game.position;
    const int side = game.side_to_move;

    press(TOOL_ANALYSIS);
    ASSERT_GT(engineReport.candidate_count, 0);
    EXPECT_EQ(engineReport.colour, side);
    // The search may leave candidates without a value. The window lists only those that have one,
    // so they are counted here in the same way.
    const int valued = int(std::count_if(engineReport.candidates, engineReport.candidates + engineReport.candidate_count,
                                         [](const CandidateMove& c) { return c.value != NO_VALUE; }));
    EXPECT_GT(valued, 0);
    EXPECT_EQ(windows.analysis->list()->topLevelItemCount(), valued);
    EXPECT_FALSE(windows.panel->text().isEmpty()) << "the comment on the best move";
    // Analysing must not play: count and board are those from before the press.
    EXPECT_EQ(game.move_count, 50);
    EXPECT_TRUE(samePosition(game.position, before));
    EXPECT_FALSE(turn.busy);
}

TEST_F(SetupToolsTest, TheRunToTheEndAnalysesEveryPosition) {
    ASSERT_TRUE(openTools());
    options.analyse_to_end = 1;
    // Small depths, as all 60 positions are searched in this one test.
    options.midgame_depth = 2;
    options.exact_depth = 8;
    options.wld_depth = 8;
    loadGameWithPasses();
    // The run writes its analysis into the record, so the moves are copied first to show that the
    // game itself stays the same.
    std::vector<Square> squares;
    for (int i = 0; i < RECORD_SIZE; ++i)
        squares.push_back(game.record[i].square);

    press(TOOL_ANALYSIS);
    EXPECT_EQ(game.move_count, RECORD_SIZE);
    for (int i = 0; i < RECORD_SIZE; ++i) {
        EXPECT_EQ(game.record[i].square, squares[std::size_t(i)]) << i;
        EXPECT_GT(game.record[i].candidate_count, 0) << "move " << i + 1 << " kept its analysis";
    }
    EXPECT_FALSE(turn.busy);
}

TEST_F(SetupToolsTest, EscapeStopsTheRunMidWayWithTheWindowAlive) {
    ASSERT_TRUE(openTools());
    options.analyse_to_end = 1;
    options.midgame_depth = 3;
    options.exact_depth = 8;
    options.wld_depth = 8;
    loadGameWithPasses();

    // The hook is a plain function pointer, so its lambda can capture nothing and reads these
    // statics instead. They are assigned on each run of the test, not only at their definition.
    static int stopAt;
    static void (*counters)();
    stopAt = 20;
    counters = sessionHooks.redrawCounters;
    sessionHooks.redrawCounters = [] {
        // The key is posted, not sent, so it arrives only if the run dispatches events while it
        // works, as it must for a real user's Escape.
        if (turn.busy && game.move_count == stopAt)
            QCoreApplication::postEvent(windows.setup_tools, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape,
                                                                           Qt::NoModifier));
        // The program's own redraw still runs after the test's check.
        counters();
    };
    // The longest time between two ticks of a 1 ms timer while the run goes on.
    std::uint32_t last = 0;
    std::uint32_t longest = 0;
    int busyTicks = 0;
    QTimer ticker;
    // The precise type keeps to milliseconds; a coarser timer would add delays of its own to the
    // gaps measured here.
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const std::uint32_t now = tickCount();
        // last is 0 outside the run, so the first tick inside it opens no gap. Ticks at 100 and
        // 130 while busy make a gap of 30.
        if (turn.busy && last != 0)
            longest = std::max(longest, now - last);
        busyTicks += turn.busy ? 1 : 0;
        last = turn.busy ? now : 0;
    });
    ticker.start(1);

    // Returns once the run has stopped, so the counts below are final.
    press(TOOL_ANALYSIS);
    ticker.stop();
    sessionHooks.redrawCounters = counters;
    EXPECT_GE(game.move_count, stopAt);
    // Escape is noticed while a move is being analysed, and that move may still be finished: 20 or
    // 21 are both right.
    EXPECT_LE(game.move_count, stopAt + 1) << "stopped after the move that was being analysed";
    EXPECT_FALSE(turn.busy);
    EXPECT_FALSE(turn.thinking);
    EXPECT_GT(busyTicks, 5) << "the run dispatched events";
    EXPECT_LT(longest, 50u) << "the window stayed responsive";
    EXPECT_NE(game.record[59].square, 0) << "the rest of the game is still there to step through";
    EXPECT_EQ(windows.setup_tools->isVisible(), true) << "Escape does not close the tools";
    EXPECT_EQ(pendingMessages(windows.main), 0);
    EXPECT_TRUE(game.in_progress);
}

TEST_F(SetupToolsTest, CommandsAreIgnoredWhileTheComputerWorks) {
    ASSERT_TRUE(openTools());
    loadGameWithPasses();
    // One step back from the end, so that Back and Forward would each have somewhere to go: 58 or
    // 60 in place of 59.
    press(TOOL_BACK);
    ASSERT_EQ(game.move_count, 59);
    const int side = game.side_to_move;
    // Set by hand, with no search running, so that each button can be tried in turn against the
    // same state.
    turn.busy = true;
    for (int id : {TOOL_PLACE_WHITE, TOOL_PLAY_BLACK, TOOL_BACK, TOOL_FORWARD, TOOL_START, TOOL_END,
                   TOOL_ANALYSIS, TOOL_WHITE_TO_MOVE, TOOL_BLACK_TO_MOVE}) {
        press(id);
        EXPECT_EQ(game.move_count, 59) << id;
        EXPECT_EQ(setupTools.state, TOOLS_IDLE) << id;
        EXPECT_EQ(game.side_to_move, side) << id;
        // A checkable button changes its own mark when clicked, so the ignored press has to leave
        // the mark on the side really to move.
        EXPECT_EQ(checkedSide(), side) << id;
    }
    turn.busy = false;
}

TEST_F(SetupToolsTest, ANewGameResetsTheToolsAndTheSideButtonsFollowTheTurns) {
    ASSERT_TRUE(openTools());
    press(TOOL_PLACE_WHITE);
    ASSERT_EQ(setupTools.state, TOOLS_PLACING);
    sendCommand(2);  // a new two-players game
    settle();
    EXPECT_EQ(setupTools.state, TOOLS_IDLE);
    // Were the white tool still active, F5 would receive a white disc and no turn would follow.
    click(F5);  // played as Black's move, not placed as a white disc
    EXPECT_EQ(game.position[F5], BLACK);
    EXPECT_EQ(game.move_count, 1);
    EXPECT_TRUE(tool(TOOL_WHITE_TO_MOVE)->isChecked());
}

TEST_F(SetupToolsTest, ClosingTheToolsWhileOneEditsLetsPlayGoOn) {
    ASSERT_TRUE(openTools());
    press(TOOL_PLAY_BLACK);
    click(F5);
    ASSERT_EQ(game.side_to_move, WHITE);  // the computer's side, played by no one while the tool is active
    ASSERT_EQ(pendingMessages(windows.main), 0);
    // No settle here: the message that hands the turn back is to be counted while it still waits
    // in the queue.
    sendCommand(302);
    EXPECT_EQ(windows.setup_tools, nullptr);
    // Exactly one message: none would leave the game standing still, and a second would start the
    // turn twice.
    EXPECT_EQ(pendingMessages(windows.main, MSG_TURN_HUMAN), 1);
    settle();
    EXPECT_EQ(setupTools.state, TOOLS_IDLE);
}

TEST_F(SetupToolsTest, StudyLevelOpensTheToolsWhichKeepTheirCornerOnTheScreen) {
    ASSERT_TRUE(startGame(2));
    ASSERT_EQ(windows.setup_tools, nullptr);
    sendCommand(106);
    settle();
    ASSERT_NE(windows.setup_tools, nullptr);
    // Closing the window stores its rectangle, which is read below.
    sendCommand(302);
    settle();
    EXPECT_EQ(windows.setup_tools, nullptr);
    StoreRect stored;
    ASSERT_TRUE(readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_BO_RECT, stored));

    // A place far outside any screen. The window must come back to where it can be reached, and
    // not open where it was stored.
    writeRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_BO_RECT, {30000, -30000, 30100, -29800});
    writeInteger(SettingsRoot::USER, KEY_POSITION, VALUE_BO_DEFAULT, 0);  // placed there by the user
    sendCommand(302);
    settle();
    ASSERT_NE(windows.setup_tools, nullptr);
    const QRect area = windows.main->screen()->availableGeometry();
    // Only the top left corner has to be inside; the rest of the window may reach beyond the edge.
    EXPECT_TRUE(area.contains(windows.setup_tools->frameGeometry().topLeft()));

    // Opening a game file at the study level brings the tools back.
    sendCommand(302);
    settle();
    const std::string file = path("study.rev").toStdString();
    // The game is written to the test's own folder, and the file dialog is answered with its path.
    ASSERT_EQ(writeGame(file.c_str()), 0);
    fileDialogHook = [&file](const FileDialogRequest&) { return QString::fromStdString(file); };
    sendCommand(5);
    settle();
    fileDialogHook = nullptr;
    EXPECT_NE(windows.setup_tools, nullptr);
}

TEST_F(SetupToolsTest, ARightClickOnAToolShowsItsHelpTopic) {
    const QString previous = QDir::currentPath();
    // The help file is opened by a relative name, both by the program and below, so the current
    // folder matters until the end of the test.
    QDir::setCurrent(QCoreApplication::applicationDirPath());  // where the help files are
    std::vector<QString> popups;
    // Collects the text of each popup in place of showing it.
    helpPopupHook = [&popups](const QString& text, const QPoint&) { popups.push_back(text); };
    ASSERT_TRUE(openTools());
    QFile file(QString::fromLatin1(HELP_MAIN));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(file.readAll());
    // Pairs a button with the number of its topic in the manual; the expected text is looked up in
    // the same file that the program uses.
    for (const auto& [control, topic] : {std::pair{TOOL_PLACE_BLACK, 200}, std::pair{TOOL_END, 203},
                                         std::pair{TOOL_BLACK_TO_MOVE, 204}, std::pair{TOOL_ANALYSIS, 205}}) {
        QWidget* widget = findControl(windows.setup_tools, control);
        const QPoint inside = widget->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
        // Sent directly to the button, so the popup has been recorded when the call returns.
        QApplication::sendEvent(widget, &request);
        ASSERT_FALSE(popups.empty()) << control;
        EXPECT_EQ(popups.back(), helpTopicText(manual, topic)) << control;
    }
    QDir::setCurrent(previous);
}
