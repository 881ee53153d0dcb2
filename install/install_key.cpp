/*
 * Keeps the installation's record in the machine part of the settings store: one key with the
 * current values, and a second key named after the version. Writing starts by reading the earlier
 * record, because its version names the old key to delete; versionKeyOf turns that text into a key
 * path or refuses it. The same function builds the new version key, so reading and writing agree
 * on its form.
 */
#include "install/install_key.h"

#include <QDateTime>
#include <QRegularExpression>
#include <string>

#include "install/installer_state.h"
#include "platform/settings_store.h"

namespace {

constexpr const char* VALUE_VERSION = "Version";
constexpr const char* VALUE_GROUP = "Group";
constexpr const char* VALUE_LANGUAGE = "Language";
constexpr const char* VALUE_INSTALL_DATE = "InstallDate";
constexpr const char* VALUE_PATH_NAME = "PathName";
constexpr const char* VALUE_SOFTWARE_TYPE = "SoftwareType";

// Names below the program's key that a version must never be.
const char* const OWN_KEYS[] = {"Install", "Position", "Options", "Library", "Score"};

bool readString(const char* key, const char* name, QString& out)
{
    // The text goes through a local, so out keeps its former value when the read fails.
    std::string text;
    if (!readText(SettingsRoot::MACHINE, key, name, text))
        return false;
    out = QString::fromStdString(text);
    return true;
}

}  // namespace

bool readInstallKey(InstallRecord& record)
{
    // Clearing the record first means a value that cannot be read ends up empty or 0, whatever the
    // caller passed in.
    record = InstallRecord{};
    const bool path = readString(KEY_INSTALL, VALUE_PATH, record.path);
    const bool version = readString(KEY_INSTALL, VALUE_VERSION, record.version);
    const bool group = readString(KEY_INSTALL, VALUE_GROUP, record.group);
    std::int32_t language = 0;
    const bool has_language = readInteger(SettingsRoot::MACHINE, KEY_INSTALL, VALUE_LANGUAGE, language);
    record.language = has_language ? language : 0;
    // One readable value is enough for true. The four reads run before this line, so a found path
    // does not stop the others from being fetched.
    return path || version || group || has_language;
}

QString versionKeyOf(const QString& version)
{
    // A digit followed by at most 31 characters, anchored at both ends: "3.5 S" passes and gives
    // Software\Lumacorp\Marzel\3.5 S, while "3\Install" fails on the backslash.
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9][0-9A-Za-z. ]{0,31}")));
    if (!shape.match(version).hasMatch())
        return {};
    for (const char* own : OWN_KEYS)
        if (version.compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
            return {};
    return QStringLiteral("%1\\%2").arg(QLatin1String(KEY_PROGRAM), version);
}

bool writeInstallKeys(const QString& install_dir, const QString& group, int language)
{
    InstallRecord earlier;
    // This must come before Version is overwritten below, since the stored value is what leads to
    // the old version key.
    if (readInstallKey(earlier))
        if (const QString old_key = versionKeyOf(earlier.version); !old_key.isEmpty())
            deleteKey(SettingsRoot::MACHINE, old_key.toStdString().c_str());
    const std::string path = install_dir.toStdString();
    if (!writeText(SettingsRoot::MACHINE, KEY_INSTALL, VALUE_VERSION, INSTALL_VERSION)
        || !writeText(SettingsRoot::MACHINE, KEY_INSTALL, VALUE_PATH, path))
        return false;
    // With no group chosen the value is removed, or the next readInstallKey would return the group
    // of an earlier installation.
    if (!group.isEmpty())
        writeText(SettingsRoot::MACHINE, KEY_INSTALL, VALUE_GROUP, group.toStdString());
    else
        deleteValue(SettingsRoot::MACHINE, KEY_INSTALL, VALUE_GROUP);
    writeInteger(SettingsRoot::MACHINE, KEY_INSTALL, VALUE_LANGUAGE, language);
    const std::string version_key = versionKeyOf(QString::fromLatin1(INSTALL_VERSION)).toStdString();
    writeInteger(SettingsRoot::MACHINE, version_key.c_str(), VALUE_INSTALL_DATE,
                 std::int32_t(QDateTime::currentSecsSinceEpoch()));
    writeText(SettingsRoot::MACHINE, version_key.c_str(), VALUE_PATH_NAME, path + "/marzel");
    writeBinary(SettingsRoot::MACHINE, version_key.c_str(), VALUE_SOFTWARE_TYPE, {1});
    return true;
}
