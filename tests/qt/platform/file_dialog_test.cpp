// The open and save dialogs: what the real dialog shows and gives back, and
// the hook that answers for the tests.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/file_dialog.h"

namespace {

// Runs askFileName against the real Qt dialog and against fileDialogHook. The real dialog blocks
// its caller, so a test first queues a zero timer, which fires inside the dialog's own event loop,
// reads or works the dialog and closes it. Only then does askFileName return its answer. Shown
// carries what was read out of the dialog to the checks that follow.
struct Shown {
    QString title;
    QStringList filters;
    QString folder;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    bool asksBeforeReplacing = false;
};

// Shows the real dialog, reads it while it waits, chooses `name` and accepts.
QString chooseInRealDialog(const FileDialogRequest& request, const QString& name, Shown& shown) {
    // The timer has to be queued before askFileName, which does not return while the dialog is
    // open. Capturing by reference works because the function's arguments are still alive during
    // that wait.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // With no file dialog open, shown keeps its default values and the caller's checks fail.
        if (dialog == nullptr)
            return;
        // The values go in the order of the fields of Shown. The Qt option says "do not confirm",
        // hence the negation.
        shown = {dialog->windowTitle(), dialog->nameFilters(), dialog->directory().absolutePath(),
                 dialog->acceptMode(), !dialog->testOption(QFileDialog::DontConfirmOverwrite)};
        dialog->selectFile(name);
        // QFileDialog::accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    return askFileName(request);
}

}  // namespace

TEST(FileDialog, SaveDialogAddsTheDefaultSuffixInTheFolderOfTheGivenFile) {
    QTemporaryDir folder;
    Shown shown;
    // The request gives a full path, from which the dialog takes its folder. The name "mine" has
    // no suffix, so "rev" is added and "mine.rev" comes back.
    const QString chosen = chooseInRealDialog({nullptr, true, "Save the game", "Marzel games (*.rev)",
                                               folder.filePath("partie.rev"), "rev"},
                                              "mine", shown);
    EXPECT_EQ(shown.title, QStringLiteral("Save the game"));
    EXPECT_EQ(shown.filters, QStringList{QStringLiteral("Marzel games (*.rev)")});
    // Compared as QDir, so two spellings of the same folder count as equal.
    EXPECT_EQ(QDir(shown.folder), QDir(folder.path()));
    EXPECT_EQ(shown.mode, QFileDialog::AcceptSave);
    EXPECT_TRUE(shown.asksBeforeReplacing);
    EXPECT_EQ(QFileInfo(chosen).fileName(), QStringLiteral("mine.rev"));
    EXPECT_EQ(QDir(QFileInfo(chosen).absolutePath()), QDir(folder.path()));
}

TEST(FileDialog, OpenDialogGivesTheExistingFileChosen) {
    QTemporaryDir folder;
    QFile file(folder.filePath("game.rev"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Shown shown;
    const QString chosen = chooseInRealDialog(
        {nullptr, false, "Open a game", "Marzel games (*.rev)", folder.filePath("partie.rev"), "rev"}, "game.rev",
        shown);
    EXPECT_EQ(shown.mode, QFileDialog::AcceptOpen);
    // Canonical paths are compared, so a temporary folder reached through a link does not matter.
    EXPECT_EQ(QFileInfo(chosen).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
}

// The name in the dialog's name field when it opens: the given file's,
// except that an open dialog leaves out a file that is not there.
TEST(FileDialog, TheOpenDialogProposesOnlyAFileThatIsThere) {
    QTemporaryDir folder;
    QFile file(folder.filePath("game.rev"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The same missing name is tried both ways: left out when opening, proposed when saving, where
    // a new file is normal.
    const struct {
        bool save;
        const char* name;
        const char* proposed;
    } cases[] = {
        {false, "game.rev", "game.rev"},
        {false, "Marzel 2027-01-03.rev", ""},
        {true, "Marzel 2027-01-03.rev", "Marzel 2027-01-03.rev"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker that differs from the empty text expected in the second case, so a field that
        // was not found cannot pass for an empty one.
        QString proposed = QStringLiteral("(not seen)");
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            // This is the object name Qt gives the name field inside its own dialog.
            if (const auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                proposed = edit->text();
            // Closing the dialog lets askFileName return; without it the test would wait for ever.
            QMetaObject::invokeMethod(dialog, "reject");
        });
        askFileName({nullptr, c.save, "t", "Marzel games (*.rev)", folder.filePath(c.name), "rev"});
        EXPECT_EQ(proposed.toStdString(), c.proposed);
    }
}

TEST(FileDialog, HookAnswersInsteadOfAPersonAndEmptyIsCancel) {
    std::vector<FileDialogRequest> seen;
    fileDialogHook = [&](const FileDialogRequest& r) {
        seen.push_back(r);
        return QString();
    };
    EXPECT_TRUE(askFileName({nullptr, true, "t", "f (*.rev)", "a.rev", "rev"}).isEmpty());
    // The hook is shared by the whole program: left in place, it would answer later tests and
    // refer to a list that no longer exists.
    fileDialogHook = nullptr;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].save);
    EXPECT_EQ(seen[0].path, QStringLiteral("a.rev"));
}
