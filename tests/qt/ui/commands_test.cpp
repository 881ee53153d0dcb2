// The menu and toolbar commands on the real main window: the state of every
// item in the situations that change it, files, levels, the clipboard,
// symmetries, sides, About and the speed test. Message boxes, file dialogs
// and dialogs are answered through the platform layer's hooks.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <cstring>
#include <optional>

#include "pattern_eval/pattern_eval.h"
#include "board/rules.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/game_file.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/dialog_run.h"
#include "platform/file_dialog.h"
#include "platform/help_viewer.h"
#include "platform/language_module.h"
#include "platform/window_messages.h"
#include "play_fixture.h"
#include "ui/commands/command_table.h"
#include "ui/common/ui_resources.h"
#include "ui/database/database_window.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/main/panel.h"
#include "ui/main_window.h"
#include "ui/turn/search_input.h"
#include "squares.h"
#include "ui/turn/turn_cycle.h"

namespace {

// Walks the menu bar's pop-ups in order and returns the first action that carries the command. A
// bar entry without a pop-up is skipped, and the result is null when no pop-up holds the command.
QAction* menuItem(int command) {
    for (QAction* popup : uiResources.main_menu->actions())
        if (QAction* action = popup->menu() ? findMenuCommand(popup->menu(), command) : nullptr)
            return action;
    return nullptr;
}

// What a menu item shows. Both members are false when the menu has no such item.
struct ItemState {
    bool enabled;
    bool checked;
};

ItemState stateOf(int command) {
    // Items take their state when their pop-up opens, so the signal is emitted by hand for each
    // pop-up that holds the command. Without it the item would still show the state of the
    // previous opening.
    for (QAction* popup : uiResources.main_menu->actions())
        if (popup->menu() && findMenuCommand(popup->menu(), command))
            emit popup->menu()->aboutToShow();
    const QAction* item = menuItem(command);
    return {item && item->isEnabled(), item && item->isChecked()};
}

class CommandsTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The clipboard belongs to the application, not to the test. Text left by an earlier test
        // would enable Paste in this one.
        QApplication::clipboard()->clear();
        // The game's dialogs answer OK with what they show: the new-game
        // dialog keeps the game's settings, the player starting.
        computer_starts = false;
        dialogHook = [](QDialog*) { return int(QDialog::Accepted); };
    }
    void TearDown() override {
        // The hooks outlive the fixture, and the file dialog's lambda holds `this`. Both are
        // cleared here so that no later dialog calls into a destroyed test.
        fileDialogHook = nullptr;
        dialogHook = nullptr;
        PlayTest::TearDown();
    }

    // Runs the command as its menu item does, then lets the turn run.
    void command(int id) {
        // Tests that look at messages still in the queue call sendCommand alone, because settle()
        // would let the turn consume them.
        sendCommand(id);
        settle();
    }

    // The file dialog answers `answer` (empty: cancel) and counts its calls.
    void answerFileDialog(const QString& answer) {
        // The count restarts with every new answer, so a test compares fileDialogs with the number
        // of dialogs since its last call of this helper.
        fileDialogs = 0;
        fileDialogHook = [this, answer](const FileDialogRequest& request) {
            ++fileDialogs;
            // The request is kept so that tests can check the path, filter and suffix proposed,
            // even when the answer is a cancel.
            lastRequest = request;
            return answer;
        };
    }

    // A help folder holding the files named.
    void helpFiles(std::initializer_list<QString> names) {
        // emplace() destroys the previous temporary folder with its files, so each call starts
        // from an empty folder and only the names given now are present.
        helpFolder.emplace();
        for (const QString& name : names) {
            QFile file(helpFolder->filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Every file gets the same page. The quick-help test expects its sentence back as
            // plain text, without the tags.
            file.write("<html><body><p><a name=\"900\"></a>Quick help.</p></body></html>");
        }
        uiResources.help_folder = helpFolder->path();
    }

    int fileDialogs = 0;
    FileDialogRequest lastRequest{};
    // Held by the fixture because uiResources keeps only the path: the folder has to exist for as
    // long as the menu looks for files in it.
    std::optional<QTemporaryDir> helpFolder;
};

// ---- Menu states -------------------------------------------------------------

