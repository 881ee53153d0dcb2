#include "ui/interface_hooks.h"

#include <QApplication>
#include <QWidget>

#include "engine/engine_hooks.h"
#include "engine/options.h"
#include "engine/turn_start.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "platform/error_report.h"
#include "platform/ticks.h"
#include "platform/window_messages.h"
#include "ui/announcements.h"
#include "ui/board_pointer.h"
#include "ui/board_view.h"
#include "ui/database/database_window.h"
#include "ui/messages.h"
#include "ui/search_input.h"
#include "ui/turn_cycle.h"
#include "ui/ui_resources.h"

namespace {

void redrawWindow(QWidget* window) {
    if (window)
        window->update();
}

void refreshViews(bool full) {
    if (full)
        invalidateBoard();
    if (options.clock)
        redrawWindow(windows.clock);
    if (options.analysis)
        sendMessage(windows.analysis, MSG_ANALYSIS_REFRESH);
    if (options.graph)
        redrawWindow(windows.graph);
    sendMessage(windows.status_bar, MSG_STATUS_TITLE);
    if (options.sync)
        followDatabaseGame();
}

void installSessionHooks() {
    sessionHooks.refreshViews = refreshViews;
    sessionHooks.redrawSquare = drawSquare;
    sessionHooks.startFlipAnimation = startFlipAnimation;
    sessionHooks.stopAnimation = stopAnimation;
    sessionHooks.showTurnMarker = [](int colour, bool blink) {
        sendMessage(windows.status_bar, MSG_STATUS_SIDE, colour, blink ? 1 : 0);
    };
    sessionHooks.redrawCounters = [] { sendMessage(windows.status_bar, MSG_STATUS_COUNTS); };
    sessionHooks.showMoveComment = showMoveComment;
    sessionHooks.announcePass = announcePass;
    sessionHooks.beep = [] { QApplication::beep(); };
    sessionHooks.reportError = [](int code) { reportError(code, false); };
    sessionHooks.clearThinking = [] { turn.thinking = false; };
    sessionHooks.clearPrediction = [] { turn.predicted_move = 0; };
    sessionHooks.nowMs = tickCount;
}

void installEngineHooks() {
    engineHooks.pollDuringSearch = pollDuringSearch;
    engineHooks.trackSquare = trackSquare;
    engineHooks.tickCount = tickCount;
    engineHooks.backgroundSearch = [] { return turn.thinking; };
    engineHooks.thinkingIndicator = [](bool on) {
        if (on)
            searchStarting();
        sendMessage(windows.status_bar, MSG_STATUS_THINKING, 0, on ? 1 : 0);
    };
    engineHooks.foregroundStart = [](int colour) {
        turn.busy = true;
        if (game.in_progress)
            turnStartHooks.startClock(colour);
    };
    engineHooks.searchDone = [] { turn.busy = false; };
}

}  // namespace

void installInterfaceHooks() {
    installSessionHooks();
    installEngineHooks();
    turnStartHooks.placePointer = placePointer;
    installSearchInputFilter();
}

void restoreDefaultHooks() {
    removeSearchInputFilter();
    sessionHooks = DEFAULT_SESSION_HOOKS;
    engineHooks = defaultEngineHooks();
    turnStartHooks = defaultTurnStartHooks();
    resetTurnState();
}
