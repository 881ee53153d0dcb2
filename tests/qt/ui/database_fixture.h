// The real program with the database window over the small committed
// collection in fixtures/wthor (upper-case file names, accented names, a
// draw, a game not playable from the start position), and the dialogs
// answered by the tests.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <string>

#include "play_fixture.h"

class QTreeWidget;
class QTreeWidgetItem;
class F_PARTIES;

class DatabaseTest : public PlayTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string collection();
    // Stores the folder as "Path" (ending with '/').
    static void storeFolder(const std::string& folder);

    // Answers the dialog of that class name (its objectName) while it runs;
    // a dialog without an answer is cancelled.
    std::map<QString, std::function<int(QDialog*)>> answers;
    std::vector<QString> dialogs_run;

    // Starts the program at level 0 and opens the window through command
    // 402, the filter dialog answered by `filter` (OK with nothing chosen
    // when none is given). False when the window did not open.
    bool openWindow(const std::function<void(QDialog*)>& filter = {});
    // Closes the window and opens it again by its command; false when it did not open.
    static bool reopenWindow();
    static F_PARTIES* window();
    static QTreeWidget* tree();
    static QTreeWidget* statistics();
    static QWidget* board();
    // Lets every posted event run.
    static void deliver();
    // The statistics rows as "move|games|win rate|mean|value".
    static std::vector<std::string> statisticsRows();
    // The tree item with that text among the children of `item`.
    static QTreeWidgetItem* childItem(QTreeWidgetItem* item, const QString& move);
    // Replays the line on the main board as a loaded game would.
    static void loadLine(const std::string& line);
    // Presses OK (control 1) in a dialog.
    static void pressOk(QDialog* dialog);
};