TEST_F(CommandsTest, ItemStatesFollowTheLevelTheGameAndTheOptions) {
    ASSERT_TRUE(startGame(2));
    // `arrange` is a plain function pointer, so its lambdas capture nothing and can change only
    // global state. The loop below has to put that state back.
    struct Case {
        const char* situation;
        void (*arrange)();
        int command;
        bool enabled;
        bool checked;
    };
    // Enabled and checked are independent. The level 5 item is ticked at level 5 though it is
    // greyed, and at level 6 Animate keeps the tick of its option while greyed. The rows named
    // "level 2" change nothing and show the starting state.
    const Case cases[] = {
        {"level 2", [] {}, CMD_LEVEL_2, true, true},
        {"level 2", [] {}, CMD_LEVEL_3, true, false},
        {"level 2", [] {}, CMD_LEVEL_5, false, false},
        {"level 2", [] {}, CMD_CLOCK, true, false},
        {"level 2", [] {}, CMD_ANIMATE, true, false},
        {"level 2", [] {}, CMD_COMPUTER_PLAYS, true, false},
        {"level 2", [] {}, CMD_SYNC, true, false},
        {"level 2", [] {}, CMD_TRACK, true, false},
        {"Sync on", [] { options.sync = 1; }, CMD_SYNC, true, true},
        {"Track on", [] { options.track = 1; }, CMD_TRACK, true, true},
        {"Animate on", [] { options.animate = 1; }, CMD_ANIMATE, true, true},
        {"level 5", [] { options.level = LEVEL_TOURNAMENT; }, CMD_LEVEL_5, false, true},
        {"level 5", [] { options.level = LEVEL_TOURNAMENT; }, CMD_LEVEL_2, true, false},
        {"level 5", [] { options.level = LEVEL_TOURNAMENT; }, CMD_CLOCK, false, false},
        {"level 5", [] { options.level = LEVEL_TOURNAMENT; }, CMD_ANIMATE, false, false},
        {"level 5", [] { options.level = LEVEL_TOURNAMENT; }, CMD_COMPUTER_PLAYS, false, false},
        {"level 5", [] { options.level = LEVEL_TOURNAMENT; }, CMD_SETUP_TOOLS, false, false},
        {"level 6", [] { options.level = LEVEL_STUDY; }, CMD_LEVEL_6, true, true},
        {"level 6", [] { options.level = LEVEL_STUDY; options.animate = 1; }, CMD_ANIMATE, false, true},
        {"level 6", [] { options.level = LEVEL_STUDY; }, CMD_CLOCK, true, false},
        {"master's weights read", [] { pattern_eval::patternWeights.loaded = true; }, CMD_LEVEL_7, true, false},
        {"master's weights missing", [] { pattern_eval::patternWeights.loaded = false; }, CMD_LEVEL_7, false, false},
        {"level 7", [] { pattern_eval::patternWeights.loaded = true; options.level = LEVEL_MASTER; }, CMD_LEVEL_7, true,
         true},
        {"no move yet", [] {}, CMD_COPY, false, false},
        {"a move played", [] { game.in_progress = 1; }, CMD_COPY, true, false},
        {"game over", [] { game.game_over = 1; }, CMD_COPY, true, false},
        {"empty clipboard", [] {}, CMD_PASTE, false, false},
        {"text on the clipboard", [] { QApplication::clipboard()->setText("f5"); }, CMD_PASTE, true, false},
        {"database window open", [] { windows.database = new F_PARTIES(nullptr); }, CMD_LIBRARY_DIRECTORY, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.situation) + ", command " + std::to_string(c.command));
        // Each case starts from the same level 2 game, so whatever an arrange function may touch
        // is copied before it runs and put back after the checks.
        const Options kept = options;
        const bool weights = pattern_eval::patternWeights.loaded;
        const Position position = game.position;
        c.arrange();
        const ItemState state = stateOf(c.command);
        EXPECT_EQ(state.enabled, c.enabled);
        EXPECT_EQ(state.checked, c.checked);
        options = kept;
        pattern_eval::patternWeights.loaded = weights;
        game.position = position;
        game.in_progress = game.game_over = 0;
        // The pointer is set to null before the window is destroyed, so nothing that runs during
        // the destruction finds it in `windows`. In the cases that open no window this deletes
        // null, which does nothing.
        delete std::exchange(windows.database, nullptr);
        QApplication::clipboard()->clear();
    }
}

