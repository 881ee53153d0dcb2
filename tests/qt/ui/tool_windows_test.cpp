// The clock, analysis and graph windows on the real program: the clock's
// timer and repaints, its close request at the tournament level, the move
// clock through a game; the analysis rows after a search and after a human
// move; the graph's modes and radio marks; the windows following the main
// window down and up.
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <QTreeWidget>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_hooks.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/ticks.h"
#include "platform/window_messages.h"
#include "play_fixture.h"
#include "platform/settings_store.h"
#include "ui/commands/command_table.h"
#include "ui/common/timers.h"
#include "ui/common/ui_resources.h"
#include "ui/common/window_table.h"
#include "ui/main/board_layout.h"
#include "ui/main_window.h"
#include "ui/turn/play_resume.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/analysis_rows.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_dial.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/review_window.h"
#include "ui/windows/setup_tools.h"
#include "ui/windows/tool_window.h"
#include "squares.h"

namespace {

// Drives the clock, analysis and graph windows of a started game with messages, clicks and
// commands, and checks their rows, repaints and option flags. The clock tests replace the tick
// source by this variable, so that any second of a move can be reached at once. The tests write
// directly to the shared game, options, turn and report, and then send the tick or call the
// refresh that makes a window read them.
std::uint32_t fakeNow = 0;

// The rectangles of the paint events a widget receives.
class PaintLog final : public QObject {
public:
    std::vector<QRect> rects;

protected:
    // Returning false passes the event on, so the watched window still paints itself.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

// Handling one event can post another, so a single round might leave a repaint waiting.
void flushPaints() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Black to move c5 ends the game 13-0.
MoveListRecord shortestGameBeforeItsLastMove() {
    MoveListRecord list{};
    // A square's number is nine times its row plus its column, with a as 1: e6 is 9 x 6 + 5 = 59
    // and f4 is 9 x 4 + 6 = 42. The rest of the list stays zero.
    const std::uint8_t moves[] = {59, 42, 32, 60, 52, 58, 68, 51};  // e6 f4 e3 f6 g5 d6 e7 f5
    std::memcpy(list.moves, moves, sizeof moves);
    return list;
}

class ToolWindowsTest : public PlayTest {
protected:
    void TearDown() override {
        // The hook is cleared before the fixture closes down, so that neither the closing nor the
        // next test runs on the fake time.
        tickHook = nullptr;
        PlayTest::TearDown();
    }
};

}  // namespace

TEST_F(ToolWindowsTest, ClockTickRepaintsTheDigitsAndTheWholeFaceAtEachNewMinute) {
    ASSERT_TRUE(startGame(0));
    openToolWindow(CLOCK_CLASS);
    ASSERT_NE(windows.clock, nullptr);
    EXPECT_TRUE(windowTimerActive(windows.clock, CLOCK_TIMER));
    EXPECT_EQ(options.clock, 1);
    // A window that is not yet exposed gets no paint events. The paints of its opening are then
    // used up, so that the log holds those of the ticks.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.clock));
    flushPaints();

    tickHook = [] { return fakeNow; };
    fakeNow = 1'000'000;
    game.in_progress = 1;
    game.turn_start = fakeNow;
    startMoveClock();
    PaintLog log;
    windows.clock->installEventFilter(&log);
    // The tick's own second decides, not a change of minute since the last tick: 125 comes in a
    // later minute than 62 and still repaints just the digits, while 61 repaints the whole face
    // like 60.
    const struct {
        int seconds;
        bool whole;
    } ticks[] = {{1, false}, {30, false}, {60, true}, {61, true}, {62, false}, {125, false}, {180, true}};
    for (const auto& t : ticks) {
        // Half a second is added to show that the count drops fractions: 61500 ms is 61 seconds.
        fakeNow = game.turn_start + 1000u * t.seconds + 500;
        log.rects.clear();
        sendMessage(windows.clock, MSG_TIMER, CLOCK_TIMER);
        flushPaints();
        EXPECT_EQ(moveClock.seconds, t.seconds);
        ASSERT_FALSE(log.rects.empty()) << t.seconds;
        EXPECT_EQ(log.rects.back(), t.whole ? windows.clock->rect() : CLOCK_TICK_RECT) << t.seconds;
    }
    windows.clock->removeEventFilter(&log);
}

// The clock and the set-up tools cannot be resized: the window manager is
// offered neither a sizing border nor a maximise box, but the clock keeps its
// minimise box and both their close box.
TEST_F(ToolWindowsTest, FixedSizeToolWindowsOfferNoMaximise) {
    ASSERT_TRUE(startGame(0));
    openToolWindow(CLOCK_CLASS);
    toggleSetupTools();
    const struct {
        const char* name;
        QWidget* window;
        bool minimise;
    } fixed[] = {{"clock", windows.clock, true}, {"set-up tools", windows.setup_tools, false}};
    for (const auto& f : fixed) {
        ASSERT_NE(f.window, nullptr) << f.name;
        const Qt::WindowFlags flags = f.window->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << f.name;
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), f.minimise) << f.name;
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << f.name;
        EXPECT_EQ(f.window->minimumSize(), f.window->maximumSize()) << f.name;
        EXPECT_EQ(f.window->size(), f.window->minimumSize()) << f.name;
    }
}

