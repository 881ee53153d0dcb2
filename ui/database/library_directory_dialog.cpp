/*
 * Lets the user edit the folder of the database files and stores it only once both name files are
 * found there. When the dialog opens, procedure fills the field from libraryDirectory() and
 * connects OK and the browse button. OK runs accept, which normalises the text, checks the files,
 * writes the setting and then ends the dialog. That result comes back through runBoundDialog to
 * the caller.
 */
#include "ui/database/library_directory_dialog.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "database/wthor_header.h"
#include "lang/ids.h"
#include "platform/dialog_run.h"
#include "platform/error_report.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "ui/common/ui_resources.h"
#include "ui/database/database_state.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

// The error_code overloads make a path that cannot be examined count as false instead of throwing.
bool holdsNameFiles(const std::string& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(findWthorFile(folder, "wthor.trn"), error) &&
           std::filesystem::is_regular_file(findWthorFile(folder, "wthor.jou"), error);
}

// OK: refused with error 9 while the files are missing; a folder the store
// cannot keep (over 127 bytes, or the settings file not written) is said so
// and the dialog stays open.
void accept(QDialog* dialog, QLineEdit* edit) {
    // The slash is added before the check, so the folder tested is exactly the text that gets
    // stored.
    const std::string folder = libraryFolderText(edit->text()).toStdString();
    if (!holdsNameFiles(folder)) {
        reportError(ERROR_DATABASE, false);
        edit->setFocus();
        return;
    }
    if (!writeText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, folder)) {
        messageBox(dialog, loadText(TEXT_LIBRARY_PATH_NOT_STORED), loadText(TEXT_ERROR_CAPTION),
                   MB_OK | MB_ICONEXCLAMATION, std::uint16_t(uiResources.locale & 0xFFFF));
        edit->setFocus();
        return;
    }
    // 1 is QDialog::Accepted, which runBoundDialog reports as DIALOG_OK.
    dialog->done(1);
}

void browse(QDialog* dialog, QLineEdit* edit) {
    const QString chosen = QFileDialog::getExistingDirectory(dialog, QString(), edit->text());
    // A cancelled chooser gives an empty string, and the field then keeps its text.
    if (!chosen.isEmpty())
        edit->setText(libraryFolderText(chosen));
}

// The stored folder in the field; OK checks it and closes only once it is
// stored.
void procedure(QDialog* dialog, DialogStage stage) {
    auto* edit = qobject_cast<QLineEdit*>(findControl(dialog, ID_LIBRARY_FOLDER));
    auto* ok = qobject_cast<QPushButton*>(findControl(dialog, 1));
    // Nothing is left to do at ACCEPTED, since accept has stored the folder before closing.
    if (stage != DialogStage::OPENING || !edit || !ok)
        return;
    // This counts characters, the store counts bytes: 127 accented letters take 254 bytes in
    // UTF-8, so writeText can still refuse.
    edit->setMaxLength(127);
    edit->setText(QString::fromStdString(libraryDirectory()));
    edit->setFocus();
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, edit] { accept(dialog, edit); });
    if (auto* button = qobject_cast<QPushButton*>(findControl(dialog, ID_LIBRARY_BROWSE)))
        QObject::connect(button, &QPushButton::clicked, dialog, [dialog, edit] { browse(dialog, edit); });
}

const DialogBinding FOLDER = {DLG_EDITER_REP_BIBLIO, {}, procedure};

}  // namespace

// "games" becomes "games/"; an empty text stays empty, as a lone "/" would name the root folder.
QString libraryFolderText(const QString& typed) {
    if (typed.isEmpty() || typed.endsWith(QLatin1Char('/')))
        return typed;
    return typed + QLatin1Char('/');
}

// A missing template also gives 2, like a cancel.
int EDITER_REP_BIBLIO(QWidget* owner) {
    return runBoundDialog(FOLDER, owner) == DIALOG_OK ? 1 : 2;
}
