/*
 * Registers the installed program with a freedesktop desktop for the current user, and undoes it.
 * desktopPaths gives both directions the same file names, so unregisterDesktop looks for what
 * registerDesktop wrote. Registration writes the MIME package and the desktop entry before running
 * the tools that index them; removal deletes the files and reruns the tools before clearing
 * leftover caches. The tools' results are ignored, so a desktop lacking them still gets its files.
 */
#include "install/desktop_registration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "files/regular_file.h"
#include "install/installer_texts.h"
#include "install/installer_state.h"

namespace {

// Files the registration reads (the user's mimeapps.list, the installed
// icons) are small; anything that is not a regular file reads as absent.
constexpr std::size_t READ_LIMIT = 1 << 20;

bool readSmallFile(const QString& path, QByteArray& bytes)
{
    std::string text;
    // On failure bytes keeps its old content, so callers must test the result; the limit is 1 MiB.
    if (!readRegularFile(QFile::encodeName(path).toStdString(), text, READ_LIMIT))
        return false;
    bytes = QByteArray::fromStdString(text);
    return true;
}

// True only when the tool is found, ends by itself within 20 seconds and exits with code 0. The
// caller is blocked meanwhile.
bool defaultDesktopTool(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return false;
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// QSaveFile writes to a temporary file and replaces the target only at commit(), so a failed write
// leaves an existing file such as the user's mimeapps.list as it was. Missing parent folders are
// created first.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// A text value of a desktop entry: the format's own escapes.
QString entryValue(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Both languages' wording of one installer text.
struct Wording {
    QString english;
    QString french;
};

// installText picks its language from installer.string_base, so the base is switched for each
// reading and put back at the end; otherwise the installer's own texts would change language.
Wording wording(int text)
{
    const int base = installer.string_base;
    installer.string_base = STRING_BASE_ENGLISH;
    Wording w{installText(text), {}};
    installer.string_base = STRING_BASE_FRENCH;
    w.french = installText(text);
    installer.string_base = base;
    return w;
}

// Describes a submenu of Applications holding just this program's entry. Both values go in through
// one arg() call, so a group name containing %2 is not itself filled in; the name is escaped
// because it lands in XML.
QString groupMenuText(const QString& group)
{
    return QStringLiteral(
               "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
               "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>%1</Name>\n"
               "    <Directory>%2.directory</Directory>\n    <Include><Filename>%2.desktop</Filename></Include>\n"
               "  </Menu>\n</Menu>\n")
        .arg(xmlEscaped(group), QLatin1String(DESKTOP_ID));
}

// A section header with no entry left under it goes, and so do blank lines at the end.
void dropEmptySections(QStringList& lines)
{
    QStringList kept;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            int next = i + 1;
            while (next < lines.size() && lines[next].trimmed().isEmpty())
                ++next;
            // Setting i to next - 1 skips the blank lines too: for [A], blank, [B] it goes from 0
            // to 1 and the loop continues at [B]. A comment line counts as content and keeps its
            // section.
            if (next == lines.size() || lines[next].trimmed().startsWith(QLatin1Char('['))) {
                i = next - 1;
                continue;
            }
        }
        kept << lines[i];
    }
    while (!kept.isEmpty() && kept.last().trimmed().isEmpty())
        kept.removeLast();
    lines = kept;
}

void removeDefaultAssociation(const QString& mimeapps)
{
    QByteArray bytes;
    if (!readSmallFile(mimeapps, bytes))
        return;
    const QString entry = QLatin1String(DESKTOP_ID) + QStringLiteral(".desktop");
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    bool changed = false;
    for (QString& line : lines) {
        if (!line.startsWith(QLatin1String(MIME_TYPE) + QLatin1Char('=')))
            continue;
        const int equals = int(line.indexOf(QLatin1Char('=')));
        QStringList apps = line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (apps.removeAll(entry) == 0)
            continue;
        // An emptied line is marked with a lone NUL character instead of being removed during the
        // loop; removeAll below then takes out just the marked lines, without mistaking the user's
        // blank lines for them.
        line = apps.isEmpty() ? QString(QChar(0)) : line.left(equals + 1) + apps.join(QLatin1Char(';')) + QLatin1Char(';');
        changed = true;
    }
    if (changed) {
        lines.removeAll(QString(QChar(0)));
        dropEmptySections(lines);
        if (lines.isEmpty())  // nothing of the user's own was in it
            QFile::remove(mimeapps);
        else
            writeFile(mimeapps, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
}

void installIcons(const QString& install_dir, const DesktopPaths& paths)
{
    // paths.icons holds one path per ICON_SIZES element in the same order, then the scalable icon
    // last; desktopPaths must keep that order. An icon that cannot be read is skipped.
    for (int i = 0; i < int(std::size(ICON_SIZES)); ++i) {
        QByteArray icon;
        if (readSmallFile(QStringLiteral("%1/marzel-%2.png").arg(install_dir).arg(ICON_SIZES[i]), icon))
            writeFile(paths.icons[i], icon);
    }
    QByteArray scalable;
    if (readSmallFile(install_dir + QLatin1Char('/') + QLatin1String(SCALABLE_ICON), scalable))
        writeFile(paths.icons.last(), scalable);
}

void makeLink(const QString& install_dir, const QString& link)
{
    const QFileInfo existing(link);
    // The link test comes first because exists() follows the link and is false for a dangling one.
    // Any symbolic link at that place is replaced, wherever it leads.
    if (existing.isSymLink())
        QFile::remove(link);
    else if (existing.exists())
        return;  // something of the user's own: left alone
    QDir().mkpath(existing.absolutePath());
    QFile::link(install_dir + QStringLiteral("/marzel"), link);
}

}  // namespace

std::function<bool(const QString&, const QStringList&)> runDesktopTool = defaultDesktopTool;

DesktopPaths desktopPaths()
{
    const QString id = QLatin1String(DESKTOP_ID);
    DesktopPaths paths;
    paths.desktop_entry = dataHome() + QStringLiteral("/applications/") + id + QStringLiteral(".desktop");
    paths.mime_folder = dataHome() + QStringLiteral("/mime");
    paths.mime_package = paths.mime_folder + QStringLiteral("/packages/") + id + QStringLiteral(".xml");
    paths.link = QDir::homePath() + QStringLiteral("/.local/bin/marzel");
    paths.group_directory = dataHome() + QStringLiteral("/desktop-directories/") + id + QStringLiteral(".directory");
    paths.group_menu = configHome() + QStringLiteral("/menus/applications-merged/") + id + QStringLiteral(".menu");
    paths.mimeapps = configHome() + QStringLiteral("/mimeapps.list");
    for (int size : ICON_SIZES)
        paths.icons << QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png").arg(dataHome()).arg(size).arg(id);
    paths.icons << QStringLiteral("%1/icons/hicolor/scalable/apps/%2.svg").arg(dataHome(), id);
    return paths;
}

// The characters the Desktop Entry rules reserve: an argument holding one is quoted.
bool needsQuoting(const QString& argument)
{
    static const QString RESERVED = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    for (const QChar c : argument)
        if (RESERVED.contains(c))
            return true;
    return argument.isEmpty();
}

// A % starts a field code in an Exec line, so it is doubled whether quoted or not. /opt/a b/$x
// becomes "/opt/a b/\$x", quotes included; /opt/100% stays unquoted as /opt/100%%.
QString quoteExecArgument(const QString& argument)
{
    if (!needsQuoting(argument))  // plain, as xdg-open and the simplest launchers expect
        return QString(argument).replace(QLatin1Char('%'), QStringLiteral("%%"));
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c);
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString desktopEntryText(const QString& install_dir)
{
    const Wording name = wording(16), comment = wording(42), uninstall = wording(43);
    // Two layers, in this order: first quoting for the Exec line, then the escapes of a text
    // value, which a reader undoes in reverse. A backslash in the folder's name thus ends up as
    // four. The %f added later stays outside both, so it remains a field code.
    const QString game = entryValue(quoteExecArgument(install_dir + QStringLiteral("/marzel")));
    const QString setup = entryValue(quoteExecArgument(install_dir + QStringLiteral("/marzel-install")));
    // Built by joining, never by filling placeholders: the folder's name may
    // hold anything, "%1" included.
    const QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Version=1.4"),
        QStringLiteral("Name=Marzel"),
        QStringLiteral("GenericName=") + entryValue(name.english),
        QStringLiteral("GenericName[fr]=") + entryValue(name.french),
        QStringLiteral("Comment=") + entryValue(comment.english),
        QStringLiteral("Comment[fr]=") + entryValue(comment.french),
        QStringLiteral("Exec=") + game + QStringLiteral(" %f"),
        QStringLiteral("Icon=") + QLatin1String(DESKTOP_ID),
        QStringLiteral("Terminal=false"),
        QStringLiteral("Categories=Game;BoardGame;"),
        QStringLiteral("Keywords=reversi;othello;board;"),
        QStringLiteral("MimeType=") + QLatin1String(MIME_TYPE) + QLatin1Char(';'),
        QStringLiteral("Actions=uninstall;"),
        QString(),
        QStringLiteral("[Desktop Action uninstall]"),
        QStringLiteral("Name=") + entryValue(uninstall.english),
        QStringLiteral("Name[fr]=") + entryValue(uninstall.french),
        QStringLiteral("Exec=") + setup + QStringLiteral(" --uninstall"),
    };
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString mimePackageText()
{
    QFile package(QStringLiteral(":/install/mime.xml"));
    return package.open(QIODevice::ReadOnly) ? QString::fromUtf8(package.readAll()) : QString();
}

bool registerDesktop(const QString& install_dir, const QString& group)
{
    const DesktopPaths paths = desktopPaths();
    installIcons(install_dir, paths);
    writeFile(paths.mime_package, mimePackageText().toUtf8());
    runDesktopTool(QStringLiteral("update-mime-database"), {paths.mime_folder});
    // Only a failure here makes the result false, and the icons and MIME package already written
    // stay in place.
    if (!writeFile(paths.desktop_entry, desktopEntryText(install_dir).toUtf8()))
        return false;
    runDesktopTool(QStringLiteral("update-desktop-database"), {QFileInfo(paths.desktop_entry).absolutePath()});
    // xdg-mime is given the entry's file name, so the entry has to be in place first.
    runDesktopTool(QStringLiteral("xdg-mime"),
                   {QStringLiteral("default"), QLatin1String(DESKTOP_ID) + QStringLiteral(".desktop"),
                    QLatin1String(MIME_TYPE)});
    makeLink(install_dir, paths.link);
    if (!group.isEmpty()) {
        writeFile(paths.group_directory,
                  QStringLiteral("[Desktop Entry]\nType=Directory\nName=%1\nIcon=%2\n")
                      .arg(entryValue(group), QLatin1String(DESKTOP_ID))
                      .toUtf8());
        writeFile(paths.group_menu, groupMenuText(group).toUtf8());
    } else {
        // Without a group, submenu files from an earlier registration are removed, so the old
        // submenu does not linger.
        QFile::remove(paths.group_directory);
        QFile::remove(paths.group_menu);
    }
    return true;
}

// The folders above `file` that its removal left empty, up to `top` (kept).
void removeEmptiedFolders(const QString& file, const QString& top)
{
    QDir dir = QFileInfo(file).absoluteDir();
    const QString stop = QDir(top).absolutePath();
    // The added '/' keeps a neighbour such as share2 from passing as a folder below share. Hidden
    // and system entries count as content, so a folder holding only those stays.
    while (dir.absolutePath() != stop && dir.absolutePath().startsWith(stop + QLatin1Char('/')) &&
           dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString name = dir.dirName();
        // rmdir works from the parent, so dir moves up first and is then ready for the next round;
        // a folder that cannot be removed ends the climb.
        if (!dir.cdUp() || !dir.rmdir(name))
            break;
    }
}

// The caches the desktop's tools rebuilt go too when they are all that is
// left: the MIME database without a package, the entries' folder with only
// its MIME cache.
void removeLoneCaches(const DesktopPaths& paths)
{
    const QDir packages(paths.mime_folder + QStringLiteral("/packages"));
    if (!packages.exists() || packages.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QDir(paths.mime_folder).removeRecursively();
        // absoluteDir() drops the last part, so the made-up name x makes the climb begin at the
        // MIME folder itself.
        removeEmptiedFolders(paths.mime_folder + QStringLiteral("/x"), dataHome());
    }
    const QDir applications = QFileInfo(paths.desktop_entry).absoluteDir();
    const QStringList left = applications.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (left == QStringList{QStringLiteral("mimeinfo.cache")}) {
        QFile::remove(applications.filePath(left.first()));
        removeEmptiedFolders(paths.desktop_entry, dataHome());
    }
}

void unregisterDesktop(const QString& install_dir)
{
    const DesktopPaths paths = desktopPaths();
    QStringList removed = paths.icons;
    removed << paths.desktop_entry << paths.group_directory << paths.group_menu;
    for (const QString& file : removed)
        QFile::remove(file);
    // The climb needs a limit that lies above the file: the submenu file is under the
    // configuration folder, the others under the data folder.
    for (const QString& file : removed)
        removeEmptiedFolders(file, file.startsWith(configHome()) ? configHome() : dataHome());
    if (QFile::remove(paths.mime_package))
        runDesktopTool(QStringLiteral("update-mime-database"), {paths.mime_folder});
    runDesktopTool(QStringLiteral("update-desktop-database"), {QFileInfo(paths.desktop_entry).absolutePath()});
    removeDefaultAssociation(paths.mimeapps);
    // This has to follow both tools, since they may write the caches again.
    removeLoneCaches(paths);
    const QFileInfo link(paths.link);
    // The link goes only when it leads into this installation: for install_dir /opt/m, a target of
    // /opt/m/marzel has the folder /opt/m. A link to another copy stays, as does a regular file.
    if (link.isSymLink() && QFileInfo(link.symLinkTarget()).absolutePath() == QFileInfo(install_dir).absoluteFilePath()) {
        QFile::remove(paths.link);
        removeEmptiedFolders(paths.link, QDir::homePath());
    }
}
