// The database window on the small committed collection: the filter
// dialog's choices, the tree against the companion's count, opening,
// closing, sorting, re-orienting, following the game, taking a game, the
// game list and the small board.
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QImage>
#include <filesystem>
#include <set>

#include "../../tools/command_runner.h"
#include "database_fixture.h"
#include "database/game_path.h"
#include "engine/options.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "platform/language_module.h"
#include "lang/ids.h"
#include "platform/settings_store.h"
#include "platform/window_messages.h"
#include "ui/commands/command_table.h"
#include "ui/common/own_images.h"
#include "ui/common/ui_resources.h"
#include "ui/database/database_state.h"
#include "ui/database/database_window.h"
#include "ui/main_window.h"
#include "ui/turn/search_input.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/board_control.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/review_window.h"
#include "ui/windows/setup_tools.h"
#include "ui/windows/tool_window.h"
#include "ui/main/board_layout.h"
#include "board/rules.h"
#include <sstream>

namespace {

// Controls carry the object name "c" plus their number, so id 2100 finds "c2100". Selecting adds
// to what is already selected, which lets a test pick several years. The assertions return from
// this helper only; the caller goes on after a failure.
void selectListItems(QDialog* dialog, int id, const std::vector<QString>& texts) {
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("c%1").arg(id));
    ASSERT_NE(list, nullptr);
    for (const QString& text : texts) {
        // Exactly one match is required, so a misspelt name or a doubled entry fails here with its
        // text instead of showing up later as a wrong game count.
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        found[0]->setSelected(true);
    }
}

// The text goes in as if typed or picked. In an editable box setCurrentText also takes a text that
// is not in the list, which is how a test enters a name no player has.
void chooseCombo(QDialog* dialog, int id, const QString& text) {
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("c%1").arg(id));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentText(text);
}

// Compares the cursor's picture, since bitmap cursors all share one shape. The shape is tested
// first because a standard cursor such as the arrow has no pixmap to compare.
bool showsCursor(QWidget* widget, const char* name) {
    return widget->cursor().shape() == Qt::BitmapCursor &&
           widget->cursor().pixmap().toImage() == loadOwnCursor(name).pixmap().toImage();
}

// Counts 0 when no tree is held, so a test can ask without checking the root itself.
int rootGames() {
    return database.tree.root ? nodeGameCount(*database.tree.root) : 0;
}

// The point of the control over the centre of a square.
QPoint squareCentre(Square s) {
    // Squares are numbered nine to a row and drawn 23 pixels apart. Column 1 gives 23 + 15 = 38
    // and column 8 gives 184 + 15 = 199, both within the 27 to 209 that C_PLATEAU::squareAt
    // accepts.
    return QPoint(23 * (s % 9) + 15, 23 * (s / 9) + 15);
}

// Opens the four tool windows beside the board; with `maximised`, in a
// maximised main window once the board has grown.
void openToolWindowsBesideTheBoard(bool maximised) {
    const int boardBefore = boardLayout.size;
    if (maximised)
        windows.main->showMaximized();
    for (const char* name : {CLOCK_CLASS, ANALYSIS_CLASS, GRAPH_CLASS, REVIEW_CLASS})
        openToolWindow(name);
    if (maximised)
        ASSERT_TRUE(QTest::qWaitFor([&] { return boardLayout.size > boardBefore; }, 2000));
}

// Builds the event with the button state Qt gives a real one: a move has no button at all, a
// release names the left button but no longer holds it, a press or double click has it in both
// places.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent calls the handler before it returns and does not take ownership, so the event may
    // live on the stack and the caller can check the effect at once.
    QCoreApplication::sendEvent(widget, &event);
}

// Each row is a full run of the program with its own filter. The same number must come out of the
// selection, the tree's root and the first statistics row, so a filter applied to only one of them
// is caught.
TEST_F(DatabaseTest, TheFilterDialogsChoicesSelectTheGames) {
    const struct {
        const char* what;
        std::function<void(QDialog*)> choose;
        int games;
    } cases[] = {
        {"nothing chosen: every game", {}, 9},
        {"one year", [](QDialog* d) { selectListItems(d, 2100, {"1997"}); }, 3},
        {"two years", [](QDialog* d) { selectListItems(d, 2100, {"1996", "2005"}); }, 6},
        {"a tournament with accents", [](QDialog* d) { selectListItems(d, 2101, {QString::fromUtf8("Coupe d'Été")}); }, 3},
        {"a black player", [](QDialog* d) { chooseCombo(d, 2102, QString::fromUtf8("Müller Jürgen")); }, 2},
        {"a white player", [](QDialog* d) { chooseCombo(d, 2103, QString::fromUtf8("Müller Jürgen")); }, 2},
        {"the same player on both sides", [](QDialog* d) {
             // The same name in both boxes means either colour: the 2 games as Black and the 2 as
             // White add up to 4. Were both conditions required together, only games of the player
             // against himself would be left.
             chooseCombo(d, 2102, QString::fromUtf8("Müller Jürgen"));
             chooseCombo(d, 2103, QString::fromUtf8("Müller Jürgen"));
         }, 4},
        {"parallel openings", [](QDialog* d) { d->findChild<QComboBox*>("c2104")->setCurrentIndex(3); }, 1},
    };
    // No choice may carry over from one round to the next: if 1997 stayed selected, the two-year
    // case would find 9 games instead of 3 + 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openWindow(c.choose));
        EXPECT_EQ(gameCount(database.selection.games), c.games);
        EXPECT_EQ(rootGames(), c.games);
        ASSERT_GE(statistics()->topLevelItemCount(), 1);
        EXPECT_EQ(statistics()->topLevelItem(0)->text(1), QString::number(c.games));
        // openWindow starts the program again in the next round, so this run has to be ended
        // first.
        end();
    }
}

