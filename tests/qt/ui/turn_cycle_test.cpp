// The turn cycle on the real main window: moves, the computer's answers,
// pondering, searches abandoned by input, passes, the end of the game and
// taking moves back.
#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "board/rules.h"
#include "engine/engine_hooks.h"
#include "engine/options.h"
#include "game/session_hooks.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/window_messages.h"
#include "play_fixture.h"
#include "ui/common/ui_resources.h"
#include "ui/main/panel.h"
#include "ui/main/status_bar.h"
#include "ui/main_window.h"
#include "ui/turn/board_pointer.h"
#include "squares.h"
#include "ui/turn/turn_cycle.h"

namespace {

// Searches the sub-menus in order and returns the first match. Null entries in the table are
// skipped, and null comes back when no menu holds the command, so a caller must test the result
// before triggering it.
QAction* menuCommand(int command) {
    for (QMenu* menu : uiResources.sub_menus)
        if (QAction* action = menu ? findMenuCommand(menu, command) : nullptr)
            return action;
    return nullptr;
}

// Four fields stand for the whole entry. The pondering tests ask this of index 2, where the
// predicted move sits during the search, to see that abandoning the search took it out again and
// left no candidate list behind.
bool recordEntryIsEmpty(int index) {
    const MoveRecord& e = game.record[index];
    return e.square == 0 && e.colour == 0 && e.candidate_count == 0 && e.candidates == nullptr;
}

// Runs `action` once, when the next search on the human's time starts.
void (*onPonderStart)() = nullptr;
// The indicator hook found in place when the wrapper goes in; the wrapper passes each call on to
// it.
void (*indicatorBeforePonderHook)(bool) = nullptr;

// The hooks are plain function pointers, so the lambda cannot capture and its state lives in the
// two variables above. Installing this twice over the same hook would save the wrapper as its own
// predecessor and make it call itself without end.
void callAtPonderStart(void (*action)()) {
    onPonderStart = action;
    indicatorBeforePonderHook = engineHooks.thinkingIndicator;
    engineHooks.thinkingIndicator = [](bool on) {
        // The indicator also comes on for the computer's own search; turn.thinking tells a search
        // on the human's time from that one. The exchange clears the pointer before the action
        // runs, so a second call of the indicator finds nothing left to run.
        if (on && turn.thinking && onPonderStart)
            std::exchange(onPonderStart, nullptr)();
        indicatorBeforePonderHook(on);
    };
}

class TurnCycleTest : public PlayTest {};

TEST_F(TurnCycleTest, HumanClickPlaysAndTheComputerAnswersAtLevelZero) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    ASSERT_EQ(game.move_count, 2);
    EXPECT_EQ(game.record[0].square, F5);
    EXPECT_EQ(game.record[0].colour, BLACK);
    EXPECT_EQ(game.record[1].colour, WHITE);
    EXPECT_EQ(game.side_to_move, BLACK);
    EXPECT_EQ(game.position[F5], BLACK);
    EXPECT_FALSE(turn.busy);
    EXPECT_FALSE(turn.thinking);
}

TEST_F(TurnCycleTest, ClickQueuedBehindTheComputersTurnIsIgnored) {
    ASSERT_TRUE(startGame(0));
    QTest::mouseClick(client(), Qt::LeftButton, Qt::NoModifier, centre(F5));
    // Rows are nine apart, so D3 + 27 is three rows down: 31 + 27 = 58. After F5 white's D4 could
    // trap D5 from there, so a click wrongly taken for white would be a real move and raise the
    // count.
    QTest::mouseClick(client(), Qt::LeftButton, Qt::NoModifier, centre(D3 + 27));  // D6, legal for white
    // Checked before settle(): the clicks are delivered at once, but the computer's answer still
    // waits in the queue, so one move is the human's F5 alone.
    EXPECT_EQ(game.move_count, 1);
    settle();
    EXPECT_EQ(game.move_count, 2);
    EXPECT_EQ(game.side_to_move, BLACK);
}