TEST_F(ToolWindowsTest, ClockCannotBeClosedAtTheTournamentLevel) {
    ASSERT_TRUE(startGame(0));
    openToolWindow(CLOCK_CLASS);
    options.level = LEVEL_TOURNAMENT;
    // The close request is refused here, so both the window and its option must stay. The same
    // call succeeds once the level is changed.
    windows.clock->close();
    EXPECT_NE(windows.clock, nullptr);
    EXPECT_EQ(options.clock, 1);
    options.level = 0;
    windows.clock->close();
    EXPECT_EQ(windows.clock, nullptr);
    EXPECT_EQ(options.clock, 0);
}

TEST_F(ToolWindowsTest, TimeWarningIsShownWithoutWaitingAtTheTournamentLevel) {
    ASSERT_TRUE(startGame(0));
    openToolWindow(CLOCK_CLASS);
    tickHook = [] { return fakeNow; };
    fakeNow = 5'000'000;
    options.level = LEVEL_TOURNAMENT;
    game.in_progress = 1;
    game.time_allowed = 15000;
    game.clock[BLACK] = 14980;  // two seconds left, one of them spent on this move
    // 1200 ms counts as one second, or 10 tenths. 14980 + 10 leaves 10 of the 15000 tenths, which
    // is the last second, when the warning is due.
    game.turn_start = fakeNow - 1200;
    startMoveClock();
    sendMessage(windows.clock, MSG_TIMER, CLOCK_TIMER);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, loadText(TEXT_TIME_RUNNING_OUT));
    EXPECT_EQ(boxes[0].caption, loadText(TEXT_LEVEL_TOURNAMENT));
    // Not during the computer's own search.
    turn.busy = true;
    // The fake time has not moved, so the warning would be just as due as before; what differs is
    // the busy flag.
    sendMessage(windows.clock, MSG_TIMER, CLOCK_TIMER);
    EXPECT_EQ(boxes.size(), 1u);
    turn.busy = false;
    options.level = 0;
}

TEST_F(ToolWindowsTest, MoveClockRunsForEachTurnAndStopsAtTheEndOfTheGame) {
    ASSERT_TRUE(startGame(0));
    EXPECT_FALSE(moveClock.running);  // the first move of a game is not timed
    click(F5);
    ASSERT_EQ(game.move_count, 2);
    EXPECT_TRUE(moveClock.running);  // the human's second turn

    // The start position and these eight moves make 12 discs. Black's c5 adds the thirteenth and
    // leaves white none, so the game ends with the board far from full.
    ASSERT_EQ(loadMoveList(shortestGameBeforeItsLastMove()), 0);
    game.side_to_move = BLACK;
    game.in_progress = 1;
    resumeTurn(false);
    settle();
    ASSERT_EQ(game.side_to_move, BLACK);
    EXPECT_TRUE(moveClock.running);
    click(C5);
    EXPECT_TRUE(game.game_over);
    EXPECT_FALSE(moveClock.running);
}

