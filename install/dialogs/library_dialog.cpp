/*
 * Lets the user choose between the supplied game library and one in another folder, with one edit
 * serving both choices. The local function show puts the edit, its read-only state and the browse
 * button in step with the selected radio button. It runs once before the dialog opens and again on
 * each click of a radio button.
 */
#include "install/dialogs/library_dialog.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "install/dialogs/dialog_kit.h"
#include "install/dialogs/directory_dialog.h"
#include "install/installer_texts.h"
#include "platform/dialog_run.h"

int LIRE_BIBLIOTHEQUE(QWidget* owner, const QString& install_dir, const QString& library_dir,
                      bool supplied, LibraryChoice& choice)
{
    std::unique_ptr<QDialog> dialog(newInstallDialog("LIRE_BIBLIOTHEQUE", 5, 95, owner));
    QBoxLayout* layout = dialogLayout(dialog.get());
    auto* first = new QRadioButton(installText(96));
    first->setObjectName(QStringLiteral("c%1").arg(ID_LIBRARY_SUPPLIED));
    // The two radio buttons share a parent, so Qt keeps them exclusive; with this one disabled the
    // second cannot be left.
    first->setEnabled(supplied);
    auto* second = new QRadioButton(installText(97));
    second->setObjectName(QStringLiteral("c%1").arg(ID_LIBRARY_REUSE));
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("c%1").arg(ID_LIBRARY_EDIT));
    edit->setMaxLength(DIRECTORY_EDIT_LIMIT);
    edit->setMinimumWidth(360);
    auto* browse = new QPushButton(installText(82));
    browse->setObjectName(QStringLiteral("c%1").arg(ID_LIBRARY_BROWSE));
    browse->setAutoDefault(false);
    QObject::connect(browse, &QPushButton::clicked, dialog.get(), [edit, owner = dialog.get()] {
        const QString chosen = QFileDialog::getExistingDirectory(owner, installText(95), edit->text());
        if (!chosen.isEmpty())
            edit->setText(chosen + QLatin1Char('/'));
    });
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(browse);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addLayout(row);
    addOkCancel(dialog.get());
    // Captures copies of both folders. Each call overwrites the edit, so a path typed for the
    // second choice is lost when a radio button is clicked.
    const auto show = [=](bool reuse) {
        edit->setReadOnly(!reuse);
        browse->setEnabled(reuse);
        edit->setText(reuse ? library_dir : install_dir);
    };
    QObject::connect(first, &QRadioButton::clicked, edit, [show] { show(false); });
    QObject::connect(second, &QRadioButton::clicked, edit, [show] { show(true); });
    // Starts on the supplied library only when there is one and library_dir equals install_dir,
    // ignoring case; a different folder means that a library elsewhere was in use.
    const bool reuse = !supplied || library_dir.compare(install_dir, Qt::CaseInsensitive) != 0;
    (reuse ? second : first)->setChecked(true);
    // setChecked does not emit clicked, so the first state has to be set by hand.
    show(reuse);
    const int result = runDialog(dialog.get());
    // Filled after Cancel as well, so the choice counts only with result 1.
    choice.reuse = second->isChecked();
    choice.folder = edit->text();
    return result;
}
