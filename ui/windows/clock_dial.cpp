/*
 * Turns the session's time counters, kept in tenths of a second, into the hands, pies, bar and
 * digits of the clock face. currentClockReading copies the globals into one ClockReading, and the
 * painting below works from that copy, so the parts of one repaint agree on the time. The seconds
 * of the running move live in moveClock, which moves on only through advanceMoveClock, so that
 * call has to come before a reading that should show the current second. The geometry helpers take
 * plain numbers and touch no session state.
 */
#include "ui/windows/clock_dial.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <numbers>

#include "board/position.h"
#include "engine/options.h"
#include "engine/time_allocation.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "ui/common/ui_resources.h"

MoveClock moveClock;

namespace {

constexpr int TOURNAMENT = 5;
constexpr int DIAL_Y = 43;
constexpr int BAR_WIDTH = CLOCK_BAR_RECT.width();

struct HandOffset {
    int dx;
    int dy;
};

// Minute k's hand, 37 pixels long; the upright one is a pixel shorter so that
// it stays inside the dial's rim.
std::array<HandOffset, 60> makeHandTable() {
    std::array<HandOffset, 60> t{};
    for (int k = 0; k < 60; ++k) {
        const double a = 6.0 * k * std::numbers::pi / 180.0;
        // Floor rounds down on both sides of zero, so negative offsets come out longer than
        // truncation would make them: k = 40 gives -32.04 and -18.5, stored as -33 and -19.
        t[k] = {static_cast<int>(std::floor(37.0 * std::sin(a))), static_cast<int>(std::floor(37.0 * std::cos(a)))};
    }
    t[0] = {0, 36};
    return t;
}

const std::array<HandOffset, 60> HAND_TABLE = makeHandTable();

// The % operator keeps the sign of the dividend, so a second pass is needed for negatives: -5
// stays -5, becomes 55, and ends as 55.
int mod60(int v) { return ((v % 60) + 60) % 60; }

int limitMinutes(const ClockReading& r) { return r.time_allowed / 600; }

// Whole minutes colour has used, the running move included.
int minutesUsed(const ClockReading& r, int colour) {
    // Tenths are cut to whole seconds before the running move is added: 1195 tenths and 1 second
    // make 119 + 1 = 120 seconds, 2 minutes.
    int seconds = r.used[colour] / 10;
    if (colour == r.side_to_move)
        seconds += r.move_seconds;
    return seconds / 60;
}

void paintPies(QPainter& p, const ClockReading& r) {
    p.setBrush(uiResources.brushes[BRUSH_DARK_GREEN]);
    p.setPen(uiResources.pens[PEN_GREEN]);
    // A limit of 20 minutes spans 120 degrees, the sector from minute 40 up to 12 o'clock that the
    // hand crosses. A multiple of 60 minutes folds to 0 and draws no pie.
    const int span = 6 * mod60(limitMinutes(r));  // degrees, counter-clockwise from 12 o'clock
    for (int colour : {WHITE, BLACK}) {
        const QRect box(QPoint(dialCentreX(colour) - 18, 25), QPoint(dialCentreX(colour) + 18, 61));
        if (span > 0)
            p.drawPie(box, 90 * 16, span * 16);
    }
}

void paintHands(QPainter& p, const ClockReading& r) {
    for (int colour : {WHITE, BLACK}) {
        const HandPosition h = handPosition(r, colour);
        p.setPen(uiResources.pens[h.overtime ? PEN_RED : PEN_BLACK]);
        p.drawLine(QPoint(dialCentreX(colour), DIAL_Y), handTip(dialCentreX(colour), h.minute));
    }
}

void paintBarAndDigits(QPainter& p, const ClockReading& r) {
    if (!r.in_progress)
        return;
    if (r.level == TOURNAMENT && r.allotment > 0) {
        const TimeBar bar = timeBar(r.allotment, r.move_seconds);
        const QRect all = CLOCK_BAR_RECT;
        if (bar.green > 0)
            p.fillRect(QRect(all.left(), all.top(), bar.green, all.height()), uiResources.brushes[BRUSH_DARK_GREEN]);
        if (bar.green < BAR_WIDTH)
            p.fillRect(QRect(all.left() + bar.green, all.top(), BAR_WIDTH - bar.green, all.height()),
                       bar.exceeded ? uiResources.brushes[BRUSH_RED] : uiResources.brushes[BRUSH_LIGHT_GREY]);
    }
    p.fillRect(CLOCK_DIGITS_RECT, uiResources.light_grey);
    p.setFont(uiResources.font);
    p.setPen(QColor(0, 0, 255));
    p.drawText(CLOCK_DIGITS_RECT, Qt::AlignCenter | Qt::TextSingleLine, clockDigits(r.move_seconds));
}

}  // namespace

