// The installer's state for one run: the language, the folders and the
// choices made along the steps.
#pragma once

#include <QString>

class QWidget;

// Answers of the update dialog: update the old copy in place, install anew
// keeping the old copy, install anew discarding the old copy.
inline constexpr int MODE_UPDATE = 401;
inline constexpr int MODE_NEW_KEEP = 402;
inline constexpr int MODE_NEW_DISCARD = 403;

struct InstallerState {
    int string_base = 1000;
    int language = 9;            // primary language id: 12 French, 9 English
    QString source_dir;          // the medium, ending with '/'
    QString install_dir;         // the target folder, without a final '/'
    QString made_dir;            // the target folder when this run created it
    QString old_dir;             // where an earlier copy was found, or empty
    QString library_dir;         // the WTHOR folder, ending with '/'
    QString group;               // the menu group's name, empty for none
    int mode = MODE_NEW_KEEP;
    QWidget* panel = nullptr;    // the copy panel while it is shown
};

extern InstallerState installer;

// The version the installer writes into the settings store ("Version") and
// the version key below the program's key.
inline constexpr const char* INSTALL_VERSION = "3.5 S";
// The version of the files it installs (the medium's files carry it too).
inline constexpr const char* FILE_VERSION = MARZEL_FILE_VERSION;

// Sets the language: 12 selects French, anything else English.
void setInstallLanguage(int language);
