// The title dialog run by command 7: the game's title, file name and date,
// the title's 79-byte limit, Cancel, and the status bar showing the title.
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <cstring>
#include <string>

#include "dialog_driver.h"
#include "game/session.h"
#include "lang/ids.h"
#include "play_fixture.h"
#include "ui/commands/command_table.h"
#include "ui/common/ui_resources.h"
#include "ui/main/status_bar.h"
#include "ui/main_window.h"

namespace {

// Opens the title dialog by its command on a started game and checks what it shows and what it
// leaves in the game's title. Each test first hands the driver a callback that inspects or
// operates the dialog, then calls editTitle(), and afterwards looks at the game or the status bar.
class TitleDialogTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_TRUE(startGame(0));
    }

    // The driver's callback has run by the time this returns, so drive() must come first and its
    // results can be read straight after.
    void editTitle() {
        executeCommand(windows.main, CMD_TITLE);
        QCoreApplication::sendPostedEvents();
    }

    DialogDriver driver;
};

QImage statusBar() {
    return windows.status_bar->grab().toImage();
}

}  // namespace

TEST_F(TitleDialogTest, ShowsTheTitleFileAndDate) {
    std::strcpy(game.title, "Final");
    // The date ends in a newline, which the label is expected to leave out.
    std::strcpy(game.date, "Fri Dec 18 14:22:36 2026\n");
    QString unsavedFile;
    driver.drive([&](QDialog* d) {
        unsavedFile = control<QLabel>(d, ID_TITLE_FILE)->text();
        auto* field = control<QLineEdit>(d, ID_TITLE_TEXT);
        EXPECT_EQ(field->text(), QStringLiteral("Final"));
        EXPECT_EQ(field->maxLength(), 79);
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(control<QLabel>(d, ID_TITLE_DATE)->text(), QStringLiteral("Fri Dec 18 14:22:36 2026"));
    });
    editTitle();
    EXPECT_FALSE(unsavedFile.contains(QStringLiteral("partie.rev")));

    // Once the game is marked as saved, the label shows the full path instead.
    game.saved = 1;
    game.rev_path = "/home/anne/games/final.rev";
    driver.drive([](QDialog* d) {
        EXPECT_EQ(control<QLabel>(d, ID_TITLE_FILE)->text(), QStringLiteral("/home/anne/games/final.rev"));
    });
    editTitle();
    // Checks inside a callback count for nothing if no dialog opens, so the number of dialogs is
    // checked too.
    EXPECT_EQ(driver.shown, 2);
}

TEST_F(TitleDialogTest, OkTakesTheTitleCutAtSeventyNineBytesAndTheStatusBarShowsIt) {
    struct Case {
        QString typed;
        std::string kept;
    };
    // The last title has 79 characters, which the field accepts, but 80 bytes in UTF-8. The é is
    // dropped whole, leaving 78 bytes.
    const Case cases[] = {
        {QStringLiteral("Club final, round 3"), "Club final, round 3"},
        {QString(90, QLatin1Char('t')), std::string(79, 't')},
        {QString(78, QLatin1Char('t')) + QStringLiteral("é"), std::string(78, 't')},
    };
    for (const Case& c : cases) {
        // Clears the previous round's title, so that the image taken next really is of an empty
        // title field.
        game.title[0] = '\0';
        statusShowTitle();
        const QImage untitled = statusBar();
        driver.drive([&c](QDialog* d) {
            auto* field = control<QLineEdit>(d, ID_TITLE_TEXT);
            // With everything selected, the insertion replaces the old title instead of adding to
            // it.
            field->selectAll();
            field->insert(c.typed);
            clickControl(d, ID_OK_BUTTON);
        });
        editTitle();
        EXPECT_EQ(std::string(game.title), c.kept);
        EXPECT_NE(statusBar(), untitled);
    }
}

TEST_F(TitleDialogTest, CancelKeepsTheTitle) {
    std::strcpy(game.title, "Final");
    driver.drive([](QDialog* d) {
        control<QLineEdit>(d, ID_TITLE_TEXT)->setText(QStringLiteral("Other"));
        clickControl(d, ID_CANCEL_BUTTON);
    });
    editTitle();
    EXPECT_STREQ(game.title, "Final");
}
