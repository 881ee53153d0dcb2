// Start-up of the real program: the main window, its layout, the toolbar,
// the stored rectangle, the command-line game file, the first turn, and the
// ways start-up ends early.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/settings_store.h"
#include "platform/window_class.h"
#include "platform/window_messages.h"
#include "program_fixture.h"
#include "ui/common/ui_resources.h"
#include "ui/main_toolbar.h"
#include "ui/main/panel.h"
#include "ui/main/status_bar.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "engine/options.h"
#include "game/game_file.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "ui/turn/turn_cycle.h"

namespace {

// The client area begins with the toolbar, so the tests give vertical positions as offsets from
// this height. It has a value only after start().
int toolbarHeight() {
    return windows.toolbar_height;
}

QWidget* client() {
    return mainClient();
}

}  // namespace

TEST_F(ProgramTest, MainWindowHasItsTitleAndFixedLayout) {
    ASSERT_TRUE(start());
    ASSERT_NE(windows.main, nullptr);
    EXPECT_EQ(windows.main->windowTitle(), QStringLiteral("Marzel 3.5a"));
    const int T = toolbarHeight();
    EXPECT_GT(T, 0);
    EXPECT_EQ(windows.toolbar->geometry(), QRect(0, 0, client()->width(), T));

    // At the minimum size the client area is 360 wide and T + 384 high.
    EXPECT_EQ(windows.main->minimumSize(), uiResources.minimum_track_size);
    EXPECT_EQ(windows.main->size(), uiResources.minimum_track_size);
    EXPECT_EQ(client()->size(), QSize(360, T + 384));

    // Both corners are included, so the board is 286 pixels wide. Squares lie 36 apart and are 32
    // wide: the first begins at 38, the eighth ends at 290 + 31 = 321, which leaves one pixel of
    // the rectangle on either side.
    EXPECT_EQ(uiResources.board_rect, QRect(QPoint(37, T + 37), QPoint(322, T + 322)));
    ASSERT_NE(windows.panel, nullptr);
    // Centred in the client area: (360 - 266) / 2 = 47.
    EXPECT_EQ(windows.panel->geometry(), QRect(47, T + 331, 266, 18));
    ASSERT_NE(windows.status_bar, nullptr);
    // The bar keeps 2 pixels free at the left, right and bottom: it starts 26 above the lower edge
    // and is 24 high.
    EXPECT_EQ(windows.status_bar->geometry(), QRect(2, client()->height() - 26, client()->width() - 4, 24));
}

TEST_F(ProgramTest, StatusBarFollowsResizeAndWindowStaysAtLeastMinimum) {
    ASSERT_TRUE(start());
    const QSize minimum = uiResources.minimum_track_size;
    // The client area grows by the same amounts as the window: 360 + 140 = 500 and 384 + 90 = 474
    // below the toolbar.
    windows.main->resize(minimum.width() + 140, minimum.height() + 90);
    QCoreApplication::processEvents();
    EXPECT_EQ(client()->size(), QSize(500, toolbarHeight() + 474));
    EXPECT_EQ(windows.status_bar->geometry(), QRect(2, client()->height() - 26, 496, 24));
    EXPECT_EQ(windows.toolbar->width(), 500);

    windows.main->resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(windows.main->size(), minimum);
}

// A change of the system's settings (here the style's theme) re-reads the
// metrics and refreshes every view, not only the board.
TEST_F(ProgramTest, SystemSettingsChangeRefreshesAllViews) {
    ASSERT_TRUE(start());
    // Static, so that a lambda without captures can reach it. It is emptied first because a static
    // would keep entries from an earlier run of the test.
    static std::vector<bool> refreshes;
    refreshes.clear();
    // Replaced after start(), so that refreshes made during start-up are not recorded.
    sessionHooks.refreshViews = [](bool full) { refreshes.push_back(full); };
    QEvent change(QEvent::ThemeChange);
    QCoreApplication::sendEvent(windows.main, &change);
    // Exactly one refresh, and a full one: a partial refresh or a second call would fail here.
    EXPECT_EQ(refreshes, std::vector<bool>{true});
}

