// A dialog of the language module run from a description: its template
// number, the controls that edit options (the option table's dialog column
// says which), a table binding its other controls to fields with their
// ranges, and a procedure for what the tables cannot say. It runs through
// runDialog, so a test answers it through the dialog hook.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class QDialog;
class QWidget;

// A control bound to a field. The control shows the field when the dialog
// opens, and its value, kept within [lowest, highest], goes back into the
// field on OK. Check boxes and radio buttons show 0 / 1, spin boxes,
// sliders and number fields the number, drop-down lists the position.
struct ControlBinding {
    int control;          // its id in the template
    std::int32_t* field;
    std::int32_t lowest;
    std::int32_t highest;
};

enum class DialogStage {
    OPENING,   // the controls show their fields; the dialog is not shown yet
    ACCEPTED,  // OK: the fields have their new values
};

struct DialogBinding {
    int template_number;
    std::span<const ControlBinding> controls;  // besides the options the dialog edits
    // The dialog's own cases at each stage; null when it has none.
    void (*procedure)(QDialog* dialog, DialogStage stage);
};

// Dialog results, as the dialog procedures give them.
inline constexpr int DIALOG_OK = 1;
inline constexpr int DIALOG_CANCEL = 2;
// The template is missing from the language module.
inline constexpr int DIALOG_MISSING = -1;

// Runs the dialog modally over `owner`: DIALOG_OK (fields taken),
// DIALOG_CANCEL (nothing changed) or DIALOG_MISSING.
int runBoundDialog(const DialogBinding& binding, QWidget* owner);

// The controls of dialog `templateNumber` that edit options, from the
// option table, bound to `options`.
std::vector<ControlBinding> optionControls(int templateNumber);

// The number a control shows (check state, spin value, list position, the
// number typed); `fallback` when it holds none.
std::int32_t controlValue(QWidget* dialog, int control, std::int32_t fallback);
void setControlValue(QWidget* dialog, int control, std::int32_t value);