TEST_F(ToolWindowsTest, AnalysisShowsTheLiveReportInItsOrderThenTheLastMovesCandidates) {
    ASSERT_TRUE(startGame(4));
    openToolWindow(ANALYSIS_CLASS);
    auto* analysis = static_cast<F_ANALYSE*>(static_cast<QWidget*>(windows.analysis));
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->list()->topLevelItemCount(), 0);  // before the first move

    click(F5);  // the computer answers at level 4
    ASSERT_EQ(game.move_count, 2);
    // Refreshed as the computer played: its live report, in the report's order.
    std::vector<int> expected;
    for (int i = 0; i < engineReport.candidate_count; ++i)
        if (const CandidateMove& c = engineReport.candidates[engineReport.order[i]]; c.value != NO_VALUE)
            expected.push_back(c.square);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(analysis->list()->topLevelItemCount(), int(expected.size()));
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(analysis->list()->topLevelItem(i)->text(0).toStdString(), squareName(expected[i]));
    EXPECT_FALSE(analysis->statusText(1).isEmpty());

    // Refreshed now that the human is to move: the candidates kept with the
    // computer's move, best first, and no status.
    analysisRefresh();
    const MoveRecord& last = game.record[1];
    ASSERT_GT(last.candidate_count, 0);
    ASSERT_EQ(analysis->list()->topLevelItemCount(), last.candidate_count);
    for (int i = 0; i < last.candidate_count; ++i) {
        const QTreeWidgetItem* row = analysis->list()->topLevelItem(i);
        EXPECT_EQ(row->text(0).toStdString(), squareName(last.candidates[i].square));
        EXPECT_EQ(row->text(1), analysisValueText(last.candidates[i]));
    }
    EXPECT_TRUE(analysis->statusText(0).isEmpty());
    EXPECT_TRUE(analysis->statusText(1).isEmpty());

    // A live report for the side to move, in its order, without the valueless one.
    EngineReport& r = engineReport;
    r = EngineReport{};
    r.valid = 1;
    r.me = game.side_to_move;
    r.candidate_count = 3;
    r.elapsed = 57;
    const int squares[] = {37, 39, 50};
    for (int i = 0; i < 3; ++i) {
        r.candidates[i].square = squares[i];
        r.candidates[i].value = 10 * i;
        r.candidates[i].mobility = 7;
    }
    r.candidates[1].value = NO_VALUE;
    r.candidates[2].kind = KIND_EXACT;
    r.candidates[2].reply = 30;
    r.candidates[2].reply_info = 4;
    r.order[0] = 2;
    r.order[1] = 1;
    r.order[2] = 0;
    analysisRefresh();
    ASSERT_EQ(analysis->list()->topLevelItemCount(), 2);
    EXPECT_EQ(analysis->list()->topLevelItem(0)->text(0), QStringLiteral("E5"));
    EXPECT_EQ(analysis->list()->topLevelItem(0)->text(1), QStringLiteral("#+20"));
    EXPECT_EQ(analysis->list()->topLevelItem(0)->text(3), QStringLiteral("C3"));
    EXPECT_EQ(analysis->list()->topLevelItem(0)->text(4), QStringLiteral("4"));
    EXPECT_EQ(analysis->list()->topLevelItem(1)->text(0), QStringLiteral("A4"));
    EXPECT_TRUE(analysis->list()->topLevelItem(1)->text(3).isEmpty());
    EXPECT_EQ(analysis->statusText(0), QStringLiteral("Mobility 7"));
    EXPECT_EQ(analysis->statusText(1), QStringLiteral("5.7 s"));

    // The depth follows the time, with the selective search's confidence.
    r.search_depth = 14;
    r.confidence = 95;
    analysisRefresh();
    EXPECT_EQ(analysis->statusText(1), QStringLiteral("5.7 s  14@95%"));
    r.confidence = 0;
    analysisRefresh();
    EXPECT_EQ(analysis->statusText(1), QStringLiteral("5.7 s  14"));
}

TEST_F(ToolWindowsTest, GraphStartsAtValuesEachTimeAndMarksItsMode) {
    ASSERT_TRUE(startGame(0));
    openToolWindow(GRAPH_CLASS);
    auto* graph = static_cast<F_GRAPHE*>(static_cast<QWidget*>(windows.graph));
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(graph->menu(), nullptr);
    EXPECT_EQ(graph->mode(), 0);
    graph->command(CMD_GRAPH_FRONTIER);
    EXPECT_EQ(graph->mode(), 3);
    // The radio marks are set when the menu is about to show. Sending the signal by hand does that
    // without opening the menu.
    emit graph->menu()->aboutToShow();
    // The loop relies on the mode commands having consecutive ids, from value to time.
    for (int id = CMD_GRAPH_VALUE; id <= CMD_GRAPH_TIME; ++id)
        EXPECT_EQ(findMenuCommand(graph->menu(), id)->isChecked(), id == CMD_GRAPH_FRONTIER) << id;
    graph->command(CMD_CONTEXT_HELP);  // not a mode
    EXPECT_EQ(graph->mode(), 3);

    closeToolWindow(GRAPH_CLASS);
    openToolWindow(GRAPH_CLASS);
    // The window is looked up again because the earlier pointer belongs to the one that was
    // closed.
    EXPECT_EQ(static_cast<F_GRAPHE*>(static_cast<QWidget*>(windows.graph))->mode(), 0);
}

