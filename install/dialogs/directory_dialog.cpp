/*
 * Asks for a folder, typed in an edit or picked with a browse button, and hands it back only when
 * the dialog ends with OK. Browsing merely fills the edit, so the picked folder can still be
 * changed by hand before it is accepted.
 */
#include "install/dialogs/directory_dialog.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "install/dialogs/dialog_kit.h"
#include "install/installer_texts.h"
#include "platform/dialog_run.h"

int LIRE_REPERTOIRE(QWidget* owner, QString& folder)
{
    std::unique_ptr<QDialog> dialog(newInstallDialog("LIRE_REPERTOIRE", 2, 80, owner));
    QBoxLayout* layout = dialogLayout(dialog.get());
    addLabel(layout, installText(81));
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(folder);
    edit->setObjectName(QStringLiteral("c%1").arg(ID_DIRECTORY_EDIT));
    edit->setMaxLength(DIRECTORY_EDIT_LIMIT);
    edit->setMinimumWidth(360);
    row->addWidget(edit);
    auto* browse = new QPushButton(installText(82));
    browse->setObjectName(QStringLiteral("c%1").arg(ID_BROWSE));
    // Leaves OK as the button that Enter presses from the edit.
    browse->setAutoDefault(false);
    QObject::connect(browse, &QPushButton::clicked, dialog.get(), [edit, owner = dialog.get()] {
        const QString chosen = QFileDialog::getExistingDirectory(owner, installText(80), edit->text());
        // A cancelled folder chooser returns an empty string; the text already typed is then kept.
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    row->addWidget(browse);
    layout->addLayout(row);
    addOkCancel(dialog.get());
    edit->setFocus();
    const int result = runDialog(dialog.get());
    if (result == ID_OK_BUTTON)
        folder = edit->text();
    return result;
}
