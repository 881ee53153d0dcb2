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

bool holdsManifest(const QString& folder)
{
    InstallManifest manifest;
    return readManifest(folder.toStdString(), manifest);
}

// The stored path, unless it holds no manifest while the folder the
// installer runs from does: a damaged path never stands for the installation.
QString installedFolder(const InstallRecord& record, bool recorded, const QString& running_dir)
{
    if (!recorded || !QDir::isAbsolutePath(record.path))
        return running_dir;
    const QString stored = QDir::cleanPath(record.path);
    return holdsManifest(stored) || !holdsManifest(running_dir) ? stored : running_dir;
}

void removeInstalledFiles(const QString& folder, const InstallManifest& manifest)
{
    for (const ManifestEntry& file : manifest.files)
        QFile::remove(folder + QLatin1Char('/') + QString::fromStdString(file.name));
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
    if (recorded && record.language != 0)
        setInstallLanguage(record.language);
    const QString folder = installedFolder(record, recorded, running_dir);
    if (installMessage(installText(35), 34, MB_YESNO | MB_ICONQUESTION) != ID_YES)
        return 0;
    InstallManifest manifest;
    const bool listed = readManifest(folder.toStdString(), manifest);
    unregisterDesktop(folder);
    if (listed)
        removeInstalledFiles(folder, manifest);
    deleteKey(SettingsRoot::MACHINE, KEY_PROGRAM);
    removeEmptyHives();
    removeRecordedFolders(manifest);
    if (installMessage(installText(38), 34, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == ID_YES)
        deleteKey(SettingsRoot::USER, KEY_PROGRAM);
    removeHiveIfEmpty(SettingsRoot::USER);  // the Library path alone may have been its content
    installMessage(installText(36), 34, MB_OK | MB_ICONINFORMATION);
    return 0;
}