TEST_F(ProgramTest, ToolbarHoldsItsEntriesWithTooltipsFromTheModule) {
    ASSERT_TRUE(start());
    const QList<QAction*> entries = windows.toolbar->actions();
    // Must stop the test on a mismatch, because the loop below indexes entries up to the expected
    // count.
    ASSERT_EQ(entries.size(), TOOLBAR_ENTRY_COUNT);
    struct Expected {
        int command;  // -1 separator
        int tooltip;
    };
    // In toolbar order: eleven commands and eight separators, the separators standing in pairs.
    // The second number is the id of the tooltip's text in the language module.
    const Expected expected[TOOLBAR_ENTRY_COUNT] = {
        {0, 32},   {-1, 0},   {-1, 0},   {5, 33},   {3, 34},   {-1, 0},   {-1, 0},   {302, 35},
        {303, 36}, {304, 37}, {305, 38}, {402, 39}, {-1, 0},   {-1, 0},   {307, 40}, {306, 41},
        {-1, 0},   {-1, 0},   {12, 30},
    };
    for (int i = 0; i < TOOLBAR_ENTRY_COUNT; ++i) {
        SCOPED_TRACE(i + 1);
        QAction* entry = entries[i];
        if (expected[i].command < 0) {
            EXPECT_TRUE(entry->isSeparator());
            continue;
        }
        EXPECT_FALSE(entry->isSeparator());
        EXPECT_EQ(entry->data().toInt(), expected[i].command);
        const QString tip = loadText(expected[i].tooltip, 80);
        // Rules out an empty text first, so that a text missing from the module is reported as
        // such.
        EXPECT_FALSE(tip.isEmpty());
        EXPECT_EQ(entry->toolTip(), tip);
        EXPECT_FALSE(entry->icon().isNull());
    }
    EXPECT_EQ(toolbarTooltipText(CMD_PRINT), TEXT_TIP_NEW_GAME);
}

TEST_F(ProgramTest, MenuComesFromTheModuleWithItsPopupsKept) {
    ASSERT_TRUE(start());
    ASSERT_NE(uiResources.main_menu, nullptr);
    EXPECT_EQ(windows.main->menuBar(), uiResources.main_menu);
    EXPECT_EQ(uiResources.main_menu->actions().size(), MAIN_MENU_POPUPS);
    // Position 2 is left out here because no popup is kept for it; its entry stays null.
    for (int position : {0, 1, 3, 4, 5, 6})
        EXPECT_NE(uiResources.sub_menus[position], nullptr) << position;
    EXPECT_EQ(uiResources.sub_menus[2], nullptr);
    ASSERT_NE(uiResources.sub_menus[1], nullptr);
    EXPECT_NE(findMenuCommand(uiResources.sub_menus[1], CMD_LEVEL_6), nullptr);
}

TEST_F(ProgramTest, StoredRectangleIsWidenedToTheMinimum) {
    struct Case {
        StoreRect stored;
        bool write;
        QPoint corner;
        bool larger;  // than the minimum: kept whole
    };
    // The first rectangle is 100 by 100 and grows to the minimum at the same corner. The second is
    // 600 by 740; with 4 pixels of frame it ends at 50 + 744 = 794, inside the screen, and stays
    // put. The third would end at 60 + 744 = 804 and moves up to 56.
    const Case cases[] = {
        {{120, 80, 220, 180}, true, {120, 80}, false},
        {{50, 50, 650, 790}, true, {50, 50}, true},
        // The offscreen platform frames a window with 2 pixels on each side:
        // this frame would end 4 pixels below the 800-pixel screen, so the
        // window goes up by that much once it is shown.
        {{50, 60, 650, 800}, true, {50, 56}, true},
        {{}, false, {0, 0}, false},  // nothing stored: the origin, the minimum size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.left);
        // A rectangle left by the round before would spoil the last case, which expects an empty
        // store.
        ASSERT_TRUE(deleteKey(SettingsRoot::USER, KEY_POSITION));
        if (c.write) {
            ASSERT_TRUE(writeRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FO_RECT, c.stored));
        }
        ASSERT_TRUE(start());
        EXPECT_EQ(windows.main->frameGeometry().topLeft(), c.corner);
        EXPECT_EQ(windows.main->size(), c.larger ? QSize(600, 740) : uiResources.minimum_track_size);
        end();
    }
}

