// STEP_WELCOME: the welcome dialog and the choice of language.
#include "install/dialogs/welcome_dialog.h"
#include "install/install_steps.h"
#include "install/install_window.h"
#include "install/installer_state.h"
#include "platform/help_viewer.h"
#include "platform/locale_id.h"
#include "install/installer_texts.h"

// Picking a language loops back to BIENVENUE, so the welcome dialog still has to be answered; 1
// goes on, and an answer that is neither 1 nor a language ends the installation.
void stepWelcome()
{
    for (;;) {
        const int answer = BIENVENUE(installWindow);
        if (answer == ID_ENGLISH || answer == ID_FRENCH) {
            setInstallLanguage(answer == ID_ENGLISH ? LANGUAGE_ENGLISH : LANGUAGE_FRENCH);
            if (installWindow)
                installWindow->setWindowTitle(installText(17));
            continue;
        }
        // Runs before the answer is examined, so it happens whether the installation goes on or
        // ends.
        quitHelp(installer.source_dir + installText(18));
        if (answer == 1)
            postStep(STEP_DIRECTORY);
        else
            endInstallation();
        return;
    }
}
