// What the clock, analysis and graph windows show, computed and painted on
// their own: the clock's hands, digits and time bar for a table of clock
// states, the analysis rows for each kind of value, the graph's bars and
// range. Pixels are read from images painted the way the windows paint.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"
#include "program_fixture.h"
#include "ui/common/ui_resources.h"
#include "ui/windows/analysis_rows.h"
#include "ui/windows/clock_dial.h"
#include "ui/windows/graph_bars.h"

namespace {

QImage paintedClock(const ClockReading& r) {
    QImage image(CLOCK_FACE_WIDTH, CLOCK_FACE_HEIGHT, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintClock(p, r);
    return image;
}

ClockReading runningClock(int level, int seconds) {
    ClockReading r;
    r.level = level;
    r.in_progress = true;
    r.side_to_move = BLACK;
    r.time_allowed = 15000;
    r.move_seconds = seconds;
    return r;
}

bool anyPixel(const QImage& image, const QRect& area, const QColor& colour) {
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

}  // namespace

TEST(ClockDigits, ShowMinutesAndSecondsOfTheMove) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "0:00"}, {9, "0:09"}, {61, "1:01"}, {599, "9:59"}, {600, "-:00"}, {3599, "-:59"}};
    for (const auto& c : cases)
        EXPECT_EQ(clockDigits(c.seconds), QString(c.text)) << c.seconds;
}

TEST(ClockHands, FollowTheUsedMinutesOrTheTimeLeft) {
    const struct {
        int level;
        int used;      // tenths before the move, of black
        int seconds;   // of the current move
        int minute;
        bool overtime;
    } cases[] = {
        {2, 0, 0, 0, false},              // below level 5: minutes used
        {2, 600 * 7, 30, 7, false},
        {2, 600 * 61, 0, 1, false},  // past an hour the hand goes round again
        {5, 0, 0, 35, false},             // 25 minutes left: 35 minutes past
        {5, 14700, 40, 0, false},         // 24:30 used + 40 s: at 12 o'clock
        {5, 15000, 0, 0, true},           // the limit reached: red, from 12 o'clock
        {5, 15000 + 6000, 0, 10, true},   // ten minutes beyond it
    };
    for (const auto& c : cases) {
        ClockReading r = runningClock(c.level, c.seconds);
        r.used[BLACK] = c.used;
        const HandPosition h = handPosition(r, BLACK);
        EXPECT_EQ(h.minute, c.minute) << c.level << " " << c.used;
        EXPECT_EQ(h.overtime, c.overtime) << c.level << " " << c.used;
    }
}

TEST(ClockHands, TipTableMatchesTheDialGeometry) {
    EXPECT_EQ(handTip(43, 0), QPoint(43, 43 - 36));
    EXPECT_EQ(handTip(43, 15), QPoint(43 + 37, 43));
    EXPECT_EQ(handTip(152, 30), QPoint(152, 43 + 37));
    EXPECT_EQ(handTip(152, 45), QPoint(152 - 37, 44));  // floor(37 cos 270°) is -1
}

TEST(ClockTimeBar, ComparesTheMoveWithItsAllotment) {
    const struct {
        int allotment;
        int seconds;
        int green;
        bool exceeded;
    } cases[] = {
        {100, 0, 0, false},     // nothing used yet
        {100, 5, 94, false},    // half the allotment
        {100, 10, 188, false},  // all of it, not beyond
        {100, 20, 94, true},    // twice the allotment: half green, half red
        {5, 0, 188, false},     // under a second allotted: a full bar, no division by zero
        {5, 1, 0, true},
    };
    for (const auto& c : cases) {
        const TimeBar bar = timeBar(c.allotment, c.seconds);
        EXPECT_EQ(bar.green, c.green) << c.allotment << " " << c.seconds;
        EXPECT_EQ(bar.exceeded, c.exceeded) << c.allotment << " " << c.seconds;
    }
}

TEST(ClockWarning, OnlyInTheLastSecondOfTheTotalTime) {
    ClockReading r = runningClock(5, 0);
    const struct {
        int used;
        int seconds;
        bool warn;
    } cases[] = {{0, 0, false}, {14980, 0, false}, {14990, 0, true}, {15000, 0, true}, {14900, 9, true}, {15010, 0, false}};
    for (const auto& c : cases) {
        r.used[BLACK] = c.used;
        r.move_seconds = c.seconds;
        EXPECT_EQ(timeRunningOut(r), c.warn) << c.used << " " << c.seconds;
    }
}

class ClockPainting : public ProgramTest {};