TEST_F(CommandsTest, CommandsStillToComeAreGreyedAndTheToolbarFollowsTheRows) {
    ASSERT_TRUE(startGame(2));
    for (const CommandRow& row : commandTable())  // nothing to run yet: greyed, whatever its enabled rule
        if (row.run == nullptr)
            EXPECT_FALSE(stateOf(row.id).enabled) << row.id;
    EXPECT_FALSE(stateOf(CMD_LEVEL_5).enabled);
    for (const CommandRow& row : commandTable()) {  // every item shows its row's state when its pop-up opens
        const ItemState state = stateOf(row.id);
        // A row without an enabled rule is enabled as soon as it has something to run. A row
        // without a run function is greyed even if its rule would return true.
        EXPECT_EQ(state.enabled, row.run && (!row.enabled || row.enabled())) << row.id;
        // The row's checked rule counts only for a checkable item; any other item must read as
        // unticked.
        EXPECT_EQ(state.checked, menuItem(row.id)->isCheckable() && row.checked && row.checked()) << row.id;
    }
    for (QAction* button : windows.toolbar->actions()) {
        if (button->isSeparator())
            continue;
        // A button carries its command number in data(), which leads back to the same table row as
        // the menu item, so both are held to one rule. Separators carry no command and are skipped
        // above.
        const CommandRow* row = findCommand(button->data().toInt());
        ASSERT_NE(row, nullptr) << button->data().toInt();
        EXPECT_EQ(button->isEnabled(), row->run && (!row->enabled || row->enabled())) << row->id;
    }
}