// OK is pressed inside the dialog's answer, while the dialog is still running. A result other than
// 1 right after the press shows that OK was refused, and the labels must then give the chosen year
// and a count of 0.
TEST_F(DatabaseTest, AFilterThatSelectsNothingKeepsTheDialogOpen) {
    int oks = 0;
    storeFolder(collection());
    ASSERT_TRUE(startGame(0));
    answers[QStringLiteral("LIRE_OPTIONS_PARTIES")] = [&](QDialog* dialog) {
        selectListItems(dialog, 2100, {"2005"});
        chooseCombo(dialog, 2102, QString::fromUtf8("Müller Jürgen"));
        pressOk(dialog);
        ++oks;
        EXPECT_NE(dialog->result(), 1);
        EXPECT_EQ(dialog->findChild<QLabel*>("c2107")->text(), "2005");
        EXPECT_EQ(dialog->findChild<QLabel*>("c2108")->text(), "0");
        // A name that is no player's is refused on the spot.
        chooseCombo(dialog, 2102, "Nobody");
        pressOk(dialog);
        EXPECT_NE(dialog->result(), 1);
        // The dialog would stay open for another try, so the test leaves it as a user who gives
        // up; the window must then not be created.
        return int(QDialog::Rejected);
    };
    // The command runs the dialog, and with it the answer above, before sendMessage returns. The
    // count of 1 below proves that those checks really ran and that the dialog came up once only.
    sendMessage(windows.main, MSG_COMMAND, CMD_DATABASE);
    deliver();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(windows.database, nullptr);
}

// The root is opened first so that there are children to lose. After the refused filter the
// selection still has to hold 9 games, the root its 4 children and the first row its count: the
// old data may be replaced only once a new choice has found something.
TEST_F(DatabaseTest, ANewFilterThatFindsNothingKeepsTheTreeHeldSoFar) {
    ASSERT_TRUE(openWindow());
    tree()->topLevelItem(0)->setExpanded(true);
    answers[QStringLiteral("LIRE_OPTIONS_PARTIES")] = [](QDialog* d) {
        selectListItems(d, 2100, {"2005"});
        d->findChild<QComboBox*>("c2104")->setCurrentIndex(2);  // no diagonal opening in 2005
        pressOk(d);
        EXPECT_NE(d->result(), 1);
        return int(QDialog::Rejected);
    };
    sendMessage(window(), MSG_COMMAND, CMD_DB_FILTER);
    deliver();
    EXPECT_EQ(gameCount(database.selection.games), 9);
    EXPECT_EQ(tree()->topLevelItem(0)->childCount(), 4);
    EXPECT_EQ(statistics()->topLevelItem(0)->text(1), "9");
}

TEST_F(DatabaseTest, AFolderWithoutTheDatabaseFilesOpensNoWindow) {
    ASSERT_TRUE(startGame(0));
    storeFolder(path("nothing-here").toStdString() + "/");
    sendMessage(windows.main, MSG_COMMAND, CMD_DATABASE);
    deliver();
    EXPECT_EQ(windows.database, nullptr);
    EXPECT_TRUE(dialogs_run.empty());
    ASSERT_EQ(boxes.size(), 1u);
    // It says what is wrong and where the folder is chosen.
    EXPECT_TRUE(boxes[0].text.startsWith(loadText(errorText(ERROR_DATABASE))));
    EXPECT_TRUE(boxes[0].text.endsWith(loadText(TEXT_DATABASE_FOLDER_HINT)));
    EXPECT_EQ(boxes[0].owner, windows.main);
}

TEST_F(DatabaseTest, TheWindowOpensBesideTheMainWindowNotOverItsMenuBar) {
    ASSERT_TRUE(openWindow([](QDialog*) {}));
    ASSERT_NE(windows.database, nullptr);
    const QRect main = windows.main->frameGeometry();
    const QRect own = windows.database->frameGeometry();
    const QRect screen = windows.database->screen()->availableGeometry();
    if (screen.right() - main.right() > own.width())
        EXPECT_FALSE(own.intersects(main)) << own.x() << "," << own.y();
    // Pushed back onto a narrow screen it still leaves the menu bar free.
    EXPECT_GE(windows.database->geometry().top(), mainClient()->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_TRUE(windows.database->screen()->availableGeometry().contains(windows.database->geometry()));
}

// At its default place it goes with the main window as the tool windows do;
// once the user moved it, it stays where it was put. Run on a screen of
// 1280 x 1000, with room beside the main window (tests/qt/CMakeLists.txt).
TEST_F(DatabaseTest, AtItsDefaultPlaceTheWindowMovesWithTheMainWindow) {
    if (QGuiApplication::primaryScreen()->availableGeometry().width() < 1200)
        GTEST_SKIP() << "a screen of 1280 x 1000 is needed";
    ASSERT_TRUE(openWindow([](QDialog*) {}));
    ASSERT_NE(windows.database, nullptr);
    QCoreApplication::processEvents();
    const QPoint shift(3, 20);
    const QRect before = windows.database->geometry();
    windows.main->move(windows.main->pos() + shift);
    QTest::qWaitFor([&] { return windows.database->geometry() != before; }, 2000);
    EXPECT_EQ(windows.database->geometry(), before.translated(shift));

    const QPoint placed = windows.database->pos() + QPoint(40, 60);
    windows.database->move(placed);
    windows.main->move(windows.main->pos() + shift);
    QTest::qWait(50);
    EXPECT_EQ(windows.database->pos(), placed);
}

// The set-up tools, opened while the window is open below the tool windows
// (the place they would take), leave it uncovered, in a normal and in a
// maximised main window. Run on a screen of 1280 x 1000.
TEST_F(DatabaseTest, TheSetupToolsOpenClearOfTheWindow) {
    if (QGuiApplication::primaryScreen()->availableGeometry().width() < 1200)
        GTEST_SKIP() << "a screen of 1280 x 1000 is needed";
    ASSERT_TRUE(openWindow([](QDialog*) {}));
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal window");
        ASSERT_NO_FATAL_FAILURE(openToolWindowsBesideTheBoard(maximised));
        ASSERT_TRUE(reopenWindow());
        toggleSetupTools();
        ASSERT_NE(windows.setup_tools, nullptr);
        QCoreApplication::processEvents();
        EXPECT_FALSE(windows.setup_tools->frameGeometry().intersects(window()->frameGeometry()))
            << windows.setup_tools->x() << "," << windows.setup_tools->y() << " / " << window()->x() << ","
            << window()->y();
        toggleSetupTools();
    }
}