TEST_F(ToolWindowsTest, ToolWindowsGoDownAndComeBackWithTheMainWindow) {
    ASSERT_TRUE(startGame(0));
    for (const char* name : {CLOCK_CLASS, ANALYSIS_CLASS, GRAPH_CLASS})
        openToolWindow(name);
    windows.main->showMinimized();
    // The tool windows follow the main window's change of state through events, so these must be
    // handled before visibility is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(windows.clock->isVisible());
    EXPECT_FALSE(windows.graph->isVisible());
    windows.main->showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(windows.clock->isVisible());
    EXPECT_TRUE(windows.analysis->isVisible());
    EXPECT_TRUE(windows.graph->isVisible());
}

// The board picture's rectangle on the screen (it grows with the window).
QRect boardOnScreen() {
    return QRect(mainClient()->mapToGlobal(boardLayout.origin), QSize(boardLayout.size, boardLayout.size));
}

// The windows of the column and the review list beside it, as they open.
constexpr const char* BESIDE_THE_BOARD[] = {CLOCK_CLASS, ANALYSIS_CLASS, GRAPH_CLASS, REVIEW_CLASS};

// The windows at their default places, the set-up tools among them when
// open: a description of the first that covers the board or another, or
// nothing when all lie clear.
std::string firstOverlap() {
    std::vector<std::pair<std::string, QRect>> frames;
    for (const char* name : BESIDE_THE_BOARD)
        if (const QWidget* window = findWindowRow(name)->slot.get())
            frames.emplace_back(name, window->geometry());
    if (windows.setup_tools)
        frames.emplace_back("set-up tools", windows.setup_tools->geometry());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].second.intersects(boardOnScreen()))
            return frames[i].first + " over the board";
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            if (frames[i].second.intersects(frames[j].second))
                return frames[i].first + " and " + frames[j].first;
    }
    return {};
}

// Run on screens of 1280 x 1000 at once and twice the pixel ratio
// (tests/qt/CMakeLists.txt); the offscreen platform's usual 800 x 600 has no
// room beside a maximised board.
TEST_F(ToolWindowsTest, ToolWindowsBelongToTheMainWindowAndOpenClearOfTheBoard) {
    if (QGuiApplication::primaryScreen()->availableGeometry().width() < 1200)
        GTEST_SKIP() << "a screen of 1280 x 1000 is needed";
    ASSERT_TRUE(startGame(0));
    const int smallBoard = boardLayout.size;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "normal window" : "study level, maximised");
        if (round == 1)
            sendCommand(CMD_LEVEL_6);
        for (const char* name : BESIDE_THE_BOARD) {
            SCOPED_TRACE(name);
            openToolWindow(name);
            QWidget* window = findWindowRow(name)->slot.get();
            ASSERT_NE(window, nullptr);
            ASSERT_NE(window->windowHandle(), nullptr);
            // Transient for the main window: the window manager keeps it above it.
            EXPECT_EQ(window->windowHandle()->transientParent(), windows.main->windowHandle());
            // The windows already open make room for the new one once the
            // board is laid out again.
            (void)QTest::qWaitFor([] { return firstOverlap().empty(); }, 2000);
            EXPECT_EQ(firstOverlap(), "");
            EXPECT_TRUE(window->screen()->availableGeometry().contains(window->geometry()));
        }
        if (round == 1) {
            // The window system maximises the window when it gets to it; the
            // windows follow the board once it is laid out again.
            ASSERT_NE(windows.setup_tools, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return boardLayout.size > smallBoard; }, 2000));
            (void)QTest::qWaitFor([] { return firstOverlap().empty(); }, 2000);
            EXPECT_EQ(firstOverlap(), "");
            // Closing the column gives its place to the review list.
            for (const char* name : {CLOCK_CLASS, ANALYSIS_CLASS, GRAPH_CLASS})
                closeToolWindow(name);
            (void)QTest::qWaitFor([] { return windows.review->x() == mainClient()->mapToGlobal(QPoint(toolColumnLeft(), 0)).x(); }, 2000);
            EXPECT_EQ(windows.review->x(), mainClient()->mapToGlobal(QPoint(toolColumnLeft(), 0)).x());
            EXPECT_EQ(firstOverlap(), "");
        }
        closeToolWindows();
        for (const char* value : {VALUE_FP_RECT, VALUE_FA_RECT, VALUE_FG_RECT, VALUE_FR_RECT})
            deleteValue(SettingsRoot::USER, KEY_POSITION, value);
    }
}

