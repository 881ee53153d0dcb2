// Making the installed game known to the desktop, after the freedesktop
// conventions, in the user's own folders (XDG_DATA_HOME, XDG_CONFIG_HOME,
// ~/.local/bin):
//   applications/com.lumacorp.Marzel.desktop   the menu entry, with an
//                                               uninstall action
//   icons/hicolor/NxN/apps/com.lumacorp.Marzel.png
//   mime/packages/com.lumacorp.Marzel.xml      the .rev game-file type,
//                                               then update-mime-database
//   mimeapps.list default (xdg-mime default)   .rev files open in Marzel
//   ~/.local/bin/marzel                        a link to the game
//   a menu group (desktop-directories, menus/applications-merged) when the
//   user named one
// Everything is best effort except the desktop entry itself.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

inline constexpr const char* DESKTOP_ID = "com.lumacorp.Marzel";
inline constexpr const char* MIME_TYPE = "application/x-marzel-game";

// The icon sizes installed beside the game as marzel-N.png, with the
// scalable marzel.svg.
inline constexpr int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr const char* SCALABLE_ICON = "marzel.svg";

struct DesktopPaths {
    QString desktop_entry;
    QString mime_package;
    QString mime_folder;       // data home/mime, for update-mime-database
    QString link;              // ~/.local/bin/marzel
    QString group_directory;   // desktop-directories/...directory
    QString group_menu;        // menus/applications-merged/...menu
    QString mimeapps;          // config home/mimeapps.list
    QStringList icons;         // one per ICON_SIZES entry, then the scalable one
};

DesktopPaths desktopPaths();

// The desktop entry's text for a game installed in `install_dir`.
QString desktopEntryText(const QString& install_dir);

// One Exec argument quoted as the desktop entry format wants it.
QString quoteExecArgument(const QString& argument);

// The shared-mime-info package describing .rev game files (the Debian
// package installs the same file).
QString mimePackageText();

// Registers the game in `install_dir`; false when the desktop entry cannot be
// written.
bool registerDesktop(const QString& install_dir, const QString& group);

// Removes what registerDesktop made (the link only while it points into
// `install_dir`).
void unregisterDesktop(const QString& install_dir);

// Runs a helper program of the desktop (update-mime-database, xdg-mime, ...)
// with its arguments, never through a shell; false when it cannot run or
// fails. Tests may replace it.
extern std::function<bool(const QString& program, const QStringList& arguments)> runDesktopTool;
