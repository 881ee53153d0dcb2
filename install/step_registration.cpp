// STEP_GROUP, STEP_REGISTRY, STEP_DONE and STEP_FAILED: the menu group, the
// settings store and the desktop registration, the offer to start the game
// (in the home folder, as the menu starts it: the game finds its own files
// beside itself, and its games are saved where the user works), and the
// advice after a failure.
#include <QDir>

#include "install/desktop_registration.h"
#include "install/dialogs/failure_dialog.h"
#include "install/dialogs/group_dialog.h"
#include "install/install_key.h"
#include "install/install_steps.h"
#include "install/install_window.h"
#include "install/installer_state.h"
#include "install/installer_texts.h"
#include "platform/message_box.h"

void stepGroup()
{
    installer.group = installText(19);
    InstallRecord earlier;
    if (readInstallKey(earlier)) {
        if (!earlier.group.isEmpty())
            installer.group = earlier.group.left(GROUP_NAME_LIMIT);
    } else if (LIRE_GROUPE(installWindow, installer.group) != 1) {
        installer.group.clear();
    }
    postStep(STEP_REGISTRY);
}

void stepRegistry()
{
    if (!writeInstallKeys(installer.install_dir, installer.group, installer.language)
        || !registerDesktop(installer.install_dir, installer.group)) {
        showError(5, true);
        postStep(STEP_FAILED);
        return;
    }
    postStep(STEP_DONE);
}

void stepDone()
{
    if (installMessage(installText(24), 23, MB_YESNO | MB_ICONQUESTION) == ID_YES)
        startProgram(installer.install_dir + QStringLiteral("/marzel"), QDir::homePath());
    endInstallation();
}

void stepFailed()
{
    INFOS_ECHEC(installWindow);
    endInstallation();
}
