/*
 * Shows the six advice texts, 111 to 116, over a single OK button; the result is dropped because
 * there is nothing to choose.
 */
#include "install/dialogs/failure_dialog.h"

#include <QDialog>
#include <memory>

#include "install/dialogs/dialog_kit.h"
#include "install/installer_texts.h"
#include "platform/dialog_run.h"

void INFOS_ECHEC(QWidget* owner)
{
    std::unique_ptr<QDialog> dialog(newInstallDialog("INFOS_ECHEC", 7, 110, owner));
    for (int text = 111; text <= 116; ++text)
        addLabel(dialogLayout(dialog.get()), installText(text));
    addOkCancel(dialog.get(), false);
    runDialog(dialog.get());
}
