/*
 * Undoes an installation from two records: the install key gives the folder and language, the
 * manifest the files. Nothing is removed before the first question is answered with yes. Files go
 * before the folder, since rmdir needs it empty, and a second question settles the user's own
 * keys.
 */
#include "install/uninstall.h"

#include <QDir>
#include <QFile>

#include "install/desktop_registration.h"
#include "install/install_key.h"
#include "install/install_manifest.h"
#include "install/install_window.h"
#include "install/installer_state.h"
#include "install/installer_texts.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"

namespace {

// Without a readable manifest no file is deleted, so a folder that was never installed into keeps
// its contents.
void removeInstalledFiles(const QString& folder)
{
    InstallManifest manifest;
    if (!readManifest(folder.toStdString(), manifest))
        return;
    for (const ManifestEntry& file : manifest.files)
        QFile::remove(folder + QLatin1Char('/') + QString::fromStdString(file.name));
    // The manifest goes last, so an interrupted removal can be run again from the same list.
    QFile::remove(folder + QLatin1Char('/') + QLatin1String(MANIFEST_FILE));
}

// The machine and classes roots hold only the installer's keys; once those
// are gone their hive files go too, so the data folder is left clean.
void removeEmptyHives()
{
    for (SettingsRoot root : {SettingsRoot::MACHINE, SettingsRoot::CLASSES})
        removeHiveIfEmpty(root);
}

}  // namespace

int uninstallMarzel(const QString& running_dir)
{
    InstallRecord record;
    const bool recorded = readInstallKey(record);
    // Set before the first message so that the question appears in the recorded language; 0 leaves
    // the current one.
    if (recorded && record.language != 0)
        setInstallLanguage(record.language);
    // An empty or relative recorded path falls back to running_dir.
    const QString folder = recorded && QDir::isAbsolutePath(record.path) ? QDir::cleanPath(record.path) : running_dir;
    if (installMessage(installText(35), 34, MB_YESNO | MB_ICONQUESTION) != ID_YES)
        return 0;
    unregisterDesktop(folder);
    removeInstalledFiles(folder);
    deleteKey(SettingsRoot::MACHINE, KEY_PROGRAM);
    removeEmptyHives();
    QDir().rmdir(folder);
    if (installMessage(installText(38), 34, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == ID_YES)
        deleteKey(SettingsRoot::USER, KEY_PROGRAM);
    installMessage(installText(36), 34, MB_OK | MB_ICONINFORMATION);
    return 0;
}
