/*
 * Starts the installer: it picks the language, checks for a graphical platform, takes the lock,
 * and then either uninstalls or opens the main window and runs the event loop. The order matters:
 * the texts need the language, even the one printed when there is no graphical platform, and the
 * message boxes of lockForThisRun need the QApplication. The lock is a local of runInstaller, so
 * it is held until the chosen work has returned.
 */
#include "install/installer_main.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

#include "install/install_window.h"
#include "install/installer_lock.h"
#include "install/installer_state.h"
#include "install/installer_texts.h"
#include "install/uninstall.h"
#include "platform/locale_id.h"
#include "platform/message_box.h"
#include "platform/platform_check.h"

QString installerLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/marzel-install.lock");
}

namespace {

// False, after telling the user why, when the lock cannot be taken.
bool lockForThisRun(InstallerLock& lock)
{
    const QString path = installerLockPath();
    switch (takeInstallerLock(path.toStdString(), lock)) {
    case LockResult::TAKEN: return true;
    case LockResult::BUSY:
        std::fprintf(stderr, "%s\n", installText(39).toLocal8Bit().constData());
        installMessage(installText(39), 17, MB_OK | MB_ICONEXCLAMATION);
        return false;
    case LockResult::REFUSED: break;
    }
    const QString refused = installText(47, path);
    std::fprintf(stderr, "%s\n", refused.toLocal8Bit().constData());
    installMessage(refused, 17, MB_OK | MB_ICONERROR);
    return false;
}

}  // namespace

int runInstaller(int argc, char** argv)
{
    setInstallLanguage(primaryLanguage(userLocale()));
    // Asked before QApplication is constructed, because Qt aborts the process when it finds no
    // usable platform plugin.
    if (!graphicalPlatformAvailable(argc, argv)) {
        std::fprintf(stderr, "%s\n", installText(4).toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marzel-install"));
    // The run ends when the main window is destroyed, not when some dialog closes as the last
    // visible window.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString running_dir = QCoreApplication::applicationDirPath();
    // Installing and uninstalling never run at the same time either.
    InstallerLock lock;
    if (!lockForThisRun(lock))
        return 1;
    // "--uninstall" counts only as the sole argument, in any letter case; with others beside it
    // the installation starts.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 1 && arguments[0].compare(QStringLiteral("--uninstall"), Qt::CaseInsensitive) == 0)
        return uninstallMarzel(running_dir);
    installer.source_dir = running_dir + QLatin1Char('/');
    QObject::connect(startInstallWindow(), &QObject::destroyed, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