// Opened while the tool windows stand beside the board, in a normal and in
// a maximised main window, it finds a place clear of them and of the board;
// stored there when it closes, it is placed again the next time. Moved by
// the user, it opens where it was left. Run on a screen of 1280 x 1000
// (tests/qt/CMakeLists.txt).
TEST_F(DatabaseTest, TheWindowOpensClearOfTheToolWindows) {
    if (QGuiApplication::primaryScreen()->availableGeometry().width() < 1200)
        GTEST_SKIP() << "a screen of 1280 x 1000 is needed";
    ASSERT_TRUE(openWindow());
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal window");
        ASSERT_NO_FATAL_FAILURE(openToolWindowsBesideTheBoard(maximised));
        (void)QTest::qWaitFor([] { return !windows.review->geometry().intersects(windows.analysis->geometry()); }, 2000);
        ASSERT_TRUE(reopenWindow());
        const QRect own = window()->frameGeometry();
        const QRect board(mainClient()->mapToGlobal(boardLayout.origin), QSize(boardLayout.size, boardLayout.size));
        EXPECT_FALSE(own.intersects(board));
        for (const QRect& tool : toolWindowFrames())
            EXPECT_FALSE(own.intersects(tool)) << tool.x() << "," << tool.y();
        EXPECT_TRUE(window()->screen()->availableGeometry().contains(own));
    }
    const QPoint moved = window()->pos() - QPoint(300, 0);
    window()->move(moved);
    ASSERT_TRUE(reopenWindow());
    EXPECT_EQ(window()->pos(), moved);
}

// Two lifetimes are checked: the year and the player are still set when the dialog comes up again
// in the same run, while the length of 30 is also written to the user's settings.
TEST_F(DatabaseTest, TheFilterRemembersItsChoicesAndStoresTheLength) {
    ASSERT_TRUE(openWindow([](QDialog* d) {
        selectListItems(d, 2100, {"1996"});
        chooseCombo(d, 2103, QString::fromUtf8("Hélène Côté"));
        d->findChild<QSpinBox*>("c2105")->setValue(30);
    }));
    EXPECT_EQ(database.selection.games.moves_kept, 30);
    // Starts at 0 so that a read that fails cannot pass for the expected 30.
    std::int32_t stored = 0;
    EXPECT_TRUE(readInteger(SettingsRoot::USER, KEY_LIBRARY, VALUE_LENGTH, stored));
    EXPECT_EQ(stored, 30);
    // This second answer only looks at the controls and then cancels. The black player was never
    // chosen, so its box must still be at index 0, the entry for no choice.
    answers[QStringLiteral("LIRE_OPTIONS_PARTIES")] = [](QDialog* d) {
        auto* years = d->findChild<QListWidget*>("c2100");
        EXPECT_TRUE(years->findItems("1996", Qt::MatchExactly)[0]->isSelected());
        EXPECT_FALSE(years->findItems("1997", Qt::MatchExactly)[0]->isSelected());
        EXPECT_EQ(d->findChild<QComboBox*>("c2103")->currentText(), QString::fromUtf8("Hélène Côté"));
        EXPECT_EQ(d->findChild<QComboBox*>("c2102")->currentIndex(), 0);
        EXPECT_EQ(d->findChild<QSpinBox*>("c2105")->value(), 30);
        return int(QDialog::Rejected);
    };
    sendMessage(window(), MSG_COMMAND, CMD_DB_FILTER);
    deliver();
    EXPECT_EQ(rootGames(), 1);  // cancelled: the tree stays
}

// The right-hand column keeps its width of 250 and the small board its height of 224; the tree and
// the statistics take up whatever resizing adds. The second half checks that closing stores the
// rectangle and that the next opening uses it.
TEST_F(DatabaseTest, TheWindowHasItsTitleMenuAndFixedLayout) {
    ASSERT_TRUE(openWindow());
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Game database"));
    EXPECT_EQ(window()->minimumSize(), QSize(520, 410));
    EXPECT_EQ(window()->menu()->actions().size(), 5);
    window()->resize(700, 500);
    deliver();
    // The layout is worked out from the client area, not from 700 by 500, because the window's
    // size also has to hold the menu bar.
    const QWidget* client = window()->client();
    const int w = client->width(), h = client->height();
    EXPECT_EQ(tree()->geometry(), QRect(0, 0, w - 250, h));
    EXPECT_EQ(statistics()->geometry(), QRect(w - 250, 0, 250, h - 224));
    EXPECT_EQ(board()->geometry(), QRect(w - 250, h - 224, 250, 224));
    window()->close();
    StoreRect rect;
    EXPECT_TRUE(readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FB_RECT, rect));
    EXPECT_EQ(rect.right - rect.left, 700);
    EXPECT_EQ(windows.database, nullptr);
    // Opening again asks for the filter again.
    dialogs_run.clear();
    // The answer that openWindow registered still stands here; without one the filter dialog would
    // be cancelled and no window would open.
    sendMessage(windows.main, MSG_COMMAND, CMD_DATABASE);
    deliver();
    EXPECT_EQ(dialogs_run, std::vector<QString>{"LIRE_OPTIONS_PARTIES"});
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->width(), 700);
}