void startMoveClock() {
    moveClock.seconds = 0;
    moveClock.running = true;
}

void stopMoveClock() { moveClock.running = false; }

bool advanceMoveClock(std::uint32_t nowMs) {
    if (moveClock.running)
        moveClock.seconds = static_cast<int>((nowMs - game.turn_start) / 100 / 10);
    // First to tenths, then to whole seconds; a stopped clock skips this and keeps its last value.
    const int s = moveClock.seconds;
    // Ticks two seconds apart can step over the exact minute, so both second 0 and second 1 count:
    // 59 followed by 61 still answers true. The first two seconds of a move do not.
    return s > 1 && s % 60 <= 1;
}

ClockReading currentClockReading() {
    ClockReading r;
    r.level = options.level;
    r.in_progress = game.in_progress != 0;
    r.side_to_move = game.side_to_move;
    r.used[WHITE] = game.clock[WHITE];
    r.used[BLACK] = game.clock[BLACK];
    r.time_allowed = game.time_allowed;
    // For any other side the allotment stays at -1, which keeps the time bar from being drawn.
    if (game.side_to_move == WHITE || game.side_to_move == BLACK)
        r.allotment = allotment[game.side_to_move];
    r.move_seconds = moveClock.seconds;
    return r;
}

HandPosition handPosition(const ClockReading& r, int colour) {
    const int m = minutesUsed(r, colour);
    if (r.level != TOURNAMENT)
        return {mod60(m), false};
    const int limit = limitMinutes(r);
    // The hand starts short of 12 by the limit and reaches 12 when it is used up: limit 20 with 5
    // minutes used gives 60 - 15 = 45. In overtime it counts on from 12, so 22 minutes used gives
    // 2.
    if (r.used[colour] < r.time_allowed)
        return {mod60(60 - mod60(limit - m)), false};
    return {mod60(m - limit), true};
}

QPoint handTip(int centreX, int k) {
    const HandOffset& o = HAND_TABLE[mod60(k)];
    // Screen y grows downwards while the table's dy points up, hence the subtraction.
    return {centreX + o.dx, DIAL_Y - o.dy};
}

int dialCentreX(int colour) { return colour == WHITE ? 43 : 152; }

QString clockDigits(int seconds) {
    const int minutes = seconds / 60;
    const QChar m = minutes > 9 ? QChar('-') : QChar('0' + minutes);
    const int rest = seconds % 60;
    return QString("%1:%2%3").arg(m).arg(rest / 10).arg(rest % 10);
}

TimeBar timeBar(int allotment, int seconds) {
    const int whole = allotment / 10;  // the allotment in whole seconds
    // Past the allotment the green part shrinks to the allotted share: 300 tenths and 40 seconds
    // give 30 * 188 / 40 = 141 pixels. With a positive allotment, seconds is at least 1 here, so
    // the division is defined.
    if (10 * seconds > allotment)
        return {whole * BAR_WIDTH / seconds, true};
    if (whole == 0)  // less than a second allotted and not yet exceeded
        return {BAR_WIDTH, false};
    // Within the allotment green grows with the time used: 10 of 30 seconds give 62 pixels.
    return {seconds * BAR_WIDTH / whole, false};
}

bool timeRunningOut(const ClockReading& r) {
    if (r.side_to_move != WHITE && r.side_to_move != BLACK)
        return false;
    // The window of 0 to 1 is as wide as one two-second tick, and a negative rest answers false,
    // so the warning does not repeat on later ticks.
    const int left = r.time_allowed / 10 - (r.used[r.side_to_move] / 10 + r.move_seconds);
    return left >= 0 && left <= 1;
}

void paintClock(QPainter& p, const ClockReading& r) {
    // The pies go first because the hands are drawn across them.
    if (r.level == TOURNAMENT)
        paintPies(p, r);
    paintHands(p, r);
    paintBarAndDigits(p, r);
}
