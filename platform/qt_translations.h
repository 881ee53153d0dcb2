// Qt's own translations (its file dialog, print dialog and standard buttons)
// in the language of the module in use, from the folder Qt's translations
// are installed in (Debian: qt6-translations-l10n).
#pragma once

#include <QString>

// Installs the translations of `languageCode` ("fr"); English needs none.
// False when the language has translations that are not installed.
bool installQtTranslations(const QString& languageCode);
void removeQtTranslations();
