/*
 * Builds a modeless window that tells which file is being copied and how far the work has come,
 * then updates it in place. The caller holds a plain QWidget pointer; later calls find the value
 * labels and the bar through their object names, "c" + id, so the names given in PANNEAU and the
 * ids looked up must agree. PANNEAU comes first, then panelShowFile and panelStep as the copy goes
 * on, and closePanel last.
 */
#include "install/dialogs/copy_panel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>

#include "install/dialogs/dialog_kit.h"
#include "install/installer_texts.h"
#include "platform/language_module.h"

namespace {

void setLabel(QWidget* panel, int id, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(findControl(panel, id)))
        label->setText(text);
}

// The panel is drawn while the copy runs inside one step.
void repaint(QWidget* panel)
{
    // Draws at once instead of waiting for the event loop, then handles pending events but leaves
    // clicks and keys queued, so no input handler runs in the middle of a copy.
    panel->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

QWidget* PANNEAU(QWidget* owner, int count)
{
    QDialog* panel = newInstallDialog("PANNEAU", 3, 85, owner);
    auto* form = new QFormLayout;
    const int rows[][2] = {{86, ID_PANEL_FILE}, {87, ID_PANEL_DESCRIPTION}, {88, ID_PANEL_FROM}, {89, ID_PANEL_TO}};
    for (const auto& row : rows) {
        auto* value = new QLabel;
        value->setTextFormat(Qt::PlainText);
        value->setObjectName(QStringLiteral("c%1").arg(row[1]));
        value->setMinimumWidth(360);
        form->addRow(installText(row[0]), value);
    }
    dialogLayout(panel)->addLayout(form);
    auto* progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("c%1").arg(ID_PANEL_PROGRESS));
    progress->setRange(0, count);
    progress->setValue(0);
    dialogLayout(panel)->addWidget(progress);
    panel->setModal(false);
    panel->show();
    repaint(panel);
    return panel;
}

void panelShowFile(QWidget* panel, const QString& file, const QString& description, const QString& from,
                   const QString& to)
{
    setLabel(panel, ID_PANEL_FILE, file);
    setLabel(panel, ID_PANEL_DESCRIPTION, description);
    setLabel(panel, ID_PANEL_FROM, from);
    setLabel(panel, ID_PANEL_TO, to);
    repaint(panel);
}

void panelStep(QWidget* panel)
{
    // With a count of 3, three calls fill the bar; a fourth is ignored by QProgressBar because 4
    // is out of range.
    if (auto* progress = qobject_cast<QProgressBar*>(findControl(panel, ID_PANEL_PROGRESS)))
        progress->setValue(progress->value() + 1);
    repaint(panel);
}

void closePanel(QWidget*& panel)
{
    delete panel;
    panel = nullptr;
}
