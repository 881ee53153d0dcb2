// STEP_COPY: the program's files copied into the installation folder, one by
// one through the copy panel; the first failure stops the copy.
#include <QFile>

#include "install/copy_list.h"
#include "install/dialogs/copy_panel.h"
#include "install/install_manifest.h"
#include "install/install_one_file.h"
#include "install/install_steps.h"
#include "install/install_window.h"
#include "install/installer_state.h"
#include "install/installer_texts.h"

namespace {

// With "Old version discarding", the old copy's own files (those its
// manifest lists) go once the new one is in place.
void discardOldCopy(const QString& name)
{
    if (installer.mode != MODE_NEW_DISCARD || installer.old_dir.isEmpty())
        return;
    const std::string old_dir = installer.old_dir.toStdString();
    InstallManifest old;
    if (!readManifest(old_dir, old) || recordedVersion(old, name.toStdString()).empty())
        return;
    QFile::remove(installer.old_dir + QLatin1Char('/') + name);
    forgetFile(old, name.toStdString());
    if (!old.files.empty())
        writeManifest(old_dir, old);
    else if (QFile::remove(installer.old_dir + QLatin1Char('/') + QLatin1String(MANIFEST_FILE)))
        removeRecordedFolders(old);
}

}  // namespace

void stepCopy()
{
    if (installer.mode == MODE_UPDATE && !installer.old_dir.isEmpty())
        installer.install_dir = installer.old_dir;
    const std::vector<InstallFileEntry> files =
        programFiles(installer.source_dir, installer.install_dir, installer.language);
    installer.panel = PANNEAU(installWindow, int(files.size()));
    if (!installer.panel) {
        showError(1, true);
        endInstallation();
        return;
    }
    const std::string folder = installer.install_dir.toStdString();
    InstallManifest manifest;
    readManifest(folder, manifest);
    if (installer.install_dir == installer.made_dir)
        recordFolder(manifest, folder);
    bool ok = true;
    for (const InstallFileEntry& entry : files) {
        panelShowFile(installer.panel, entry.target, installText(entry.description), installer.source_dir,
                      entry.target_dir);
        ok = installOneFile(entry, manifest) && writeManifest(folder, manifest);
        if (!ok)
            break;
        discardOldCopy(entry.target);
        panelStep(installer.panel);
    }
    closePanel(installer.panel);
    postStep(ok ? STEP_LIBRARY : STEP_FAILED);
}
