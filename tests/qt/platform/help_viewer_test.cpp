// The help viewer: topics are anchors, a pop-up shows the topic's paragraph.
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QScreen>
#include <QWidget>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/help_viewer.h"

namespace {

// Feeds a small help page to the viewer's functions, first as plain text and then as a file in a
// temporary folder. The page has both forms of anchor, an empty one before the text and one around
// its first words, and both must give the whole paragraph. Windows are looked up among the
// application's top-level widgets by the page's title, while pop-ups are caught by helpPopupHook.
const char* const HELP =
    "<html><head><title>Marzel help</title></head><body>"
    "<h1>Contents</h1>"
    "<p><a name=\"100\"></a>The clock shows the time of both players.</p>"
    "<p><a name=\"101\">The analysis</a> lists the moves the engine examined.</p>"
    "</body></html>";

}  // namespace

TEST(HelpViewer, TopicTextIsTheParagraphOfItsAnchor) {
    EXPECT_EQ(helpTopicText(HELP, 100), QStringLiteral("The clock shows the time of both players."));
    EXPECT_EQ(helpTopicText(HELP, 101), QStringLiteral("The analysis lists the moves the engine examined."));
    // An unknown topic and an empty page both give empty text, not an error.
    EXPECT_TRUE(helpTopicText(HELP, 102).isEmpty());
    EXPECT_TRUE(helpTopicText(QString(), 100).isEmpty());
}

TEST(HelpViewer, MissingFileOpensNothing) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("Marzel.html");
    EXPECT_FALSE(showHelpContents(missing));
    EXPECT_FALSE(showHelpTopic(missing, 100));
    EXPECT_FALSE(showHelpPopup(missing, 100));
    // Quitting help that was never opened must do no harm.
    quitHelp(missing);
}

TEST(HelpViewer, ContentsOpenAWindowThatQuitClosesAgain) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Marzel.html");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(HELP);
    f.close();
    ASSERT_TRUE(showHelpContents(file));
    // Asking for a topic of the same file reuses the open window, so the count below stays at 1.
    ASSERT_TRUE(showHelpTopic(file, 101));
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Marzel help")) {
            ++shown;
            // Wholly on the screen with room for the window manager's frame.
            const QRect area = w->screen()->availableGeometry();
            // The free area is shrunk by 40 pixels on each side: on a screen of 800 by 600 the
            // window must fit between 40 and 760 across and 40 and 560 down.
            EXPECT_TRUE(area.adjusted(40, 40, -40, -40).contains(w->geometry()))
                << w->geometry().x() << "," << w->geometry().y();
        }
    EXPECT_EQ(shown, 1);  // one window per file
    quitHelp(file);
    // Objects released with deleteLater go away in an event loop, and none runs here, so the
    // pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->windowTitle() == QStringLiteral("Marzel help"));
}

TEST(HelpViewer, PopupShowsTheTopicsParagraphWhereAsked) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Marzel.html");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(HELP);
    f.close();
    std::vector<std::pair<QString, QPoint>> shown;
    // Records the text and position of each pop-up. It holds a reference to a local list, so it
    // must be removed before the test ends.
    helpPopupHook = [&shown](const QString& text, const QPoint& at) { shown.emplace_back(text, at); };
    EXPECT_TRUE(showHelpPopup(file, 101, QPoint(40, 50)));
    EXPECT_TRUE(showHelpPopup(file, 100));
    EXPECT_FALSE(showHelpPopup(file, 102));  // no such anchor: nothing shows
    helpPopupHook = nullptr;
    // Three calls but two records: the unknown topic did not reach the hook.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], std::make_pair(QStringLiteral("The analysis lists the moves the engine examined."), QPoint(40, 50)));
    EXPECT_EQ(shown[1].first, QStringLiteral("The clock shows the time of both players."));
    // Without a position the pop-up goes where the mouse pointer is.
    EXPECT_EQ(shown[1].second, QCursor::pos());
}
