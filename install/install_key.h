// The installation's record in the settings store: the machine key
// Software\Lumacorp\Marzel\Install (Version, Path, Group, Language) and the
// version key below the program's key (InstallDate, PathName, SoftwareType).
#pragma once

#include <QString>

inline constexpr const char* KEY_PROGRAM = "Software\\Lumacorp\\Marzel";
inline constexpr const char* KEY_INSTALL = "Software\\Lumacorp\\Marzel\\Install";

struct InstallRecord {
    QString path;       // installDir, without a final '/'
    QString group;      // empty when none was stored
    int language = 0;   // 0 when none was stored
    QString version;    // the stored "Version", as found
};

// False when the Install key does not exist; otherwise the values it holds
// with the right kind.
bool readInstallKey(InstallRecord& record);

// The version key of a stored "Version" value, or empty when the value is
// not a version (empty, holding a backslash or other characters than
// letters, digits, dots and blanks, or naming one of the program's own
// keys), so that a damaged value never selects a wider key for deletion.
QString versionKeyOf(const QString& version);

// Writes the Install key and the version key of INSTALL_VERSION, first
// deleting the version key of an earlier installation. False when the
// Install key cannot be written.
bool writeInstallKeys(const QString& install_dir, const QString& group, int language);
