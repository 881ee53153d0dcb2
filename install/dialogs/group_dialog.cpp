/*
 * Asks for a group name and changes the caller's string only on OK.
 */
#include "install/dialogs/group_dialog.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <memory>

#include "install/dialogs/dialog_kit.h"
#include "install/installer_texts.h"
#include "platform/dialog_run.h"

int LIRE_GROUPE(QWidget* owner, QString& group)
{
    std::unique_ptr<QDialog> dialog(newInstallDialog("LIRE_GROUPE", 6, 100, owner));
    addLabel(dialogLayout(dialog.get()), installText(101));
    auto* edit = new QLineEdit(group);
    edit->setObjectName(QStringLiteral("c%1").arg(ID_GROUP_EDIT));
    // Also cuts the starting text: a name of 40 characters is shown, and returned on OK, as its
    // first 31.
    edit->setMaxLength(GROUP_NAME_LIMIT);
    dialogLayout(dialog.get())->addWidget(edit);
    addOkCancel(dialog.get());
    const int result = runDialog(dialog.get());
    // A name made only of spaces comes back empty.
    if (result == ID_OK_BUTTON)
        group = edit->text().trimmed();
    return result;
}
