/*
 * Gives the installer's dialogs a common frame: a fixed-size window with a vertical layout,
 * plain-text labels and buttons that end the dialog with their own id. A dialog starts with
 * newInstallDialog, is filled through dialogLayout and usually finishes with addOkCancel. Texts
 * are fetched while the dialog is built, so a later change of language shows only in dialogs built
 * afterwards.
 */
#include "install/dialogs/dialog_kit.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "install/installer_state.h"
#include "install/installer_texts.h"

QDialog* newInstallDialog(const char* procedure, int k, int title_text, QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QString::fromLatin1(procedure));
    dialog->setProperty("template", installer.string_base + k);
    dialog->setWindowTitle(installText(title_text));
    // Closing only hides the dialog, so its controls can still be read afterwards and the owner
    // deletes it exactly once.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return dialog;
}

QBoxLayout* dialogLayout(QDialog* dialog)
{
    // The cast is unchecked and relies on the QVBoxLayout set by newInstallDialog.
    return static_cast<QBoxLayout*>(dialog->layout());
}

QLabel* addLabel(QBoxLayout* layout, const QString& text, int id)
{
    auto* label = new QLabel(text);
    // Without this, a folder name containing markup characters could be rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    if (id != 0)
        label->setObjectName(QStringLiteral("c%1").arg(id));
    layout->addWidget(label);
    return label;
}

QPushButton* addEndButton(QDialog* dialog, QBoxLayout* layout, int id, int text)
{
    auto* button = new QPushButton(installText(text));
    button->setObjectName(QStringLiteral("c%1").arg(id));
    // Keeps Enter from pressing this button merely because it has the focus.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, dialog, [dialog, id] { dialog->done(id); });
    layout->addWidget(button);
    return button;
}

void addOkCancel(QDialog* dialog, bool with_cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(installText(67));
    ok->setObjectName(QStringLiteral("c%1").arg(ID_OK_BUTTON));
    // Enter typed in a line edit presses OK. Escape gives QDialog's own result 0, so a test for
    // Cancel's 2 alone would miss it.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] { dialog->done(ID_OK_BUTTON); });
    row->addWidget(ok);
    if (with_cancel) {
        auto* cancel = new QPushButton(installText(68));
        cancel->setObjectName(QStringLiteral("c%1").arg(ID_CANCEL_BUTTON));
        QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->done(ID_CANCEL_BUTTON); });
        row->addWidget(cancel);
    }
    dialogLayout(dialog)->addLayout(row);
}
