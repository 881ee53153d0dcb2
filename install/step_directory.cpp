// STEP_DIRECTORY: the installation folder, its free space, and what to do
// with an older copy installed elsewhere.
#include <QFileInfo>

#include "install/dialogs/directory_dialog.h"
#include "install/dialogs/update_dialog.h"
#include "install/install_file.h"
#include "install/install_key.h"
#include "install/install_steps.h"
#include "install/install_window.h"
#include "install/installer_state.h"
#include "install/installer_texts.h"
#include "install/target_folder.h"
#include "platform/message_box.h"

// Settles the target folder and what happens to an older copy, then posts STEP_COPY; a dialog that
// does not return 1 or a failed check ends the installation instead. The checks of the folder and
// its free space come before createPath, so a refused folder is not created.
void stepDirectory()
{
    InstallRecord earlier;
    QString folder = readInstallKey(earlier) && !earlier.path.isEmpty() ? earlier.path : defaultInstallFolder();
    if (LIRE_REPERTOIRE(installWindow, folder) != 1) {
        endInstallation();
        return;
    }
    const QString target = absoluteInstallFolder(folder);
    std::uint64_t free_bytes = 0;
    if (target.isEmpty() || !freeBytes(target.toStdString(), free_bytes)) {
        showError(7, true);
        endInstallation();
        return;
    }
    if (!fitsTheStore(target)) {
        installMessage(installText(69, QString::number(INSTALL_FOLDER_MAX_BYTES)), 0, MB_OK | MB_ICONERROR);
        endInstallation();
        return;
    }
    if (!enoughFreeSpace(free_bytes)) {
        showError(6, true);
        endInstallation();
        return;
    }
    // Taken before createPath, after which the folder exists in either case. stepCopy records the
    // installation folder in the manifest only when made_dir names it.
    const bool made = !QFileInfo::exists(target);
    if (!createPath(target)) {
        showError(7, true);
        endInstallation();
        return;
    }
    installer.install_dir = target;
    installer.made_dir = made ? target : QString();
    installer.old_dir = earlier.path;
    installer.mode = MODE_NEW_KEEP;
    // The old copy counts only when its path is a different folder that still holds "marzel".
    // Otherwise old_dir is cleared, and stepCopy then neither updates in place nor discards
    // anything.
    const bool old_elsewhere = !earlier.path.isEmpty() && QFileInfo(earlier.path) != QFileInfo(target)
        && QFileInfo(earlier.path + QStringLiteral("/marzel")).exists();
    if (!old_elsewhere)
        installer.old_dir.clear();
    else if (LIRE_ANCIENNE(installWindow, earlier.path, installer.mode) != 1) {
        endInstallation();
        return;
    }
    postStep(STEP_COPY);
}
