#include "ui/interface_hooks.h"

#include <QApplication>
#include <QWidget>

#include "engine/engine_hooks.h"
#include "engine/options.h"
#include "game/turn_start.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "platform/error_report.h"
#include "platform/ticks.h"
#include "platform/window_messages.h"
#include "ui/commands/command_table.h"
#include "ui/common/layer_hooks.h"
#include "ui/common/ui_resources.h"
#include "ui/main/board_layout.h"
#include "ui/main_window.h"
#include "ui/main/board_view.h"
#include "ui/main/game_sounds.h"
#include "ui/main/status_bar.h"
#include "ui/turn/announcements.h"
#include "ui/turn/board_pointer.h"
#include "ui/turn/search_input.h"
#include "game/listing.h"
#include "ui/commands/listing_command.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "ui/main/panel.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/tool_window.h"

namespace {

// The bar's fields and the panel's end-of-game text are asked for here, not
// only from the board's paint: an update asked for inside another widget's
// paint can be lost, which left the last game's figures in the bar.
void refreshViews(bool full) {
    if (full)
        invalidateBoard();
    statusShowCounts();
    showPanelEndOfGame(game.game_over ? loadText(TEXT_GAME_OVER, PANEL_TEXT_SIZE) : QString());
    refreshToolWindows(full);
    statusShowTitle();
}

// The board is laid out again only when its room changed (a tool window
// opened or closed in a maximised window).
void relayOutBoard() {
    QWidget* client = windows.main ? mainClient() : nullptr;
    if (client == nullptr)
        return;
    const QPoint origin = boardLayout.origin;
    const int size = boardLayout.size;
    layOutBoardIn(client);
    if (boardLayout.origin != origin || boardLayout.size != size)
        sessionHooks.refreshViews(true);
}

void installSessionHooks() {
    sessionHooks.refreshViews = refreshViews;
    sessionHooks.redrawSquare = drawSquare;
    sessionHooks.startFlipAnimation = startFlipAnimation;
    sessionHooks.stopAnimation = stopAnimation;
    sessionHooks.showTurnMarker = statusShowSide;
    sessionHooks.redrawCounters = [] {  // after every move played
        statusShowCounts();
        playGameSound(SOUND_DISC);
        refreshBoardMarks();
    };
    sessionHooks.showMoveComment = showMoveComment;
    sessionHooks.announcePass = announcePass;
    sessionHooks.beep = [] { QApplication::beep(); };
    sessionHooks.reportError = [](int code) { reportError(code, false); };
    sessionHooks.clearThinking = [] { turn.thinking = false; };
    sessionHooks.clearPrediction = [] { turn.predicted_move = 0; };
    sessionHooks.nowMs = tickCount;
    sessionHooks.resetSubSecondCounter = stopClockForMove;
}

void installEngineHooks() {
    engineHooks.pollDuringSearch = pollDuringSearch;
    engineHooks.trackSquare = trackSquare;
    engineHooks.tickCount = tickCount;
    engineHooks.backgroundSearch = [] { return turn.thinking; };
    engineHooks.thinkingIndicator = [](bool on) {
        if (on) {
            searchStarting();
            analysisSearchStarts();
        }
        statusShowThinking(on);
    };
    engineHooks.foregroundStart = [](int colour) {
        game.turn_start = tickCount();  // the move's time is counted from here
        turn.busy = true;
        if (game.in_progress)
            turnStartHooks.startClock(colour);
    };
    engineHooks.searchDone = [] { turn.busy = false; };
    engineHooks.rootMoveScored = analysisShowProgress;
}

}  // namespace

void installInterfaceHooks() {
    listingTextLookup = listingModuleText;
    installSessionHooks();
    installEngineHooks();
    turnStartHooks.placePointer = [](Square s) {  // the turn's hint is known by now
        placePointer(s);
        refreshBoardMarks();
    };
    turnStartHooks.startClock = startClockForTurn;
    layerHooks = {analysisRefresh, updateCommandStates, relayOutBoard};
    installSearchInputFilter();
}

void restoreDefaultHooks() {
    listingTextLookup = nullptr;
    removeSearchInputFilter();
    sessionHooks = DEFAULT_SESSION_HOOKS;
    engineHooks = defaultEngineHooks();
    turnStartHooks = defaultTurnStartHooks();
    layerHooks = defaultLayerHooks();
    resetTurnState();
}
