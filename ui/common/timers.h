// Every window timer of the program: its id, the window it runs in, its
// period. Each tick arrives as MSG_TIMER with the id as first parameter.
#pragma once

// Status bar F_STATUS: the side lamp blinks while a human is to move.
inline constexpr int STATUS_BLINK_TIMER = 1;
inline constexpr int STATUS_BLINK_PERIOD_MS = 1000;
// Panel F_PANNEAU: a message shows for three seconds.
inline constexpr int PANEL_TIMER = 2;
inline constexpr int PANEL_PERIOD_MS = 3000;
// Main window F_MARZEL: the next frame of the flip animation.
inline constexpr int ANIMATION_TIMER = 3;
inline constexpr int ANIMATION_PERIOD_MS = 66;
// Clock F_PENDULE: the move's seconds, the hands at each new minute.
inline constexpr int CLOCK_TIMER = 4;
inline constexpr int CLOCK_PERIOD_MS = 2000;
