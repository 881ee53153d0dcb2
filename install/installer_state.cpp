/*
 * Defines the state shared by the steps, and selects the texts belonging to a language.
 */
#include "install/installer_state.h"

#include "install/installer_texts.h"
#include "platform/locale_id.h"

InstallerState installer;

void setInstallLanguage(int language)
{
    installer.language = language;
    installer.string_base = language == LANGUAGE_FRENCH ? STRING_BASE_FRENCH : STRING_BASE_ENGLISH;
}