// The human's turn begins when its message is handled: a click before that
// would leave two turn messages queued, the second for the wrong side.
TEST_F(TurnCycleTest, ClickQueuedBeforeTheHumansTurnIsIgnored) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    ASSERT_EQ(game.move_count, 2);
    // Sent, not posted: the take back has run when this returns, while the human's turn message
    // that it queues is still unhandled. That gap is what the next click falls into.
    sendMessage(windows.main, MSG_COMMAND, CMD_TAKE_BACK);
    ASSERT_EQ(pendingMessages(windows.main, MSG_TURN_HUMAN), 1);
    QTest::mouseClick(client(), Qt::LeftButton, Qt::NoModifier, centre(F5));
    EXPECT_EQ(game.move_count, 0);
    EXPECT_EQ(pendingMessages(windows.main, MSG_TURN_COMPUTER), 0);
    // Once the turn message is handled the same click on F5 is accepted, so the earlier one was
    // refused for its timing and not for its square.
    settle();
    click(F5);
    EXPECT_EQ(game.move_count, 2);
    EXPECT_EQ(game.side_to_move, BLACK);
}

// A take back right behind a click, before the computer's turn has begun,
// would leave that turn queued for the human's colour.
TEST_F(TurnCycleTest, TakeBackQueuedBeforeTheComputersTurnIsIgnored) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    // Looked up at run time because black's legal moves depend on what the computer answered to
    // F5.
    const Square second = firstLegalMove(game.position, FIRST_SQUARE, BLACK);
    QTest::mouseClick(client(), Qt::LeftButton, Qt::NoModifier, centre(second));
    ASSERT_EQ(pendingMessages(windows.main, MSG_TURN_COMPUTER), 1);
    sendMessage(windows.main, MSG_COMMAND, CMD_TAKE_BACK);
    settle();
    // Two moves before, the human's second and the computer's answer: four means the take back
    // removed nothing and was not carried out later either.
    ASSERT_EQ(game.move_count, 4);
    EXPECT_EQ(game.record[2].square, second);
    EXPECT_EQ(game.record[2].colour, BLACK);
    EXPECT_EQ(game.record[3].colour, WHITE);
    EXPECT_EQ(game.side_to_move, BLACK);
}

TEST_F(TurnCycleTest, IllegalSquaresAndTheBoardEdgeDoNothing) {
    ASSERT_TRUE(startGame(0));
    click(A1);
    // Twenty pixels in from the corner is on the board's edge, as A1 begins at 37. The click on A1
    // before it hits a real square where black has nothing to turn at the start.
    QTest::mouseClick(client(), Qt::LeftButton, Qt::NoModifier, QPoint(20, windows.toolbar_height + 20));
    settle();
    EXPECT_EQ(game.move_count, 0);
    EXPECT_EQ(game.position, INITIAL_POSITION);
}

// The computer's move as the engine chose it, kept when its search ends.
Square chosenMove = 0;
void (*searchDoneBefore)() = nullptr;
void (*inputAtSearchEnd)() = nullptr;

// At the end of each of the computer's searches `input` is posted.
void keepChosenMoves(void (*input)()) {
    inputAtSearchEnd = input;
    searchDoneBefore = engineHooks.searchDone;
    engineHooks.searchDone = [] {
        // The order matters: the earlier handler runs first, then the chosen square is stored, and
        // only then is the input posted, because that input may read chosenMove to pick a
        // different square.
        searchDoneBefore();
        chosenMove = engineReport.candidates[engineReport.chosen].square;
        inputAtSearchEnd();
    };
}

// A legal square of the side to move other than `not`.
Square otherLegalSquare(Square not_) {
    // Gives the first match in square order, or 0 when there is none. Passing 0 for the excluded
    // square leaves every legal move eligible.
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (s != not_ && isLegalMove(game.position, s, game.side_to_move))
            return s;
    return 0;
}

// A click on a square the computer could play, a take back and a close
// request: what a person might do while the computer thinks.
void postImpatientInput() {
    // The square is worked out when the click is posted, so it is legal for the computer's colour,
    // the side to move during its search. A click that got through would therefore play a move.
    PlayTest::postClick(otherLegalSquare(0));
    postMessage(windows.main, MSG_COMMAND, CMD_TAKE_BACK);
    QCoreApplication::postEvent(windows.main, new QCloseEvent);
}

