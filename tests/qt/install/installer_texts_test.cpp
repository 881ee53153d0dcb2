// The installer's two string tables: the same numbers in both, every line
// read, and the same %s arguments in each language's wording.
#include <QFile>

#include "install/installer_state.h"
#include "install/installer_texts.h"
#include "platform/language_module.h"
#include "install_fixture.h"

namespace {

std::map<int, QString> table(const char* language)
{
    QFile file(QStringLiteral(MARZEL_SOURCE_DIR "/install/texts/%1.txt").arg(QLatin1String(language)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language;
    const StringTableResult parsed = parseStringTable(file.readAll());
    EXPECT_TRUE(parsed.bad_lines.empty()) << language;
    std::map<int, QString> texts;
    for (const StringTableEntry& entry : parsed.entries)
        texts[entry.id] = entry.text;
    return texts;
}

}  // namespace

TEST(InstallerTexts, BothLanguagesHaveTheSameTextsAndArguments)
{
    const std::map<int, QString> english = table("en"), french = table("fr");
    ASSERT_EQ(english.size(), french.size());
    for (const auto& [id, text] : english) {
        ASSERT_TRUE(french.count(id)) << id;
        EXPECT_EQ(text.count("%s"), french.at(id).count("%s")) << id;
        EXPECT_EQ(text.count('%'), text.count("%s")) << id;  // no other conversion
        EXPECT_LT(text.toUtf8().size(), 128) << id;
    }
}

TEST(InstallerTexts, TheLanguageSelectsTheTable)
{
    setInstallLanguage(12);
    EXPECT_EQ(installer.string_base, STRING_BASE_FRENCH);
    EXPECT_EQ(installText(34), "Désinstallation");
    EXPECT_EQ(installText(26, "Marzel.lib").left(20), "Le fichier Marzel.li");
    setInstallLanguage(7);  // another locale: English texts, its own language value
    EXPECT_EQ(installer.string_base, STRING_BASE_ENGLISH);
    EXPECT_EQ(installer.language, 7);
    EXPECT_EQ(installText(30, "a%sb", "/m/"), "Cannot find the file a%sb in /m/.");
    setInstallLanguage(9);
}