TEST_F(CommandsTest, HelpItemsAreGreyedWhenTheirFileIsMissingAndQuickHelpIsFrenchOnly) {
    ASSERT_TRUE(startGame(2));
    const QString local = windows.help_file;
    struct Case {
        std::initializer_list<QString> files;
        std::uint32_t locale;
        bool local, main, rules, quick;
    };
    // Quick help needs both the localised file and a French locale: 0x040C without that file stays
    // greyed, while 0x080C with it is enabled. Those two share the language part 0x0C and differ
    // only in the region. The other help items depend on their own file alone.
    const Case cases[] = {
        {{}, 0x0409, false, false, false, false},
        {{local, "Marzel.html", "reversi.html"}, 0x0409, true, true, true, false},
        {{local, "Marzel.html", "reversi.html"}, 0x040C, true, true, true, true},
        {{"Marzel.html"}, 0x040C, false, true, false, false},
        {{local}, 0x080C, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        helpFiles(c.files);
        uiResources.locale = c.locale;
        EXPECT_EQ(stateOf(CMD_HELP_LOCAL).enabled, c.local);
        EXPECT_EQ(stateOf(CMD_HELP_MARZEL).enabled, c.main);
        EXPECT_EQ(stateOf(CMD_HELP_REVERSI).enabled, c.rules);
        EXPECT_EQ(stateOf(CMD_HELP_LOCAL_POPUP).enabled, c.quick);
        // About and the speed test need no help file, so they stay enabled even in the first case,
        // where the folder is empty.
        EXPECT_TRUE(stateOf(CMD_ABOUT).enabled);
        EXPECT_TRUE(stateOf(CMD_SPEED_TEST).enabled);
    }
    QString popup;
    helpPopupHook = [&](const QString& text, const QPoint&) { popup = text; };
    command(CMD_HELP_LOCAL_POPUP);  // the last case: French, the localised help present
    // The hook refers to the local `popup`, and TearDown does not clear this hook, so it has to go
    // before the test returns.
    helpPopupHook = nullptr;
    EXPECT_EQ(popup, QStringLiteral("Quick help."));
}

// A checkable item ticks itself when chosen; the tick must still be the option's.
TEST_F(CommandsTest, TogglesChangeTheirOptionAndTicksAlwaysEqualIt) {
    ASSERT_TRUE(startGame(2));
    // The pointer to member lets one loop read each command's own option from the global options.
    struct Case {
        int command;
        std::int32_t Options::*option;
    };
    for (const Case c : {Case{CMD_SYNC, &Options::sync}, Case{CMD_TRACK, &Options::track},
                         Case{CMD_ANIMATE, &Options::animate}}) {
        SCOPED_TRACE(c.command);
        const std::int32_t before = options.*c.option;
        // trigger() makes Qt flip the tick of a checkable item by itself before the command runs.
        // If the command flipped it once more, the tick would end up opposite to the option, which
        // the comparison below would show.
        menuItem(c.command)->trigger();
        settle();
        EXPECT_EQ(options.*c.option, !before);
        EXPECT_EQ(menuItem(c.command)->isChecked(), options.*c.option != 0);
        // The second run covers the other direction, from on to off or the reverse, and leaves the
        // option as the test found it.
        menuItem(c.command)->trigger();
        settle();
        EXPECT_EQ(options.*c.option, before);
        EXPECT_EQ(menuItem(c.command)->isChecked(), options.*c.option != 0);
    }
    menuItem(CMD_LEVEL_5)->trigger();  // greyed: no command, no mark
    EXPECT_EQ(options.level, 2);
    EXPECT_FALSE(menuItem(CMD_LEVEL_5)->isChecked());
}

// The Clock command is a toggle. After each run the window pointer, the saved option and the tick
// must agree, so all three are checked both ways.
TEST_F(CommandsTest, WindowCommandsOpenAndCloseTheToolWindows) {
    ASSERT_TRUE(startGame(2));
    command(CMD_CLOCK);
    EXPECT_NE(windows.clock, nullptr);
    EXPECT_EQ(options.clock, 1);
    EXPECT_TRUE(stateOf(CMD_CLOCK).checked);
    command(CMD_CLOCK);
    EXPECT_EQ(windows.clock, nullptr);
    EXPECT_EQ(options.clock, 0);
    EXPECT_FALSE(stateOf(CMD_CLOCK).checked);
}

// ---- Levels ------------------------------------------------------------------

TEST_F(CommandsTest, ChoosingTheCurrentLevelAgainChangesNothing) {
    ASSERT_TRUE(startGame(2));
    options.exact_depth = 7;  // as the study options might have left it
    // The depth of 7 serves as a marker: choosing level 2 again must not reload that level's
    // settings. Level 3 is a real change and sets the depth to 15.
    command(CMD_LEVEL_2);
    EXPECT_EQ(options.exact_depth, 7);
    command(CMD_LEVEL_3);
    EXPECT_EQ(options.level, 3);
    EXPECT_EQ(options.exact_depth, 15);
    EXPECT_TRUE(stateOf(CMD_LEVEL_3).checked);
    EXPECT_FALSE(stateOf(CMD_LEVEL_2).checked);
}

TEST_F(CommandsTest, StudyLevelOpensTheToolWindowsAndMaximises) {
    ASSERT_TRUE(startGame(2));
    command(CMD_LEVEL_6);
    EXPECT_EQ(options.level, LEVEL_STUDY);
    // A single command has to do all of this: change the level, maximise the main window and open
    // the clock, analysis and graph windows.
    EXPECT_TRUE(windows.main->isMaximized());
    EXPECT_NE(windows.clock, nullptr);
    EXPECT_NE(windows.analysis, nullptr);
    EXPECT_NE(windows.graph, nullptr);
}

// ---- New games and sides ------------------------------------------------------

TEST_F(CommandsTest, NewGamesStartTheRightTurnAndLeaveOneTurnMessage) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    // Two moves: the click on F5 and the computer's answer.
    ASSERT_EQ(game.move_count, 2);
    command(CMD_NEW_GAME_TWO_PLAYERS);
    EXPECT_EQ(game.move_count, 0);
    EXPECT_EQ(game.two_players, 1);
    // Colour 0 means that neither side belongs to the computer.
    EXPECT_EQ(game.computer_colour, 0);
    click(F5);
    EXPECT_EQ(game.move_count, 1);  // nobody answers in a two-players game
    EXPECT_EQ(game.side_to_move, WHITE);

    command(CMD_NEW_GAME_COMPUTER);
    EXPECT_EQ(game.two_players, 0);
    // The dialog hook accepts the new-game dialog with the player starting, so the player has
    // black and the computer white.
    EXPECT_EQ(game.computer_colour, WHITE);
    EXPECT_EQ(game.move_count, 0);
    click(F5);
    EXPECT_EQ(game.move_count, 2);

    // A new game while a turn message of the old one is still queued would
    // leave two: the command waits for it.
    postTurnMessage(MSG_TURN_HUMAN);
    // Sent without settling, so that the queued turn message is still there when the command
    // arrives. The move count stays at 2 and exactly one message remains. Once settle() has
    // drained the queue, the same command goes through.
    sendCommand(CMD_NEW_GAME);
    EXPECT_EQ(game.move_count, 2);
    EXPECT_EQ(pendingMessages(windows.main, MSG_TURN_HUMAN), 1);
    settle();
    command(CMD_NEW_GAME);
    EXPECT_EQ(game.move_count, 0);
}

