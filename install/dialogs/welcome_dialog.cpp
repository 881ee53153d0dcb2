/*
 * Opens the installation with a choice of language, a look at the read-me file, and buttons to go
 * on or give up. The language buttons end the dialog like the others do, leaving the caller to act
 * on the id; the texts on screen are not changed in place. Only the presentation button keeps the
 * dialog open.
 */
#include "install/dialogs/welcome_dialog.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "install/dialogs/dialog_kit.h"
#include "install/installer_state.h"
#include "install/installer_texts.h"
#include "platform/dialog_run.h"
#include "platform/help_viewer.h"

int BIENVENUE(QWidget* owner)
{
    std::unique_ptr<QDialog> dialog(newInstallDialog("BIENVENUE", 1, 70, owner));
    QBoxLayout* layout = dialogLayout(dialog.get());
    QLabel* heading = addLabel(layout, installText(70));
    QFont large = heading->font();
    // A 10-point font becomes 16 points.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    heading->setFont(large);
    heading->setAlignment(Qt::AlignCenter);
    auto* languages = new QHBoxLayout;
    // The text fetched for -1 is replaced at once: each language is named in itself, whatever the
    // current one is.
    addEndButton(dialog.get(), languages, ID_ENGLISH, -1)->setText(QStringLiteral("English"));
    addEndButton(dialog.get(), languages, ID_FRENCH, -1)->setText(QStringLiteral("Français"));
    layout->addLayout(languages);
    addLabel(layout, installText(71));
    addLabel(layout, installText(72));
    addLabel(layout, installText(73));
    auto* presentation = new QPushButton(installText(74));
    presentation->setObjectName(QStringLiteral("c%1").arg(ID_PRESENTATION));
    layout->addWidget(presentation);
    QPushButton* proceed = addEndButton(dialog.get(), layout, ID_OK_BUTTON, 75);
    addEndButton(dialog.get(), layout, ID_CANCEL_BUTTON, 76);
    QObject::connect(presentation, &QPushButton::clicked, dialog.get(), [proceed] {
        // Text 18 serves as a file name here and is appended directly to source_dir, so the folder
        // must end with a slash.
        showHelpContents(installer.source_dir + installText(18));
        proceed->setFocus();
    });
    presentation->setFocus();
    return runDialog(dialog.get());
}
