// What the clock window shows, apart from the window itself: the running
// move clock, the reading of both dials at one moment, and the painting of
// the hands, the tournament pies, the time bar and the digital display on
// the 196 x 98 clock face.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

class QPainter;

// The clock of the move being played: started with each turn, stopped when
// the move is played or while the set-up tools edit the position.
struct MoveClock {
    bool running = false;
    int seconds = 0;  // whole seconds of the current move
};

extern MoveClock moveClock;

void startMoveClock();
void stopMoveClock();
// Brings the seconds up to date from the turn's start; true when they cross
// into a new minute (the hands may move, so the whole face is repainted).
bool advanceMoveClock(std::uint32_t nowMs);

// Everything one painting of the clock reads, copied from the session.
struct ClockReading {
    int level = 0;
    bool in_progress = false;
    int side_to_move = 0;
    int used[3] = {};        // tenths used by WHITE and BLACK before this move
    int time_allowed = 0;    // tenths per colour at the tournament level
    int allotment = -1;      // tenths allotted to the side to move's move
    int move_seconds = 0;
};

ClockReading currentClockReading();

inline constexpr int CLOCK_FACE_WIDTH = 196;
inline constexpr int CLOCK_FACE_HEIGHT = 98;
inline constexpr QRect CLOCK_DIGITS_RECT{81, 3, 36, 16};
inline constexpr QRect CLOCK_BAR_RECT{4, 89, 188, 4};
// The part of the face the two-second tick repaints.
inline constexpr QRect CLOCK_TICK_RECT{4, 3, 188, 90};

// Minute position 0..59 of colour's hand, and whether it is past the limit
// (red, tournament level only).
struct HandPosition {
    int minute;
    bool overtime;
};
HandPosition handPosition(const ClockReading& r, int colour);
// The tip of a hand at minute position k on the dial centred at x = centreX.
QPoint handTip(int centreX, int k);
int dialCentreX(int colour);

// "m:ss" of a move's seconds, the minutes digit "-" from ten minutes on.
QString clockDigits(int seconds);

// Width in pixels of the green part of the time bar (0..188) and whether the
// rest is red (the move's allotment is exceeded) rather than grey.
struct TimeBar {
    int green;
    bool exceeded;
};
TimeBar timeBar(int allotment, int seconds);

// The side to move has at most one second of its total time left.
bool timeRunningOut(const ClockReading& r);

// Paints the hands (and at the tournament level the pies of time available),
// then the bar and the digits, over the face already drawn.
void paintClock(QPainter& p, const ClockReading& r);
