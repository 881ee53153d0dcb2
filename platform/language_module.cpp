/*
 * Registers one language bundle as a Qt resource and serves texts, menus and dialogs out of it by
 * number. loadLanguageModule fills the single shared `module` record, and loadText and loadFormat
 * answer from its string hash, so it has to run before them; until then texts come back empty.
 * Menus and dialogs are not cached: loadMenu and loadDialog open their resource on each call,
 * parse it and build fresh widgets. Both text formats, the string table and the menu description,
 * decode their escapes through unescapeC. Formats are checked against the arguments the caller
 * will pass before they are handed out.
 */
#include "platform/language_module.h"

#include "lang/ids.h"
#include "platform/locale_id.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QResource>
#include <QUiLoader>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

// The registration and the texts read from it live and end together: a non-empty path means the
// bundle is registered and must be unregistered with that same path.
struct LoadedModule {
    QString path;  // empty while no module is registered
    QHash<int, QString> strings;
};
LoadedModule module;

// "strings.txt" becomes ":/language/strings.txt"; the leading colon sends QFile to the registered
// resources instead of the disk.
QString resourcePath(const QString& relative)
{
    return QStringLiteral(":") + QLatin1String(LANGUAGE_ROOT) + QLatin1Char('/') + relative;
}

bool readResource(const QString& relative, QByteArray& bytes)
{
    QFile file(resourcePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

// At most `limit` UTF-16 units, never ending between the halves of a pair.
QString cutText(const QString& text, int limit)
{
    if (limit <= 0)
        return QString();
    if (text.size() <= limit)
        return text;
    // If the last unit kept is the first half of a surrogate pair, its partner lies beyond the
    // cut, so that half is dropped too and the result is one unit shorter.
    int length = limit;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

// Returns the bytes written without the terminating zero. A null buffer or a size below 1 writes
// nothing, not even the zero.
int copyUtf8(const QString& text, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    const QByteArray utf8 = text.toUtf8();
    int length = std::min<qsizetype>(utf8.size(), size - 1);
    // Looks at the first byte left out: while it is a continuation byte (10xxxxxx) the cut is
    // inside a character and moves back. "été" is the 5 bytes C3 A9 74 C3 A9; with size 5 the cut
    // starts at 4, finds A9, moves to 3, finds C3 and stops, leaving "ét".
    if (length < utf8.size())
        while (length > 0 && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80)
            --length;
    std::memcpy(buffer, utf8.constData(), length);
    buffer[length] = '\0';
    return length;
}

// These conversions each consume one int-sized argument, so a translation may swap %d for %x
// without disturbing the arguments that follow.
bool isIntConversion(QChar c)
{
    return QStringLiteral("diuxXoc").contains(c);
}

// A text that failed its check, made harmless: every '%' doubled and the
// conversions the caller passes appended, all within `limit` UTF-16 units
// (or UTF-8 bytes when `in_bytes`), never splitting a character or a "%%".
QString harmlessFormat(const QString& text, const char* arguments, int limit, bool in_bytes)
{
    QString tail;
    for (const char* a = arguments; *a; ++a)
        tail += QStringLiteral(" %d");
    QString escaped;
    // The room for the conversions is taken first, so a long text loses its own end and never the
    // numbers. "50%" with arguments "d" gives "50%% %d". If not even the conversions fit, the
    // result is empty.
    int used = static_cast<int>(tail.size());
    if (used > limit)
        return escaped;
    for (int i = 0; i < text.size(); ++i) {
        // A piece is the smallest unit that must not be split: a doubled percent sign, a whole
        // surrogate pair or a single character. It is added entirely or the loop ends.
        QString piece = text[i] == QLatin1Char('%') ? QStringLiteral("%%") : QString(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            piece += text[++i];
        const int cost = static_cast<int>(in_bytes ? piece.toUtf8().size() : piece.size());
        if (used + cost > limit)
            break;
        escaped += piece;
        used += cost;
    }
    return escaped + tail;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// `quoted` keeps a quoted word apart from a bare one, so that "end" in quotes is not taken for the
// keyword.
struct Token {
    QByteArray text;
    bool quoted;
};

// Splits one menu line into words and C-escaped quoted strings; false on an
// unterminated string or a bad escape.
bool tokenize(const QByteArray& line, std::vector<Token>& tokens)
{
    int i = 0;
    const int n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        // A '#' starts a comment only where a new token could begin; inside a bare word or a
        // quoted string it is ordinary text.
        if (i >= n || line[i] == '#')
            break;
        if (line[i] == '"') {
            QByteArray raw;
            ++i;
            while (i < n && line[i] != '"') {
                // The backslash is kept and the character after it copied unseen, so an escaped
                // quote does not close the string. Decoding waits until the closing quote is
                // found.
                if (line[i] == '\\' && i + 1 < n)
                    raw += line[i++];
                raw += line[i++];
            }
            if (i >= n)
                return false;
            ++i;
            QByteArray text;
            if (!unescapeC(raw, text))
                return false;
            tokens.push_back({text, true});
        } else {
            const int start = i;
            while (i < n && line[i] != ' ' && line[i] != '\t')
                ++i;
            tokens.push_back({line.mid(start, i - start), false});
        }
    }
    return true;
}

// Expects the keyword, a bare id from 0 to 65535 and a quoted text, then options in any order. An
// option it does not know rejects the item, and so does "key" without a quoted value after it.
bool parseItem(const std::vector<Token>& t, MenuNode& item)
{
    bool ok = false;
    if (t.size() < 3 || t[1].quoted || !t[2].quoted)
        return false;
    item.kind = MenuNode::ITEM;
    item.id = t[1].text.toInt(&ok);
    if (!ok || item.id < 0 || item.id > 0xFFFF)
        return false;
    item.text = QString::fromUtf8(t[2].text);
    for (std::size_t k = 3; k < t.size(); ++k) {
        if (t[k].quoted)
            return false;
        if (t[k].text == "check") {
            item.checkable = true;
        } else if (t[k].text == "radio") {
            item.checkable = item.radio = true;
        } else if (t[k].text == "key" && k + 1 < t.size() && t[k + 1].quoted) {
            item.shortcut = QString::fromUtf8(t[++k].text);
        } else {
            return false;
        }
    }
    return true;
}

// Calls itself for each sub-menu, so every level has its own radio group, created at its first
// radio item. Radio items in a sub-menu therefore do not uncheck those of the menu above.
void buildMenu(QMenu* menu, const std::vector<MenuNode>& nodes, const CommandDispatcher& dispatch)
{
    QActionGroup* radios = nullptr;
    for (const MenuNode& node : nodes) {
        if (node.kind == MenuNode::SEPARATOR) {
            menu->addSeparator();
        } else if (node.kind == MenuNode::POPUP) {
            buildMenu(menu->addMenu(node.text), node.children, dispatch);
        } else {
            QAction* action = menu->addAction(node.text);
            const int id = node.id;
            action->setData(id);
            action->setObjectName(QStringLiteral("m%1").arg(id));
            action->setCheckable(node.checkable);
            if (!node.shortcut.isEmpty())
                action->setShortcut(QKeySequence(node.shortcut));
            if (node.radio) {
                if (radios == nullptr)
                    radios = new QActionGroup(menu);
                radios->addAction(action);
            }
            // The dispatcher and id are captured by value because the action outlives this call
            // and its reference parameters. An empty dispatcher makes the item do nothing.
            QObject::connect(action, &QAction::triggered, action, [dispatch, id] {
                if (dispatch)
                    dispatch(id);
            });
        }
    }
}

void collectCommands(const std::vector<MenuNode>& nodes, std::vector<int>& ids)
{
    for (const MenuNode& node : nodes) {
        if (node.kind == MenuNode::ITEM)
            ids.push_back(node.id);
        collectCommands(node.children, ids);
    }
}

}  // namespace

QString defaultLanguageModulePath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(LANGUAGE_MODULE_FILE);
}

// A stored choice whose file is gone is ignored. With both files present, "fr_CA" selects
// Marzel_F.rcc; with only one of them and no matching stored choice, the plain Marzel.rcc is
// named, without checking that it exists.
QString chooseLanguageModule(const QString& folder, const QString& stored, const QString& localeName)
{
    const QDir dir(folder);
    const auto module = [&](const QString& letter) {
        return dir.filePath(QStringLiteral("Marzel_%1.rcc").arg(letter));
    };
    if ((stored == QLatin1String("E") || stored == QLatin1String("F")) && QFileInfo(module(stored)).isFile())
        return module(stored);
    if (QFileInfo(module(QStringLiteral("E"))).isFile() && QFileInfo(module(QStringLiteral("F"))).isFile())
        return module(localeName.startsWith(QLatin1String("fr")) ? QStringLiteral("F") : QStringLiteral("E"));
    return dir.filePath(QLatin1String(LANGUAGE_MODULE_FILE));
}

QString moduleLetterOf(const QString& languageCode)
{
    return languageCode == QLatin1String("fr") ? QStringLiteral("F") : QStringLiteral("E");
}

// With no module loaded the text is empty, which leads to the user's locale. A module whose text
// is "fr" gives 0x040C.
std::uint32_t moduleLocale()
{
    const QString code = loadText(TEXT_MODULE_LANGUAGE);
    return code.isEmpty() ? userLocale() : localeIdOf(QLocale(code));
}

bool loadLanguageModule(const QString& path)
{
    // The old module goes before the new path is tested, so a failed load leaves no module at all,
    // not the previous one.
    unloadLanguageModule();
    if (!QFileInfo(path).isFile() || !QResource::registerResource(path, QLatin1String(LANGUAGE_ROOT)))
        return false;
    // Set before the string table is read, because unloadLanguageModule unregisters only when the
    // path is non-empty; otherwise the failure branch below would leave the bundle registered.
    module.path = path;
    QByteArray bytes;
    if (!readResource(QStringLiteral("strings.txt"), bytes)) {
        unloadLanguageModule();
        return false;
    }
    // Lines that did not parse are passed over here; their ids then read as empty texts.
    for (StringTableEntry& entry : parseStringTable(bytes).entries)
        module.strings.insert(entry.id, std::move(entry.text));
    return true;
}

void unloadLanguageModule()
{
    if (!module.path.isEmpty())
        QResource::unregisterResource(module.path, QLatin1String(LANGUAGE_ROOT));
    module = LoadedModule{};
}

bool languageModuleLoaded()
{
    return !module.path.isEmpty();
}

QString loadText(int id, int size)
{
    return cutText(module.strings.value(id), size - 1);
}

int loadText(int id, char* buffer, int size)
{
    return copyUtf8(module.strings.value(id), buffer, size);
}

// Walks text and `arguments` together. "%-5d of %d%%" matches "dd". One conversion too many meets
// the terminating zero of `arguments` and fails; one too few leaves a letter over and fails at the
// end.
bool formatMatches(const QString& text, const char* arguments)
{
    const char* expected = arguments;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        if (text[i] != QLatin1Char('%'))
            continue;
        if (++i < n && text[i] == QLatin1Char('%'))
            continue;
        while (i < n && QStringLiteral("-+ #0").contains(text[i]))
            ++i;
        while (i < n && text[i].isDigit())
            ++i;
        if (i < n && text[i] == QLatin1Char('.'))
            for (++i; i < n && text[i].isDigit();)
                ++i;
        if (i >= n || *expected != 'd' || !isIntConversion(text[i]))
            return false;
        ++expected;
    }
    return *expected == '\0';
}

QString loadFormat(int id, const char* arguments, int size)
{
    // The text is cut before it is checked, so a conversion halved or lost by the cut counts as a
    // mismatch.
    const QString text = loadText(id, size);
    return formatMatches(text, arguments) ? text : harmlessFormat(text, arguments, size - 1, false);
}

int loadFormat(int id, const char* arguments, char* buffer, int size)
{
    // Cut by bytes first, so that what is checked is what the caller gets.
    if (buffer == nullptr || size <= 0)
        return 0;
    QByteArray cut(size, '\0');
    const int length = loadText(id, cut.data(), size);
    const QString text = QString::fromUtf8(cut.constData(), length);
    return copyUtf8(formatMatches(text, arguments) ? text : harmlessFormat(text, arguments, size - 1, true),
                    buffer, size);
}

std::vector<QMenu*> loadMenu(const char* name, QWidget* parent, const CommandDispatcher& dispatch)
{
    std::vector<QMenu*> popups;
    QByteArray bytes;
    if (!readResource(QStringLiteral("menus/%1.menu").arg(QLatin1String(name)), bytes))
        return popups;
    // A description with any error yields no menus; the whole tree is parsed before the first
    // QMenu is created.
    const MenuResult parsed = parseMenu(bytes);
    if (!parsed.error.isEmpty())
        return popups;
    for (const MenuNode& popup : parsed.popups) {
        auto* menu = new QMenu(popup.text, parent);
        buildMenu(menu, popup.children, dispatch);
        popups.push_back(menu);
    }
    return popups;
}

QAction* findMenuCommand(QMenu* menu, int command)
{
    if (menu == nullptr)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            // Searches depth first and returns the first match. The validity test matters for
            // command 0, since an action without data would also convert to 0.
            if (QAction* found = findMenuCommand(action->menu(), command))
                return found;
        } else if (!action->isSeparator() && action->data().isValid() && action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

QWidget* loadDialog(int number, QWidget* parent)
{
    QFile file(resourcePath(QStringLiteral("dialogs/%1.ui").arg(number)));
    if (!languageModuleLoaded() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    QUiLoader loader;
    QWidget* dialog = loader.load(&file, parent);
    // The number is stored as a property on the top widget, where dialogTemplateOf finds it by
    // climbing from any control inside.
    if (dialog != nullptr)
        dialog->setProperty(TEMPLATE_PROPERTY, number);
    return dialog;
}

int dialogTemplateOf(const QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant number = widget->property(TEMPLATE_PROPERTY);
        if (number.isValid())
            return number.toInt();
    }
    return -1;
}

QWidget* findControl(QWidget* dialog, int id)
{
    if (dialog == nullptr)
        return nullptr;
    return dialog->findChild<QWidget*>(QStringLiteral("c%1").arg(id));
}

StringTableResult parseStringTable(const QByteArray& bytes)
{
    StringTableResult result;
    QHash<int, bool> seen;
    const QList<QByteArray> lines = bytes.split('\n');
    for (int number = 0; number < lines.size(); ++number) {
        QByteArray line = lines[number];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Only the first tab separates; later ones belong to the text. A line without a tab, or
        // starting with one, is bad.
        const int tab = line.indexOf('\t');
        bool ok = tab > 0;
        const int id = ok ? line.left(tab).toInt(&ok) : 0;
        QByteArray text;
        // toInt alone would accept a sign or leading blanks, as in "+12"; an id must be plain
        // digits.
        const bool digits_only = ok && std::all_of(line.begin(), line.begin() + tab, [](char c) {
            return c >= '0' && c <= '9';
        });
        // For a repeated id the first good line wins and the later one is reported. A line
        // rejected for its text does not reserve its id.
        if (!digits_only || id > 0xFFFF || seen.contains(id) || !unescapeC(line.mid(tab + 1), text)) {
            result.bad_lines.push_back(number + 1);
            continue;
        }
        seen.insert(id, true);
        result.entries.push_back({id, QString::fromUtf8(text)});
    }
    return result;
}

MenuResult parseMenu(const QByteArray& bytes)
{
    MenuResult result;
    std::vector<MenuNode> open;  // the pop-ups being filled, outermost first
    const QList<QByteArray> lines = bytes.split('\n');
    // Clears what was already parsed, so callers get either the whole menu or an error, never a
    // part.
    auto fail = [&](int number, const char* why) {
        result.popups.clear();
        result.error = QStringLiteral("line %1: %2").arg(number).arg(QLatin1String(why));
        return result;
    };
    for (int number = 1; number <= lines.size(); ++number) {
        std::vector<Token> t;
        if (!tokenize(lines[number - 1].trimmed(), t))
            return fail(number, "bad quoted text");
        if (t.empty())
            continue;
        const QByteArray& word = t[0].text;
        MenuNode node{};
        if (t[0].quoted) {
            return fail(number, "a line must start with a keyword");
        } else if (word == "popup") {
            if (t.size() != 2 || !t[1].quoted)
                return fail(number, "popup takes one quoted title");
            node.kind = MenuNode::POPUP;
            node.text = QString::fromUtf8(t[1].text);
            open.push_back(node);
            continue;
        } else if (word == "end") {
            if (t.size() != 1 || open.empty())
                return fail(number, "end without popup");
            // The finished pop-up leaves the stack before its destination is chosen, so that
            // open.back() is its parent. For popup A, popup B, end, end: B goes into A's children,
            // then A, with the stack empty, into the result.
            node = std::move(open.back());
            open.pop_back();
            (open.empty() ? result.popups : open.back().children).push_back(std::move(node));
            continue;
        } else if (word == "separator") {
            if (t.size() != 1)
                return fail(number, "separator takes nothing");
            node.kind = MenuNode::SEPARATOR;
        } else if (word == "item") {
            if (!parseItem(t, node))
                return fail(number, "item takes an id, a quoted text and key/check/radio");
        } else {
            return fail(number, "unknown keyword");
        }
        if (open.empty())
            return fail(number, "items belong inside a popup");
        open.back().children.push_back(std::move(node));
    }
    if (!open.empty())
        return fail(lines.size(), "popup without end");
    return result;
}

std::vector<int> menuCommands(const std::vector<MenuNode>& nodes)
{
    std::vector<int> ids;
    collectCommands(nodes, ids);
    return ids;
}

bool unescapeC(const QByteArray& in, QByteArray& out)
{
    out.clear();
    for (int i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= in.size())
            return false;
        switch (in[i]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case '\'': out += '\''; break;
        // Takes exactly two hex digits for one byte, so a character beyond ASCII needs one escape
        // per UTF-8 byte: \xC3\xA9 is "é". A zero byte is refused, as it would end the text early
        // in a C buffer.
        case 'x': {
            if (i + 2 >= in.size() || !isHexDigit(in[i + 1]) || !isHexDigit(in[i + 2]))
                return false;
            const int value = in.mid(i + 1, 2).toInt(nullptr, 16);
            if (value == 0)
                return false;
            out += static_cast<char>(value);
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}
