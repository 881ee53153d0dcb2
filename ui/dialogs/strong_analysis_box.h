// The strong-analysis box of the study and master options dialogs: greyed,
// and its option kept, while the master's weights are not loaded.
#pragma once

#include "ui/dialogs/dialog_binding.h"

void strongAnalysisBox(QDialog* dialog, DialogStage stage);
