// The close request, the question it may ask, the saving of the settings
// and the shutdown that follows; the tool windows that were open.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "engine/options.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/settings_store.h"
#include "platform/window_class.h"
#include "program_fixture.h"
#include "ui/common/ui_resources.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/tool_window.h"

// Two closes in one run: the answer No leaves the window and the store as they were, the answer
// Yes ends the program and stores its place.
TEST_F(ProgramTest, CloseDuringAGameAsksAndNoKeepsTheProgramRunning) {
    ASSERT_TRUE(start());
    options.confirm_quit = 1;
    game.in_progress = 1;
    const QString question = loadText(TEXT_CONFIRM_QUIT);
    answer = ID_NO;
    EXPECT_FALSE(windows.main->close());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, question);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Marzel 3.5a"));
    // The second button of a yes/no box is No, so Enter on an untouched box keeps the game.
    EXPECT_EQ(boxes[0].style, unsigned(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ(boxes[0].owner, windows.main);
    ASSERT_NE(windows.main, nullptr);
    EXPECT_TRUE(windows.main->isVisible());
    StoreRect stored;
    // A refused close must not have written anything yet, so the rectangle cannot be read here.
    EXPECT_FALSE(readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FO_RECT, stored));

    answer = ID_YES;
    // Taken before the close, which sets windows.main to null. The corner is that of the frame,
    // while the size leaves the frame out.
    const QRect place(windows.main->frameGeometry().topLeft(), windows.main->size());
    EXPECT_TRUE(windows.main->close());
    EXPECT_EQ(windows.main, nullptr);
    ASSERT_TRUE(readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FO_RECT, stored));
    // The stored right and bottom lie one past the last pixel, whereas a QRect built from two
    // points includes both corners. A stored left of 0 and right of 360 thus becomes 0 to 359,
    // which is 360 wide.
    EXPECT_EQ(QRect(QPoint(stored.left, stored.top), QPoint(stored.right - 1, stored.bottom - 1)), place);
}

// The question needs both the option and a running game, so each case switches on just one of
// them.
TEST_F(ProgramTest, CloseAsksNothingWithoutAGameOrWithoutTheOption) {
    const struct {
        int confirm;
        int in_progress;
    } cases[] = {{1, 0}, {0, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(start());
        options.confirm_quit = c.confirm;
        game.in_progress = c.in_progress;
        EXPECT_TRUE(windows.main->close());
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(windows.main, nullptr);
        end();
    }
}

TEST_F(ProgramTest, ShutdownEndsTheLoopWithZeroAndReleasesEverything) {
    // No main window exists when this line runs. The zero timer fires only when events are
    // processed inside runInterface(), and the lambda looks up windows.main at that moment.
    QTimer::singleShot(0, [] { windows.main->close(); });
    EXPECT_EQ(runInterface(QString(), true, defaultLanguageModulePath()), 0);
    EXPECT_EQ(windows.main, nullptr);
    EXPECT_FALSE(languageModuleLoaded());
    EXPECT_EQ(findWindowClass("F_MARZEL"), nullptr);
    EXPECT_EQ(uiResources.main_menu, nullptr);
    EXPECT_TRUE(uiResources.board_image.isNull());
    EXPECT_EQ(game.record, nullptr);
    // Starts at -1 so that a read which leaves the variable alone cannot pass for the expected 2.
    std::int32_t level = -1;
    EXPECT_TRUE(readInteger(SettingsRoot::USER, KEY_OPTIONS, "Level", level));
    EXPECT_EQ(level, 2);
}

TEST_F(ProgramTest, ToolWindowsThatWereOpenComeBackAtTheirPlaces) {
    // These go into the store before start(), because the program decides from the stored options
    // which tool windows to open.
    for (const char* name : {"Clock", "Analysis", "Graph"})
        ASSERT_TRUE(writeInteger(SettingsRoot::USER, KEY_OPTIONS, name, 1));
    ASSERT_TRUE(start());
    ASSERT_NE(windows.clock, nullptr);
    ASSERT_NE(windows.analysis, nullptr);
    ASSERT_NE(windows.graph, nullptr);
    EXPECT_EQ(windows.clock->windowTitle(), loadText(TEXT_TITLE_CLOCK));
    EXPECT_EQ(windows.analysis->windowTitle(), loadText(TEXT_TITLE_ANALYSIS));
    EXPECT_EQ(windows.graph->windowTitle(), loadText(TEXT_TITLE_GRAPH));
    EXPECT_EQ(windows.clock->objectName(), QStringLiteral("F_PENDULE"));

    const QWidget* client = mainClient();
    const int T = windows.toolbar_height;
    // The tool windows are placed in screen coordinates, the expected places are given in the
    // client area, so each corner is mapped first.
    auto onScreen = [client](int x, int y) { return client->mapToGlobal(QPoint(x, y)); };
    // A column just right of the board: graph, analysis, clock.
    EXPECT_EQ(windows.clock->geometry(), QRect(onScreen(368, T + 322), QSize(196, 98)));
    // Each window begins 30 pixels below the one above: the graph ends at T + 2 + 130 = T + 132
    // and this one starts at T + 162.
    EXPECT_EQ(windows.analysis->geometry(), QRect(onScreen(368, T + 162), QSize(212, 130)));
    EXPECT_EQ(windows.graph->geometry(), QRect(onScreen(368, T + 2), QSize(212, 130)));

    // Closing one stores its rectangle and clears its option; the next
    // opening uses the stored place.
    windows.clock->move(30, 40);
    ASSERT_TRUE(windows.clock->close());
    EXPECT_EQ(windows.clock, nullptr);
    EXPECT_EQ(options.clock, 0);
    StoreRect stored;
    ASSERT_TRUE(readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FP_RECT, stored));
    openToolWindow(CLOCK_CLASS);
    ASSERT_NE(windows.clock, nullptr);
    // The place is compared with the stored one, not with 30, 40, because move() sets the corner
    // of the frame and geometry() leaves the frame out.
    EXPECT_EQ(windows.clock->geometry(), QRect(stored.left, stored.top, 196, 98));
    EXPECT_EQ(options.clock, 1);
}

// Closing a tool window clears its option. Were the settings saved after that, an open graph would
// be stored as 0 and stay away at the next start.
TEST_F(ProgramTest, SettingsAreSavedBeforeTheToolWindowsClose) {
    ASSERT_TRUE(writeInteger(SettingsRoot::USER, KEY_OPTIONS, "Graph", 1));
    ASSERT_TRUE(start());
    ASSERT_NE(windows.graph, nullptr);
    EXPECT_TRUE(windows.main->close());
    EXPECT_EQ(windows.graph, nullptr);
    std::int32_t graph = 0;
    ASSERT_TRUE(readInteger(SettingsRoot::USER, KEY_OPTIONS, "Graph", graph));
    EXPECT_EQ(graph, 1);  // open at the end, so open at the next start
    StoreRect stored;
    EXPECT_TRUE(readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FG_RECT, stored));
}

TEST_F(ProgramTest, QuitCommandFromTheMenuClosesTheProgram) {
    QTimer::singleShot(0, [] {
        // Looked up inside the callback, since the menus are loaded only during start-up.
        QAction* quit = findMenuCommand(uiResources.sub_menus[0], CMD_QUIT);
        ASSERT_NE(quit, nullptr);
        quit->trigger();
    });
    EXPECT_EQ(runInterface(QString(), true, defaultLanguageModulePath()), 0);
    EXPECT_EQ(windows.main, nullptr);
    EXPECT_TRUE(boxes.empty());
}