// The widest texts a statistics row can hold, and the headings, are shown
// whole in the list's fixed columns.
TEST_F(DatabaseTest, TheStatisticsColumnsHoldTheirWidestTexts) {
    ASSERT_TRUE(openWindow());
    QTreeWidget* list = statistics();
    const QStringList widest[] = {
        {"D6", "123456", "100.0 %", "22.6 \u00b1 10.2", "+64"},
        {"H8", "999999", "88.8 %", "48.8 \u00b1 18.8", "-64"},
    };
    for (const QStringList& texts : widest) {
        auto* row = new QTreeWidgetItem(list, texts);
        row->setIcon(0, list->topLevelItem(0)->icon(0));
    }
    for (int c = 0; c < list->columnCount(); ++c) {
        const int fixed = list->columnWidth(c);
        list->resizeColumnToContents(c);  // the width the texts and the heading need
        EXPECT_LE(list->columnWidth(c), fixed) << list->headerItem()->text(c).toStdString();
        list->setColumnWidth(c, fixed);
    }
}

// How the window went away decides what the next start does. Ending the program with the window
// open brings it back, by way of the filter dialog; closing it by hand first means the next start
// shows neither dialog nor window.
TEST_F(DatabaseTest, TheWindowOpensAgainAtStartUpWhenItWasOpen) {
    ASSERT_TRUE(openWindow());
    // The menu entry is read straight from the action, so its state has to be brought up to date
    // before each look at it.
    updateCommandStates();
    QAction* folder = findMenuCommand(uiResources.sub_menus[MENU_POS_LIBRARY], CMD_LIBRARY_DIRECTORY);
    ASSERT_NE(folder, nullptr);
    EXPECT_FALSE(folder->isEnabled());  // the folder cannot change under the open window
    end();
    dialogs_run.clear();
    ASSERT_TRUE(startGame(0));
    EXPECT_EQ(dialogs_run, std::vector<QString>{"LIRE_OPTIONS_PARTIES"});
    ASSERT_NE(window(), nullptr);
    window()->close();  // by the user: not again
    updateCommandStates();
    EXPECT_TRUE(findMenuCommand(uiResources.sub_menus[MENU_POS_LIBRARY], CMD_LIBRARY_DIRECTORY)->isEnabled());
    end();
    dialogs_run.clear();
    ASSERT_TRUE(startGame(0));
    EXPECT_TRUE(dialogs_run.empty());
    EXPECT_EQ(windows.database, nullptr);
}

// Checks the window against an independent count: the companion program walks the same ten moves
// over the same collection, and its printed table has to equal the statistics rows text for text,
// in the same order.
TEST_F(DatabaseTest, TheTreeShowsWhatTheCompanionCounts) {
    ASSERT_TRUE(openWindow());
    const std::string line = "f5d6c3d3c4f4f6f3e6e7";
    loadLine(line);
    followDatabaseGame();
    deliver();
    ASSERT_NE(database.tree.selected, nullptr);
    EXPECT_EQ(tree()->currentItem()->text(0), "E7");
    tree()->currentItem()->setExpanded(true);  // the companion opens the node it reaches
    const Outcome companion = runCommand("wthor", {"tree", collection(), "--moves", line, "--real"});
    ASSERT_EQ(companion.status, 0);
    // The companion's table: node then children, the same five texts and the item text.
    std::vector<std::string> expected;
    std::istringstream lines(companion.out);
    std::string text;
    // The first two lines of the companion's output are not table rows and are skipped.
    std::getline(lines, text);
    std::getline(lines, text);
    while (std::getline(lines, text)) {
        std::istringstream words(text);
        std::string move, games, rate, percent, mean, plusminus, half, value;
        // Turns a printed line into the form of statisticsRows(). For example "D6 6 50 % 32.0 ±
        // 4.5 +2" becomes "D6|6|50 %|32.0 ± 4.5|+2": the rate is two words on paper but one column
        // in the list.
        words >> move >> games >> rate >> percent >> mean;
        std::string row = move + "|" + games + "|" + rate + " " + percent + "|" + mean;
        // The bytes are the plus-minus sign in UTF-8. It is there only when the mean has a spread
        // printed after it; the spread then joins the mean's column and the value is the word that
        // follows.
        if (words >> plusminus && plusminus == "\xC2\xB1") {
            words >> half >> value;
            row += " " + plusminus + " " + half;
        } else {
            // Without a spread the word just read was already the value. If the line ended after
            // the mean, it is still empty and so is the value.
            value = plusminus;
        }
        expected.push_back(row + "|" + value);
    }
    EXPECT_EQ(statisticsRows(), expected) << companion.out;
}

