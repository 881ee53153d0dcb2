// Which language module the program starts with, the Options menu's
// Language entry, and what follows the module: message-box buttons, Qt's
// own translations and the help files.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/locale_id.h"
#include "platform/settings_store.h"
#include "play_fixture.h"
#include "ui/commands/command_table.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "ui/common/ui_resources.h"

namespace {

// Full path of a module built beside the test program: "F" gives Marzel_F.rcc in that folder.
QString builtModule(const char* letter) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Marzel_%1.rcc").arg(QLatin1String(letter));
}

TEST(LanguageChoice, TheStoredChoiceThenTheLocaleThenThePlainModule) {
    // One row holds the modules present in the folder, the stored choice (empty for none), the
    // locale, and the module expected.
    struct Case {
        std::vector<const char*> files;
        const char* stored;
        const char* locale;
        const char* chosen;
    };
    // With all three modules, a stored E or F wins; otherwise the language part of the locale
    // decides, so fr_CA gives F while de_DE and C give E. If the module wanted is not in the
    // folder, the plain one is taken: fr_FR with only Marzel.rcc and Marzel_E.rcc gives
    // Marzel.rcc, not the English one.
    const Case cases[] = {
        {{"Marzel.rcc", "Marzel_E.rcc", "Marzel_F.rcc"}, "", "fr_FR", "Marzel_F.rcc"},
        {{"Marzel.rcc", "Marzel_E.rcc", "Marzel_F.rcc"}, "", "fr_CA", "Marzel_F.rcc"},
        {{"Marzel.rcc", "Marzel_E.rcc", "Marzel_F.rcc"}, "", "de_DE", "Marzel_E.rcc"},
        {{"Marzel.rcc", "Marzel_E.rcc", "Marzel_F.rcc"}, "", "C", "Marzel_E.rcc"},
        {{"Marzel.rcc", "Marzel_E.rcc", "Marzel_F.rcc"}, "E", "fr_FR", "Marzel_E.rcc"},
        {{"Marzel.rcc", "Marzel_E.rcc", "Marzel_F.rcc"}, "F", "en_GB", "Marzel_F.rcc"},
        // The only module: whatever the locale or the choice.
        {{"Marzel.rcc"}, "", "fr_FR", "Marzel.rcc"},
        {{"Marzel.rcc"}, "F", "fr_FR", "Marzel.rcc"},
        {{"Marzel.rcc", "Marzel_E.rcc"}, "", "fr_FR", "Marzel.rcc"},
        // A stored value that names nothing is no choice.
        {{"Marzel.rcc", "Marzel_E.rcc", "Marzel_F.rcc"}, "../x", "fr_FR", "Marzel_F.rcc"},
    };
    for (const Case& c : cases) {
        // A new folder for each row keeps the modules of earlier rows out of the choice.
        QTemporaryDir folder;
        for (const char* name : c.files) {
            // Opening for writing creates the file and nothing is put in it, so the choice has to
            // work from the names alone.
            QFile file(folder.filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        SCOPED_TRACE(std::string(c.stored) + " " + c.locale + " " + std::to_string(c.files.size()));
        EXPECT_EQ(chooseLanguageModule(folder.path(), QLatin1String(c.stored), QLatin1String(c.locale)),
                  folder.filePath(QLatin1String(c.chosen)));
    }
}

class LanguageTest : public PlayTest {
protected:
    // The start is given the module outright, so neither the stored choice nor the locale of the
    // machine plays a part. The comma expression runs settle() only after a successful start and
    // still yields true.
    bool startWith(const char* letter) {
        return startInterface({}, true, builtModule(letter)) && (settle(), true);
    }
};

TEST_F(LanguageTest, TheFrenchModuleBringsFrenchButtonsQtsTranslationsAndFrenchHelp) {
    ASSERT_TRUE(startWith("F"));
    EXPECT_EQ(primaryLanguage(uiResources.locale), LANGUAGE_FRENCH);
    // Qt's own dialogs and buttons: its translations (qt6-translations-l10n) are loaded.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Oui"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Ouvrir"));
    // Asked for the plain name, helpFilePath answers with the file of the current language. The
    // path is compared relative to the help folder, so its place on the disk does not matter.
    EXPECT_EQ(QDir(uiResources.help_folder).relativeFilePath(helpFilePath(QStringLiteral("Marzel.html"))),
              QStringLiteral("Marzel_F.html"));
    EXPECT_EQ(QDir(uiResources.help_folder).relativeFilePath(helpFilePath(QStringLiteral("reversi.html"))),
              QStringLiteral("reversi_F.html"));
    // The second start happens in the same process, so it also shows that the French translations
    // went away: without a translation, translate() returns its source text, "&Yes".
    end();
    ASSERT_TRUE(startWith("E"));
    EXPECT_EQ(primaryLanguage(uiResources.locale), LANGUAGE_ENGLISH);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

TEST_F(LanguageTest, TheOptionsMenuChoosesTheModuleOfTheNextStart) {
    ASSERT_TRUE(startWith("E"));
    sendCommand(CMD_LANGUAGE_FRENCH);
    // Must stop the test on failure, because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, loadText(TEXT_LANGUAGE_NEXT_START));
    EXPECT_EQ(primaryLanguage(boxes[0].language), LANGUAGE_ENGLISH);  // the program in use keeps its language
    std::string stored;
    // Read while the program is still running: the choice is stored by the command itself, not at
    // the program's end.
    ASSERT_TRUE(readText(SettingsRoot::USER, KEY_OPTIONS, VALUE_MODULE_LANGUAGE, stored));
    EXPECT_EQ(stored, "F");
    EXPECT_EQ(chosenLanguageModule(), builtModule("F"));
    sendCommand(CMD_LANGUAGE_FRENCH);  // already chosen: nothing more
    EXPECT_EQ(boxes.size(), 1u);
    sendCommand(CMD_LANGUAGE_ENGLISH);
    EXPECT_EQ(chosenLanguageModule(), builtModule("E"));
    end();
    // The choice survives the program's end and the next start takes it.
    ASSERT_TRUE(startInterface({}, true, chosenLanguageModule()));
    // English was the last choice made, after French, so this start must come up in English.
    EXPECT_EQ(uiResources.language_code, QStringLiteral("en"));
}

}  // namespace