TEST_F(CommandsTest, ComputerPlaysThisSideOnlyAgainstTheComputerAndBeforeTheEnd) {
    ASSERT_TRUE(startGame(0));
    command(CMD_COMPUTER_PLAYS);  // the computer takes black and plays
    EXPECT_EQ(game.computer_colour, BLACK);
    EXPECT_EQ(game.move_count, 1);
    EXPECT_EQ(game.side_to_move, WHITE);

    command(CMD_NEW_GAME_TWO_PLAYERS);
    command(CMD_COMPUTER_PLAYS);
    // With two players there is no computer side to hand over, so the command must change nothing
    // and queue no turn.
    EXPECT_EQ(game.computer_colour, 0);
    EXPECT_EQ(game.move_count, 0);
    EXPECT_EQ(pendingMessages(windows.main), 0);

    command(CMD_NEW_GAME_COMPUTER);
    // The flag is set directly to stand for a finished game. The board is still at its start, so
    // any move played by the computer would show in the move count.
    game.game_over = 1;
    command(CMD_COMPUTER_PLAYS);
    EXPECT_EQ(pendingMessages(windows.main), 0);
    EXPECT_EQ(game.move_count, 0);
}

// ---- Files -------------------------------------------------------------------

TEST_F(CommandsTest, SavedGameOpensAgainAsTheSameSessionAndSaveThenWritesSilently) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    click(C3);
    ASSERT_EQ(game.move_count, 4);
    game.record[0].time_used += 123;  // the clocks are the sums of the moves' times
    // Record 0 is black's F5, so black's clock takes the same 123. Raising only one of the two
    // would break the sum that the clocks have to match.
    game.clock[BLACK] += 123;
    const std::int32_t clocks[2] = {game.clock[WHITE], game.clock[BLACK]};
    // Hints are on when the game is saved and off before it is opened, so finding them on again
    // shows that the value came from the file.
    options.hints = 1;
    const Position position = game.position;
    const int side = game.side_to_move;
    const std::string moves = moveListText();

    const QString file = path("game.rev");
    // The hook gives the same path every time it is asked, so this one answer serves both the save
    // and the later open.
    answerFileDialog(file);
    command(CMD_SAVE);  // never saved: asks for a name
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_TRUE(lastRequest.save);
    EXPECT_EQ(lastRequest.default_suffix, QStringLiteral("rev"));
    EXPECT_TRUE(lastRequest.filter.endsWith(QStringLiteral("(*.rev)")));
    ASSERT_TRUE(QFile::exists(file));

    command(CMD_NEW_GAME);
    options.hints = 0;
    ASSERT_EQ(game.move_count, 0);
    command(CMD_OPEN);
    EXPECT_EQ(fileDialogs, 2);
    EXPECT_FALSE(lastRequest.save);
    EXPECT_EQ(game.position, position);
    EXPECT_EQ(moveListText(), moves);
    EXPECT_EQ(game.side_to_move, side);
    EXPECT_EQ(game.clock[WHITE], clocks[0]);
    EXPECT_EQ(game.clock[BLACK], clocks[1]);
    // The lower bound allows for the time really spent on the move, which comes on top of the 123
    // added above.
    EXPECT_GE(game.record[0].time_used, 123);
    EXPECT_EQ(options.hints, 1);
    EXPECT_EQ(game.move_count, 4);  // the human's turn: nothing played for them
    EXPECT_TRUE(boxes.empty());

    // With the file gone, its existence after the next save proves that it was written again, and
    // the dialog count of 2 proves that no name was asked for.
    QFile::remove(file);
    command(CMD_SAVE);  // after an open: the same file, no dialog
    EXPECT_EQ(fileDialogs, 2);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(QString::fromLocal8Bit(game.rev_path.c_str()), file);

    command(CMD_NEW_GAME);  // the next dialog starts in the folder of the last file
    command(CMD_SAVE_AS);
    // Only the folders are compared, because a new game gets a proposed file name of its own.
    EXPECT_EQ(QFileInfo(lastRequest.path).absolutePath(), QFileInfo(file).absolutePath());
}

