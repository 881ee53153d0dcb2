#include "ui/dialogs/general_options_dialog.h"

#include <QComboBox>
#include <QDialog>

#include "engine/options.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

constexpr int HINTS = 1404;
constexpr int VARIETY = 1406;
constexpr int VARIETY_TEXTS = 82;  // 82..85: none, low, medium, high
constexpr int VARIETY_COUNT = 4;

// The levels that always show the hint square.
bool hintsForced() { return options.level <= 1; }

// The hints as the dialog opened: a greyed box keeps them.
std::int32_t hintsBefore;

void procedure(QDialog* dialog, DialogStage stage) {
    if (stage == DialogStage::OPENING) {
        if (auto* list = qobject_cast<QComboBox*>(findControl(dialog, VARIETY))) {
            list->clear();
            for (int i = 0; i < VARIETY_COUNT; ++i)
                list->addItem(loadText(VARIETY_TEXTS + i));
            list->setCurrentIndex(options.variety);
        }
        if (QWidget* hints = findControl(dialog, HINTS))
            hints->setEnabled(!hintsForced());
        hintsBefore = options.hints;
        return;
    }
    if (hintsForced())  // a greyed box says nothing
        options.hints = hintsBefore;
}

const DialogBinding GENERAL_OPTIONS = {DLG_LIRE_OPTIONS, {}, procedure};

}  // namespace

int LIRE_OPTIONS(QWidget* owner) {
    return runBoundDialog(GENERAL_OPTIONS, owner);
}