TEST_F(DatabaseTest, OpeningClosingSortingAndReorienting) {
    ASSERT_TRUE(openWindow());
    QTreeWidgetItem* root = tree()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "F5");
    // Children are made when an item is opened, not beforehand, so a closed root has none although
    // games continue from it.
    EXPECT_EQ(root->childCount(), 0);
    root->setExpanded(true);
    ASSERT_EQ(root->childCount(), 4);
    EXPECT_EQ(root->child(0)->text(0), "D6");  // most games first
    // The list holds the selected node itself in its first row and then its children: 1 + 4.
    EXPECT_EQ(statistics()->topLevelItemCount(), 5);
    QTreeWidgetItem* d6 = root->child(0);
    d6->setExpanded(true);
    ASSERT_EQ(d6->childCount(), 2);

    // Sorting by value puts the best move for its mover first, in the tree and the list.
    sendMessage(window(), MSG_COMMAND, CMD_DB_SORT_VALUE);
    EXPECT_EQ(database.tree.sort_key, SORT_BY_VALUE);
    // Only the first two characters are compared because an item with a single game shows the rest
    // of its moves after its own. From here on items are looked up by text again, as sorting may
    // change their order.
    EXPECT_EQ(root->child(0)->text(0).left(2), "F6");
    EXPECT_TRUE(childItem(root, "D6")->isExpanded());  // kept open through the sort

    // Closing an item frees its children and puts the selection on it.
    tree()->setCurrentItem(childItem(childItem(root, "D6"), "C3"));
    EXPECT_EQ(squareName(database.tree.selected->square), "C3");
    childItem(root, "D6")->setExpanded(false);
    EXPECT_EQ(childItem(root, "D6")->childCount(), 0);
    EXPECT_EQ(squareName(database.tree.selected->square), "D6");
    EXPECT_EQ(statistics()->topLevelItem(0)->text(0), "D6");

    // A single-game item cannot be opened.
    QTreeWidgetItem* f4 = childItem(root, "F4");
    f4->setExpanded(true);
    EXPECT_FALSE(f4->isExpanded());
    EXPECT_EQ(f4->childCount(), 0);

    // The half turn re-orients every item, the small board with them.
    childItem(root, "D6")->setExpanded(true);
    sendMessage(window(), MSG_COMMAND, CMD_SYMMETRY_1);
    // A half turn takes each coordinate c to 9 - c. F5 is column 6, row 5, which becomes column 3,
    // row 4: C4. In the same way D6 becomes E3 and C3 becomes F6.
    EXPECT_EQ(root->text(0), "C4");
    EXPECT_NE(childItem(root, "E3"), nullptr);  // D6 turned
    EXPECT_NE(childItem(childItem(root, "E3"), "F6"), nullptr);  // C3 turned, below an open item
}

// An item with one game has two texts, its remaining moves or the players with result, tournament
// and year. A right click switches between them, and a second one must bring back exactly the
// first text.
TEST_F(DatabaseTest, RightClicksSwitchASingleGameItemAndTheListSortsAndOpens) {
    ASSERT_TRUE(openWindow());
    QTreeWidgetItem* root = tree()->topLevelItem(0);
    root->setExpanded(true);
    QTreeWidgetItem* f6 = childItem(root, "F6");  // the one game F5 F6
    ASSERT_NE(f6, nullptr);
    const QString moves = f6->text(0);
    EXPECT_TRUE(moves.startsWith("F6 E6 F4 "));
    const auto rightClick = [](QTreeWidgetItem* item) {
        // Emits the tree's signal directly, with the item's centre as the position, so that the
        // slot finds the item from the point as it would after a real click.
        tree()->customContextMenuRequested(tree()->visualItemRect(item).center());
    };
    rightClick(f6);
    EXPECT_EQ(childItem(root, "F6")->text(0),
              QString::fromUtf8("F6: Søren Ærø - Müller Jürgen, 20-44, Open de Göteborg, 1997"));
    rightClick(childItem(root, "F6"));
    EXPECT_EQ(childItem(root, "F6")->text(0), moves);

    // The list's headings sort its rows by the column's key; the first row stays.
    tree()->setCurrentItem(root);
    ASSERT_EQ(statistics()->topLevelItemCount(), 5);
    EXPECT_EQ(statistics()->topLevelItem(1)->text(0), "D6");
    statistics()->header()->sectionClicked(4);  // value, best for White first
    EXPECT_EQ(statistics()->topLevelItem(0)->text(0), "F5");
    EXPECT_EQ(statistics()->topLevelItem(1)->text(0), "F6");
    EXPECT_EQ(statistics()->topLevelItem(1)->text(4), "+16");
    // A double click on a row opens its node in the tree and selects it.
    QTreeWidgetItem* d6_row = statistics()->findItems("D6", Qt::MatchExactly)[0];
    statistics()->itemDoubleClicked(d6_row, 0);
    EXPECT_EQ(tree()->currentItem()->text(0), "D6");
    EXPECT_TRUE(tree()->currentItem()->isExpanded());
    EXPECT_EQ(statistics()->topLevelItem(0)->text(0), "D6");
    // The list must now describe D6: its own row plus one for each child that opening it has made.
    EXPECT_EQ(statistics()->topLevelItemCount(), 1 + tree()->currentItem()->childCount());
}

