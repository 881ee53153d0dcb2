// STEP_LIBRARY: the WTHOR game library, copied from the medium into the
// installation folder or another library folder reused; either way the
// game is told where it is.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "install/copy_list.h"
#include "install/dialogs/copy_panel.h"
#include "install/dialogs/library_dialog.h"
#include "install/install_manifest.h"
#include "install/install_one_file.h"
#include "install/install_steps.h"
#include "install/install_window.h"
#include "install/installer_state.h"
#include "install/installer_texts.h"
#include "install/target_folder.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"

namespace {

QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// A file of the collection in any case: the federation ships WTHOR.TRN and
// WTHOR.JOU in upper case, as the game's own folder dialog accepts.
bool holdsFileInAnyCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0 && entry.isFile())
            return true;
    return false;
}

bool holdsLibrary(const QString& folder)
{
    return holdsFileInAnyCase(folder, QStringLiteral("wthor.trn")) &&
           holdsFileInAnyCase(folder, QStringLiteral("wthor.jou"));
}

// The game reads the folder from its Library key; a folder too long for the
// store is reported rather than silently lost.
void recordLibraryFolder(const QString& folder)
{
    const std::string path = folder.toStdString();
    if (path.size() >= std::size_t(SETTINGS_TEXT_SIZE)) {
        installMessage(installText(40, folder), 25, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    writeText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, path);
}

// False when one of the files could not be copied; the files already copied
// by this step are then taken away again, so no half library stays.
bool copyLibrary()
{
    const std::vector<InstallFileEntry> files = libraryFiles(installer.source_dir, installer.library_dir);
    installer.panel = PANNEAU(installWindow, int(files.size()));
    if (!installer.panel)
        return false;
    const std::string folder = installer.install_dir.toStdString();
    InstallManifest manifest;
    readManifest(folder, manifest);
    const InstallManifest before = manifest;
    bool ok = true;
    for (const InstallFileEntry& entry : files) {
        panelShowFile(installer.panel, entry.target, installText(entry.description), installer.source_dir,
                      entry.target_dir);
        ok = installOneFile(entry, manifest);
        if (!ok)
            break;
        panelStep(installer.panel);
    }
    if (!ok) {
        for (const ManifestEntry& file : manifest.files)
            if (recordedVersion(before, file.name).empty())
                QFile::remove(installer.library_dir + QString::fromStdString(file.name));
        manifest = before;
    }
    writeManifest(folder, manifest);
    closePanel(installer.panel);
    return ok;
}

}  // namespace

void stepLibrary()
{
    const QString own = withSeparator(installer.install_dir);
    installer.library_dir = own;
    std::string stored;
    if (readText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, stored) && !stored.empty())
        installer.library_dir = withSeparator(QString::fromStdString(stored));
    const bool supplied = mediumHasLibrary(installer.source_dir);
    bool copy_supplied = false;
    for (;;) {
        LibraryChoice choice;
        if (LIRE_BIBLIOTHEQUE(installWindow, own, installer.library_dir, supplied, choice) != 1) {
            postStep(STEP_GROUP);
            return;
        }
        if (!choice.reuse && supplied) {
            installer.library_dir = own;
            copy_supplied = true;
            break;
        }
        const QString typed = absoluteInstallFolder(choice.folder);
        if (!typed.isEmpty() && holdsLibrary(withSeparator(typed))) {
            installer.library_dir = withSeparator(typed);
            break;
        }
        showError(9, false);
    }
    if (!copy_supplied || copyLibrary())
        recordLibraryFolder(installer.library_dir);
    else
        installMessage(installText(41), 25, MB_OK | MB_ICONEXCLAMATION);
    postStep(STEP_GROUP);
}
