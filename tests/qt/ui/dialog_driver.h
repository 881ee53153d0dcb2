// Drives the program's dialogs as a person would: the dialog hook shows
// each dialog, hands it to the test's steps (real clicks on its controls)
// and answers with what its buttons left; a dialog still open after the
// steps is cancelled.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QTest>
#include <functional>

#include <gtest/gtest.h>

#include "platform/dialog_run.h"
#include "platform/language_module.h"

struct DialogDriver {
    int shown = 0;  // dialogs that reached the hook

    void drive(std::function<void(QDialog*)> steps) {
        dialogHook = [this, steps](QDialog* dialog) {
            ++shown;
            dialog->show();
            if (!QTest::qWaitForWindowExposed(dialog))
                ADD_FAILURE() << "the dialog was not shown";
            if (steps)
                steps(dialog);
            if (dialog->isVisible())
                dialog->reject();
            return dialog->result();
        };
    }
    ~DialogDriver() { dialogHook = nullptr; }
};

// A left click where a person would click: on a check box's box, in the
// middle of any other control.
inline void clickControl(QDialog* dialog, int control) {
    QWidget* widget = findControl(dialog, control);
    ASSERT_NE(widget, nullptr) << control;
    const bool checkBox = qobject_cast<QCheckBox*>(widget) != nullptr;
    const QPoint at = checkBox ? QPoint(widget->height() / 2, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

template <typename Control>
Control* control(QDialog* dialog, int id) {
    return qobject_cast<Control*>(findControl(dialog, id));
}
