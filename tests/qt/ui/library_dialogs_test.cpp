// The library folder dialog and the library content dialog.
#include <QDialogButtonBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLineEdit>
#include <QTreeWidget>

#include "database_fixture.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/settings_store.h"
#include "platform/window_messages.h"
#include "ui/common/ui_resources.h"
#include "ui/database/library_directory_dialog.h"
#include "ui/main_window.h"

namespace {

// The result of the read is not checked: path starts out empty, and the test of a folder the store
// refuses expects an empty string back when nothing was stored.
std::string storedPath() {
    std::string path;
    readText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, path);
    return path;
}

class LibraryDialogTest : public DatabaseTest {
protected:
    // Runs command 400 typing each folder in turn and pressing OK; the
    // dialog is cancelled once the list is done (unless OK closed it).
    int runFolderDialog(const std::vector<QString>& typed) {
        // The -1 survives if the dialog never opens, and it differs from 1 just as a refusal does.
        // The tests that expect a refusal therefore also count the message boxes.
        int result = -1;
        // The handler holds references to result and typed, so it is good only while this call
        // runs. It works because sendMessage runs the dialog to its end before returning.
        answers[QStringLiteral("EDITER_REP_BIBLIO")] = [&](QDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("c2000"));
            EXPECT_EQ(edit->maxLength(), 127);
            shown = edit->text();
            for (const QString& folder : typed) {
                edit->setText(folder);
                pressOk(dialog);
                // A refused folder leaves the dialog open, so the next one is typed into the same
                // dialog. Once OK has closed it with 1, typing further would act on a finished
                // dialog.
                if (dialog->result() == 1)
                    break;
            }
            result = dialog->result();
            return result;
        };
        sendMessage(windows.main, MSG_COMMAND, CMD_LIBRARY_DIRECTORY);
        return result;
    }
    // The text the field held when the dialog opened, taken before anything is typed over it.
    QString shown;
};

// Two refusals happen in one dialog: the first folder holds just one of the two name files, the
// second does not exist. Each brings its own message box, and the path stored beforehand stays.
TEST_F(LibraryDialogTest, AFolderWithoutBothNameFilesIsRefused) {
    ASSERT_TRUE(startGame(0));
    storeFolder("/kept/");
    QFile only(path("wthor.trn"));
    ASSERT_TRUE(only.open(QIODevice::WriteOnly));
    only.write(QByteArray(16, '\0'));
    only.close();
    EXPECT_NE(runFolderDialog({folder.path(), QStringLiteral("/no/such/folder")}), 1);
    EXPECT_EQ(shown, QStringLiteral("/kept/"));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, loadText(errorText(ERROR_DATABASE)));
    EXPECT_EQ(storedPath(), "/kept/");
}

TEST_F(LibraryDialogTest, AFolderWithTheNameFilesIsStoredWithItsSlash) {
    ASSERT_TRUE(startGame(0));
    std::string folder_name = collection();
    folder_name.pop_back();  // typed without the trailing '/'
    EXPECT_EQ(runFolderDialog({QString::fromStdString(folder_name)}), 1);
    // collection() ends in a slash and the typed text did not, so equality shows that the dialog
    // added it before storing. An empty text is the exception checked below: it stays empty and
    // does not become "/".
    EXPECT_EQ(storedPath(), collection());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(libraryFolderText(QString()), QString());
}

// 127 characters fit the field, but accented ones take two bytes each: the
// store refuses the text and the dialog says so instead of closing.
TEST_F(LibraryDialogTest, AFolderTheStoreCannotKeepIsNotReportedAsStored) {
    ASSERT_TRUE(startGame(0));
    const QString long_name = QString(60, QChar(0xE9));  // "ééé...", 120 bytes
    const QString deep = folder.path() + QLatin1Char('/') + long_name;
    ASSERT_TRUE(QDir().mkpath(deep));
    // Empty files are enough here. Both names must exist so that the dialog accepts the folder and
    // the refusal comes from the store, not from the check for name files.
    for (const char* name : {"wthor.trn", "wthor.jou"}) {
        QFile file(deep + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Guards the premise of the test, counting the slash the dialog adds. The name gives 120 bytes
    // and the two slashes 2, so the temporary folder's path must bring at least 6 more to pass
    // 127.
    ASSERT_GT((deep + QLatin1Char('/')).toUtf8().size(), 127);
    EXPECT_NE(runFolderDialog({deep}), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, loadText(TEXT_LIBRARY_PATH_NOT_STORED));
    EXPECT_EQ(storedPath(), "");
}

TEST_F(LibraryDialogTest, TheContentDialogListsEveryFileWithItsCount) {
    ASSERT_TRUE(startGame(0));
    storeFolder(collection());
    std::vector<QStringList> rows;
    answers[QStringLiteral("CONTENU_BIBLIO")] = [&](QDialog* dialog) {
        auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("c2001"));
        EXPECT_EQ(list->columnCount(), 4);
        EXPECT_EQ(list->headerItem()->text(0), loadText(TEXT_LIBRARY_COLUMN_FIRST));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList row;
            for (int c = 0; c < 4; ++c)
                row << list->topLevelItem(i)->text(c);
            rows.push_back(row);
        }
        return 1;
    };
    sendMessage(windows.main, MSG_COMMAND, CMD_LIBRARY_CONTENT);
    // The two name files and the three years (one after 2000); the library
    // file when the working folder holds one.
    ASSERT_GE(rows.size(), 5u);
    // Fixed indexes work because the optional library file comes after these rows. Rows 0 and 1
    // are the name files and the years follow from row 2 in ascending order, so 2005 is row 4.
    EXPECT_EQ(rows[0][0], "wthor.trn");
    EXPECT_EQ(rows[0][3], "3 tournaments");
    EXPECT_EQ(rows[1][3], "6 players");
    EXPECT_EQ(rows[2][0], "wth_1996.wtb");
    EXPECT_EQ(rows[2][2], "220");
    EXPECT_EQ(rows[2][3], "3 games");
    EXPECT_EQ(rows[4][0], "wth_2005.wtb");
    // The locale is rebuilt from language and territory because QLocale::system() itself would
    // format with the user's own system settings, which can differ from the plain locale's short
    // format.
    EXPECT_EQ(rows[4][1], QLocale(QLocale::system().language(), QLocale::system().territory())
                              .toString(QDate(2026, 12, 18), QLocale::ShortFormat));
    // The relative name is looked up in the working folder of the test run, so either count can be
    // right.
    EXPECT_EQ(rows.size(), QFile::exists("Marzel.lib") ? 6u : 5u);
}

}  // namespace