// During the computer's own search (delivered by the search's first
// dispatch) and during its move delay, input has no effect.
TEST_F(TurnCycleTest, InputDuringTheComputersOwnSearchIsSwallowed) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    click(firstLegalMove(game.position, FIRST_SQUARE, BLACK));
    ASSERT_EQ(game.move_count, 4);
    // Raised only after two quick exchanges at level 0, so the hooks below watch a single search
    // at this level.
    options.level = 3;
    static bool deliveredDuringSearch;
    static bool searching;
    static int movesDuringSearch;
    static Qt::CursorShape cursorDuringSearch;
    static void (*start)(int);
    static void (*done)();
    static void (*counters)();
    // Statics outlive the test body, so they are set again here for a repeated run in the same
    // process.
    deliveredDuringSearch = searching = false;
    movesDuringSearch = 0;
    start = engineHooks.foregroundStart;
    done = engineHooks.searchDone;
    counters = sessionHooks.redrawCounters;
    // Adds one for each redraw of the counters between the start and the end of the search; the
    // expected total of 0 shows that no input changed the game meanwhile.
    sessionHooks.redrawCounters = [] {
        movesDuringSearch += searching;
        counters();
    };
    engineHooks.foregroundStart = [](int colour) {
        start(colour);
        searching = true;
        postImpatientInput();
    };
    engineHooks.searchDone = [] {
        searching = false;
        // The take back was posted at the start of the search. An empty queue here means it was
        // dispatched while the search ran, so the test really covers input during the search and
        // not after it.
        deliveredDuringSearch = pendingMessages(windows.main, MSG_COMMAND) == 0;
        cursorDuringSearch = client()->cursor().shape();
        chosenMove = engineReport.candidates[engineReport.chosen].square;
        // The real handler runs last, so the queue, cursor and chosen square are recorded before
        // it can alter them.
        done();
    };
    click(firstLegalMove(game.position, FIRST_SQUARE, BLACK));
    EXPECT_TRUE(deliveredDuringSearch);
    EXPECT_EQ(movesDuringSearch, 0);
    EXPECT_EQ(cursorDuringSearch, Qt::WaitCursor);
    ASSERT_EQ(game.move_count, 6);
    EXPECT_EQ(game.record[5].square, chosenMove);
    EXPECT_EQ(game.side_to_move, BLACK);
    ASSERT_NE(windows.main, nullptr);
    EXPECT_TRUE(windows.main->isVisible());
}

TEST_F(TurnCycleTest, InputDuringTheMoveDelayIsSwallowed) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    click(firstLegalMove(game.position, FIRST_SQUARE, BLACK));
    options.move_delay = 1;
    keepChosenMoves([] {
        // A square other than the chosen one, so that a click which slipped through would show as
        // a wrong square in record[5].
        PlayTest::postClick(otherLegalSquare(chosenMove));
        postMessage(windows.main, MSG_COMMAND, CMD_TAKE_BACK);
    });
    click(firstLegalMove(game.position, FIRST_SQUARE, BLACK));
    ASSERT_EQ(game.move_count, 6);
    EXPECT_EQ(game.record[5].square, chosenMove);
    EXPECT_EQ(game.side_to_move, BLACK);
    // The take back must have been consumed during the delay; left in the queue, it would undo
    // moves once the human's turn began.
    EXPECT_EQ(pendingMessages(windows.main, MSG_COMMAND), 0);
}

// Pondering: the human plays the move the computer expected while it
// thinks about its reply; the running search becomes the answer.
TEST_F(TurnCycleTest, PredictedMoveDuringPonderingIsAnsweredWithoutANewSearch) {
    ASSERT_TRUE(startGame(2, true));
    HookLog::install();
    static Square predicted;
    predicted = 0;
    callAtPonderStart([] {
        predicted = turn.predicted_move;
        postClick(predicted);
    });
    click(F5);
    ASSERT_NE(predicted, 0);
    // The M entries are the moves, S a search of the computer's own and P one on the human's time.
    // No S stands between M3t and M4, so the pondering itself gave the reply. Only the first 18
    // characters are compared, as more may follow.
    EXPECT_EQ(HookLog::joined().substr(0, 18), "M1 S M2 P M3t M4 P");
    EXPECT_EQ(game.record[2].square, predicted);
    EXPECT_EQ(game.record[2].colour, BLACK);
    EXPECT_GT(game.record[3].candidate_count, 0);  // the reply keeps its analysis
    EXPECT_EQ(game.side_to_move, BLACK);
    EXPECT_EQ(game.move_count, 4);
    EXPECT_FALSE(turn.busy);
}

