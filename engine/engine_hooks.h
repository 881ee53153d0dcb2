// What the engine asks of the interface while it works. The interface
// installs its own table at start-up; the defaults do nothing, so the core
// runs and is tested without it.
//
// pollDuringSearch may abandon a search by throwing; the engine lets the
// exception through and the next chooseMove starts clean.
#pragma once

#include <cstdint>

#include "board/position.h"

struct EngineHooks {
    void (*pollDuringSearch)();
    // Track: show the root move being examined (moveCursorToSquare when the
    // pointer is over the board).
    void (*trackSquare)(Square square);
    // The millisecond tick counter.
    std::uint32_t (*tickCount)();
    // True while a background search (thinking on the human's time) runs.
    bool (*backgroundSearch)();
    // The status window's thinking indicator.
    void (*thinkingIndicator)(bool on);
    // A foreground search starts: start the mover's game clock and set busy.
    void (*foregroundStart)(int colour);
    // Every search that returns normally: clear busy.
    void (*searchDone)();
    // A root move's value is settled: the first `scored` entries of the
    // report's order hold candidates with their values so far (the analysis
    // window may show them while the search goes on).
    void (*rootMoveScored)(int scored);
};

extern EngineHooks engineHooks;

// The table with every hook at its default (steady-clock ticks, nothing else).
EngineHooks defaultEngineHooks();

inline std::uint32_t tickNow() { return engineHooks.tickCount(); }
