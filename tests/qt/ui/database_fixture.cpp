/*
 * Runs the real program for the database window tests and stands in for the user at its dialogs.
 * Each dialog that runs is logged by object name and answered from a map that the tests fill.
 * Opening goes through stored folder, filter answer, program start and menu command, and posted
 * events are delivered before the window is looked for.
 */
#include "database_fixture.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>

#include "board/position.h"
#include "engine/options.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/dialog_run.h"
#include "platform/settings_store.h"
#include "platform/window_messages.h"
#include "ui/common/ui_resources.h"
#include "ui/database/database_state.h"
#include "ui/database/database_window.h"
#include "ui/main_window.h"

void DatabaseTest::SetUp() {
    PlayTest::SetUp();
    dialogHook = [this](QDialog* dialog) {
        dialogs_run.push_back(dialog->objectName());
        const auto answer = answers.find(dialog->objectName());
        if (answer == answers.end())
            return int(QDialog::Rejected);
        return answer->second(dialog);
    };
}

void DatabaseTest::TearDown() {
    PlayTest::TearDown();
    // The hook captures this fixture, so it is cleared before the fixture is destroyed.
    dialogHook = nullptr;
    freeDatabase();
}

std::string DatabaseTest::collection() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / "wthor").string() + "/";
}

void DatabaseTest::storeFolder(const std::string& folder) {
    writeText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, folder);
}

bool DatabaseTest::openWindow(const std::function<void(QDialog*)>& filter) {
    // Folder and answer come before the start, because a window reopening at start-up already
    // needs both.
    storeFolder(collection());
    // The filter is captured by value: the answer stays in the map after this call and serves
    // later openings too.
    answers[QStringLiteral("LIRE_OPTIONS_PARTIES")] = [filter](QDialog* dialog) {
        if (filter)
            filter(dialog);
        pressOk(dialog);
        return dialog->result();
    };
    if (!startGame(0))  // the window may open again at start-up
        return false;
    sendMessage(windows.main, MSG_COMMAND, CMD_DATABASE);
    deliver();
    return window() != nullptr;
}

// Needs an open window, as the pointer is used unchecked.
bool DatabaseTest::reopenWindow() {
    window()->close();
    sendMessage(windows.main, MSG_COMMAND, CMD_DATABASE);
    deliver();
    return window() != nullptr;
}

F_PARTIES* DatabaseTest::window() {
    // A null pointer stays null through the cast, so callers can test for a closed window.
    return static_cast<F_PARTIES*>(windows.database);
}

QTreeWidget* DatabaseTest::tree() {
    return window()->tree();
}

QTreeWidget* DatabaseTest::statistics() {
    return window()->statistics();
}

QWidget* DatabaseTest::board() {
    return window()->board();
}

void DatabaseTest::deliver() {
    for (int round = 0; round < 20; ++round)
        QCoreApplication::sendPostedEvents();
}

std::vector<std::string> DatabaseTest::statisticsRows() {
    std::vector<std::string> rows;
    for (int i = 0; i < statistics()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = statistics()->topLevelItem(i);
        QString text;
        for (int c = 0; c < 5; ++c)
            text += (c ? QStringLiteral("|") : QString()) + row->text(c);
        rows.push_back(text.toStdString());
    }
    return rows;
}

QTreeWidgetItem* DatabaseTest::childItem(QTreeWidgetItem* item, const QString& move) {
    // A null item gives null, so calls can be nested. Two characters are compared because a
    // single-game item's text runs on, as in "F6 E6 F4".
    for (int i = 0; item && i < item->childCount(); ++i)
        if (item->child(i)->text(0).left(2) == move)
            return item->child(i);
    return nullptr;
}

void DatabaseTest::loadLine(const std::string& line) {
    MoveListRecord list{};
    // "f5d6c3" fills moves 0 to 2; an odd last character is ignored and an empty line leaves the
    // list zeroed.
    for (std::size_t i = 0; i + 1 < line.size() && i / 2 < sizeof list.moves; i += 2)
        list.moves[i / 2] = std::uint8_t(squareFromName(line.substr(i, 2)));
    ASSERT_EQ(loadMoveList(list), 0);
}

void DatabaseTest::pressOk(QDialog* dialog) {
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("c1"));
    ASSERT_NE(ok, nullptr);
    ok->click();
}
