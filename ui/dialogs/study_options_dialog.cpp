#include "ui/dialogs/study_options_dialog.h"

#include "engine/options.h"
#include "lang/ids.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

// The depths stay within the ranges of their spin controls.
const ControlBinding CONTROLS[] = {
    {1800, &options.midgame_depth, 7, 12},
    {1802, &options.wld_depth, 7, 26},
    {1805, &options.exact_depth, 7, 24},
    {1804, &options.draw_is_enough, 0, 1},
    {1807, &options.best_move_only, 0, 1},
    {1808, &options.analyse_to_end, 0, 1},
};

const DialogBinding STUDY_OPTIONS = {DLG_LIRE_OPT_ETUDE, CONTROLS, nullptr};

}  // namespace

int LIRE_OPT_ETUDE(QWidget* owner) {
    return runBoundDialog(STUDY_OPTIONS, owner);
}
