/*
 * Runs a dialog whose controls are tied to integer fields. runBoundDialog loads the template,
 * shows the option fields and then the binding's own, calls the procedure, and runs the dialog
 * modally. On OK it copies the values back in the same order and calls the procedure again.
 * controlValue and setControlValue hide the kind of control behind one integer.
 */
#include "ui/dialogs/dialog_binding.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <memory>

#include "engine/option_table.h"
#include "engine/options.h"
#include "platform/dialog_run.h"
#include "platform/language_module.h"

namespace {

void showFields(QDialog* dialog, std::span<const ControlBinding> controls) {
    for (const ControlBinding& c : controls) {
        // The range comes before the value, because a spin box forces setValue into its current
        // range, 0 to 99 by default.
        if (auto* spin = qobject_cast<QSpinBox*>(findControl(dialog, c.control)))
            spin->setRange(c.lowest, c.highest);
        setControlValue(dialog, c.control, *c.field);
    }
}

// The field itself is the fallback, so a missing control or unreadable number keeps the old value,
// though still clamped. With a range of 1 to 60, a typed 75 is stored as 60. std::clamp needs
// lowest <= highest.
void takeFields(QDialog* dialog, std::span<const ControlBinding> controls) {
    for (const ControlBinding& c : controls)
        *c.field = std::clamp(controlValue(dialog, c.control, *c.field), c.lowest, c.highest);
}

}  // namespace

// A missing control fails all the casts and ends at the fallback.
std::int32_t controlValue(QWidget* dialog, int control, std::int32_t fallback) {
    QWidget* w = findControl(dialog, control);
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->isChecked() ? 1 : 0;
    if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        // The number typed, even beyond the arrows' range: the binding clamps it.
        bool ok = false;
        // cleanText leaves out the spin box's prefix and suffix; text that is no number gives the
        // box's last value.
        const int typed = spin->cleanText().trimmed().toInt(&ok);
        return ok ? typed : spin->value();
    }
    if (auto* slider = qobject_cast<QAbstractSlider*>(w))
        return slider->value();
    // An index of -1 means that nothing is selected.
    if (auto* list = qobject_cast<QComboBox*>(w))
        return list->currentIndex() >= 0 ? list->currentIndex() : fallback;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        bool ok = false;
        const int value = edit->text().trimmed().toInt(&ok);
        return ok ? value : fallback;
    }
    return fallback;
}

void setControlValue(QWidget* dialog, int control, std::int32_t value) {
    QWidget* w = findControl(dialog, control);
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setChecked(value != 0);
    else if (auto* spin = qobject_cast<QSpinBox*>(w))
        spin->setValue(value);
    else if (auto* slider = qobject_cast<QAbstractSlider*>(w))
        slider->setValue(value);
    else if (auto* list = qobject_cast<QComboBox*>(w))
        list->setCurrentIndex(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(QString::number(value));
}

std::vector<ControlBinding> optionControls(int templateNumber) {
    std::vector<ControlBinding> bound;
    for (const OptionRow& row : optionTable())
        for (const DialogControl& place : row.edited_in) {
            // A place with dialog 0 is skipped even if templateNumber is 0.
            if (place.dialog == 0 || place.dialog != templateNumber)
                continue;
            // A place with 0 and 0 has no range of its own and takes the row's; 0 and 5 would
            // replace it.
            const bool own = place.lowest != 0 || place.highest != 0;
            // The pointer leads into the global options, so OK changes them directly.
            bound.push_back({place.control, &(options.*row.field), own ? place.lowest : row.lowest,
                             own ? place.highest : row.highest});
        }
    return bound;
}

int runBoundDialog(const DialogBinding& binding, QWidget* owner) {
    // Held as a QWidget so that a template which is not a QDialog is freed too.
    std::unique_ptr<QWidget> made(loadDialog(binding.template_number, owner));
    auto* dialog = qobject_cast<QDialog*>(made.get());
    if (dialog == nullptr)
        return DIALOG_MISSING;
    const std::vector<ControlBinding> edited = optionControls(binding.template_number);
    showFields(dialog, edited);
    // Shown second, so these values win where a control is bound twice.
    showFields(dialog, binding.controls);
    if (binding.procedure)
        binding.procedure(dialog, DialogStage::OPENING);
    // Returning here leaves the bound fields unwritten.
    if (runDialog(dialog) != QDialog::Accepted)
        return DIALOG_CANCEL;
    // The fields are written before the ACCEPTED call, which can thus read the new values while
    // the controls still exist.
    takeFields(dialog, edited);
    takeFields(dialog, binding.controls);
    if (binding.procedure)
        binding.procedure(dialog, DialogStage::ACCEPTED);
    return DIALOG_OK;
}
