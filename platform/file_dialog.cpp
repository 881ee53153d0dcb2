#include "platform/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

std::function<QString(const FileDialogRequest&)> fileDialogHook;

QString askFileName(const FileDialogRequest& request) {
    if (fileDialogHook)
        return fileDialogHook(request);
    QFileDialog dialog(request.owner, request.title);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.default_suffix);
    const QFileInfo start(request.path);
    dialog.setDirectory(start.absolutePath());
    // An open dialog proposes only a file that is there: a name that is not
    // would keep its Open button greyed until the user clears it.
    if (request.save || start.isFile())
        dialog.selectFile(start.fileName());
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);  // Qt asks before a file is replaced
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