// The pondering has finished: a click on the predicted move plays the
// prepared reply, which is legal after that move (C3 answers D3) though not
// before it, without a new search.
TEST_F(TurnCycleTest, PredictedMoveAfterThePonderingPlaysThePreparedReply) {
    ASSERT_TRUE(startGame(0, true));
    ASSERT_FALSE(isLegalMove(game.position, C3, WHITE));
    // Set by hand to stand for a finished pondering. Black's D3 turns D4, and white's C3 then
    // traps D4 against E5, which is why the reply is legal only after the predicted move.
    turn.predicted_move = D3;
    turn.ponder_reply = C3;
    HookLog::install();
    click(D3);
    EXPECT_EQ(HookLog::joined(), "M1 M2");
    ASSERT_EQ(game.move_count, 2);
    EXPECT_EQ(game.record[1].square, C3);
    EXPECT_EQ(game.record[1].colour, WHITE);
    EXPECT_EQ(game.side_to_move, BLACK);
    EXPECT_EQ(turn.predicted_move, 0);
}

TEST_F(TurnCycleTest, AnotherSquareAbandonsThePonderingAndTheComputerSearchesTheRealPosition) {
    ASSERT_TRUE(startGame(2, true));
    HookLog::install();
    static Square played;
    played = 0;
    callAtPonderStart([] {
        // Takes the first legal move that differs from the prediction. Were the predicted move the
        // only one, played would stay 0 and the assertion after the click would stop the test.
        for (Square s = FIRST_SQUARE; s <= LAST_SQUARE && played == 0; ++s)
            if (s != turn.predicted_move && isLegalMove(game.position, s, game.side_to_move))
                played = s;
        postClick(played);
    });
    click(F5);
    ASSERT_NE(played, 0);
    // Here an S does stand between M3 and M4: the pondered position never arose, so the computer
    // had to search again.
    EXPECT_EQ(HookLog::joined().substr(0, 19), "M1 S M2 P M3 S M4 P");
    EXPECT_EQ(game.record[2].square, played);
    EXPECT_EQ(game.record[2].colour, BLACK);
    EXPECT_EQ(game.record[3].colour, WHITE);
    EXPECT_EQ(game.move_count, 4);
}

TEST_F(TurnCycleTest, MenuCommandDuringPonderingAbandonsItAndThenRuns) {
    ASSERT_TRUE(startGame(2, true));
    ASSERT_NE(menuCommand(CMD_TAKE_BACK), nullptr);
    HookLog::install();
    // The zero timer lets the command arrive from the event loop while the search dispatches
    // events, as a user's would, and not from inside the hook that is starting the search.
    callAtPonderStart([] { QTimer::singleShot(0, [] { menuCommand(CMD_TAKE_BACK)->trigger(); }); });
    click(F5);
    // The command takes effect only after the abandoned search has unwound, which may need several
    // rounds of events. The limit of 20 turns a lost command into a failed check, not a hang.
    for (int i = 0; i < 20 && game.move_count != 0; ++i) {
        QCoreApplication::processEvents();
        settle();
    }
    EXPECT_EQ(HookLog::joined(), "M1 S M2 P");
    EXPECT_EQ(game.move_count, 0);
    EXPECT_EQ(game.position, INITIAL_POSITION);
    EXPECT_EQ(game.side_to_move, BLACK);
    EXPECT_TRUE(recordEntryIsEmpty(2));  // the predicted move was put back out
    EXPECT_FALSE(turn.thinking);
}

TEST_F(TurnCycleTest, RightClickDuringPonderingAbandonsIt) {
    ASSERT_TRUE(startGame(2, true));
    HookLog::install();
    callAtPonderStart([] {
        QWidget* board = PlayTest::client();
        const QPointF at(PlayTest::centre(A1));
        // The queue takes ownership of the posted event. Posting keeps the click waiting until the
        // search dispatches events.
        QCoreApplication::postEvent(board, new QMouseEvent(QEvent::MouseButtonPress, at, board->mapToGlobal(at),
                                                           Qt::RightButton, Qt::RightButton, Qt::NoModifier));
    });
    click(F5);
    QCoreApplication::processEvents();
    EXPECT_EQ(HookLog::joined(), "M1 S M2 P");
    EXPECT_EQ(game.move_count, 2);
    EXPECT_EQ(game.side_to_move, BLACK);
    EXPECT_EQ(turn.predicted_move, 0);
    EXPECT_TRUE(recordEntryIsEmpty(2));
    EXPECT_EQ(static_cast<F_STATUS*>(windows.status_bar)->thinkingLamp(), 0);
    EXPECT_EQ(engineReport.candidate_count, 0);
}

