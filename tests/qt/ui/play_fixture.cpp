/*
 * Brings the real program to a quiet, repeatable state and then plays on it through mouse events.
 * Clicks reach the board widget, the program answers by posting turn messages, and settle()
 * delivers these until none is left, so a test can look at the game afterwards. postClick() leaves
 * its events in the queue instead, for input that should arrive while something else runs. HookLog
 * wraps two hooks and records into one static list, which SetUp() empties for each test.
 */
#include "play_fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "engine/engine_hooks.h"
#include "engine/options.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "platform/window_messages.h"
#include "ui/common/ui_resources.h"
#include "ui/main_window.h"
#include "ui/turn/turn_cycle.h"

void PlayTest::SetUp() {
    ProgramTest::SetUp();
    HookLog::entries.clear();
}

bool PlayTest::startGame(int level, bool ponder, bool animate) {
    if (!start() || !QTest::qWaitForWindowExposed(windows.main))
        return false;
    // Set once the program is up and before settle(), so that turn messages still waiting run with
    // these values.
    options.level = level;
    options.use_library = 0;
    options.ponder = ponder;
    options.animate = animate;
    options.hints = 0;
    options.track = 0;
    options.beep = 0;
    game.opening = 0;
    options.move_delay = 0;
    settle();
    return true;
}

void PlayTest::settle() {
    // Handling one message may post another, hence the repeated rounds. The limit keeps turns that
    // go on posting from hanging the test; reaching it returns without a report.
    for (int round = 0; round < 1000; ++round) {
        QCoreApplication::sendPostedEvents();
        const int pending = pendingMessages(windows.main, MSG_TURN_TWO_PLAYERS) +
                            pendingMessages(windows.main, MSG_TURN_COMPUTER) +
                            pendingMessages(windows.main, MSG_TURN_HUMAN) +
                            pendingMessages(windows.main, MSG_COMMAND);
        if (pending == 0)
            return;
    }
}

QPoint PlayTest::centre(Square s) {
    // Squares are numbered nine to a row and are 36 pixels wide, with 18 to the centre. Square 50
    // is column 5, row 5, so its centre is x 198 and y 198 below the toolbar.
    return QPoint(36 * (s % 9) + 18, windows.toolbar_height + 36 * (s / 9) + 18);
}

QWidget* PlayTest::client() {
    return mainClient();
}

void PlayTest::click(Square s) {
    QTest::mouseClick(client(), Qt::LeftButton, Qt::NoModifier, centre(s));
    settle();
}

void PlayTest::postClick(Square s) {
    QWidget* board = client();
    const QPointF at(centre(s));
    const QPointF global(board->mapToGlobal(at));
    // The event queue takes ownership of both events and deletes them after delivery, so they must
    // be allocated with new.
    QCoreApplication::postEvent(board, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(board, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
}

std::vector<QString> PlayTest::boxTexts() const {
    std::vector<QString> texts;
    for (const MessageBoxRequest& box : boxes)
        texts.push_back(box.text);
    return texts;
}

std::vector<std::string> HookLog::entries;

// The saved hooks are static because lambdas without captures are needed to fit plain function
// pointers. Both hooks must already be set, and install() may run only once while its wrappers are
// in place: a second call would save a wrapper as the original, and it would call itself.
void HookLog::install() {
    static void (*indicator)(bool);
    static void (*counters)();
    indicator = engineHooks.thinkingIndicator;
    counters = sessionHooks.redrawCounters;
    engineHooks.thinkingIndicator = [](bool on) {
        if (on)
            entries.push_back(turn.thinking ? "P" : "S");
        indicator(on);
    };
    sessionHooks.redrawCounters = [] {
        // Logged before the wrapped hook runs. Three moves in the record during a background
        // search give "M3t".
        entries.push_back("M" + std::to_string(game.move_count) + (turn.thinking ? "t" : ""));
        counters();
    };
}

std::string HookLog::joined() {
    std::string all;
    for (const std::string& e : entries)
        all += (all.empty() ? "" : " ") + e;
    return all;
}
