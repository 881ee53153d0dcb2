#include "ui/windows/setup_tools_actions.h"

#include <QMainWindow>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <new>

#include "board/rules.h"
#include "engine/engine.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "game/strong_analysis.h"
#include "lang/ids.h"
#include "platform/error_report.h"
#include "platform/ticks.h"
#include "platform/window_messages.h"
#include "ui/common/ui_resources.h"
#include "ui/main/status_bar.h"
#include "ui/turn/announcements.h"
#include "ui/turn/board_pointer.h"
#include "ui/turn/play_resume.h"
#include "ui/turn/search_input.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/setup_tools.h"

namespace {

constexpr Square CENTRE[] = {40, 41, 49, 50};  // D4, E4, D5, E5: recoloured, never emptied

bool holdsMove(const MoveRecord& entry) {
    return isPlayableSquare(entry.square) && (entry.colour == WHITE || entry.colour == BLACK);
}

bool previousHoldsMove() {
    return game.record && game.move_count > 0 && holdsMove(game.record[game.move_count - 1]);
}

bool nextHoldsMove() {
    return game.record && game.move_count >= 0 && game.move_count < RECORD_SIZE &&
           holdsMove(game.record[game.move_count]);
}

// The side that moves after `mover`: its opponent, unless the opponent must pass.
int sideAfter(int mover) {
    return mustPass(game.position, opponent(mover)) ? mover : opponent(mover);
}

void sideLampOff() {
    statusShowSide(game.side_to_move, false);
}

// The views after the game was stepped: the engine's last report belongs
// to another position.
void afterStep(bool full) {
    showSideButtons();
    engineReport.candidate_count = 0;
    statusShowCounts();
    stopClockForMove();
    sessionHooks.refreshViews(full);
    if (windows.database && options.sync)
        sessionHooks.databaseRefresh();
}

// busy is clear however a search of the tools ends.
struct BusyGuard {
    BusyGuard() = default;
    ~BusyGuard() {
        turn.busy = false;
        watchForEscape(false);
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};

template <int COLOUR>
void placeTool() {
    if (setupTools.state == TOOLS_PLACING && setupTools.placing_colour == COLOUR) {
        setupTools.state = TOOLS_IDLE;
        sessionHooks.refreshViews(true);
        return;
    }
    setupTools = {TOOLS_PLACING, COLOUR};
    stopClockForMove();
}

template <int COLOUR>
void moveTool() {
    if (setupTools.state == TOOLS_PLAYING && game.side_to_move == COLOUR) {
        setupTools.state = TOOLS_IDLE;
        sessionHooks.refreshViews(true);
        return;
    }
    setupTools.state = TOOLS_PLAYING;
    stopClockForMove();
    if (game.move_count == 0)
        game.first_to_move = COLOUR;
    game.side_to_move = COLOUR;
    showSideButtons();
}

void back() {
    if (!previousHoldsMove())
        return;
    sideLampOff();
    const int mover = game.record[game.move_count - 1].colour;
    undoOne(true);
    game.side_to_move = mover;
    afterStep(false);
}

void forward() {
    if (!nextHoldsMove())
        return;
    sideLampOff();
    game.side_to_move = game.record[game.move_count].colour;
    redoOne(true);
    game.side_to_move = sideAfter(game.side_to_move);
    afterStep(false);
}

void toStart() {
    if (game.move_count <= 0)
        return;
    sideLampOff();
    while (previousHoldsMove())
        undoOne(false);
    if (nextHoldsMove())
        game.side_to_move = game.record[game.move_count].colour;
    afterStep(true);
}

void toEnd() {
    sideLampOff();
    while (nextHoldsMove())
        redoOne(false);
    if (game.move_count == 0)
        game.side_to_move = game.first_to_move;
    else if (previousHoldsMove())
        game.side_to_move = sideAfter(game.record[game.move_count - 1].colour);
    afterStep(true);
}

void stepTo(int moves) {
    sideLampOff();
    while (game.move_count > moves && previousHoldsMove())
        undoOne(false);
    while (game.move_count < moves && nextHoldsMove()) {
        game.side_to_move = game.record[game.move_count].colour;
        redoOne(false);
    }
    if (nextHoldsMove())
        game.side_to_move = game.record[game.move_count].colour;
    else if (previousHoldsMove())
        game.side_to_move = sideAfter(game.record[game.move_count - 1].colour);
    afterStep(true);
}

// The computer's opinion of the position for the side of the checked radio:
// its comment on the best move and the analysis window; nothing is played.
void analysePosition() {
    if (game.game_over)
        return;
    game.side_to_move = checkedSide();
    const int side = game.side_to_move;
    if (mustPass(game.position, side)) {
        engineReport.candidate_count = 0;
        announcePass(side, game.two_players != 0, side == game.computer_colour);
        return;
    }
    {
        BusyGuard busy;
        const StrongAnalysisScope strong;
        chooseMove(game.position, side, game.move_count);
    }
    const int best = engineReport.candidate_count > 0 ? engineReport.order[0] : -1;
    if (best >= 0 && best < std::min(engineReport.candidate_count, MAX_CANDIDATES))
        showMoveComment(side, engineReport.candidates[best].kind, engineReport.candidates[best].value);
    analysisRefresh();
}

// Every recorded move from the start analysed in turn and played again with
// its analysis, until the end of the record or an Escape key press; moves
// analysed at least as deeply as the study depth keep what they have.
void analyseToEnd() {
    toStart();
    sessionHooks.refreshViews(true);
    BusyGuard busy;
    turn.busy = true;
    watchForEscape(true);
    bool played = false;
    while (nextHoldsMove() && !escapePressed()) {
        const MoveRecord& entry = game.record[game.move_count];
        const int colour = entry.colour;
        const Square square = entry.square;
        game.side_to_move = colour;
        showSideButtons();
        if (entry.search_depth < options.midgame_depth) {
            const StrongAnalysisScope strong;
            chooseMove(game.position, colour, game.move_count);
            turn.busy = true;  // the search cleared it; the run goes on
        } else {
            game.turn_start = tickCount();
            engineReport.candidate_count = 0;
        }
        play(colour, square);
        played = true;
        pollDuringSearch();
    }
    if (played)
        game.side_to_move = sideAfter(game.side_to_move);
    showSideButtons();
    stopClockForMove();
}

void analysis() {
    sideLampOff();
    if (options.analyse_to_end)
        analyseToEnd();
    else
        analysePosition();
}

template <int COLOUR>
void chooseSide() {
    game.side_to_move = COLOUR;
    showSideButtons();
}

struct ToolCommand {
    int id;
    void (*run)();
};

const ToolCommand COMMANDS[] = {
    {TOOL_PLACE_WHITE, placeTool<WHITE>},   {TOOL_PLACE_BLACK, placeTool<BLACK>},
    {TOOL_PLAY_WHITE, moveTool<WHITE>},     {TOOL_PLAY_BLACK, moveTool<BLACK>},
    {TOOL_BACK, back},                      {TOOL_FORWARD, forward},
    {TOOL_START, toStart},                  {TOOL_END, toEnd},
    {TOOL_ANALYSIS, analysis},              {TOOL_WHITE_TO_MOVE, chooseSide<WHITE>},
    {TOOL_BLACK_TO_MOVE, chooseSide<BLACK>},
};

// With no editing tool the game goes on from the position on the board.
void resumePlay() {
    if (setupTools.state != TOOLS_IDLE || game.game_over)
        return;
    game.side_to_move = checkedSide();
    resumeTurn(false);
}

// ---- the main board while an editing tool is active

void clearRecord() {
    if (game.record)
        for (int i = 0; i < RECORD_SIZE; ++i)
            clearEntry(game.record[i]);
}

bool isCentre(Square s) {
    return std::find(std::begin(CENTRE), std::end(CENTRE), s) != std::end(CENTRE);
}

// A disc of the placing colour put on s, or taken off when s holds one.
// The recorded game no longer leads to the position: it is cleared whole,
// so that forward or to-the-end cannot replay it onto the edited board.
void placeDisc(Square s) {
    const int colour = setupTools.placing_colour;
    if (game.position[s] == colour && isCentre(s))
        return;
    sessionHooks.stopAnimation();
    if (game.position[s] == colour) {
        game.position[s] = EMPTY;
        game.move_count = std::max(0, game.move_count - 1);
    } else {
        if (game.position[s] == EMPTY)
            game.move_count = std::min(RECORD_SIZE, game.move_count + 1);
        game.position[s] = std::int8_t(colour);
    }
    // Only a full board is over; a finished game that was edited goes on
    // (the turn messages announce its end again if neither side can move).
    game.game_over = game.move_count == RECORD_SIZE;
    game.in_progress = 1;
    sessionHooks.clearPrediction();
    sessionHooks.redrawSquare(s);
    statusShowCounts();
    clearRecord();
}

void playFor(Square s, QWidget* board) {
    const int side = game.side_to_move;
    if (!isLegalMove(game.position, s, side))
        return;
    game.turn_start = tickCount();
    engineReport.candidate_count = 0;
    play(side, s);
    board->setCursor(uiResources.cursors[CURSOR_ARROW]);
    game.side_to_move = sideAfter(side);
    showSideButtons();
}

const QCursor& cursorAt(Square s) {
    const bool white = game.side_to_move == WHITE;
    if (s == 0)
        return uiResources.cursors[CURSOR_ARROW];
    if (setupTools.state == TOOLS_PLACING)
        return toolCursor(setupTools.placing_colour == WHITE ? CURSOR_PION_B : CURSOR_PION_N);
    if (isLegalMove(game.position, s, game.side_to_move))
        return toolCursor(white ? CURSOR_COUP_B : CURSOR_COUP_N);
    return uiResources.cursors[white ? CURSOR_FLECHE_B : CURSOR_FLECHE_N];
}

Square squareUnder(const QEvent* event) {
    const QPoint at = static_cast<const QMouseEvent*>(event)->position().toPoint();
    return squareAtPoint(at.x(), at.y());
}

bool resetsTools(int command) {
    return command == 0 || command == 1 || command == 2 || command == 5;  // new games, open
}

}  // namespace

void setupToolCommand(int id) {
    if (turn.busy || turn.thinking || turnMessageQueued()) {
        showSideButtons();  // a radio clicked in vain shows the side to move again
        return;
    }
    const auto command = std::find_if(std::begin(COMMANDS), std::end(COMMANDS),
                                      [id](const ToolCommand& c) { return c.id == id; });
    if (command == std::end(COMMANDS))
        return;
    try {
        command->run();
    } catch (const std::bad_alloc&) {
        reportError(ERROR_MEMORY, false);
    }
    showSideButtons();
    if (setupTools.state == TOOLS_IDLE)
        refreshBoardCursor();
    resumePlay();
}

bool setupToolsBoardClaim(QObject* target, QEvent* event) {
    if (setupTools.state == TOOLS_IDLE || windows.main == nullptr)
        return false;
    if (event->type() == windowMessageType()) {
        const auto* m = static_cast<const WindowMessage*>(event);
        if (m->message == MSG_COMMAND && resetsTools(int(m->first & 0xFFFF)))
            raiseAllTools();
        return false;
    }
    QWidget* board = mainClient();
    if (target != board)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        board->setCursor(cursorAt(squareUnder(event)));
        return true;
    case QEvent::MouseButtonPress:
        if (const Square s = squareUnder(event); s != 0)
            setupTools.state == TOOLS_PLACING ? placeDisc(s) : playFor(s, board);
        return true;
    default:
        return false;
    }
}

void stepToMove(int moves) {
    if (turn.busy || turn.thinking || turnMessageQueued())
        return;
    stepTo(moves);
    if (setupTools.state == TOOLS_IDLE && !game.game_over)
        resumeTurn(false);
}