TEST_F(CommandsTest, FirstSaveProposesTheDocumentsFolderAndANameFromTheTitleOrTheDate) {
    // Both variables are kept so that they can be put back at the end. Meanwhile they point into
    // the test's own folder, so the proposals don't depend on the user's real home or settings.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", path("home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path("home/.config").toLocal8Bit());
    ASSERT_TRUE(QDir().mkpath(path("home")));
    ASSERT_TRUE(startGame(0));
    // An empty answer cancels the dialog. The game therefore stays without a file, and the next
    // Save asks again with a fresh proposal.
    answerFileDialog({});
    command(CMD_SAVE);  // no documents folder: home
    EXPECT_EQ(lastRequest.path, path("home/Marzel ") + QDate::currentDate().toString(Qt::ISODate) + ".rev");
    ASSERT_TRUE(QDir().mkpath(path("home/Documents")));
    // A slash in the title would split the file name into folders, so the proposal replaces it:
    // "Club final/round 2" becomes "Club final-round 2.rev".
    std::strcpy(game.title, "Club final/round 2");
    command(CMD_SAVE);
    EXPECT_EQ(lastRequest.path, path("home/Documents/Club final-round 2.rev"));
    // Saved elsewhere: that folder is offered next time, also after a restart.
    ASSERT_TRUE(QDir().mkpath(path("games")));
    answerFileDialog(path("games/one.rev"));
    command(CMD_SAVE);
    // Ending and starting the program again shows that the last folder is stored outside the
    // running game.
    end();
    ASSERT_TRUE(startGame(0));
    answerFileDialog({});
    command(CMD_SAVE);
    EXPECT_EQ(QFileInfo(lastRequest.path).absolutePath(), path("games"));
    qputenv("HOME", home);
    // qgetenv returns a null array for a variable that was not set, as opposed to one set to
    // nothing. Only the first is unset again.
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
}

TEST_F(CommandsTest, LongPathIsKeptWholeSoSaveWritesToIt) {
    ASSERT_TRUE(startGame(0));
    QString file = folder.path();
    // Each pass adds 26 characters, so a shorter starting folder ends between 200 and 225
    // characters long. The file name adds 9 more.
    while (file.size() < 200)
        file += QStringLiteral("/a-folder-with-a-long-name");
    ASSERT_TRUE(QDir().mkpath(file));
    file += QStringLiteral("/game.rev");
    answerFileDialog(file);
    command(CMD_SAVE_AS);
    ASSERT_TRUE(QFile::exists(file));
    // Removing the file makes the next Save create it anew. If the path had been cut short when it
    // was stored, the file would not reappear here.
    QFile::remove(file);
    command(CMD_SAVE);
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(CommandsTest, DamagedFileOnOpenLeavesTheBoardExactlyAsItWasAndSaysSo) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    const Position position = game.position;
    const std::string moves = moveListText();
    const QString file = path("damaged.rev");
    ASSERT_EQ(writeGame(file.toLocal8Bit().constData()), 0);
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    // A single byte is overwritten at offset 200, and the open must then report ERROR_CHECKSUM.
    damaged.seek(200);
    damaged.write("x");
    damaged.close();
    // The flag and the path get known values after writeGame, so that any change the failed open
    // made to them would show below.
    game.saved = 0;
    game.rev_path = "partie.rev";

    answerFileDialog(file);
    command(CMD_OPEN);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(loadText(errorText(ERROR_CHECKSUM))));
    EXPECT_EQ(game.position, position);
    EXPECT_EQ(moveListText(), moves);
    EXPECT_EQ(game.rev_path, "partie.rev");
    EXPECT_EQ(game.saved, 0);
}

TEST_F(CommandsTest, FailedSaveSaysWhyAndCancelledDialogsChangeNothing) {
    ASSERT_TRUE(startGame(0));
    // The parent folder doesn't exist, so the dialog is answered but the write itself fails.
    answerFileDialog(path("no-such-folder/game.rev"));
    command(CMD_SAVE_AS);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(loadText(TEXT_FILE_NO_FOLDER))) << boxes[0].text.toStdString();
    EXPECT_EQ(game.saved, 0);

    answerFileDialog(QString());
    command(CMD_SAVE_AS);
    command(CMD_OPEN);
    // The counter restarted with the new answer: one dialog for Save As and one for Open. The
    // single box is still the one from the failed save, so a cancel adds none.
    EXPECT_EQ(fileDialogs, 2);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(game.saved, 0);
}

// ---- Clipboard and symmetries ---------------------------------------------------

