/*
 * Turns typed text into a folder ready for use, in steps that share no state.
 * absoluteInstallFolder comes first, because createPath rebuilds its path from '/' and would
 * misplace a relative one. Only createPath changes the disk, so callers can test length and space
 * beforehand.
 */
#include "install/target_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include <unistd.h>

QString defaultInstallFolder()
{
    if (::geteuid() == 0)
        return QStringLiteral("/opt/marzel");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Marzel");
}

QString absoluteInstallFolder(const QString& typed)
{
    QString folder = typed.trimmed();
    if (folder.isEmpty() || std::any_of(folder.begin(), folder.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return {};
    // Only the user's own "~" is expanded: "~/games" keeps "/games" after the home folder, while
    // "~bob" is taken as a relative name inside it.
    if (folder == QStringLiteral("~") || folder.startsWith(QStringLiteral("~/")))
        folder = QDir::homePath() + folder.mid(1);
    else if (!QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + QLatin1Char('/') + folder;
    folder = QDir::cleanPath(folder);
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

bool fitsTheStore(const QString& folder)
{
    // Counts bytes, not characters: 60 letters "é" already make 120.
    return folder.toUtf8().size() <= INSTALL_FOLDER_MAX_BYTES;
}

bool enoughFreeSpace(std::uint64_t free_bytes)
{
    return free_bytes >= MINIMUM_FREE_BYTES;
}

bool createPath(const QString& folder)
{
    QString path;
    for (const QString& component : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + component;
        const QFileInfo info(path);
        if (info.isDir())
            continue;
        if (info.exists() || !QDir().mkdir(path))
            return false;
    }
    // Components that already existed were accepted without a permission check, so writability is
    // tested here.
    return QFileInfo(folder).isDir() && QFileInfo(folder).isWritable();
}