TEST_F(ClockPainting, HandsPiesBarAndDigitsAtTheirPixels) {
    ASSERT_TRUE(start());
    // Level 5, black to move 30 s into a move allotted 60 s, 25 minutes each.
    ClockReading r = runningClock(5, 30);
    r.allotment = 600;
    const QImage image = paintedClock(r);
    // The pie of 25 minutes covers the left of each dial (dark green), not the right.
    EXPECT_EQ(image.pixelColor(43 - 12, 43 - 5), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(43 + 12, 43 - 5), QColor(Qt::white));
    // Half the bar is green, the rest light grey.
    EXPECT_EQ(image.pixelColor(4 + 40, 90), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(4 + 150, 90), uiResources.light_grey);
    // The digits' box is light grey with blue text in it.
    EXPECT_EQ(image.pixelColor(82, 4), uiResources.light_grey);
    EXPECT_TRUE(anyPixel(image, CLOCK_DIGITS_RECT, QColor(0, 0, 255)));

    // In overtime the hand turns red; below level 5 there are no pies and no bar.
    r.used[BLACK] = 15000 + 1200;  // 27 minutes with the move: 2 beyond the limit
    const QImage late = paintedClock(r);
    EXPECT_TRUE(anyPixel(late, QRect(QPoint(150, 8), QPoint(156, 40)), QColor(255, 0, 0)));
    EXPECT_FALSE(anyPixel(late, QRect(QPoint(6, 6), QPoint(80, 80)), QColor(255, 0, 0)));
    const QImage plain = paintedClock(runningClock(2, 30));
    EXPECT_EQ(plain.pixelColor(43 - 12, 43 - 5), QColor(Qt::white));
    EXPECT_EQ(plain.pixelColor(4 + 40, 90), QColor(Qt::white));
    // Before the game starts neither the bar nor the digits are drawn.
    ClockReading idle = runningClock(5, 0);
    idle.in_progress = false;
    idle.allotment = 600;
    EXPECT_EQ(paintedClock(idle).pixelColor(90, 10), QColor(Qt::white));
    end();
}

TEST(AnalysisValueText, ByKind) {
    const struct {
        int kind;
        int value;
        const char* text;
    } cases[] = {{KIND_WIN, 2, " +++"}, {KIND_DRAW, 0, " ==="}, {KIND_LOSS, -4, " ---"}, {KIND_EXACT, 6, "# +6"},
                 {KIND_EXACT, -12, "#-12"}, {KIND_LIBRARY, 0, " lib"}, {KIND_HEURISTIC, 35, " +35"},
                 {KIND_HEURISTIC, -7, "  -7"}};
    for (const auto& c : cases) {
        CandidateMove m{};
        m.kind = c.kind;
        m.value = c.value;
        EXPECT_EQ(analysisValueText(m), QString(c.text)) << c.kind << " " << c.value;
    }
}

TEST(GraphRange, IsAtLeastTenEachWay) {
    EXPECT_EQ(graphRange({}).lowest, -10);
    EXPECT_EQ(graphRange({}).highest, 10);
    EXPECT_EQ(graphRange({3, -2}).highest, 10);
    EXPECT_EQ(graphRange({40, -25}).lowest, -25);
    EXPECT_EQ(graphRange({40, -25}).highest, 40);
}

TEST(GraphQuantity, AnalysedMovesFromTheirCandidateOthersFromTheRecord) {
    CandidateMove played{};
    played.value = 12;
    played.discs_after = 9;
    played.mobility = 7;
    played.frontier_after = 5;
    MoveRecord analysed{};
    analysed.candidate_count = 1;
    analysed.played_index = 0;
    analysed.candidates = &played;
    analysed.discs = 30;
    analysed.frontier = 20;
    analysed.time_used = 125;
    MoveRecord human{};
    human.discs = 30;
    human.frontier = 20;
    human.time_used = 125;
    const int expectAnalysed[] = {12, 9, 7, 5, 12};
    const int expectHuman[] = {0, 30, 0, 20, 12};
    for (int mode = 0; mode < GRAPH_MODE_COUNT; ++mode) {
        EXPECT_EQ(graphQuantity(analysed, mode), expectAnalysed[mode]) << mode;
        EXPECT_EQ(graphQuantity(human, mode), expectHuman[mode]) << mode;
    }
    played.value = NO_VALUE;
    EXPECT_EQ(graphQuantity(analysed, GRAPH_VALUE), 0);
}

class GraphPainting : public ProgramTest {};

TEST_F(GraphPainting, BarsInTheMoversColourAroundTheAxis) {
    ASSERT_TRUE(start());
    MoveRecord moves[3]{};
    moves[0].colour = BLACK;
    moves[0].discs = 20;   // up to the top of a 0..20 range
    moves[1].colour = WHITE;
    moves[1].discs = 10;
    moves[2].colour = BLACK;
    moves[2].discs = 0;    // no bar
    QImage image(120, 100, QImage::Format_RGB32);
    {
        QPainter p(&image);
        paintGraph(p, image.size(), moves, 3, GRAPH_DISCS);
    }
    // Range -10..20: zero at a third of the height from the bottom (y = 66).
    EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(2, 50), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 20), uiResources.light_grey);  // white's bar stops at 10
    EXPECT_EQ(image.pixelColor(4, 50), uiResources.light_grey);  // a zero makes no bar
    EXPECT_EQ(image.pixelColor(60, 80), uiResources.light_grey);
    EXPECT_NE(image.pixelColor(60, 66), uiResources.light_grey);  // the axis
    end();
}
