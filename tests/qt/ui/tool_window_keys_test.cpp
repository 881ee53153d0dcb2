// The game's shortcuts pressed while a tool window is the active window: the
// main window's command runs, while the keys the tool window uses itself
// (its list's arrows) stay its own.
#include <QApplication>
#include <QTest>
#include <QStringList>
#include <QTreeWidget>

#include "game/session.h"
#include "play_fixture.h"
#include "squares.h"
#include "ui/common/ui_resources.h"
#include "ui/common/window_table.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/review_window.h"
#include "ui/windows/setup_tools.h"
#include "ui/windows/tool_window.h"

namespace {

using ToolWindowKeysTest = PlayTest;

// Makes `window` the active window and returns where its keys go.
QWidget* activate(QWidget* window) {
    // Asks the window system for activation, while the next call sets Qt's own idea of the active
    // window. Null is returned if the window has still not become active, so a key is not sent to
    // the wrong place.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window) || QApplication::activeWindow() != window)
        return nullptr;
    // The focus widget counts only if it belongs to this window; otherwise the window itself takes
    // the keys.
    return QApplication::focusWidget() && QApplication::focusWidget()->window() == window
               ? QApplication::focusWidget()
               : window;
}


}  // namespace

TEST_F(ToolWindowKeysTest, TakeBackKeyInAToolWindowTakesBackTheMove) {
    const struct {
        const char* name;
        void (*open)();
        // A function and not a pointer, because the entry in windows is filled in only when the
        // tool opens, after this table is built.
        QWidget* (*window)();
    } tools[] = {
        {"clock", [] { openToolWindow(CLOCK_CLASS); }, []() -> QWidget* { return windows.clock; }},
        {"analysis", [] { openToolWindow(ANALYSIS_CLASS); }, []() -> QWidget* { return windows.analysis; }},
        {"graph", [] { openToolWindow(GRAPH_CLASS); }, []() -> QWidget* { return windows.graph; }},
        {"review", [] { openToolWindow(REVIEW_CLASS); }, []() -> QWidget* { return windows.review; }},
        {"set-up tools", toggleSetupTools, []() -> QWidget* { return windows.setup_tools; }},
    };
    // One game serves all the rounds: each take-back returns it to 0 moves, which lets the next
    // round play F5 again.
    ASSERT_TRUE(startGame(0));
    for (const auto& t : tools) {
        click(F5);
        ASSERT_EQ(game.move_count, 2) << t.name;
        t.open();
        ASSERT_NE(t.window(), nullptr) << t.name;
        QWidget* target = activate(t.window());
        ASSERT_NE(target, nullptr) << t.name;
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        settle();
        // One key press takes back both the move and its reply, from 2 moves to 0.
        EXPECT_EQ(game.move_count, 0) << t.name;
        // Closed before the next round, so that only one of these tools is open when its key is
        // pressed.
        t.window()->close();
        settle();
    }
}

TEST_F(ToolWindowKeysTest, KeysTheReviewListUsesStayItsOwn) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    openToolWindow(REVIEW_CLASS);
    ASSERT_NE(windows.review, nullptr);
    auto* list = windows.review->findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    for (const char* row : {"1", "2"})  // rows as a review fills them
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(row)}));
    // Starts from a known row, so that one press of Down has to end on row 1.
    list->setCurrentItem(list->topLevelItem(0));
    ASSERT_NE(activate(windows.review), nullptr);
    // Sends the arrow to the list even if another widget of the window had the focus.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    settle();
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 1);
    // The arrow moved the list's current row and left the game alone.
    EXPECT_EQ(game.move_count, 2);
    EXPECT_EQ(QApplication::activeWindow(), windows.review);
}