TEST_F(CommandsTest, PasteReplaysPairsAndResumesPlay) {
    ASSERT_TRUE(startGame(0));
    struct Case {
        const char* text;
        int moves;
    };
    // Pairs are replayed until one can't be read: "f5zz" stops after F5 and counts 1 move. Move
    // numbers, points and spaces are passed over, so "1. f5 d6 2. c3" gives 3.
    for (const Case c : {Case{"f5d6c3", 3}, Case{"f5zz", 1}, Case{"1. f5 d6 2. c3", 3}}) {
        SCOPED_TRACE(c.text);
        std::strcpy(game.title, "old title");
        QApplication::clipboard()->setText(QString::fromLatin1(c.text));
        // Sent without settling, because the turn that follows could add moves. The count and the
        // single queued turn message are those of the paste alone.
        sendCommand(CMD_PASTE);
        EXPECT_EQ(game.move_count, c.moves);
        EXPECT_EQ(game.title[0], '\0');
        EXPECT_EQ(pendingMessages(windows.main, MSG_TURN_HUMAN), 1);
        settle();
    }
}

TEST_F(CommandsTest, PasteOfTextWithoutAMoveLeavesTheGameAndSaysWhy) {
    ASSERT_TRUE(startGame(0));
    // A real game comes first, so that a paste which cleared the board before reading the text
    // would be noticed.
    QApplication::clipboard()->setText(QStringLiteral("f5d6c3"));
    command(CMD_PASTE);
    std::strcpy(game.title, "kept");
    const std::string moves = moveListText();
    // Each text fails in its own way: prose, squares that exist but are not legal first moves,
    // blanks only, and a legal move behind three million spaces, which must be refused as well.
    for (const QString& junk : {QStringLiteral("Dear Anne, see you at 5"), QStringLiteral("a1 b2"),
                                QStringLiteral("   "), QString(3'000'000, QLatin1Char(' ')) + QStringLiteral("f5")}) {
        SCOPED_TRACE(junk.left(30).toStdString());
        // Emptied for each text, so that the size of 1 below means one message per paste.
        boxes.clear();
        QApplication::clipboard()->setText(junk);
        command(CMD_PASTE);
        EXPECT_EQ(moveListText(), moves);
        EXPECT_STREQ(game.title, "kept");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, loadText(TEXT_PASTE_NO_MOVE));
    }
}

TEST_F(CommandsTest, CopyPutsTheMoveListOnTheClipboard) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    command(CMD_COPY);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), moveListText());
    // The copied list writes its squares in capitals, while the paste tests above use small
    // letters.
    EXPECT_EQ(QApplication::clipboard()->text().left(2), QStringLiteral("F5"));
}

TEST_F(CommandsTest, HalfTurnTwiceRestoresTheGameWithItsHintAndAnalysis) {
    ASSERT_TRUE(startGame(0));
    click(F5);
    ASSERT_EQ(game.move_count, 2);
    // Record 1 is the computer's answer. It must hold candidates, or there would be no analysis to
    // turn and compare.
    ASSERT_GT(game.record[1].candidate_count, 0);
    // A half turn sends D3 to E6, so the hint has to move with the board and come back with the
    // second turn.
    game.hint_square = D3;
    const Position position = game.position;
    const MoveRecord entry = game.record[1];
    const CandidateMove played = entry.candidates[entry.played_index];
    command(CMD_SYMMETRY_1);
    EXPECT_NE(game.position, position);
    EXPECT_NE(game.hint_square, D3);
    command(CMD_SYMMETRY_1);
    EXPECT_EQ(game.position, position);
    EXPECT_EQ(game.hint_square, D3);
    EXPECT_EQ(game.record[1].square, entry.square);
    EXPECT_EQ(std::memcmp(game.record[1].flips, entry.flips, sizeof entry.flips), 0);
    // The played move is looked up again through played_index, so the test doesn't depend on the
    // order of the candidates staying the same.
    const CandidateMove& now = game.record[1].candidates[game.record[1].played_index];
    EXPECT_EQ(now.square, played.square);
    EXPECT_EQ(now.reply, played.reply);
    EXPECT_EQ(moveListText(), "F5" + squareName(entry.square));
}

// ---- Help, About, speed test -------------------------------------------------------

