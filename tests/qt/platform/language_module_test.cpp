// Every language module built beside the tests holds every identifier the
// program uses, in the form its callers expect; the loader's parsing and
// cutting rules.
#include "platform/language_module.h"

#include "lang/ids.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace {

// Lists the module files beside the test executable as full paths, sorted by name. Tests that loop
// over this list check nothing when it is empty, so the first test of the suite asserts that the E
// and F modules are in it.
QStringList builtModules()
{
    // The folder is taken from the executable, not from the current directory, so the same modules
    // are found wherever the tests are started from.
    const QDir dir(QCoreApplication::applicationDirPath());
    QStringList modules;
    for (const QString& name : dir.entryList({QStringLiteral("Marzel_*.rcc")}, QDir::Files, QDir::Name))
        modules << dir.filePath(name);
    return modules;
}

// Paths starting with ":/" go to Qt's resource tree, so this reads from whichever module is loaded
// at the moment: call loadLanguageModule first. A file that is not there gives an empty array and
// no error; the string and menu tests then fail on the identifiers they miss.
QByteArray moduleFile(const QString& relative)
{
    QFile file(QStringLiteral(":/language/") + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each menu's pop-ups by position, and the commands each must hold (the
// menu as a whole holds exactly these).
const std::map<std::string, std::map<int, std::vector<int>>> MENU_POSITIONS = {
    {MENU_PRINCIPAL,
     {{MENU_POS_GAME, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {MENU_POS_LEVELS, {100, 101, 102, 103, 104, 105, 106, 107}},
      {MENU_POS_OPTIONS, {200, 201, 202, 210, 211, 212, 213, 214, 215, 216}},
      {MENU_POS_EDIT, {300, 301, 302, 303, 304, 305, 306, 307}},
      {MENU_POS_LIBRARY, {400, 401, 402, 403}},
      {MENU_POS_WINDOWS, {500, 501, 502, 503, 504, 505}},
      {MENU_POS_HELP, {600, 601, 602, 603, 604, 605}}}},
    {MENU_QUOI, {{0, {CMD_CONTEXT_HELP}}}},
    {MENU_GRAPHE, {{0, {900, 901, 902, 903, 904, CMD_CONTEXT_HELP}}}},
    {MENU_PARTIES, {{0, {700, 709}}, {1, {701, 702}}, {2, {303, 304, 305}}, {3, {703, 704}}, {4, {705, 706, 707, 708}}}},
};

// Joins the lists of all positions in position order. Duplicates are kept, so a comparison with
// the result also notices a command that appears twice.
std::vector<int> commandsOf(const std::map<int, std::vector<int>>& positions)
{
    std::vector<int> commands;
    for (const auto& [position, ids] : positions)
        commands.insert(commands.end(), ids.begin(), ids.end());
    return commands;
}

// An identifier without an entry in FORMAT_TEXTS yields "", which formatMatches takes as "no
// conversions at all". A plain text holding a stray %d therefore fails the string test as well.
const char* expectedArguments(int id)
{
    for (const FormatText& f : FORMAT_TEXTS)
        if (f.id == id)
            return f.arguments;
    return "";
}

// Collects the numbers of the controls at any depth, as findChildren searches recursively. The
// result is a set, so two templates compare equal whatever the order of their controls.
std::set<int> controlIds(QWidget* dialog)
{
    std::set<int> ids;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        bool ok = false;
        // Object names of controls are "c" followed by the number: "c12" gives 12. "x12" also
        // converts but is dropped by the prefix test below, while "close" and an empty name fail
        // the conversion.
        const int id = name.mid(1).toInt(&ok);
        if (name.startsWith(QLatin1Char('c')) && ok)
            ids.insert(id);
    }
    return ids;
}

// The loaded module is state of the whole process, not of the fixture. Each test loads the module
// it needs, and the fixture only guarantees that nothing stays loaded for the next one.
class LanguageModules : public testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early. Dialogs and menus local to the test body
    // are already destroyed by then, so none of them outlives the module it was built from.
    void TearDown() override { unloadLanguageModule(); }
};

// Compares contents and not paths, as the default module may be a separate file. Other tests rely
// on this when they load the default module and treat it as the English one.
TEST_F(LanguageModules, EnglishAndFrenchAreBuiltAndEnglishIsTheDefault)
{
    const QStringList modules = builtModules();
    ASSERT_TRUE(modules.contains(QCoreApplication::applicationDirPath() + "/Marzel_E.rcc")) << "build the modules";
    ASSERT_TRUE(modules.contains(QCoreApplication::applicationDirPath() + "/Marzel_F.rcc"));
    QFile english(QCoreApplication::applicationDirPath() + "/Marzel_E.rcc");
    QFile standard(defaultLanguageModulePath());
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    ASSERT_TRUE(standard.open(QIODevice::ReadOnly));
    EXPECT_EQ(english.readAll(), standard.readAll());
}

// Reads the string table twice, once parsed directly from the module file and once through
// loadText, and demands the same text from both for each number in STRING_IDS.
TEST_F(LanguageModules, EveryStringIsThereAndHoldsTheConversionsItsCallerPasses)
{
    for (const QString& path : builtModules()) {
        SCOPED_TRACE(path.toStdString());
        // Has to come before moduleFile, which sees only the loaded module. A failing ASSERT
        // leaves the whole test, so later modules are not looked at after the first one that does
        // not load.
        ASSERT_TRUE(loadLanguageModule(path));
        const StringTableResult table = parseStringTable(moduleFile("strings.txt"));
        // The streamed message is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(table.bad_lines.empty()) << "first bad line " << table.bad_lines.front();
        // One text per number is enough here, because the parser reports a repeated number as a
        // bad line and the check above has already refused that.
        std::map<int, QString> texts;
        for (const StringTableEntry& e : table.entries)
            texts[e.id] = e.text;
        for (int id : STRING_IDS) {
            SCOPED_TRACE(id);
            // Stops before texts[id] is used below: operator[] on a missing number would insert an
            // empty text, and the failure would read as an empty string and not as an absent one.
            ASSERT_TRUE(texts.count(id));
            EXPECT_FALSE(texts[id].isEmpty());
            EXPECT_EQ(loadText(id), texts[id]);
            // The text must ask for exactly the arguments its caller passes. With "dd", a
            // translation holding one %d fails just as one holding three does.
            EXPECT_TRUE(formatMatches(texts[id], expectedArguments(id))) << texts[id].toStdString();
            // Everything fits the smaller of the program's buffers.
            EXPECT_LT(texts[id].toUtf8().size(), 80);
        }
        // Colour names fill a six-character column of the listing.
        EXPECT_LE(loadText(TEXT_COLOUR_WHITE).size(), 6);
        EXPECT_LE(loadText(TEXT_COLOUR_BLACK).size(), 6);
        EXPECT_TRUE(loadText(TEXT_HELP_FILE).endsWith(QStringLiteral(".html")));
    }
}

// Compares commands without regard to their order inside a pop-up, so a translation may rearrange
// items. What is fixed is which pop-up position holds which commands, since the program reaches
// pop-ups by index.
TEST_F(LanguageModules, EveryMenuCarriesItsCommandsAtThePositionsTheProgramUses)
{
    for (const QString& path : builtModules()) {
        ASSERT_TRUE(loadLanguageModule(path));
        for (const auto& [name, positions] : MENU_POSITIONS) {
            SCOPED_TRACE(path.toStdString() + " " + name);
            const MenuResult parsed = parseMenu(moduleFile(QStringLiteral("menus/%1.menu").arg(QLatin1String(name))));
            ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
            std::vector<int> all = menuCommands(parsed.popups);
            // Sorted copies in vectors, not sets, so a command listed twice in the module does not
            // pass for one listed once.
            std::vector<int> sorted_all = all, sorted_expected = commandsOf(positions);
            std::sort(sorted_all.begin(), sorted_all.end());
            std::sort(sorted_expected.begin(), sorted_expected.end());
            EXPECT_EQ(sorted_all, sorted_expected);
            for (const auto& [position, ids] : positions) {
                // Guards the indexing below; with too few pop-ups the test ends here and does not
                // read past the vector.
                ASSERT_LT(position, int(parsed.popups.size()));
                // menuCommands descends into sub-menus, so a command counts as held by the pop-up
                // at whatever depth it sits.
                std::vector<int> held = menuCommands(parsed.popups[position].children);
                std::sort(held.begin(), held.end());
                std::vector<int> wanted = ids;
                std::sort(wanted.begin(), wanted.end());
                EXPECT_EQ(held, wanted) << "pop-up " << position;
            }
        }
        // An extra pop-up without commands would slip through the comparisons above, so the number
        // of titles in the bar is checked by itself.
        EXPECT_EQ(parseMenu(moduleFile("menus/PRINCIPAL.menu")).popups.size(), 7u);
    }
}

// The letter after a single '&', lower case; none when the text has no mnemonic.
QString mnemonicOf(const QString& text)
{
    // A '&' needs a character after it, hence the bound: in "A&" the last '&' is never looked at,
    // and an empty text skips the loop.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            // "&&" is a literal ampersand. Skipping its second half keeps that from being read as
            // the start of a mnemonic: in "Save && &Quit" the pair at 5 and 6 is passed over and
            // the '&' at 8 gives "q".
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Clashes among the items of one level of a menu, then in each sub-menu.
void collectClashes(const std::vector<MenuNode>& items, const QString& where, QStringList& clashes)
{
    // Maps each letter to the text that took it first. The map is local to one call, so an item
    // may reuse a letter from its parent level or from a neighbouring sub-menu, where both are not
    // open to the same key press.
    std::map<QString, QString> taken;
    for (const MenuNode& node : items) {
        if (node.kind == MenuNode::SEPARATOR)
            continue;
        // The letter comes back in lower case, so "&Save" and "&symmetry" clash. An item without a
        // mnemonic is reported too, but takes no place in the map.
        const QString letter = mnemonicOf(node.text);
        if (letter.isEmpty())
            clashes << where + ": no mnemonic in " + node.text;
        else if (auto [at, fresh] = taken.emplace(letter, node.text); !fresh)
            clashes << where + ": '" + letter + "' in " + at->second + " and " + node.text;
        // The pop-up's title has competed on this level already; its children start afresh, with
        // the title added to the path shown in messages.
        if (node.kind == MenuNode::POPUP)
            collectClashes(node.children, where + " > " + node.text, clashes);
    }
}

// Gathers all clashes of a menu before the expectation, so a translator sees the whole list in one
// run and not just the first.
TEST_F(LanguageModules, NoTwoItemsOfOneMenuNorTwoTitlesOfTheBarShareAMnemonic)
{
    for (const QString& path : builtModules()) {
        ASSERT_TRUE(loadLanguageModule(path));
        for (const char* name : {MENU_PRINCIPAL, MENU_QUOI, MENU_GRAPHE, MENU_PARTIES}) {
            const MenuResult parsed = parseMenu(moduleFile(QStringLiteral("menus/%1.menu").arg(name)));
            QStringList clashes;
            // The pop-ups of the main and the database menu are the titles of a bar.
            const bool bar = std::strcmp(name, MENU_PRINCIPAL) == 0 || std::strcmp(name, MENU_PARTIES) == 0;
            // For a bar the titles compete with each other and the recursion covers what is below
            // them. The other menus are checked from the children down, each pop-up separately, so
            // their own titles need no mnemonic.
            if (bar)
                collectClashes(parsed.popups, QString::fromLatin1(name), clashes);
            else
                for (const MenuNode& popup : parsed.popups)
                    collectClashes(popup.children, QString::fromLatin1(name), clashes);
            EXPECT_TRUE(clashes.isEmpty()) << QFileInfo(path).fileName().toStdString() << "\n"
                                           << clashes.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// Lays out every dialog without showing it and measures the space between controls 1 and 2.
// Numbers without a template and dialogs lacking one of the two buttons are passed over.
TEST_F(LanguageModules, OkAndCancelSideBySideNeverTouch)
{
    for (const QString& path : builtModules()) {
        ASSERT_TRUE(loadLanguageModule(path));
        for (int number : DIALOG_IDS) {
            std::unique_ptr<QWidget> dialog(loadDialog(number, nullptr));
            if (!dialog)
                continue;
            // A widget that was never shown has no final geometry. Polishing applies style and
            // font, activating the layout computes it, and adjustSize gives the dialog the size
            // its contents ask for; measured earlier, the buttons would not be at their real
            // places.
            dialog->ensurePolished();
            if (dialog->layout())
                dialog->layout()->activate();
            dialog->adjustSize();
            QWidget* ok = findControl(dialog.get(), 1);
            QWidget* cancel = findControl(dialog.get(), 2);
            if (ok == nullptr || cancel == nullptr)
                continue;
            // The buttons may sit inside different containers, so both rectangles are moved into
            // the dialog's coordinates before they are compared.
            const QRect a(ok->mapTo(dialog.get(), QPoint(0, 0)), ok->size());
            const QRect b(cancel->mapTo(dialog.get(), QPoint(0, 0)), cancel->size());
            // Only buttons that share at least one row of pixels count as side by side. The bottom
            // of a QRect is its last row, so touching edges already mean separate rows.
            if (a.top() > b.bottom() || b.top() > a.bottom())
                continue;  // one above the other
            // Works whichever button is on the left, since the wrong order gives a negative
            // number. QRect::right() is the last pixel inside, hence the -1: OK from 10 to 89 and
            // Cancel from 96 give 96 - 89 - 1 = 6, just enough. Overlapping buttons come out
            // negative and fail.
            const int gap = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
            EXPECT_GE(gap, 6) << QFileInfo(path).fileName().toStdString() << " template " << number;
        }
    }
}

// Triggers real actions and compares the recorded numbers, which shows that each trigger reaches
// the dispatcher once, in order, with the command of that item.
TEST_F(LanguageModules, BuiltMenusCallTheDispatcherWithTheItemsCommand)
{
    ASSERT_TRUE(loadLanguageModule(defaultLanguageModulePath()));
    QWidget owner;
    std::vector<int> dispatched;
    // The menus become children of owner and are deleted with it, so the raw pointers are not
    // freed here. The lambda holds a reference to dispatched, which must live as long as an action
    // can be triggered.
    const std::vector<QMenu*> popups = loadMenu(MENU_PRINCIPAL, &owner, [&](int id) { dispatched.push_back(id); });
    ASSERT_EQ(popups.size(), 7u);
    for (QMenu* popup : popups)
        EXPECT_EQ(popup->parent(), &owner);
    QAction* level3 = findMenuCommand(popups[MENU_POS_LEVELS], CMD_LEVEL_3);
    ASSERT_NE(level3, nullptr);
    // Level items exclude one another: they have to be checkable and also belong to an action
    // group. Quit below is a plain item, and the clock is checkable.
    EXPECT_TRUE(level3->isCheckable());
    EXPECT_NE(level3->actionGroup(), nullptr);
    level3->trigger();
    QAction* quit = findMenuCommand(popups[MENU_POS_GAME], CMD_QUIT);
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->isCheckable());
    quit->trigger();
    EXPECT_EQ(dispatched, (std::vector<int>{CMD_LEVEL_3, CMD_QUIT}));
    // The search stays inside the pop-up it is given; a command living in another one gives null.
    EXPECT_EQ(findMenuCommand(popups[MENU_POS_GAME], CMD_LEVEL_3), nullptr);
    EXPECT_TRUE(findMenuCommand(popups[MENU_POS_WINDOWS], CMD_CLOCK)->isCheckable());
    // An unknown menu name gives an empty list, and the empty dispatcher does no harm because
    // there is no item to call it.
    EXPECT_TRUE(loadMenu("NO_SUCH_MENU", &owner, {}).empty());
}

// Takes the default module as the pattern and compares the control numbers of every other module
// with it. Program code finds controls by number, so a translated template may move or reword them
// but neither lose nor add one.
TEST_F(LanguageModules, DialogTemplatesAgreeAcrossModules)
{
    // Template number -> control ids, from the English module.
    std::map<int, std::set<int>> english;
    ASSERT_TRUE(loadLanguageModule(defaultLanguageModulePath()));
    for (int number : DIALOG_IDS) {
        std::unique_ptr<QWidget> dialog(loadDialog(number, nullptr));
        // A number for which the default module has no template stays out of the map and is not
        // asked of the other modules.
        if (dialog)
            english[number] = controlIds(dialog.get());
    }
    // Without this, a default module that yields no dialogs would leave the map empty and the
    // comparison below would pass without comparing anything.
    ASSERT_TRUE(english.count(DLG_A_PROPOS));
    for (int id : {ID_ABOUT_LINE_1, ID_ABOUT_LINE_2, ID_ABOUT_LINE_3})
        EXPECT_TRUE(english[DLG_A_PROPOS].count(id));
    for (const QString& path : builtModules()) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(loadLanguageModule(path));
        for (const auto& [number, ids] : english) {
            std::unique_ptr<QWidget> dialog(loadDialog(number, nullptr));
            ASSERT_NE(dialog, nullptr) << "template " << number;
            EXPECT_EQ(controlIds(dialog.get()), ids) << "template " << number;
        }
        std::unique_ptr<QWidget> about(loadDialog(DLG_A_PROPOS, nullptr));
        // The root of a template comes back as a plain QWidget pointer; the cast confirms that it
        // really is a dialog, and the next check that the control is a label.
        auto* dialog = qobject_cast<QDialog*>(about.get());
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(qobject_cast<QLabel*>(findControl(dialog, ID_ABOUT_LINE_2)), nullptr);
        // A number no control carries gives null, so callers can probe for optional controls as
        // the button test does.
        EXPECT_EQ(findControl(dialog, 4242), nullptr);
    }
}

// The template number can be asked of the dialog itself or of a control within it. A widget that
// did not come from loadDialog and a null pointer both give -1.
TEST_F(LanguageModules, ALoadedDialogTellsItsControlsItsTemplateNumber)
{
    ASSERT_TRUE(loadLanguageModule(defaultLanguageModulePath()));
    std::unique_ptr<QWidget> about(loadDialog(DLG_A_PROPOS, nullptr));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(dialogTemplateOf(about.get()), DLG_A_PROPOS);
    EXPECT_EQ(dialogTemplateOf(findControl(about.get(), ID_ABOUT_LINE_1)), DLG_A_PROPOS);
    QWidget loose;
    EXPECT_EQ(dialogTemplateOf(&loose), -1);
    EXPECT_EQ(dialogTemplateOf(nullptr), -1);
}

// Two forms of loadText are tested: one returns a QString and counts characters, the other fills a
// char buffer and counts UTF-8 bytes. In both, the size passed includes the terminator.
TEST_F(LanguageModules, TextsAreCutToTheCallersBufferAtACharacterBoundary)
{
    ASSERT_TRUE(loadLanguageModule(QCoreApplication::applicationDirPath() + "/Marzel_F.rcc"));
    const QString full = loadText(TEXT_GAME_OVER);  // "Partie terminée"
    // The French text is chosen for its two-byte letter. If it were missing, indexOf below would
    // return -1 and the buffer sizes derived from it would test nothing.
    ASSERT_TRUE(full.contains(QChar(0xE9)));
    // A size of 5 leaves room for four characters, and a size of 0 for none. An unknown number
    // also gives an empty text; QString compares null and empty as equal.
    EXPECT_EQ(loadText(TEXT_GAME_OVER, 5), full.left(4));
    EXPECT_EQ(loadText(TEXT_GAME_OVER, 0), QString());
    EXPECT_EQ(loadText(9999), QString());

    const QByteArray utf8 = full.toUtf8();
    // In the text quoted above the accent starts at byte 13, so the buffer size passed below is
    // 15: 14 bytes of text and the terminator. Byte 13 would fit but its second half would not, so
    // the cut falls back to 13 bytes.
    const int accent = utf8.indexOf("\xC3\xA9");
    char buffer[128];
    // A buffer whose last free byte falls inside the two bytes of the accent.
    EXPECT_EQ(loadText(TEXT_GAME_OVER, buffer, accent + 2), accent);
    EXPECT_EQ(QByteArray(buffer), utf8.left(accent));
    EXPECT_EQ(loadText(TEXT_GAME_OVER, buffer, sizeof buffer), utf8.size());
    EXPECT_EQ(QByteArray(buffer), utf8);
    // An unknown number still writes the terminator, so a caller that ignores the returned length
    // gets an empty string and not old contents.
    EXPECT_EQ(loadText(9999, buffer, sizeof buffer), 0);
    EXPECT_EQ(buffer[0], '\0');
}

// Each letter of the argument string stands for one passed argument, and the conversions must use
// them up exactly. "%%" uses none; flags, width and precision are allowed, and %u and %x may take
// a "d". Refused are %ld, which expects another size, %*d, which would take a second argument, %n,
// which writes through a pointer, and a lone "%" at the end.
TEST(LanguageFormats, ConversionsAreCheckedAgainstTheArguments)
{
    struct Case {
        const char* text;
        const char* arguments;
        bool matches;
    };
    const Case cases[] = {
        {"I win, %d to %d.", "dd", true},
        {"%d", "dd", false},
        {"%d %d %d", "dd", false},
        {"%s wins", "d", false},
        {"100%% sure: %d", "d", true},
        {"%-3d|%+d|% 05d|%.2d|%u|%x", "dddddd", true},
        {"%ld", "d", false},
        {"%*d", "d", false},
        {"%n", "d", false},
        {"ends with %", "", false},
        {"plain text", "", true},
        {"", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatMatches(QString::fromUtf8(c.text), c.arguments), c.matches) << c.text;
}

// loadFormat returns something that can be handed to printf with the stated arguments whatever the
// module holds: the text itself when it matches, otherwise a version altered to fit.
TEST_F(LanguageModules, AFormatThatDoesNotMatchIsMadeHarmless)
{
    ASSERT_TRUE(loadLanguageModule(defaultLanguageModulePath()));
    EXPECT_EQ(loadFormat(TEXT_RESULT_DRAW, "dd"), loadText(TEXT_RESULT_DRAW));
    // Level %d appended to a line that becomes a format: its '%' is doubled.
    const QString level = loadFormat(TEXT_LEVEL_N, "");
    EXPECT_TRUE(formatMatches(level, ""));
    char out[128];
    // Called without arguments on purpose, as the doubled signs must collapse again: "%%d" prints
    // as "%d", which brings back the original text.
    std::snprintf(out, sizeof out, level.toUtf8().constData());
    EXPECT_EQ(QString::fromUtf8(out), loadText(TEXT_LEVEL_N));
    // A missing text still shows the numbers.
    EXPECT_EQ(loadFormat(9999, "dd"), QStringLiteral(" %d %d"));
    char buffer[6];
    // A cut must not break a conversion. Even with only five bytes before the terminator, the
    // result has to keep one whole conversion for the one argument.
    loadFormat(TEXT_GAME_OVER, "d", buffer, sizeof buffer);
    EXPECT_TRUE(formatMatches(QString::fromUtf8(buffer), "d")) << buffer;
    // Three usable bytes cannot hold two conversions. The result then has none at all, not just
    // one, as the match against "" shows.
    loadFormat(TEXT_GAME_OVER, "dd", buffer, 4);
    EXPECT_TRUE(formatMatches(QString::fromUtf8(buffer), "")) << buffer;
}

// Tries a path that does not exist, a file that is no module, and a folder. After each refusal the
// text, dialog and menu loaders must answer as if no module had ever been loaded.
TEST_F(LanguageModules, AMissingOrDamagedModuleIsRefusedAndLeavesNothingLoaded)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath("Marzel.rcc"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The first four bytes are those of a real binary resource file, so the refusal has to come
    // from more than a look at the start of the file.
    junk.write("qres this is not a resource bundle at all");
    junk.close();
    for (const QString& path : {dir.filePath("missing.rcc"), dir.filePath("Marzel.rcc"), dir.path()}) {
        EXPECT_FALSE(loadLanguageModule(path)) << path.toStdString();
        EXPECT_FALSE(languageModuleLoaded());
        EXPECT_EQ(loadText(TEXT_GAME_OVER), QString());
        EXPECT_EQ(loadDialog(DLG_A_PROPOS, nullptr), nullptr);
        QWidget owner;
        EXPECT_TRUE(loadMenu(MENU_PRINCIPAL, &owner, {}).empty());
    }
}

// The other tests walk STRING_IDS, DIALOG_IDS and MENU_POSITIONS. A constant the program uses but
// those tables lack would go unchecked in every module, so a new identifier belongs in its table
// and in the lists here.
TEST(LanguageIdentifiers, EveryNamedIdentifierIsInTheTablesTheModulesAreCheckedAgainst)
{
    // Turning the array into a set drops repeats, so a smaller size reveals a number listed twice.
    const std::set<int> strings(std::begin(STRING_IDS), std::end(STRING_IDS));
    EXPECT_EQ(strings.size(), std::size(STRING_IDS)) << "a string number is listed twice";
    const int named_texts[] = {
    TEXT_TITLE_CLOCK, TEXT_TITLE_ANALYSIS, TEXT_TITLE_GRAPH, TEXT_TITLE_DATABASE, TEXT_ERROR_CAPTION,
    TEXT_TIP_NEW_GAME, TEXT_TIP_OPEN, TEXT_TIP_SAVE, TEXT_TIP_SETUP_TOOLS, TEXT_TIP_SYMMETRY_1,
    TEXT_TIP_SYMMETRY_2, TEXT_TIP_SYMMETRY_3, TEXT_TIP_DATABASE, TEXT_TIP_COMPUTER_PLAYS, TEXT_TIP_TAKE_BACK,
    TEXT_TIP_MOVE_NUMBER, TEXT_TIP_BLACK_DISCS, TEXT_TIP_WHITE_DISCS, TEXT_TIP_LAST_MOVE, TEXT_TIP_SIDE_LAMP,
    TEXT_TIP_THINKING_LAMP, TEXT_COLOUR_WHITE, TEXT_COLOUR_BLACK, TEXT_GAME_OVER, TEXT_RESULT_COMPUTER_WINS,
    TEXT_RESULT_HUMAN_WINS, TEXT_RESULT_WHITE_WINS, TEXT_RESULT_BLACK_WINS, TEXT_RESULT_DRAW,
    TEXT_COMMENT_DRAWING, TEXT_COMMENT_WINNING, TEXT_COMMENT_LOSING, TEXT_COMMENT_WINS_BY,
    TEXT_COMMENT_LOSES_BY, TEXT_COMMENT_DRAW, TEXT_COMMENT_BLACK_WINNING, TEXT_COMMENT_WHITE_WINNING,
    TEXT_COMMENT_BLACK_DISCS, TEXT_COMMENT_WHITE_DISCS, TEXT_PASS_CAPTION, TEXT_PASS_COMPUTER,
    TEXT_PASS_HUMAN, TEXT_PASS_BLACK, TEXT_PASS_WHITE, TEXT_SPEED_CAPTION, TEXT_SPEED_RESULT,
    TEXT_CONFIRM_QUIT, TEXT_TIME_RUNNING_OUT, TEXT_LISTING_SAVE_TITLE, TEXT_GAME_SAVE_TITLE,
    TEXT_GAME_OPEN_TITLE, TEXT_LISTING_FILTER, TEXT_GAME_FILTER, TEXT_ANY_PLAYER, TEXT_VARIETY_FIRST,
    TEXT_LEVEL_NAME_FIRST, TEXT_ANALYSIS_STATUS, TEXT_ANALYSIS_TIME, TEXT_SHEET_COMPLETE, TEXT_SHEET_VALID,
    TEXT_SHEET_MISSING, TEXT_SHEET_ILLEGAL, TEXT_FILE_NO_FOLDER, TEXT_FILE_NOT_ALLOWED, TEXT_FILE_DISK_FULL,
    TEXT_HELP_FILE, TEXT_LISTING_FILE, TEXT_LEVEL_TOURNAMENT,
    TEXT_LEVEL_STUDY, TEXT_LEVEL_N, TEXT_AGAINST_COMPUTER, TEXT_TWO_PLAYERS, TEXT_GAME_FINISHED,
    TEXT_MOVES_PLAYED, TEXT_HANDICAP, TEXT_STUDY_DEPTH, TEXT_COMPUTER_WHITE, TEXT_COMPUTER_BLACK,
    TEXT_SCORE_LINE, TEXT_LISTING_HEADINGS, TEXT_LISTING_CANDIDATE_HEADINGS, TEXT_LISTING_MOVE_LIST,
    TEXT_LIBRARY_COLUMN_FIRST, TEXT_LIBRARY_TOURNAMENTS, TEXT_LIBRARY_PLAYERS, TEXT_LIBRARY_GAMES,
    TEXT_LIBRARY_OPENINGS, TEXT_STATISTICS_COLUMN_FIRST, TEXT_GAME_LIST_COLUMN_FIRST,
    TEXT_ANALYSIS_COLUMN_FIRST, TEXT_OPENING_FIRST, TEXT_OPENING_ALL, TEXT_OPENING_PERPENDICULAR,
    TEXT_OPENING_DIAGONAL, TEXT_OPENING_PARALLEL
    };
    for (int id : named_texts)
        EXPECT_TRUE(strings.count(id)) << id;
    // Some texts are reached as first number plus index, so the whole run must exist. Each pair is
    // a start and a count; the error codes are given as an inclusive range, hence the + 1.
    const std::pair<int, int> ranges[] = {
        {errorText(ERROR_CODE_FIRST), ERROR_CODE_LAST - ERROR_CODE_FIRST + 1},
        {TEXT_VARIETY_FIRST, VARIETY_COUNT},
        {TEXT_LEVEL_NAME_FIRST, LEVEL_NAME_COUNT},
        {TEXT_LIBRARY_COLUMN_FIRST, LIBRARY_COLUMN_COUNT},
        {TEXT_STATISTICS_COLUMN_FIRST, STATISTICS_COLUMN_COUNT},
        {TEXT_GAME_LIST_COLUMN_FIRST, GAME_LIST_COLUMN_COUNT},
        {TEXT_ANALYSIS_COLUMN_FIRST, ANALYSIS_COLUMN_COUNT},
        {TEXT_OPENING_FIRST, OPENING_NAME_COUNT},
    };
    for (const auto& [first, count] : ranges)
        for (int id = first; id < first + count; ++id)
            EXPECT_TRUE(strings.count(id)) << id;
    for (const FormatText& f : FORMAT_TEXTS)
        EXPECT_TRUE(strings.count(f.id)) << f.id;

    // A set, because some commands occur in several menus, such as the context help and 303 to
    // 305.
    std::set<int> commands;
    for (const auto& [name, positions] : MENU_POSITIONS)
        for (int id : commandsOf(positions))
            commands.insert(id);
    const int named_commands[] = {
    CMD_NEW_GAME, CMD_NEW_GAME_COMPUTER, CMD_NEW_GAME_TWO_PLAYERS, CMD_SAVE, CMD_SAVE_AS, CMD_OPEN,
    CMD_GAME_ENTRY, CMD_TITLE, CMD_PRINT, CMD_LISTING, CMD_SCORES, CMD_QUIT, CMD_CONTEXT_HELP, CMD_LEVEL_0,
    CMD_LEVEL_1, CMD_LEVEL_2, CMD_LEVEL_3, CMD_LEVEL_4, CMD_LEVEL_5, CMD_LEVEL_6, CMD_OPTIONS, CMD_COPY,
    CMD_PASTE, CMD_SETUP_TOOLS, CMD_SYMMETRY_1, CMD_SYMMETRY_2, CMD_SYMMETRY_3, CMD_TAKE_BACK,
    CMD_COMPUTER_PLAYS, CMD_LIBRARY_DIRECTORY, CMD_LIBRARY_CONTENT, CMD_DATABASE, CMD_SYNC, CMD_CLOCK,
    CMD_ANALYSIS, CMD_GRAPH, CMD_TRACK, CMD_ANIMATE, CMD_HELP_LOCAL, CMD_HELP_MARZEL, CMD_HELP_REVERSI,
    CMD_HELP_LOCAL_POPUP, CMD_ABOUT, CMD_SPEED_TEST, CMD_DB_FILTER, CMD_DB_REAL_SCORES,
    CMD_DB_THEORETICAL_SCORES, CMD_DB_SHOW_MOVES, CMD_DB_SHOW_PLAYERS, CMD_DB_SORT_GAMES, CMD_DB_SORT_WINS,
    CMD_DB_SORT_MEAN, CMD_DB_SORT_VALUE, CMD_DB_TAKE_GAME, CMD_GRAPH_VALUE, CMD_GRAPH_DISCS,
    CMD_GRAPH_MOBILITY, CMD_GRAPH_FRONTIER, CMD_GRAPH_TIME
    };
    for (int id : named_commands)
        EXPECT_TRUE(commands.count(id)) << id;

    const std::set<int> dialogs(std::begin(DIALOG_IDS), std::end(DIALOG_IDS));
    const int named_dialogs[] = {
        DLG_A_PROPOS, DLG_NOUVELLE_PARTIE, DLG_EDITER_TITRE, DLG_EDITER_SCORES, DLG_LIRE_OPTIONS,
        DLG_LIRE_OPT_TOURNOI, DLG_LIRE_OPT_ETUDE, DLG_SELECTION_OUTILS, DLG_LIRE_TRACE, DLG_EDITER_REP_BIBLIO,
        DLG_CONTENU_BIBLIO, DLG_LIRE_OPTIONS_PARTIES, DLG_LISTER_PARTIES, DLG_GAME_ENTRY,
    };
    for (int id : named_dialogs)
        EXPECT_TRUE(dialogs.count(id)) << id;
}

// A bad line costs only itself: its number is noted and parsing goes on.
TEST(LanguageParsing, BadStringLinesAreReportedAndSkipped)
{
    const QByteArray table =
        "# comment\n"
        "12\tfirst\\tline\\n\n"
        "x\tnot a number\n"
        "13 no tab\n"
        "14\tbad \\q escape\n"
        "12\tduplicate\n"
        "15\tnul \\x00 byte\n"
        "16\t\\x41\\xc3\\xa9\r\n"
        "\n"
        "70000\ttoo large\n"
        "17\t\n";
    const StringTableResult r = parseStringTable(table);
    EXPECT_EQ(r.bad_lines, (std::vector<int>{3, 4, 5, 6, 7, 10}));
    ASSERT_EQ(r.entries.size(), 3u);
    EXPECT_EQ(r.entries[0].text, QStringLiteral("first\tline\n"));
    // Hex escapes stand for bytes, not characters: 41 is "A", and c3 a9 together form one accented
    // letter in UTF-8.
    EXPECT_EQ(r.entries[1].text, QString::fromUtf8("A\xC3\xA9"));
    EXPECT_EQ(r.entries[2].id, 17);
    EXPECT_TRUE(r.entries[2].text.isEmpty());
}

// Unlike the string table, a menu is all or nothing: one bad line gives an error and no pop-ups,
// even when earlier lines were fine. A menu with a missing item would shift the positions the
// program counts on.
TEST(LanguageParsing, BadMenuDescriptionsAreRefusedWhole)
{
    const char* bad[] = {
        "popup \"A\"\n item 1 \"x\"\n",
        "item 1 \"outside\"\n",
        "popup \"A\"\n item one \"x\"\nend\n",
        "popup \"A\"\n item 1 x\nend\n",
        "popup \"A\"\n item 1 \"x\" bold\nend\n",
        "popup \"A\"\n item 1 \"unterminated\nend\n",
        "end\n",
        "popup \"A\"\n menu\nend\n",
        "popup \"A\" \"B\"\nend\n",
        "popup \"A\"\n item 70000 \"x\"\nend\n",
    };
    for (const char* text : bad) {
        const MenuResult r = parseMenu(text);
        EXPECT_FALSE(r.error.isEmpty()) << text;
        EXPECT_TRUE(r.popups.empty());
    }
    const MenuResult good = parseMenu("popup \"&A\"\n item 3 \"x\" key \"Ctrl+S\" check\n separator\n"
                                      " popup \"Sub\"\n  item 4 \"y\" radio\n end\nend\n");
    ASSERT_TRUE(good.error.isEmpty()) << good.error.toStdString();
    ASSERT_EQ(good.popups.size(), 1u);
    // Commands come in the order of the description, sub-menus included; the separator adds none
    // but does take up a place among the children, so "Sub" is child 2.
    EXPECT_EQ(menuCommands(good.popups), (std::vector<int>{3, 4}));
    EXPECT_EQ(good.popups[0].children[0].shortcut, QStringLiteral("Ctrl+S"));
    EXPECT_TRUE(good.popups[0].children[2].children[0].radio);
}

// There is nothing to compare: the test passes when every call returns. The fixed seed makes a
// failing round come back on the next run.
TEST(LanguageParsing, RandomBytesNeverCrashTheParsers)
{
    QRandomGenerator random(8);
    const QByteArray alphabet = "popup item end separator key check radio \"\\\t\n#0123456789xAz";
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes;
        const int length = random.bounded(200);
        // Odd rounds use arbitrary bytes, even rounds only characters that occur in the two
        // formats, which get further into the parsers than pure noise. Lengths run from 0 to 199,
        // so empty input can occur as well.
        for (int i = 0; i < length; ++i)
            bytes += round % 2 ? char(random.bounded(256)) : alphabet[random.bounded(int(alphabet.size()))];
        parseStringTable(bytes);
        parseMenu(bytes);
        QByteArray out;
        unescapeC(bytes, out);
    }
}

}  // namespace
