#include "platform/dialog_run.h"

#include <QDialog>

std::function<int(QDialog* dialog)> dialogHook;

int runDialog(QDialog* dialog) {
    if (dialog == nullptr)
        return -1;
    if (dialogHook)
        return dialogHook(dialog);
    return dialog->exec();
}