// A main window near the screen's right edge leaves no room for the windows
// right of the board: they open left of it, as the column mirrored, and come
// back to the right when the main window goes back to the left.
TEST_F(ToolWindowsTest, WithoutRoomOnTheRightTheWindowsGoLeftOfTheBoard) {
    if (QGuiApplication::primaryScreen()->availableGeometry().width() < 1200)
        GTEST_SKIP() << "a screen of 1280 x 1000 is needed";
    ASSERT_TRUE(startGame(0));
    const QRect screen = windows.main->screen()->availableGeometry();
    windows.main->move(screen.right() - windows.main->frameGeometry().width() - 40, screen.top() + 40);
    QCoreApplication::processEvents();
    for (const char* name : BESIDE_THE_BOARD)
        openToolWindow(name);
    const auto besideTheBoard = [&](bool left) {
        for (const char* name : BESIDE_THE_BOARD) {
            const QRect r = findWindowRow(name)->slot.get()->geometry();
            if ((left ? r.right() >= boardOnScreen().left() : r.left() <= boardOnScreen().right()) ||
                !screen.contains(r))
                return false;
        }
        return firstOverlap().empty();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return besideTheBoard(true); }, 2000)) << firstOverlap();
    windows.main->move(screen.topLeft());
    EXPECT_TRUE(QTest::qWaitFor([&] { return besideTheBoard(false); }, 2000)) << firstOverlap();
    closeToolWindows();
    for (const char* value : {VALUE_FP_RECT, VALUE_FA_RECT, VALUE_FG_RECT, VALUE_FR_RECT})
        deleteValue(SettingsRoot::USER, KEY_POSITION, value);
}

// A window that stayed at its default place is stored there when it closes;
// opened again from that stored place, it still moves aside when the board grows.
TEST_F(ToolWindowsTest, AWindowReopenedAtItsDefaultPlaceFollowsTheBoard) {
    if (QGuiApplication::primaryScreen()->availableGeometry().width() < 1200)
        GTEST_SKIP() << "a screen of 1280 x 1000 is needed";
    ASSERT_TRUE(startGame(0));
    openToolWindow(ANALYSIS_CLASS);
    closeToolWindow(ANALYSIS_CLASS);
    QCoreApplication::processEvents();
    openToolWindow(ANALYSIS_CLASS);
    const int smallBoard = boardLayout.size;
    sendCommand(CMD_LEVEL_6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boardLayout.size > smallBoard; }, 2000));
    const auto analysis = [] { return findWindowRow(ANALYSIS_CLASS)->slot.get(); };
    QTest::qWaitFor([&] { return !analysis()->geometry().intersects(boardOnScreen()); }, 2000);
    EXPECT_FALSE(analysis()->geometry().intersects(boardOnScreen()))
        << analysis()->geometry().x() << "," << analysis()->geometry().y();
    closeToolWindows();
    for (const char* value : {VALUE_FP_RECT, VALUE_FA_RECT, VALUE_FG_RECT})
        deleteValue(SettingsRoot::USER, KEY_POSITION, value);
}

namespace {

constexpr int KEEP_MARK = -1, REMOVE_MARK = -2;

// A window of the restart test: how it opens, which corner its stored
// rectangle keeps (the set-up tools store their frame's), and whether it
// follows from a stored rectangle without the mark at the very default place
// (the set-up tools never did).
struct PlacedWindow {
    const char* name;
    void (*open)();
    QPoint (*corner)(const QWidget* window);
    bool unmarked_default_follows;
};

QPoint clientCorner(const QWidget* window) {
    return window->geometry().topLeft();
}

QPoint frameCorner(const QWidget* window) {
    return window->frameGeometry().topLeft();
}

const PlacedWindow PLACED_WINDOWS[] = {
    {CLOCK_CLASS, [] { openToolWindow(CLOCK_CLASS); }, clientCorner, true},
    {ANALYSIS_CLASS, [] { openToolWindow(ANALYSIS_CLASS); }, clientCorner, true},
    {SETUP_TOOLS_CLASS, [] { sendCommand(CMD_SETUP_TOOLS); }, frameCorner, false},
};

QWidget* placedWindow(const PlacedWindow& p) {
    return findWindowRow(p.name)->slot.get();
}

}  // namespace