TEST_F(TurnCycleTest, CloseRequestDuringPonderingAbandonsItAndThenClosesTheWindow) {
    ASSERT_TRUE(startGame(2, true));
    options.confirm_quit = 0;
    callAtPonderStart([] { QTimer::singleShot(0, [] { windows.main->close(); }); });
    click(F5);
    // The pointer becomes null when the window has closed, which ends the loop early.
    for (int i = 0; i < 20 && windows.main; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(windows.main, nullptr);
}

// The human (BLACK) cannot move; WHITE can (C1), then neither can.
TEST_F(TurnCycleTest, PassIsAnnouncedAndTwoPassesEndTheGame) {
    ASSERT_TRUE(startGame(0));
    game.position = INITIAL_POSITION;
    // Only the playable squares are emptied; the border values around them are kept from the
    // initial position.
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s))
            game.position[s] = EMPTY;
    game.position[A1] = WHITE;
    game.position[B1] = BLACK;
    // Starts the cycle on the hand-made position. Black passes, white plays C1 over B1, black
    // passes again and white has no move either: two pass boxes, then the result. White's 3 discs
    // and the 61 empty squares make the 64.
    postMessage(windows.main, MSG_TURN_HUMAN);
    settle();
    const QString pass = loadText(TEXT_PASS_HUMAN);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, pass);
    EXPECT_EQ(boxes[0].caption, loadText(TEXT_PASS_CAPTION));
    EXPECT_EQ(boxes[1].text, pass);
    EXPECT_EQ(boxes[2].caption, loadText(TEXT_GAME_OVER));
    EXPECT_EQ(boxes[2].text, QString::asprintf("I win, %d to %d.", 64, 0));
    EXPECT_EQ(game.position[C1], WHITE);
    EXPECT_EQ(game.game_over, 1);
    EXPECT_EQ(game.in_progress, 0);
    EXPECT_EQ(pendingMessages(windows.main), 0);
}

TEST_F(TurnCycleTest, TakeBackRestoresTheEarlierPositionAndTurn) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    click(firstLegalMove(game.position, FIRST_SQUARE, BLACK));
    ASSERT_EQ(game.move_count, 4);
    // The computer's answer is not fixed, so the expected position is replayed from the first two
    // recorded moves.
    const Position afterTwo = [] {
        Position p = INITIAL_POSITION;
        playMove(p, Square(game.record[0].square), BLACK);
        playMove(p, Square(game.record[1].square), WHITE);
        return p;
    }();
    // Against the computer one take back removes a pair, its answer and the human's move, so the
    // count goes from 4 to 2 and then to 0 with black to move each time.
    sendMessage(windows.main, MSG_COMMAND, CMD_TAKE_BACK);
    settle();
    EXPECT_EQ(game.move_count, 2);
    EXPECT_EQ(game.position, afterTwo);
    EXPECT_EQ(game.side_to_move, BLACK);
    sendMessage(windows.main, MSG_COMMAND, CMD_TAKE_BACK);
    settle();
    EXPECT_EQ(game.move_count, 0);
    EXPECT_EQ(game.position, INITIAL_POSITION);
}

TEST_F(TurnCycleTest, TakeBackInTwoPlayersGivesTheTurnToTheLastMover) {
    ASSERT_TRUE(startGame(0));
    game.two_players = 1;
    game.computer_colour = 0;
    // With no computer colour nobody answers, so a single move stands and the take back removes
    // just that one.
    click(F5);
    ASSERT_EQ(game.side_to_move, WHITE);
    sendMessage(windows.main, MSG_COMMAND, CMD_TAKE_BACK);
    settle();
    EXPECT_EQ(game.move_count, 0);
    EXPECT_EQ(game.side_to_move, BLACK);
    EXPECT_EQ(game.position, INITIAL_POSITION);
}

