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

std::int32_t hintsShown;

const ControlBinding CONTROLS[] = {
    {HINTS, &hintsShown, 0, 1},
    {1402, &options.move_delay, 0, 10},
    {1405, &options.use_library, 0, 1},
    {VARIETY, &options.variety, 0, VARIETY_COUNT - 1},
    {1400, &options.ponder, 0, 1},
};

void special(QDialog* dialog, DialogStage stage) {
    if (stage == DialogStage::OPENING) {
        if (auto* list = qobject_cast<QComboBox*>(findControl(dialog, VARIETY))) {
            list->clear();
            for (int i = 0; i < VARIETY_COUNT; ++i)
                list->addItem(loadText(VARIETY_TEXTS + i));
            list->setCurrentIndex(options.variety);
        }
        if (QWidget* hints = findControl(dialog, HINTS))
            hints->setEnabled(!hintsForced());
        return;
    }
    if (!hintsForced())  // a greyed box says nothing
        options.hints = hintsShown;
}

const DialogBinding GENERAL_OPTIONS = {DLG_LIRE_OPTIONS, CONTROLS, special};

}  // namespace

int LIRE_OPTIONS(QWidget* owner) {
    hintsShown = options.hints;
    return runBoundDialog(GENERAL_OPTIONS, owner);
}
