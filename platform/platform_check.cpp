/*
 * Works from the command line, the environment and the plugin folders alone, so it needs no
 * application object. The wanted platforms are listed first, then tried in order until one has
 * both its plugin file and a named display.
 */
#include "platform/platform_check.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <cstring>

namespace {

QStringList requestedPlatforms(int argc, char** argv) {
    // The command line wins over the environment. Stopping at i + 1 < argc leaves out an option
    // that has no value after it.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return {QString::fromLocal8Bit(argv[i + 1])};
    const QByteArray env = qgetenv("QT_QPA_PLATFORM");
    // The variable may list several platforms: "wayland;xcb" is tried as wayland, then xcb.
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env).split(';', Qt::SkipEmptyParts);
    return {QStringLiteral("xcb")};
}

bool pluginInstalled(const QString& name) {
    QStringList folders;
    const QByteArray extra = qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!extra.isEmpty())
        folders << QString::fromLocal8Bit(extra);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    for (const QString& folder : folders)
        if (QFileInfo::exists(folder + QStringLiteral("/libq") + name + QStringLiteral(".so")))
            return true;
    return false;
}

bool displayNamed(const QString& name, int argc, char** argv) {
    if (name == QLatin1String("xcb")) {
        for (int i = 1; i + 1 < argc; ++i)
            if (std::strcmp(argv[i], "-display") == 0)
                return true;
        return !qgetenv("DISPLAY").isEmpty();
    }
    if (name.startsWith(QLatin1String("wayland")))
        return !qgetenv("WAYLAND_DISPLAY").isEmpty();
    return true;  // offscreen, minimal, vnc, framebuffers: nothing to name
}

}  // namespace

bool graphicalPlatformAvailable(int argc, char** argv) {
    for (QString platform : requestedPlatforms(argc, argv)) {
        // The options must go before the file is looked for: "vnc:size=800x600" becomes "vnc",
        // found as libqvnc.so.
        platform = platform.section(':', 0, 0);  // "name:options"
        if (pluginInstalled(platform) && displayNamed(platform, argc, argv))
            return true;
    }
    return false;
}
