// The help files built beside the program: every topic the program shows has
// a paragraph in the manual of each language, the file named by text 112 of
// each language module is there and holds the quick help, and every link of
// the help files leads somewhere.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "lang/ids.h"
#include "platform/help_viewer.h"
#include "platform/language_module.h"
#include "ui/common/help_topics.h"
#include "ui/common/ui_resources.h"

namespace {

// The manuals must hold every topic; the longer list below adds the reversi files, which are
// checked for their links but not for the topics.
const char* const MANUALS[] = {"Marzel.html", "Marzel_E.html", "Marzel_F.html"};
const char* const HELP_FILES[] = {"Marzel.html", "Marzel_E.html", "Marzel_F.html",
                                  "reversi.html", "reversi_E.html", "reversi_F.html"};

// Paths start from the folder of the running test program, so the working directory does not
// matter.
QString binPath(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// A missing file reads as an empty string, which the tests use as the sign that it is not there.
QString readHelp(const QString& name) {
    QFile file(binPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Collects what the first group of the pattern matched, so the pattern needs a group. Being a set,
// the result holds a repeated match once and keeps no order.
QSet<QString> captures(const QString& html, const QString& pattern) {
    QSet<QString> found;
    const QRegularExpression expression(pattern);
    for (auto it = expression.globalMatch(html); it.hasNext();)
        found.insert(it.next().captured(1));
    return found;
}

// Finds only anchors spelled exactly this way, with name as the first attribute in double quotes;
// an id attribute does not count.
QSet<QString> anchors(const QString& html) {
    return captures(html, QStringLiteral("<a name=\"([^\"]+)\""));
}

}  // namespace

TEST(HelpFiles, EveryTopicHasAParagraphInEveryManual) {
    std::vector<int> topics = mainHelpTopics();
    topics.push_back(TOPIC_QUICK_HELP);
    for (const char* name : MANUALS) {
        const QString html = readHelp(name);
        // A missing manual ends the test here, since otherwise each topic would be reported as a
        // failure of its own.
        ASSERT_FALSE(html.isEmpty()) << name << " is missing: build the help files";
        const QSet<QString> names = anchors(html);
        for (int topic : topics) {
            EXPECT_TRUE(names.contains(QString::number(topic))) << name << " has no anchor " << topic;
            // The pop-up is the anchor's paragraph: more than a heading.
            EXPECT_GT(helpTopicText(html, topic).size(), 60) << name << " topic " << topic;
        }
    }
}

TEST(HelpFiles, BothLanguagesHaveTheSameAnchors) {
    // Sets are compared, so the anchors may come in a different order in the two languages.
    for (const auto& [english, french] : {std::pair{"Marzel_E.html", "Marzel_F.html"},
                                          std::pair{"reversi_E.html", "reversi_F.html"}})
        EXPECT_EQ(anchors(readHelp(english)), anchors(readHelp(french))) << english << " " << french;
}

TEST(HelpFiles, TheDefaultFilesAreTheEnglishOnes) {
    EXPECT_EQ(readHelp(HELP_MAIN), readHelp("Marzel_E.html"));
    EXPECT_EQ(readHelp(HELP_REVERSI), readHelp("reversi_E.html"));
}

TEST(HelpFiles, EachModuleNamesItsLocalisedHelpBesideTheProgram) {
    for (const char* module : {"Marzel_E.rcc", "Marzel_F.rcc"}) {
        ASSERT_TRUE(loadLanguageModule(binPath(module))) << module;
        const QString name = loadText(TEXT_HELP_FILE);
        // Unloaded before the checks, so that a failed assertion cannot leave this module loaded
        // for later tests.
        unloadLanguageModule();
        ASSERT_FALSE(name.isEmpty()) << module;
        EXPECT_FALSE(helpTopicText(readHelp(name), TOPIC_QUICK_HELP).isEmpty()) << module << " " << name.toStdString();
    }
}

TEST(HelpFiles, EveryLinkLeadsToAFileOrAnAnchor) {
    for (const char* name : HELP_FILES) {
        const QString html = readHelp(name);
        ASSERT_FALSE(html.isEmpty()) << name;
        for (const QString& target : captures(html, QStringLiteral("href=\"([^\"]+)\""))) {
            // A target splits at its first '#': "reversi_E.html#12" has it at 14 and gives the
            // file "reversi_E.html" and the anchor "12"; "#12" gives an empty file name; a target
            // without '#' is all file name.
            const qsizetype hash = target.indexOf(QLatin1Char('#'));
            const QString file = hash < 0 ? target : target.left(hash);
            const QString anchor = hash < 0 ? QString() : target.mid(hash + 1);
            // An empty file name means the same page. Any other name is looked up beside the
            // program, so a web address would fail here as a broken link.
            const QString linked = file.isEmpty() ? html : readHelp(file);
            EXPECT_FALSE(linked.isEmpty()) << name << " links to " << target.toStdString();
            // A link without an anchor only needs its file to be there.
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(anchors(linked).contains(anchor)) << name << " links to " << target.toStdString();
            }
        }
    }
}
