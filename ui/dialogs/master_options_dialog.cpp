#include "ui/dialogs/master_options_dialog.h"

#include "lang/ids.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

// Every control edits an option of the table.
const DialogBinding MASTER_OPTIONS = {DLG_LIRE_OPT_MAITRE, {}, nullptr};

}  // namespace

int LIRE_OPT_MAITRE(QWidget* owner) {
    return runBoundDialog(MASTER_OPTIONS, owner);
}