TEST_F(ProgramTest, FirstTurnIsAHumanTurn) {
    ASSERT_TRUE(start());
    // Start-up only posts the turn; it has not run yet. The second count takes in messages of
    // every kind, so nothing else may be waiting beside it.
    EXPECT_EQ(pendingMessages(windows.main, MSG_TURN_HUMAN), 1);
    EXPECT_EQ(pendingMessages(windows.main), 1);
    EXPECT_EQ(game.side_to_move, game.first_to_move);
    QCoreApplication::processEvents();
    // The human turn has been handled and has posted nothing further: the program now waits for
    // the player.
    EXPECT_EQ(pendingMessages(windows.main), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ProgramTest, QuotedGameFileFailsWithAWarningAndTheProgramStarts) {
    QFile file(path("partie.rev"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file lies under the plain name, while the command line asks for the name with quotes
    // around it, which this test never creates.
    file.write(QByteArray(2971, '\0'));
    file.close();
    // The tail is taken as it stands: the quotes are part of the name.
    ASSERT_TRUE(start(QLatin1Char('"') + path("partie.rev") + QLatin1Char('"')));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, loadText(TEXT_ERROR_CAPTION));
    EXPECT_EQ(boxes[0].text, loadText(errorText(ERROR_FILE)));
    // The mask keeps only the icon bits, so the buttons of the box do not matter here.
    EXPECT_EQ(boxes[0].style & MB_ICON_MASK, unsigned(MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes[0].owner, nullptr);
    // After the failure the bare name is left, without folder or quotes. A file that loads keeps
    // its full path here.
    EXPECT_EQ(game.rev_path, "partie.rev");
    ASSERT_NE(windows.main, nullptr);
    EXPECT_TRUE(windows.main->isVisible());
    EXPECT_EQ(pendingMessages(windows.main, MSG_TURN_HUMAN), 1);
}

TEST_F(ProgramTest, AFifoAsTheGameFileIsRefusedAtOnceAndTheProgramStarts) {
    const std::string fifo = path("partie.rev").toStdString();
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here. The program has to turn it down without waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Should the reader wait for a writer, the watchdog gives it one after
    // five seconds, so that the test fails instead of hanging.
    std::atomic<bool> started{false}, unblocked{false};
    // The thread uses the path and both flags by reference, so it has to be joined before they go
    // out of scope.
    std::thread watchdog([&] {
        // Polls 500 times at 10 milliseconds, five seconds at most; the flag ends the wait early
        // once start() has returned.
        for (int i = 0; i < 500 && !started; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!started) {
            unblocked = true;
            // With O_NONBLOCK this open fails at once when nobody is reading, so the watchdog
            // cannot hang itself. If a reader is waiting, the open releases it and the close gives
            // it the end of the file.
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    const bool ran = start(path("partie.rev"));
    // The flag and the join come before the assertion on the result. A failed ASSERT returns from
    // the test, and destroying a thread that is still joinable ends the whole process.
    started = true;
    watchdog.join();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(unblocked) << "the game file reader waited on the FIFO";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, loadText(errorText(ERROR_FILE)));
    ASSERT_NE(windows.main, nullptr);
    EXPECT_TRUE(windows.main->isVisible());
}

// The program's name is dropped and the rest joined with single spaces. Quotes are neither added
// nor removed, so a name split into two arguments comes out as one with a space in it.
TEST(CommandTail, ArgumentsAfterTheProgramJoinedAsTheyStand) {
    EXPECT_EQ(commandTailOf({"marzel"}), QString());
    EXPECT_EQ(commandTailOf({"marzel", "\"my game.rev\""}), QStringLiteral("\"my game.rev\""));
    EXPECT_EQ(commandTailOf({"marzel", "my", "game.rev"}), QStringLiteral("my game.rev"));
}

// A start-up that ends early exits with 1, so that a script sees it failed.
TEST_F(ProgramTest, MissingLanguageModuleShowsTheFixedMessageAndEndsWithOne) {
    EXPECT_EQ(runInterface(QString(), true, path("Marzel.rcc")), EXIT_START_FAILED);
    ASSERT_EQ(boxes.size(), 1u);
    // The other messages take their text from the language module, which is just what could not be
    // loaded, so this one cannot depend on it.
    EXPECT_EQ(boxes[0].text, QStringLiteral("Marzel.rcc ?"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Marzel"));
    EXPECT_EQ(boxes[0].style & MB_ICON_MASK, unsigned(MB_ICONERROR));
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(windows.main, nullptr);
    EXPECT_FALSE(languageModuleLoaded());
}

TEST_F(ProgramTest, WithoutAPlatformStartUpReportsCodeFiveEndsWithOneAndLeavesNothing) {
    EXPECT_EQ(runInterface(QString(), false, defaultLanguageModulePath()), EXIT_START_FAILED);
    ASSERT_EQ(boxes.size(), 1u);
    // The expected text comes from the language module, so the test loads it for the comparison
    // and unloads it again before checking what is left.
    ASSERT_TRUE(loadLanguageModule(defaultLanguageModulePath()));
    EXPECT_EQ(boxes[0].text, loadText(errorText(ERROR_PLATFORM)));
    EXPECT_EQ(boxes[0].style & MB_ICON_MASK, unsigned(MB_ICONERROR));
    unloadLanguageModule();
    EXPECT_EQ(windows.main, nullptr);
    EXPECT_EQ(findWindowClass("F_MARZEL"), nullptr);
}

TEST_F(ProgramTest, BoardPictureShowsLightGreyEmptySquaresAndTheStartDiscs) {
    ASSERT_TRUE(start());
    const QImage image = client()->grab().toImage();
    const int T = toolbarHeight();
    // Rows and columns count from 1. A square starts 2 pixels into its 36-pixel cell and its
    // middle is 16 further, so A1 is probed at x = 36 + 18 = 54 and y = T + 54. The loop further
    // down uses the same sums without the 16 to cover the whole of B7.
    auto centre = [&](int row, int col) {
        return image.pixelColor(36 * col + 2 + 16, T + 36 * row + 2 + 16);
    };
    EXPECT_EQ(centre(1, 1), QColor(192, 192, 192));  // A1, empty
    EXPECT_EQ(centre(8, 8), QColor(192, 192, 192));  // H8
    EXPECT_EQ(centre(3, 4), QColor(192, 192, 192));  // D3
    // The discs are tested by lightness bounds, not by an exact colour as the empty squares are.
    EXPECT_GT(centre(4, 4).lightness(), 220);        // D4, white
    EXPECT_LT(centre(4, 5).lightness(), 80);         // E4, black
    // Every pixel of an empty square is the light grey, so a redraw that
    // tests one pixel finds nothing to repaint.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(image.pixelColor(36 * 2 + 2 + x, T + 36 * 7 + 2 + y), QColor(192, 192, 192)) << x << "," << y;
    // Around the picture the window's dark green shows.
    EXPECT_EQ(image.pixelColor(200, T + 345), QColor(0, 128, 0));
}

namespace {

// Writes the game of `moves` (pairs like "f5d6") to `file` at `level`, then
// leaves the session as a fresh process would find it.
void writeGameFile(const QString& file, const char* moves, int level) {
    ASSERT_EQ(newGame(), 0);
    options.level = level;
    // Black makes the first move of each list, and the side changes from there: after the three
    // moves of "f5d6c3" it is White's turn.
    game.side_to_move = BLACK;
    ASSERT_EQ(loadMoveList(parsePastedMoves(moves)), 0);
    ASSERT_EQ(writeGame(file.toLocal8Bit().constData()), 0);
    // Released while the session still holds what it has to give back; the assignment after it
    // leaves a blank one.
    release();
    game = GameSession();
    // Resets the level set above as well, so that a level seen after start() comes from the store
    // or the file and not from this helper.
    options = Options();
}

}  // namespace

TEST_F(ProgramTest, GameFileOnTheCommandLineIsLoadedAndPlayGoesOn) {
    writeGameFile(path("three.rev"), "f5d6c3", 2);
    ASSERT_TRUE(start(path("three.rev")));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(game.move_count, 3);
    EXPECT_EQ(game.side_to_move, WHITE);  // kept from the file, not first_to_move
    EXPECT_EQ(QString::fromLocal8Bit(game.rev_path.c_str()), path("three.rev"));
    EXPECT_FALSE(windows.main->isMaximized());
    EXPECT_EQ(pendingMessages(windows.main, MSG_TURN_HUMAN), 1);
}

TEST_F(ProgramTest, FinishedGameOnTheCommandLineLeavesTheProgramIdle) {
    // Nine moves that end the game early: the last one, c5, turns the five white discs still on
    // the board, so White has none left and neither side can move.
    writeGameFile(path("over.rev"), "e6f4e3f6g5d6e7f5c5", 2);
    ASSERT_TRUE(start(path("over.rev")));
    EXPECT_TRUE(game.game_over);
    // No message of any kind may wait, since a turn posted now would carry on a game that is over.
    EXPECT_EQ(pendingMessages(windows.main), 0);
}

TEST_F(ProgramTest, GameFileAtTheStudyLevelMaximisesTheWindow) {
    // The store and the game file both name level 6. The helper resets only the options in memory,
    // so this entry is still there when the program starts.
    ASSERT_TRUE(writeInteger(SettingsRoot::USER, KEY_OPTIONS, "Level", 6));
    writeGameFile(path("study.rev"), "f5d6", 6);
    ASSERT_TRUE(start(path("study.rev")));
    EXPECT_EQ(options.level, 6);
    EXPECT_TRUE(windows.main->isMaximized());
}

TEST_F(ProgramTest, EveryMenuTitleFitsTheWindowInBothLanguages) {
    const QString folder = QFileInfo(defaultLanguageModulePath()).absolutePath();
    for (const char* module : {"Marzel_E.rcc", "Marzel_F.rcc"}) {
        SCOPED_TRACE(module);
        // Calls startInterface() directly in order to choose the module; both language files are
        // expected beside the default one.
        ASSERT_TRUE(startInterface(QString(), true, folder + QLatin1Char('/') + QLatin1String(module)));
        // The width the menu bar asks for depends on its titles, so longer words in one language
        // could outgrow the window.
        EXPECT_LE(uiResources.main_menu->sizeHint().width(), windows.main->width());
        EXPECT_EQ(windows.toolbar->actions().at(0)->toolTip(), loadText(TEXT_TIP_NEW_GAME, 80));
        EXPECT_EQ(windows.main->windowTitle(), QStringLiteral("Marzel 3.5a"));
        // Ends this run before the next round starts the program with the other language.
        end();
    }
}
