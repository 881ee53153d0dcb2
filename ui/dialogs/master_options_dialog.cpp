#include "ui/dialogs/master_options_dialog.h"

#include "lang/ids.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/strong_analysis_box.h"

namespace {

// Every control edits an option of the table; the strong-analysis box is greyed without the weights.
const DialogBinding MASTER_OPTIONS = {DLG_LIRE_OPT_MAITRE, {}, strongAnalysisBox};

}  // namespace

int LIRE_OPT_MAITRE(QWidget* owner) {
    return runBoundDialog(MASTER_OPTIONS, owner);
}