TEST_F(TurnCycleTest, TakeBackNotAllowedDoesNothing) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    options.takeback_allowed = 0;
    sendMessage(windows.main, MSG_COMMAND, CMD_TAKE_BACK);
    settle();
    EXPECT_EQ(game.move_count, 2);
}

TEST_F(TurnCycleTest, TwoPlayersAnalysisIsAbandonedByAClickThatThenPlays) {
    ASSERT_TRUE(startGame(2, true));
    game.two_players = 1;
    game.computer_colour = 0;
    HookLog::install();
    callAtPonderStart([] { postClick(firstLegalMove(game.position, FIRST_SQUARE, game.side_to_move)); });
    click(F5);
    // The expected text has nine characters and ten are taken, so the log must end with the second
    // P. There is no S, as neither side is the computer's.
    EXPECT_EQ(HookLog::joined().substr(0, 10), "M1 P M2 P");
    EXPECT_EQ(game.move_count, 2);
    EXPECT_EQ(game.side_to_move, BLACK);
}

TEST_F(TurnCycleTest, SquaresUnderPointsFollowTheBoardRectangle) {
    ASSERT_TRUE(startGame(0));
    const int T = windows.toolbar_height;
    struct Case {
        int x, y;
        Square expected;
    };
    // Both limits are included: the squares span 37 to 322 in x, and the same in y below the
    // toolbar. A1 takes x from 37 to 72 and B1 starts at 73; 80 is H8. One pixel outside gives 0.
    const Case cases[] = {
        {36, T + 37, 0},     {37, T + 36, 0},     {37, T + 37, A1},   {322, T + 322, 80},
        {323, T + 100, 0},   {100, T + 323, 0},   {73, T + 37, B1},   {72, T + 37, A1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(squareAtPoint(c.x, c.y), c.expected) << c.x << "," << c.y;
}

// Black's moves at the start: D3, C4, F5, E6.
TEST_F(TurnCycleTest, ArrowKeysMoveThePointerOverTheLegalMovesWithWrapAround) {
    ASSERT_TRUE(startGame(0));
    QWidget* board = client();
    auto under = [board] {
        const QPoint at = board->mapFromGlobal(QCursor::pos());
        return squareAtPoint(at.x(), at.y());
    };
    // From off the board there is no current move to step from, so Right lands on the first. The
    // moves run in square order, D3, C4, F5, E6: Right and Down step forward, Left and Up back.
    QCursor::setPos(board->mapToGlobal(QPoint(5, 5)));  // off the board
    QTest::keyClick(board, Qt::Key_Right);
    EXPECT_EQ(under(), D3);
    QTest::keyClick(board, Qt::Key_Down);
    EXPECT_EQ(under(), C4);
    QTest::keyClick(board, Qt::Key_Left);
    EXPECT_EQ(under(), D3);
    QTest::keyClick(board, Qt::Key_Up);
    EXPECT_EQ(under(), E6);  // wrapped from the first to the last
    QTest::keyClick(board, Qt::Key_Right);
    EXPECT_EQ(under(), D3);  // and back
    moveCursorToSquare(F5);
    QTest::keyClick(board, Qt::Key_Return);
    settle();
    EXPECT_EQ(game.record[0].square, F5);
}

TEST_F(TurnCycleTest, CursorShowsLegalMovesHintsAndArrows) {
    ASSERT_TRUE(startGame(0));
    QWidget* board = client();
    // C4 is also a legal move for black, so this checks that the hint's cursor wins over the one
    // for legal moves.
    game.hint_square = C4;
    auto shapeAt = [&](Square s) {
        QTest::mouseMove(board, centre(s));
        return board->cursor();
    };
    // Cursors made from pictures all report the same shape, so the pictures are compared by cache
    // key, which copies of one pixmap share.
    EXPECT_EQ(shapeAt(F5).pixmap().cacheKey(), uiResources.cursors[CURSOR_JOUEUR_N].pixmap().cacheKey());
    EXPECT_EQ(shapeAt(C4).pixmap().cacheKey(), uiResources.cursors[CURSOR_CONSEIL_N].pixmap().cacheKey());
    EXPECT_EQ(shapeAt(A1).pixmap().cacheKey(), uiResources.cursors[CURSOR_FLECHE_N].pixmap().cacheKey());
    QTest::mouseMove(board, QPoint(5, windows.toolbar_height + 5));
    EXPECT_EQ(board->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
