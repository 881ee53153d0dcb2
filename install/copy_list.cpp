/*
 * Builds lists of file entries and copies nothing itself; some names are fixed, others come from
 * looking at the medium. Sources carry their uncompressed names, while the lookups use the packed
 * form, whose last character is an underscore. source_dir is joined directly to file names, so it
 * must end with '/', whereas programFiles adds that slash to install_dir itself. libraryFiles
 * takes library_dir as it is.
 */
#include "install/copy_list.h"

#include <QDir>
#include <QFileInfo>

#include "install/desktop_registration.h"
#include "install/installer_texts.h"
#include "platform/locale_id.h"

namespace {

// Accepts either form of the file: for wthor.trn it looks for wthor.tr_ and then for wthor.trn.
bool onMedium(const QString& source_dir, const QString& name)
{
    const QString packed = name.left(name.size() - 1) + QLatin1Char('_');
    return QFileInfo(source_dir + packed).isFile() || QFileInfo(source_dir + name).isFile();
}

}  // namespace

std::vector<InstallFileEntry> programFiles(const QString& source_dir, const QString& install_dir, int language)
{
    const QString to = install_dir + QLatin1Char('/');
    const bool french = language == LANGUAGE_FRENCH;
    std::vector<InstallFileEntry> files = {
        {QStringLiteral("marzel"), QStringLiteral("marzel"), to, 48},
        {installText(18), installText(18), to, 53},
        {french ? QStringLiteral("Marzel_F.rcc") : QStringLiteral("Marzel_E.rcc"), QStringLiteral("Marzel.rcc"), to, 49},
        {QStringLiteral("Marzel_E.rcc"), QStringLiteral("Marzel_E.rcc"), to, 45},
        {QStringLiteral("Marzel_F.rcc"), QStringLiteral("Marzel_F.rcc"), to, 46},
        {QStringLiteral("Marzel.lib"), QStringLiteral("Marzel.lib"), to, 50},
        {QStringLiteral("Marzel.eval"), QStringLiteral("Marzel.eval"), to, 117},
    };
    // Help files keep their names (the last letter the medium replaced is
    // the 'l' of .html), except that a plain name with a copy in the
    // language (Marzel.html beside Marzel_F.html) comes from that copy, so the
    // help the game opens by its plain names is in the language chosen.
    const QString letter = french ? QStringLiteral("_F") : QStringLiteral("_E");
    const QStringList help = QDir(source_dir).entryList({QStringLiteral("*.htm_")}, QDir::Files, QDir::Name);
    for (const QString& packed : help) {
        const QString name = packed.left(packed.size() - 1) + QLatin1Char('l');
        // The read-me already has its own entry above, so a help file of that name would be listed
        // twice.
        if (name.compare(installText(18), Qt::CaseInsensitive) == 0)
            continue;
        // Dropping the five characters of .html gives the base. In French, Marzel.html takes
        // Marzel_F.html as source when Marzel_F.htm_ is present, while Marzel_F.html looks for
        // Marzel_F_F.htm_ and, without it, is copied from itself.
        const QString base = name.left(name.size() - 5);
        const QString localised = base + letter + QStringLiteral(".html");
        const QString source = help.contains(base + letter + QStringLiteral(".htm_")) ? localised : name;
        files.push_back({source, name, to, name.startsWith(QStringLiteral("Marzel")) ? 51 : 52});
    }
    for (int size : ICON_SIZES) {
        const QString icon = QStringLiteral("marzel-%1.png").arg(size);
        files.push_back({icon, icon, to, 44});
    }
    files.push_back({QLatin1String(SCALABLE_ICON), QLatin1String(SCALABLE_ICON), to, 44});
    files.push_back({QStringLiteral("marzel-cli"), QStringLiteral("marzel-cli"), to, 77});
    files.push_back({QStringLiteral("marzel-install"), QStringLiteral("marzel-install"), to, 54});
    return files;
}

std::vector<InstallFileEntry> libraryFiles(const QString& source_dir, const QString& library_dir)
{
    std::vector<InstallFileEntry> files = {
        {QStringLiteral("wthor.trn"), QStringLiteral("wthor.trn"), library_dir, 55},
        {QStringLiteral("wthor.jou"), QStringLiteral("wthor.jou"), library_dir, 56},
    };
    for (int year = 1990; year <= 2999; ++year) {
        const QString name = QStringLiteral("wth_%1.wtb").arg(year);
        // Only the packed form counts here. Text numbers are assigned to the 1990s alone: 1990
        // gives 57 and 1999 gives 66, later years 0 for no description.
        if (QFileInfo(source_dir + QStringLiteral("wth_%1.wt_").arg(year)).isFile())
            files.push_back({name, name, library_dir, year <= 1999 ? year - 1933 : 0});
    }
    return files;
}

bool mediumHasLibrary(const QString& source_dir)
{
    return onMedium(source_dir, QStringLiteral("wthor.trn")) && onMedium(source_dir, QStringLiteral("wthor.jou"));
}
