/*
 * Looks up numbered texts in two tables parsed from compiled-in resources. Both are loaded at the
 * first lookup and kept; the current string base picks one at each call, so a language change
 * takes effect at once.
 */
#include "install/installer_texts.h"

#include <QFile>
#include <QHash>

#include "install/installer_state.h"
#include "platform/language_module.h"

// The texts are compiled into the installer's library.
static void registerTexts()
{
    Q_INIT_RESOURCE(install);
}

namespace {

QHash<int, QString> loadTable(const QString& resource)
{
    QHash<int, QString> table;
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly))
        for (StringTableEntry& entry : parseStringTable(file.readAll()).entries)
            table.insert(entry.id, std::move(entry.text));
    return table;
}

const QHash<int, QString>& table()
{
    // Registration has to precede the loads below; as a static initializer it runs once.
    static const bool registered = (registerTexts(), true);
    (void)registered;
    static const QHash<int, QString> french = loadTable(QStringLiteral(":/install/texts/fr.txt"));
    static const QHash<int, QString> english = loadTable(QStringLiteral(":/install/texts/en.txt"));
    return installer.string_base == STRING_BASE_FRENCH ? french : english;
}

}  // namespace

QString installText(int n)
{
    return table().value(n);
}

QString installText(int n, const QString& first, const QString& second)
{
    QString text = installText(n);
    const QString arguments[] = {first, second};
    int from = 0;
    for (const QString& argument : arguments) {
        const int at = text.indexOf(QStringLiteral("%s"), from);
        if (at < 0)
            break;
        text.replace(at, 2, argument);
        // The search resumes behind the inserted text, so a "%s" inside a file name is left alone:
        // "a%s" put at 0 continues at 3.
        from = at + int(argument.size());
    }
    return text;
}