// With Sync on, a refresh of the views moves the tree to the game's position; with Sync off the
// same refresh must leave the selection where it was. That is why the second line differs from the
// first: staying on C3 is then visible.
TEST_F(DatabaseTest, TheWindowFollowsTheGameOnlyWithSync) {
    ASSERT_TRUE(openWindow());
    options.sync = 1;
    loadLine("f5d6c3");
    sessionHooks.refreshViews(true);
    deliver();
    EXPECT_EQ(tree()->currentItem()->text(0), "C3");
    options.sync = 0;
    loadLine("f5f6");
    sessionHooks.refreshViews(true);
    deliver();
    EXPECT_EQ(tree()->currentItem()->text(0), "C3");
    // The database command follows the game once, Sync or not.
    sendMessage(windows.main, MSG_COMMAND, CMD_DATABASE);
    deliver();
    EXPECT_EQ(tree()->currentItem()->text(0).left(2), "F6");
    // A game from a set-up position is not followed onto the standard board.
    game.position[squareFromName("A8")] = WHITE;
    followDatabaseGame();
    deliver();
    EXPECT_EQ(tree()->currentItem()->text(0), "F5");
}

// What is taken depends on how many games the node holds. Several games share only the moves down
// to the node, so these are loaded without a title; a single game is loaded with all its kept
// moves and its title.
TEST_F(DatabaseTest, TakingAGameLoadsItAndTheTurnCycleGoesOn) {
    ASSERT_TRUE(openWindow());
    loadLine("f5d6c3d3c4f4");
    followDatabaseGame();
    deliver();
    const OpeningNode* sixth = database.tree.selected;
    // The depth counts the moves from the start, F5 included, so six moves lead to depth 6.
    ASSERT_EQ(sixth->depth, 6);
    ASSERT_GT(nodeGameCount(*sixth), 1);
    // Empties the game on the main board first, so the six moves found below can only have come
    // from taking the game.
    loadLine("");
    sendMessage(window(), MSG_COMMAND, CMD_DB_TAKE_GAME);
    EXPECT_EQ(game.move_count, 6);
    EXPECT_STREQ(game.title, "");
    EXPECT_EQ(game.side_to_move, BLACK);
    settle();  // the human's turn ran

    // A single game: all kept moves and its title.
    loadLine("f5f6");
    followDatabaseGame();
    deliver();
    ASSERT_EQ(nodeGameCount(*database.tree.selected), 1);
    sendMessage(window(), MSG_COMMAND, CMD_DB_TAKE_GAME);
    EXPECT_EQ(game.move_count, 20);
    EXPECT_STREQ(game.title, "S\xC3\xB8ren \xC3\x86r\xC3\xB8 - M\xC3\xBCller J\xC3\xBCrgen, 20-44, "
                             "Open de G\xC3\xB6teborg, 1997");
    // The message that resumes play differs with the mode, so either one will do. It has to be
    // looked for before settle(), which lets waiting messages run.
    EXPECT_GT(pendingMessages(windows.main, MSG_TURN_HUMAN) + pendingMessages(windows.main, MSG_TURN_TWO_PLAYERS), 0);
    settle();
    EXPECT_TRUE(game.in_progress);
}

// A right click on an item with several games opens the game list, where on a single-game item it
// only switches the text. The dialog is tested within its answer, and the tree is examined once it
// has closed.
TEST_F(DatabaseTest, TheGameListShowsSortsAndSelectsTheGames) {
    ASSERT_TRUE(openWindow());
    loadLine("f5d6");
    followDatabaseGame();
    deliver();
    std::vector<QString> first_column, blacks;
    answers[QStringLiteral("LISTER_PARTIES")] = [&](QDialog* d) {
        EXPECT_EQ(d->findChild<QLabel*>("c2200")->text(), "F5 D6 ");
        auto* list = d->findChild<QTreeWidget*>("c2201");
        EXPECT_EQ(list->columnCount(), 6);
        EXPECT_EQ(list->topLevelItemCount(), 6);
        list->header()->sectionClicked(1);  // by black player, without regard to case
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            blacks.push_back(list->topLevelItem(i)->text(1));
        // Results are sorted by Black's discs, fewest first, which puts 22-42 at the top and 50-14
        // at the bottom of the six rows.
        list->header()->sectionClicked(3);
        EXPECT_EQ(list->topLevelItem(0)->text(3), "22-42");
        EXPECT_EQ(list->topLevelItem(5)->text(3), "50-14");
        list->header()->sectionClicked(5);
        EXPECT_EQ(list->topLevelItem(5)->text(5), "2005");
        // Choosing the draw opens the tree along it.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(3) == "32-32")
                list->itemClicked(list->topLevelItem(i), 0);
        // Hands back whatever result the click on the row left, instead of forcing one, so the
        // program sees the choice as the dialog made it.
        return d->result();
    };
    QTreeWidgetItem* d6 = tree()->currentItem();
    ASSERT_EQ(d6->text(0), "D6");
    tree()->customContextMenuRequested(tree()->visualItemRect(d6).center());
    deliver();
    EXPECT_EQ(blacks, (std::vector<QString>{QString::fromUtf8("Hélène Côté"), QString::fromUtf8("Müller Jürgen"),
                                            QString::fromUtf8("Müller Jürgen"), "Rose Brian", "Tamenori",
                                            "Tamenori"}));
    // Down to the draw's own node, or to the last kept move when another
    // game shares its first 20 moves (here the 38-move game).
    const OpeningNode* reached = database.tree.selected;
    EXPECT_TRUE(reached->first == reached->last || reached->depth == 20) << reached->depth;
    bool draw = false;
    // A node stands for the games numbered first to last, both included, in the selection. The
    // draw is recognised by a score of 32, half of the 64 discs.
    for (int g = reached->first; g <= reached->last; ++g)
        draw = draw || gameHeader(database.selection.games.games[g]).real_score == 32;
    EXPECT_TRUE(draw);
    EXPECT_EQ(tree()->currentItem()->text(0).left(2), QString::fromStdString(squareName(reached->square)));
}

