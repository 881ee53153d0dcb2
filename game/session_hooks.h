// What the game session tells the interface, as a table of plain function
// pointers. The interface installs its own at start-up; the defaults do
// nothing (the tick counter reads a steady clock), so the session runs the
// same without any window. Tests install recording hooks: the order in which
// the session calls them is part of its behaviour.
#pragma once

#include <cstdint>

#include "board/position.h"

struct SessionHooks {
    // Repaint the whole main window first when full; then the clock, analysis
    // and graph windows that are shown and the status window's title line.
    void (*refreshViews)(bool full);
    void (*redrawSquare)(Square square);
    // The flipped squares of the move just placed, in flipping order.
    void (*startFlipAnimation)(const std::uint8_t* squares, int count);
    void (*stopAnimation)();
    // Status window: the turn marker of a colour, blinking or steady.
    void (*showTurnMarker)(int colour, bool blink);
    // Status window: redraw the disc counters.
    void (*redrawCounters)();
    // Panel: the engine's verdict on the move just played.
    void (*showMoveComment)(int colour, int kind, int value);
    // Message box: `colour` passes; byComputer is meaningful only when not twoPlayers.
    void (*announcePass)(int colour, bool twoPlayers, bool byComputer);
    void (*beep)();
    // Common error report with the code's text.
    void (*reportError)(int code);
    // Clock window: restart the sub-second counter of the running move.
    void (*resetSubSecondCounter)();
    // The interface's `thinking` flag: no background search is running.
    void (*clearThinking)();
    // The interface's `predicted_move`: no human reply is expected any more.
    void (*clearPrediction)();
    // Database window, called only when the Sync option is on; the hooks
    // themselves do nothing while the window is closed.
    void (*databaseRefresh)();  // refresh its list for the new position
    void (*databaseFollow)();   // follow a game that changed as a whole
    // Millisecond tick counter.
    std::uint32_t (*nowMs)();
};

// Hooks that do nothing, with the steady clock as tick counter.
extern const SessionHooks DEFAULT_SESSION_HOOKS;

extern SessionHooks sessionHooks;
