#include "ui/dialogs/study_options_dialog.h"

#include "lang/ids.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/strong_analysis_box.h"

namespace {

// Every control edits an option of the table; the strong-analysis box is greyed without the weights.
const DialogBinding STUDY_OPTIONS = {DLG_LIRE_OPT_ETUDE, {}, strongAnalysisBox};

}  // namespace

int LIRE_OPT_ETUDE(QWidget* owner) {
    return runBoundDialog(STUDY_OPTIONS, owner);
}
