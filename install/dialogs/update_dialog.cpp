/*
 * Offers to update the older copy or to install afresh, with a check box for discarding the old
 * one, and folds the two controls into a single mode on OK. On any other result the caller's mode
 * stays as it was.
 */
#include "install/dialogs/update_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <memory>

#include "install/dialogs/dialog_kit.h"
#include "install/installer_texts.h"
#include "platform/dialog_run.h"

int LIRE_ANCIENNE(QWidget* owner, const QString& old_dir, int& mode)
{
    std::unique_ptr<QDialog> dialog(newInstallDialog("LIRE_ANCIENNE", 4, 90, owner));
    QBoxLayout* layout = dialogLayout(dialog.get());
    addLabel(layout, installText(91));
    addLabel(layout, old_dir, ID_OLD_DIRECTORY);
    auto* update = new QRadioButton(installText(92));
    update->setObjectName(QStringLiteral("c%1").arg(ID_UPDATE_OLD));
    auto* fresh = new QRadioButton(installText(93));
    fresh->setObjectName(QStringLiteral("c%1").arg(ID_NEW_INSTALL));
    auto* discard = new QCheckBox(installText(94));
    discard->setObjectName(QStringLiteral("c%1").arg(ID_DISCARD_OLD));
    fresh->setChecked(true);
    // Disabling the box does not clear its tick, so the tick returns if the user goes back to a
    // new installation.
    QObject::connect(fresh, &QRadioButton::toggled, discard, &QCheckBox::setEnabled);
    layout->addWidget(update);
    layout->addWidget(fresh);
    layout->addWidget(discard);
    addOkCancel(dialog.get());
    const int result = runDialog(dialog.get());
    // The radio button is tested first, so a tick left on the disabled box is ignored: update
    // gives 401, new with a tick 403, new without one 402.
    if (result == ID_OK_BUTTON)
        mode = !fresh->isChecked() ? ID_UPDATE_OLD : discard->isChecked() ? ID_DISCARD_OLD : ID_NEW_INSTALL;
    return result;
}