// Each window is stored with a mark saying whether it was at its default
// place. After a restart a marked one follows the board even when its stored
// rectangle is not the default place computed then (under a window manager
// the main window's frame shifts them apart); one the user moved keeps its
// place; a store without the mark, or with a mark of another value, reads as
// before the mark existed: a tool window follows only from the very default
// place, the set-up tools keep their stored corner.
TEST_F(ToolWindowsTest, AfterARestartTheStoredMarkTellsWhetherAWindowFollowsTheBoard) {
    if (QGuiApplication::primaryScreen()->availableGeometry().width() < 1200)
        GTEST_SKIP() << "a screen of 1280 x 1000 is needed";
    const struct {
        const char* what;
        QPoint moved;    // by the user before the program ends
        QPoint shifted;  // the stored rectangles, as a window frame leaves them
        int mark;        // then: kept, removed or replaced by this value
        bool follows;
    } cases[] = {
        {"at the default place, stored shifted by a frame", {}, {1, 20}, KEEP_MARK, true},
        {"moved by the user", {420, 180}, {}, KEEP_MARK, false},
        {"no mark, at the very default place", {}, {}, REMOVE_MARK, true},
        {"no mark, shifted", {}, {1, 20}, REMOVE_MARK, false},
        {"a mark of another value, shifted", {}, {1, 20}, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(startGame(0));
        for (const PlacedWindow& p : PLACED_WINDOWS) {
            p.open();
            QWidget* window = placedWindow(p);
            ASSERT_NE(window, nullptr) << p.name;
            window->move(window->pos() + c.moved);
        }
        end();
        std::vector<QPoint> stored;
        for (const PlacedWindow& p : PLACED_WINDOWS) {
            const WindowRow& row = *findWindowRow(p.name);
            StoreRect r;
            ASSERT_TRUE(readRectangle(SettingsRoot::USER, KEY_POSITION, row.rect_name, r)) << p.name;
            r = {r.left + c.shifted.x(), r.top + c.shifted.y(), r.right + c.shifted.x(), r.bottom + c.shifted.y()};
            writeRectangle(SettingsRoot::USER, KEY_POSITION, row.rect_name, r);
            if (c.mark == REMOVE_MARK)
                deleteValue(SettingsRoot::USER, KEY_POSITION, row.default_mark);
            else if (c.mark != KEEP_MARK)
                writeInteger(SettingsRoot::USER, KEY_POSITION, row.default_mark, c.mark);
            stored.emplace_back(r.left, r.top);
        }

        // The clock and analysis open again at start; the study level brings
        // the set-up tools and maximises the window.
        ASSERT_TRUE(startGame(0));
        const int smallBoard = boardLayout.size;
        sendCommand(CMD_LEVEL_6);
        settle();
        ASSERT_TRUE(QTest::qWaitFor([&] { return boardLayout.size > smallBoard; }, 2000));
        const auto follows = [&c](const PlacedWindow& p) {
            return c.follows && (c.mark != REMOVE_MARK || p.unmarked_default_follows);
        };
        const auto clearOfTheBoard = [&] {
            for (const PlacedWindow& p : PLACED_WINDOWS)
                if (follows(p) && (placedWindow(p) == nullptr || placedWindow(p)->geometry().intersects(boardOnScreen())))
                    return false;
            return true;
        };
        QTest::qWaitFor(clearOfTheBoard, 2000);
        flushPaints();
        for (std::size_t i = 0; i < std::size(PLACED_WINDOWS); ++i) {
            const PlacedWindow& p = PLACED_WINDOWS[i];
            const QWidget* window = placedWindow(p);
            ASSERT_NE(window, nullptr) << p.name;
            if (follows(p))
                EXPECT_FALSE(window->geometry().intersects(boardOnScreen())) << p.name;
            else
                EXPECT_EQ(p.corner(window), stored[i]) << p.name;
        }
        end();
        deleteKey(SettingsRoot::USER, KEY_POSITION);
    }
}

// The main window moved (by the user, or by the window manager as it frames
// it after the windows opened at start-up): the windows at their default
// places go with it, one the user placed stays.
TEST_F(ToolWindowsTest, WindowsAtTheirDefaultPlacesMoveWithTheMainWindow) {
    ASSERT_TRUE(startGame(0));
    openToolWindow(ANALYSIS_CLASS);
    openToolWindow(CLOCK_CLASS);
    const QPoint placed = windows.clock->pos() + QPoint(40, 150);
    windows.clock->move(placed);
    flushPaints();  // the windows' own follow-up on opening is done
    const QRect analysis = windows.analysis->geometry();
    const QPoint shift(3, 20);
    windows.main->move(windows.main->pos() + shift);
    QTest::qWaitFor([&] { return windows.analysis->geometry() != analysis; }, 2000);
    EXPECT_EQ(windows.analysis->geometry(), analysis.translated(shift));
    EXPECT_EQ(windows.clock->pos(), placed);
}

namespace {

struct ProgressSeen {
    int calls = 0;
    int pictures = 0;      // times the window showed a new picture of the search
    int most_rows = 0;
    QString last_status;
    std::uint32_t first = 0, last = 0;
    void (*engine)(int) = nullptr;
};
ProgressSeen progress;

}  // namespace

TEST_F(ToolWindowsTest, AnalysisShowsTheCandidatesWhileTheComputerSearches) {
    ASSERT_TRUE(startGame(4));
    openToolWindow(ANALYSIS_CLASS);
    auto* analysis = static_cast<F_ANALYSE*>(static_cast<QWidget*>(windows.analysis));
    ASSERT_NE(analysis, nullptr);
    // Time runs by hand, 40 ms at each reading of the clock.
    fakeNow = 1'000'000;
    tickHook = [] { return fakeNow += 40; };
    progress = ProgressSeen{};
    progress.engine = engineHooks.rootMoveScored;
    engineHooks.rootMoveScored = [](int scored) {
        progress.engine(scored);
        auto* window = static_cast<F_ANALYSE*>(static_cast<QWidget*>(windows.analysis));
        if (progress.calls++ == 0)
            progress.first = fakeNow;
        progress.last = fakeNow;
        progress.most_rows = std::max(progress.most_rows, window->list()->topLevelItemCount());
        if (window->statusText(1) != progress.last_status) {
            progress.last_status = window->statusText(1);
            ++progress.pictures;
        }
    };
    click(F5);  // the computer answers at level 4
    engineHooks.rootMoveScored = progress.engine;
    ASSERT_EQ(game.move_count, 2);
    EXPECT_GT(progress.calls, 1);
    EXPECT_GT(progress.pictures, 0);   // shown during the search, not only after it
    EXPECT_GT(progress.most_rows, 0);
    // At most one picture per period of the time searched, and one at the start.
    EXPECT_LE(progress.pictures, int((progress.last - progress.first) / PROGRESS_PERIOD_MS) + 1);
}

TEST_F(ToolWindowsTest, ASearchForThePredictedMovesAnswerIsNotShownAsTheBoardsAnalysis) {
    ASSERT_TRUE(startGame(0));
    openToolWindow(ANALYSIS_CLASS);
    auto* analysis = static_cast<F_ANALYSE*>(static_cast<QWidget*>(windows.analysis));
    ASSERT_EQ(analysis->list()->topLevelItemCount(), 0);
    engineReport = EngineReport{};
    engineReport.candidate_count = 1;
    engineReport.candidates[0].square = F5;
    engineReport.candidates[0].value = 3;
    engineReport.me = WHITE;  // pondering: the computer's answer while black, the human, is to move
    game.side_to_move = BLACK;
    analysisSearchStarts();
    analysisShowProgress(1);
    EXPECT_EQ(analysis->list()->topLevelItemCount(), 0);
    engineReport.me = BLACK;  // a search for the side to move
    analysisSearchStarts();
    analysisShowProgress(1);
    ASSERT_EQ(analysis->list()->topLevelItemCount(), 1);
    EXPECT_EQ(analysis->list()->topLevelItem(0)->text(0), QStringLiteral("F5"));
    engineReport = EngineReport{};
}
