#include "ui/dialogs/study_options_dialog.h"

#include "lang/ids.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

// Every control edits an option of the table.
const DialogBinding STUDY_OPTIONS = {DLG_LIRE_OPT_ETUDE, {}, nullptr};

}  // namespace

int LIRE_OPT_ETUDE(QWidget* owner) {
    return runBoundDialog(STUDY_OPTIONS, owner);
}
