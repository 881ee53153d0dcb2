#include "ui/dialogs/title_dialog.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <cstring>
#include <string>

#include "game/session.h"
#include "game/utf8_prefix.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

constexpr int TITLE_BYTES = sizeof(game.title) - 1;

void setLabel(QDialog* dialog, int control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(findControl(dialog, control)))
        label->setText(text);
}

// A long path is cut in its middle to the width of the title field, so the
// dialog keeps its size; the whole path is the label's tooltip.
void showPath(QDialog* dialog, const QString& path, const QLineEdit* field) {
    auto* label = qobject_cast<QLabel*>(findControl(dialog, ID_TITLE_FILE));
    if (label == nullptr)
        return;
    const int width = field != nullptr ? field->minimumWidth() : 300;
    label->setText(label->fontMetrics().elidedText(path, Qt::ElideMiddle, width));
    label->setToolTip(path);
}

void procedure(QDialog* dialog, DialogStage stage) {
    auto* field = qobject_cast<QLineEdit*>(findControl(dialog, ID_TITLE_TEXT));
    if (stage == DialogStage::OPENING) {
        // An unsaved game keeps the template's own words in place of a file name.
        if (game.saved)
            showPath(dialog, QString::fromLocal8Bit(game.rev_path.c_str()), field);
        setLabel(dialog, ID_TITLE_DATE, QString::fromUtf8(game.date).trimmed());
        if (field != nullptr) {
            field->setMaxLength(TITLE_BYTES);
            field->setText(QString::fromUtf8(game.title));
            field->selectAll();
            field->setFocus();
        }
        return;
    }
    if (field == nullptr)
        return;
    const std::string title = utf8Prefix(field->text().toStdString(), TITLE_BYTES);
    std::memset(game.title, 0, sizeof game.title);
    std::memcpy(game.title, title.data(), title.size());
}

const DialogBinding TITLE = {DLG_EDITER_TITRE, {}, procedure};

}  // namespace

int EDITER_TITRE(QWidget* owner) {
    return runBoundDialog(TITLE, owner);
}
