/*
 * Finds the strong-analysis box through the option table and enables or greys it as the dialog
 * opens; on acceptance without the weights, the value saved in `before` goes back into the option.
 */
#include "ui/dialogs/strong_analysis_box.h"

#include <QWidget>

#include "engine/master_weights.h"
#include "engine/option_table.h"
#include "engine/options.h"
#include "platform/language_module.h"

namespace {

// The option as the dialog opened: a greyed box keeps it.
std::int32_t before;

}  // namespace

void strongAnalysisBox(QDialog* dialog, DialogStage stage) {
    if (stage == DialogStage::ACCEPTED) {
        if (!masterAvailable())
            options.strong_analysis = before;
        return;
    }
    before = options.strong_analysis;
    for (const OptionRow& row : optionTable()) {
        if (row.field != &Options::strong_analysis)
            continue;
        // Entries without a dialog, and controls that findControl does not find in this one, are
        // skipped.
        for (const DialogControl& edited : row.edited_in)
            if (QWidget* box = edited.dialog ? findControl(dialog, edited.control) : nullptr)
                box->setEnabled(masterAvailable());
    }
}
