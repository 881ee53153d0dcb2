/*
 * Turns the dialog's two destination choices into the bit flags that LIRE_TRACE returns, handing
 * them from the accept step to the caller through the file-level `chosen`.
 */
#include "ui/dialogs/listing_dialog.h"

#include <QDialog>

#include "engine/options.h"
#include "lang/ids.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

constexpr int TO_FILE = 1900;
constexpr int TO_VIEWER = 1901;
constexpr int MOVES_ONLY = 1902;
constexpr int WITH_CANDIDATES = 1903;

int chosen = 0;

void procedure(QDialog* dialog, DialogStage stage) {
    if (stage == DialogStage::OPENING) {
        setControlValue(dialog, TO_FILE, 0);
        setControlValue(dialog, TO_VIEWER, 1);
        setControlValue(dialog, options.listing_analysis ? WITH_CANDIDATES : MOVES_ONLY, 1);
        return;
    }
    chosen = (controlValue(dialog, TO_FILE, 0) ? LISTING_TO_FILE : 0) |
             (controlValue(dialog, TO_VIEWER, 0) ? LISTING_TO_VIEWER : 0);
}

const DialogBinding LISTING = {DLG_LIRE_TRACE, {}, procedure};

}  // namespace

int LIRE_TRACE(QWidget* owner) {
    // Cleared first so that an answer from an earlier run cannot come back. With both destinations
    // ticked the result is 256 | 512 = 768.
    chosen = 0;
    if (runBoundDialog(LISTING, owner) != DIALOG_OK || chosen == 0)
        return DIALOG_CANCEL;
    return chosen;
}