// The cursor tells three cases apart: a move that some game plays, a legal move that none plays,
// and a square that is no move at all, which keeps the arrow.
TEST_F(DatabaseTest, TheSmallBoardHoversClicksAndDoubleClicks) {
    ASSERT_TRUE(openWindow());
    QWidget* control = board();
    // The root: F5 played, White to move; D6, F4 and F6 are the games' replies.
    sendMouse(control, QEvent::MouseMove, squareCentre(squareFromName("D6")));
    EXPECT_TRUE(showsCursor(control, "CTRL_CONSEIL"));
    sendMouse(control, QEvent::MouseMove, squareCentre(squareFromName("F4")));
    EXPECT_TRUE(showsCursor(control, "CTRL_CONSEIL"));
    sendMouse(control, QEvent::MouseMove, squareCentre(squareFromName("A1")));
    EXPECT_EQ(control->cursor().shape(), Qt::ArrowCursor);
    sendMouse(control, QEvent::MouseButtonPress, squareCentre(squareFromName("D6")));
    sendMouse(control, QEvent::MouseButtonRelease, squareCentre(squareFromName("D6")));
    EXPECT_EQ(tree()->currentItem()->text(0), "D6");
    EXPECT_EQ(squareName(database.tree.selected->square), "D6");
    // Black's legal moves that no game plays show the plain sight.
    int plain = 0;
    // F5 and D6 have been played, so Black is to move. The square numbers run over border entries
    // between the rows as well, which isPlayableSquare leaves out before the legality test.
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s) && isLegalMove(database.tree.selected->position, s, BLACK) &&
            !continuesWith(database.tree, *database.tree.selected, s)) {
            sendMouse(control, QEvent::MouseMove, squareCentre(s));
            EXPECT_TRUE(showsCursor(control, "CTRL_VALIDE")) << squareName(s);
            ++plain;
        }
    // Guards the loop above: without a single legal move outside the games it would check nothing
    // and still succeed.
    EXPECT_GT(plain, 0);
    // A double click opens the node the board shows.
    sendMouse(control, QEvent::MouseButtonPress, squareCentre(squareFromName("C3")));
    // The press alone selects C3, and the board then shows the position after it. The double click
    // that follows on the same point therefore applies to the C3 node and opens it, as the second
    // half of a real double click would.
    EXPECT_EQ(tree()->currentItem()->text(0), "C3");
    sendMouse(control, QEvent::MouseButtonDblClick, squareCentre(squareFromName("C3")));
    EXPECT_TRUE(database.tree.selected->expanded);
}

TEST_F(DatabaseTest, TheSmallBoardDrawsThePositionAndTurnsWithTheTree) {
    ASSERT_TRUE(openWindow());
    const auto pixel = [](Square s) {
        const QImage image = board()->grab().toImage();
        // The grabbed image can have more pixels than the widget on a scaled display, so the point
        // is scaled too: at a factor of 2, x = 38 is read at 76.
        return QColor(image.pixel(image.width() * squareCentre(s).x() / board()->width(),
                                  image.height() * squareCentre(s).y() / board()->height()));
    };
    // The root: F5 played, E5 turned.
    EXPECT_EQ(pixel(squareFromName("F5")), QColor(Qt::black));
    EXPECT_EQ(pixel(squareFromName("E5")), QColor(Qt::black));
    EXPECT_EQ(pixel(squareFromName("D4")), QColor(Qt::white));
    EXPECT_EQ(pixel(squareFromName("A1")), QColor(192, 192, 192));
    // The counts and whose moves it reports.
    EXPECT_EQ(C_PLATEAU::squareAt(QPoint(27, 27)), squareFromName("A1"));
    EXPECT_EQ(C_PLATEAU::squareAt(QPoint(209, 209)), squareFromName("H8"));
    EXPECT_EQ(C_PLATEAU::squareAt(QPoint(210, 100)), 0);
    EXPECT_EQ(C_PLATEAU::squareAt(QPoint(26, 100)), 0);
    sendMessage(window(), MSG_COMMAND, CMD_SYMMETRY_1);
    EXPECT_EQ(pixel(squareFromName("C4")), QColor(Qt::black));  // F5 turned half a turn
    EXPECT_EQ(pixel(squareFromName("F5")), QColor(192, 192, 192));
    sendMouse(board(), QEvent::MouseMove, squareCentre(squareFromName("E3")));  // D6 turned
    EXPECT_TRUE(showsCursor(board(), "CTRL_CONSEIL"));
}

