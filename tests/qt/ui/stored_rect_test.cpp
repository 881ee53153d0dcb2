// Stored window rectangles are outside input: hostile ones give a window on
// a screen at a sensible size, and that is what is stored again at exit.
#include "ui/common/stored_rect.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <climits>

#include "lang/ids.h"
#include "platform/settings_store.h"
#include "program_fixture.h"
#include "ui/common/ui_resources.h"
#include "ui/main_window.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"

namespace {

// Checks how a window rectangle read from the settings becomes a usable place on a screen. The
// first two tests feed tables of corners to the clamping functions with made-up screens, so the
// results do not depend on the machine. The last one goes the whole way round: it writes
// rectangles to the settings, starts the program, looks at the windows, ends the program and
// compares what was stored with what was open. Stored right and bottom edges are exclusive
// throughout, unlike the inclusive corners of a QRect.
const QRect LEFT_SCREEN(0, 0, 1920, 1080);
// Touches the left screen at x = 1920 but is 56 pixels shorter, so a window moved from one to the
// other gets a different lower limit.
const QRect RIGHT_SCREEN(1920, 0, 1280, 1024);
const QSize MINIMUM(500, 400);
const QRect FALLBACK(QPoint(0, 0), MINIMUM);

}  // namespace

TEST(StoredRect, HostileRectanglesGiveAWindowOnAScreenAtASensibleSize) {
    const QList<QRect> two = {LEFT_SCREEN, RIGHT_SCREEN};
    const struct {
        const char* what;
        // Left, top, right, bottom, with the last two exclusive: {120, 80, 820, 680} is 700 by
        // 600.
        StoreRect stored;
        QList<QRect> screens;
        QRect expected;
    } cases[] = {
        {"inside a screen: kept", {120, 80, 820, 680}, two, QRect(120, 80, 700, 600)},
        {"smaller than the minimum: enlarged", {120, 80, 220, 180}, two, QRect(120, 80, 500, 400)},
        {"zero size", {100, 100, 100, 100}, two, QRect(100, 100, 500, 400)},
        {"right of left, below top: no size", {900, 700, 100, 100}, two, QRect(900, 680, 500, 400)},
        {"INT_MAX by INT_MAX from the origin", {0, 0, INT_MAX, INT_MAX}, two, LEFT_SCREEN},
        {"100000 by 100000", {10, 10, 100010, 100010}, two, LEFT_SCREEN},
        {"INT_MIN to INT_MAX corners", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, two, LEFT_SCREEN},
        {"INT_MAX corner", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, two, FALLBACK},
        {"INT_MIN corner", {INT_MIN, INT_MIN, INT_MIN + 600, INT_MIN + 500}, two, FALLBACK},
        {"negative, off every screen", {-900, -700, -100, -50}, two, FALLBACK},
        {"off every screen to the right", {5000, 100, 5600, 500}, two, FALLBACK},
        {"hanging over an edge: moved in", {1700, 900, 2100, 1300}, {LEFT_SCREEN}, QRect(1420, 680, 500, 400)},
        {"over two screens: onto the one it covers most", {1800, 1000, 2400, 1400}, two,
         QRect(1920, 624, 600, 400)},
        {"larger than its screen: the screen", {1930, 10, 4000, 3000}, two, RIGHT_SCREEN},
        {"a screen smaller than the minimum: the minimum at its corner", {10, 10, 300, 200},
         {QRect(0, 0, 400, 300)}, QRect(0, 0, 500, 400)},
        {"the fallback itself is put on a screen", {-900, -700, -100, -50}, {RIGHT_SCREEN},
         QRect(1920, 0, 500, 400)},
    };
    // The size is brought between the minimum and the screen, then the window is moved in: a top
    // of 700 with height 400 becomes 1080 - 400 = 680. For the window over two screens, the left
    // one holds 120 x 80 = 9600 pixels of it and the right one 480 x 24 = 11520, so the right one
    // wins. A rectangle that touches no screen gives the fallback, even where its size would do.
    for (const auto& c : cases)
        EXPECT_EQ(clampStoredRect(c.stored, c.screens, MINIMUM, FALLBACK), c.expected) << c.what;

    // A window of fixed size whose corner alone is stored.
    const QSize clock(196, 98);
    // Where the clock goes when its stored corner is on no screen.
    const QRect home(QPoint(300, 300), clock);
    // The right and bottom edges are pulled in: 1920 - 196 = 1724 and 1080 - 98 = 982.
    EXPECT_EQ(clampStoredCorner({1900, 1070, 0, 0}, clock, two, home), QRect(QPoint(1724, 982), clock));
    // Adding the clock's width to this corner would pass the range of int, yet the answer has to
    // be the home place.
    EXPECT_EQ(clampStoredCorner({INT_MAX, INT_MAX, 0, 0}, clock, two, home), home);
    EXPECT_EQ(clampStoredCorner({INT_MIN, 5, INT_MIN, 5}, clock, two, home), home);
    EXPECT_EQ(clampStoredCorner({2000, 50, 0, 0}, clock, two, home), QRect(QPoint(2000, 50), clock));

    // Storing a window never overflows an edge.
    const StoreRect far = storeRectOf(QPoint(INT_MAX - 10, INT_MIN), QSize(500, 400));
    // The true edge, INT_MAX - 10 + 500, does not fit an int, so it stops at INT_MAX. The bottom
    // edge starts from INT_MIN and has room for the 400.
    EXPECT_EQ(far.right, INT_MAX);
    EXPECT_EQ(far.bottom, INT_MIN + 400);
    // Left equals right, so there is no area in spite of the height of 10.
    EXPECT_FALSE(storedRectHasArea({INT_MIN, 0, INT_MIN, 10}));
    // The width here is 2^32 - 1, more than an int holds, so a plain int subtraction of the edges
    // could not decide this.
    EXPECT_TRUE(storedRectHasArea({INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
}

// Under a window manager the frame (caption and borders) lies outside the
// window: it is the frame that is kept on the screen, so a window as large
// as its screen keeps its bottom edge, the status bar, on it.
TEST(StoredRect, TheFrameIsWhatIsKeptOnTheScreen) {
    const QRect screen(0, 0, 1280, 800);
    // Left, top, right, bottom: the caption is the 30 at the top.
    const QMargins frame(4, 30, 4, 4);
    const struct {
        const char* what;
        StoreRect stored;
        // How far the frame reaches past the rectangle on each side. The main window is placed by
        // its frame's corner, so its whole frame counts to the right and below, 8 and 34 pixels. A
        // tool window is placed by its client area and has frame on all four sides.
        QMargins beyond;
        QRect expected;
    } cases[] = {
        {"main window, the screen's size: the frame fills the screen", {0, 0, 1280, 800},
         frameBeyondCorner(frame), QRect(0, 0, 1272, 766)},
        {"main window at the bottom right: moved up and left by the frame", {700, 400, 1300, 900},
         frameBeyondCorner(frame), QRect(672, 266, 600, 500)},
        {"tool window at the origin: its caption comes on the screen", {0, 0, 600, 500}, frame,
         QRect(4, 30, 600, 500)},
        {"tool window larger than the screen", {-50, -50, 2000, 2000}, frame, QRect(4, 30, 1272, 766)},
        {"no frame: the window itself fills the screen", {0, 0, 1280, 800}, QMargins(), screen},
    };
    for (const auto& c : cases) {
        const QRect r = clampStoredRect(c.stored, {screen}, MINIMUM, FALLBACK, c.beyond);
        EXPECT_EQ(r, c.expected) << c.what;
        // Holds for each row whatever its exact numbers: the rectangle with its frame around it
        // lies within the screen.
        EXPECT_TRUE(screen.contains(r.marginsAdded(c.beyond))) << c.what;
    }
    const QSize clock(196, 98);
    // The frame's right and bottom borders are left free: 1280 - 4 - 196 = 1080 and 800 - 4 - 98 =
    // 698.
    EXPECT_EQ(clampStoredCorner({1270, 790, 0, 0}, clock, {screen}, QRect(QPoint(300, 300), clock), frame),
              QRect(QPoint(1080, 698), clock));
    // The fallback is framed too.
    EXPECT_EQ(clampStoredRect({-900, -700, -100, -50}, {screen}, MINIMUM, FALLBACK, frameBeyondCorner(frame)),
              QRect(QPoint(0, 0), MINIMUM));
}

TEST_F(ProgramTest, HostileStoredRectanglesOpenOnTheScreenAndAreStoredClamped) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const StoreRect hostile[] = {
        {0, 0, INT_MAX, INT_MAX},           {10, 10, 100010, 100010}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MIN, INT_MIN}, {-5000, -5000, -4000, -4000},
        {300, 200, 300, 200},               {900, 900, 100, 100},
    };
    for (const StoreRect& stored : hostile) {
        SCOPED_TRACE(testing::Message() << stored.left << "," << stored.top << "," << stored.right << ","
                                        << stored.bottom);
        // The settings have to be in place before start(), as the windows take their places from
        // them while opening.
        ASSERT_TRUE(writeRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FO_RECT, stored));
        ASSERT_TRUE(writeRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FA_RECT, stored));
        ASSERT_TRUE(writeRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FP_RECT, stored));
        // Placed there by the user, as the store says (the previous round's
        // end may have marked them at their default places).
        ASSERT_TRUE(writeInteger(SettingsRoot::USER, KEY_POSITION, VALUE_FA_DEFAULT, 0));
        ASSERT_TRUE(writeInteger(SettingsRoot::USER, KEY_POSITION, VALUE_FP_DEFAULT, 0));
        // These two options have the analysis and clock windows opened at start, so that the loop
        // over the tool windows finds them.
        ASSERT_TRUE(writeInteger(SettingsRoot::USER, KEY_OPTIONS, "Analysis", 1));
        ASSERT_TRUE(writeInteger(SettingsRoot::USER, KEY_OPTIONS, "Clock", 1));
        ASSERT_TRUE(start());
        // Mixes the frame's corner with the size inside the frame, because that is the form in
        // which the main window's rectangle is stored and compared below.
        const QRect main(windows.main->frameGeometry().topLeft(), windows.main->size());
        const QSize minimum = uiResources.minimum_track_size;
        EXPECT_TRUE(screen.contains(main.topLeft())) << main.x() << "," << main.y();
        // True when the width is at least the minimum and no more than the screen's. On a screen
        // narrower than the minimum, the minimum wins.
        EXPECT_EQ(main.width(), std::max(minimum.width(), std::min(main.width(), screen.width())));
        EXPECT_LE(main.height(), std::max(minimum.height(), screen.height()));
        EXPECT_GE(main.height(), minimum.height());
        const QWidget* const tools[] = {windows.analysis, windows.clock};
        for (const QWidget* tool : tools) {
            ASSERT_NE(tool, nullptr);
            // The rectangle is the client area's; the window manager's frame goes round it.
            const QRect r = tool->geometry();
            EXPECT_TRUE(screen.contains(tool->frameGeometry().topLeft())) << tool->objectName().toStdString();
            EXPECT_LE(r.width(), screen.width());
            EXPECT_LE(r.height(), screen.height());
        }
        // Copied before end(), after which the window may no longer be asked.
        const QRect analysis = windows.analysis->geometry();
        end();

        StoreRect saved;
        ASSERT_TRUE(readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FO_RECT, saved));
        // The two-point QRect takes an inclusive corner, so 1 comes off the stored edges: 100 to
        // 700 is 600 wide, with its last column at 699.
        EXPECT_EQ(QRect(QPoint(saved.left, saved.top), QPoint(saved.right - 1, saved.bottom - 1)), main);
        ASSERT_TRUE(readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FA_RECT, saved));
        EXPECT_EQ(QRect(QPoint(saved.left, saved.top), QPoint(saved.right - 1, saved.bottom - 1)), analysis);
    }
}
