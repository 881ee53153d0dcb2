#include "ui/dialogs/master_options_dialog.h"

#include "engine/options.h"
#include "lang/ids.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

const ControlBinding CONTROLS[] = {
    {2600, &options.move_time, 1, 600},
    {2602, &options.wld_depth, 7, 26},
    {2604, &options.exact_depth, 7, 24},
};

const DialogSpec MASTER_OPTIONS = {DLG_LIRE_OPT_MAITRE, CONTROLS, nullptr};

}  // namespace

int LIRE_OPT_MAITRE(QWidget* owner) {
    return runBoundDialog(MASTER_OPTIONS, owner);
}
