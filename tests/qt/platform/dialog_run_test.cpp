// Modal dialogs run for a person, or handed to the test hook instead.
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/dialog_run.h"

// The hook receives the dialog while it is still hidden, and runDialog hands back the hook's
// number as its own result. With no hook set, a null dialog gives -1.
TEST(DialogRun, HookFillsInAndAnswersWithoutShowing) {
    QDialog dialog;
    auto* name = new QLineEdit(&dialog);
    name->setObjectName("c1100");
    dialogHook = [](QDialog* d) {
        EXPECT_FALSE(d->isVisible());
        d->findChild<QLineEdit*>("c1100")->setText("Ada");
        return int(QDialog::Accepted);
    };
    EXPECT_EQ(runDialog(&dialog), QDialog::Accepted);
    // dialogHook outlives this test; left set, it would answer for the next one, which needs the
    // real modal run.
    dialogHook = nullptr;
    EXPECT_EQ(name->text(), QStringLiteral("Ada"));
    EXPECT_EQ(runDialog(nullptr), -1);
}

TEST(DialogRun, WithoutAHookTheDialogRunsModallyUntilItIsDone) {
    QDialog dialog;
    // A zero timer fires only once runDialog's event loop is turning, so done(7) ends that loop.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.isVisible());
        dialog.done(7);
    });
    EXPECT_EQ(runDialog(&dialog), 7);
}
