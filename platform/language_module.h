// The language module: one Qt binary resource bundle per language
// (Marzel_E.rcc, Marzel_F.rcc), installed beside the program as Marzel.rcc.
// It holds the string table, the menus and the dialog templates; the program
// reaches them by the numbers of lang/ids.h.
//
// Bundle layout (under the resource root LANGUAGE_ROOT once registered):
//   strings.txt         id<TAB>text, C escapes, UTF-8
//   menus/<NAME>.menu   one menu description per menu name (docs/language.md)
//   dialogs/<N>.ui      Qt Designer template number N; a control's
//                       objectName is "c" followed by its id ("c1000")
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QString>

class QAction;
class QMenu;
class QWidget;

inline constexpr const char* LANGUAGE_MODULE_FILE = "Marzel.rcc";
inline constexpr const char* LANGUAGE_ROOT = "/language";

// The module's usual place: Marzel.rcc in the program's own folder.
QString defaultLanguageModulePath();

// The module to load from `folder`: the one the user chose (`stored`, "E" or
// "F") when it is there; else, when both Marzel_E.rcc and Marzel_F.rcc are
// there, French for a French locale (`localeName` "fr..."), English
// otherwise; else Marzel.rcc, which is then the only module.
QString chooseLanguageModule(const QString& folder, const QString& stored, const QString& localeName);
// The letter of a language module's own file name for a language code:
// "fr" gives "F", anything else "E".
QString moduleLetterOf(const QString& languageCode);
// The locale id of the loaded module's own language (text 108), else the
// user's: message boxes answer in the module's language.
std::uint32_t moduleLocale();

// Registers the bundle and reads its string table; false when the file is
// missing or is not a resource bundle holding a string table. A module
// already loaded is unloaded first.
bool loadLanguageModule(const QString& path);
void unloadLanguageModule();
bool languageModuleLoaded();

// The text with that number cut to `size` characters including a
// terminating zero (the callers' fixed sizes, 80 or 128), or empty when the
// module has no such text.
QString loadText(int id, int size = 128);

// The same as UTF-8 into a caller's buffer of `size` bytes, always
// terminated, cut at a character boundary; returns the length written.
int loadText(int id, char* buffer, int size);

// True when `text` holds exactly the printf conversions that `arguments`
// describes, in order, one letter each ('d': an int), and nothing else but
// literal "%%". Flags, width and precision digits are allowed; '*', length
// modifiers and other conversions are not.
bool formatMatches(const QString& text, const char* arguments);

// The text with that number for use as a printf format with `arguments`
// (cut like loadText). A text that does not match is never handed to printf:
// its '%' signs are doubled and the expected conversions are appended, so
// the numbers still show and nothing reads a missing argument.
QString loadFormat(int id, const char* arguments, int size = 128);
int loadFormat(int id, const char* arguments, char* buffer, int size);

// The one command dispatcher every menu item calls with its command id.
using CommandDispatcher = std::function<void(int command)>;

// Builds the pop-ups of menu `name` (PRINCIPAL, MENU_QUOI, MENU_GRAPHE,
// PARTIES), in order, as QMenus owned by `parent`; empty when the module has
// no such menu. Each item's QAction carries its id in data() and calls
// `dispatch` with it when triggered. Items marked check or radio in the
// description are checkable; radio items of one pop-up share an exclusive
// group.
std::vector<QMenu*> loadMenu(const char* name, QWidget* parent, const CommandDispatcher& dispatch);

// The action with that command id in a menu and its sub-menus, or null.
QAction* findMenuCommand(QMenu* menu, int command);

// Dialog template number `number` as a widget owned by `parent` (a QDialog
// when the template's top widget is one), or null when the module has none.
// The widget carries its number in the property TEMPLATE_PROPERTY.
QWidget* loadDialog(int number, QWidget* parent);

inline constexpr const char* TEMPLATE_PROPERTY = "marzelTemplate";

// The template number of the loaded dialog that holds `widget` (the widget
// itself or its nearest such ancestor), or -1 when it is in none.
int dialogTemplateOf(const QWidget* widget);

// The control with that id in a dialog made by loadDialog, or null.
QWidget* findControl(QWidget* dialog, int id);

// ---------------------------------------------------------------------------
// Parsing, exposed for the module checks.

struct StringTableEntry {
    int id;
    QString text;
};
struct StringTableResult {
    std::vector<StringTableEntry> entries;
    std::vector<int> bad_lines;  // 1-based numbers of lines that did not parse
};
StringTableResult parseStringTable(const QByteArray& bytes);

// A menu description as a tree: pop-ups hold items, separators and pop-ups.
struct MenuNode {
    enum Kind { POPUP, ITEM, SEPARATOR } kind;
    int id = 0;
    QString text;
    QString shortcut;
    bool checkable = false;
    bool radio = false;
    std::vector<MenuNode> children;
};
struct MenuResult {
    std::vector<MenuNode> popups;
    QString error;  // empty when the whole description parsed
};
MenuResult parseMenu(const QByteArray& bytes);

// Every command id in a parsed menu, in order of appearance.
std::vector<int> menuCommands(const std::vector<MenuNode>& nodes);

// Decodes one C-escaped string (\n \t \r \\ \" \' \xHH); false on a bad
// escape. The bytes are UTF-8.
bool unescapeC(const QByteArray& in, QByteArray& out);
