#include "platform/dialog_run.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

std::function<int(QDialog* dialog)> dialogHook;

namespace {

// Centred over its owner as usual, but never partly off the screen: a dialog
// taller than the main window would otherwise open with its caption above
// the top of the screen.
void placeOnScreen(QDialog* dialog) {
    dialog->adjustSize();
    const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (owner == nullptr || screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    QRect r(QPoint(0, 0), dialog->size());
    r.moveCenter(owner->frameGeometry().center());
    r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - r.width())));
    r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() - r.height())));
    dialog->move(r.topLeft());
}

}  // namespace

int runDialog(QDialog* dialog) {
    if (dialog == nullptr)
        return -1;
    if (dialogHook)
        return dialogHook(dialog);
    placeOnScreen(dialog);
    return dialog->exec();
}