// The board keeps a node's handle: after the item is closed (its nodes
// freed), hovering and taking the game find nothing and do nothing.
TEST_F(DatabaseTest, CloseThenHoverThenTakeTouchesNoFreedNode) {
    ASSERT_TRUE(openWindow());
    loadLine("f5d6c3");
    followDatabaseGame();
    deliver();
    // The control stores a handle as a plain number, not a pointer. findNode turns it into a node
    // or, once that node is gone, into null, so an outdated handle can be asked about without
    // reading freed memory.
    const std::intptr_t shown = controlSelection(board());
    ASSERT_EQ(findNode(database.tree, NodeHandle(shown)), database.tree.selected);
    // The list shows a child on the board without selecting it; closing its parent frees it.
    QTreeWidgetItem* d6 = tree()->currentItem()->parent();
    // With D6 selected, row 0 of the list is D6 and row 1 its first child. Clicking that row
    // changes the board only, so board and tree selection now differ.
    tree()->setCurrentItem(d6);
    statistics()->itemClicked(statistics()->topLevelItem(1), 0);
    const std::intptr_t child = controlSelection(board());
    // Closes F5, the parent of D6, which frees D6 and everything below it, including the child the
    // board shows.
    d6->parent()->setExpanded(false);
    EXPECT_EQ(findNode(database.tree, NodeHandle(child)), nullptr);
    setControlPosition(board(), INITIAL_POSITION, WHITE, child);  // as if the board still showed it
    sendMouse(board(), QEvent::MouseMove, squareCentre(squareFromName("D6")));
    const int moves = game.move_count;
    sendMessage(window(), MSG_COMMAND, CMD_DB_TAKE_GAME);
    EXPECT_EQ(game.move_count, moves);
    // The filter again deletes the whole tree the same way.
    answers[QStringLiteral("LIRE_OPTIONS_PARTIES")] = [](QDialog* d) {
        pressOk(d);
        return d->result();
    };
    followDatabaseGame();
    deliver();
    const std::intptr_t before = controlSelection(board());
    ASSERT_NE(findNode(database.tree, NodeHandle(before)), nullptr);
    sendMessage(window(), MSG_COMMAND, CMD_DB_FILTER);
    EXPECT_EQ(findNode(database.tree, NodeHandle(before)), nullptr);
    // Sent before deliver(), so the command runs before posted events have had their turn. The old
    // handle must find nothing at this point either, which also means a new tree may not hand out
    // the same handle again.
    sendMessage(window(), MSG_COMMAND, CMD_DB_TAKE_GAME);
    EXPECT_EQ(game.move_count, moves);
    deliver();
    EXPECT_NE(database.tree.root, nullptr);
}

TEST_F(DatabaseTest, TheMenuMarksShowTheChoices) {
    ASSERT_TRUE(openWindow());
    sendMessage(window(), MSG_COMMAND, CMD_DB_THEORETICAL_SCORES);
    sendMessage(window(), MSG_COMMAND, CMD_DB_SHOW_PLAYERS);
    sendMessage(window(), MSG_COMMAND, CMD_DB_SORT_MEAN);
    EXPECT_EQ(options.real, 0);
    EXPECT_EQ(options.format, 1);
    // The marks are set when a popup is about to show. Emitting the signal brings them up to date
    // without opening a menu on the screen.
    for (QAction* popup : window()->menu()->actions())
        popup->menu()->aboutToShow();
    // Searches the popups in turn and takes the first that has the command; a command found in
    // none counts as not marked.
    const auto checked = [](int id) {
        for (QAction* popup : window()->menu()->actions())
            if (QAction* action = findMenuCommand(popup->menu(), id))
                return action->isChecked();
        return false;
    };
    EXPECT_TRUE(checked(CMD_DB_THEORETICAL_SCORES));
    EXPECT_FALSE(checked(CMD_DB_REAL_SCORES));
    EXPECT_TRUE(checked(CMD_DB_SHOW_PLAYERS));
    // The sort orders exclude one another: marking the mean has to clear the mark of the order by
    // number of games.
    EXPECT_TRUE(checked(CMD_DB_SORT_MEAN));
    EXPECT_FALSE(checked(CMD_DB_SORT_GAMES));
}

// A command of the window's own menu that may not run inside a background
// search (the filter dialog) is held, abandons the search and comes back to
// the database window once the search has ended; one that may (a sort) runs
// at once.
TEST_F(DatabaseTest, ACommandDuringASearchOnTheHumansTimeComesBackToTheWindow) {
    ASSERT_TRUE(openWindow());
    ASSERT_NE(database.tree.sort_key, SORT_BY_MEAN);
    const std::size_t dialogsBefore = dialogs_run.size();
    turn.thinking = true;
    sendMessage(window(), MSG_COMMAND, CMD_DB_FILTER);
    sendMessage(window(), MSG_COMMAND, CMD_DB_SORT_MEAN);
    turn.thinking = false;
    EXPECT_EQ(database.tree.sort_key, SORT_BY_MEAN);
    EXPECT_EQ(dialogs_run.size(), dialogsBefore);
    EXPECT_EQ(pendingMessages(window(), MSG_COMMAND), 0);
    releaseHeldInput();
    EXPECT_EQ(pendingMessages(window(), MSG_COMMAND), 1);
    EXPECT_EQ(pendingMessages(windows.main, MSG_COMMAND), 0);
    QCoreApplication::removePostedEvents(window(), windowMessageType());
}

}  // namespace

// A cut year file between two good ones: the window opens on the other
// years and a box names the file left out.
TEST_F(DatabaseTest, ACutYearIsNamedAndTheOtherYearsOpen) {
    const std::filesystem::path copy = path("cut-collection").toStdString();
    std::filesystem::copy(collection(), copy);
    std::filesystem::resize_file(copy / "WTH_1997.wtb", 16 + 30);
    storeFolder(copy.string() + "/");
    answers[QStringLiteral("LIRE_OPTIONS_PARTIES")] = [](QDialog* dialog) {
        pressOk(dialog);
        return dialog->result();
    };
    ASSERT_TRUE(startGame(0));
    sendMessage(windows.main, MSG_COMMAND, CMD_DATABASE);
    deliver();
    ASSERT_NE(window(), nullptr);
    std::set<int> years;
    for (int i = 0; i < gameCount(database.selection.games); ++i)
        years.insert(gameHeader(database.selection.games.games[i]).year);
    EXPECT_EQ(years, (std::set<int>{1996, 2005}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, loadText(TEXT_DATABASE_YEARS_SKIPPED) + "\nwth_1997.wtb");
}