TEST_F(CommandsTest, AboutBoxShowsTheThreePiecesOfTheAboutText) {
    ASSERT_TRUE(startGame(0));
    QStringList shown;
    int template_number = 0;
    // The label texts are copied inside the hook, while the dialog exists. A control that is
    // missing or is not a label adds nothing, so the list comes out short and the comparison below
    // fails.
    dialogHook = [&](QDialog* dialog) {
        template_number = dialog->objectName() == QStringLiteral("A_PROPOS") ? DLG_A_PROPOS : 0;
        for (int id : {ID_ABOUT_LINE_1, ID_ABOUT_LINE_2, ID_ABOUT_LINE_3})
            if (auto* label = qobject_cast<QLabel*>(findControl(dialog, id)))
                shown << label->text();
        return int(QDialog::Accepted);
    };
    command(CMD_ABOUT);
    EXPECT_EQ(template_number, DLG_A_PROPOS);
    const QStringList pieces = aboutPieces();
    ASSERT_EQ(pieces.size(), 4);
    // The text has four pieces and the box shows the last three; mid(1) leaves out the first.
    EXPECT_EQ(shown, pieces.mid(1));
    for (const QString& piece : shown)
        EXPECT_FALSE(piece.isEmpty());
}

TEST_F(CommandsTest, SpeedTestShowsItsCountInAnInformationBox) {
    ASSERT_TRUE(startGame(0));
    command(CMD_SPEED_TEST);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, loadText(TEXT_SPEED_CAPTION));
    // The style combines several settings in one number, so the mask keeps only the icon bits for
    // the comparison.
    EXPECT_EQ(boxes[0].style & MB_ICON_MASK, unsigned(MB_ICONINFORMATION));
    bool number = false;
    // The count is the first word of the text. toInt gives 0 when that word is not a number, and
    // it sets `number` for the check on the next line.
    EXPECT_GT(boxes[0].text.section(QLatin1Char(' '), 0, 0).toInt(&number), 0);
    EXPECT_TRUE(number) << boxes[0].text.toStdString();
}

// ---- Pondering ----------------------------------------------------------------------

// Every command that arrives during a background search is held, abandons the
// search, and is delivered again once the search has ended.
TEST_F(CommandsTest, EveryCommandDuringASearchOnTheHumansTimeIsHeldAndThenRuns) {
    ASSERT_TRUE(startGame(2));
    for (const CommandRow& row : commandTable()) {
        SCOPED_TRACE(row.id);
        EXPECT_FALSE(row.while_pondering);
        // Setting the flag is enough to stand for a background search; no search is started. While
        // it is set, the command must be held instead of joining the queue.
        turn.thinking = true;
        sendMessage(windows.main, MSG_COMMAND, row.id);
        turn.thinking = false;
        EXPECT_EQ(pendingMessages(windows.main, MSG_COMMAND), 0);
        // Releasing posts the held command again, which is why the count goes from 0 to 1.
        releaseHeldInput();
        EXPECT_EQ(pendingMessages(windows.main, MSG_COMMAND), 1);
        // The posted command is thrown away before it can run. Otherwise it would change the game
        // and make the next row's count of 0 fail.
        QCoreApplication::removePostedEvents(windows.main, windowMessageType());
    }
}

// ---- The end of the game ----------------------------------------------------------

TEST_F(CommandsTest, PanelShowsTheEndOfGameTextWhileTheGameIsOver) {
    ASSERT_TRUE(startGame(0));
    command(CMD_NEW_GAME_TWO_PLAYERS);
    // One of the shortest games: black takes white's last disc with its fifth move, F4.
    QApplication::clipboard()->setText(QStringLiteral("d3c3b3d2e1d6d7e3"));
    command(CMD_PASTE);
    ASSERT_EQ(game.move_count, 8);
    // The eight pasted moves leave black to play, and this click is the ninth. The game thus ends
    // through an ordinary move and not inside the paste.
    click(Square(42));
    ASSERT_TRUE(game.game_over);
    QCoreApplication::processEvents();
    client()->repaint();
    auto* panel = static_cast<F_PANNEAU*>(windows.panel);
    EXPECT_EQ(panel->text(), loadText(TEXT_GAME_OVER));
    // The timer message is sent directly, so the test needn't wait for the timer to run out.
    sendMessage(panel, MSG_TIMER, PANEL_TIMER);  // three seconds later: still there while the game is over
    EXPECT_EQ(panel->text(), loadText(TEXT_GAME_OVER));
    command(CMD_NEW_GAME);
    client()->repaint();
    EXPECT_FALSE(panel->showing());
}

}  // namespace
