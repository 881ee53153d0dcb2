#include "ui/turn/turn_cycle.h"

#include <QMainWindow>
#include <new>
#include <utility>

#include "board/rules.h"
#include "engine/engine.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/time_allocation.h"
#include "game/turn_start.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "game/strong_analysis.h"
#include "lang/ids.h"
#include "platform/error_report.h"
#include "platform/ticks.h"
#include "platform/window_messages.h"
#include "ui/common/layer_hooks.h"
#include "ui/common/setup_tools_hooks.h"
#include "ui/common/ui_resources.h"
#include "ui/main/status_bar.h"
#include "ui/turn/announcements.h"
#include "ui/turn/board_pointer.h"
#include "ui/turn/search_input.h"

TurnState turn;

namespace {

// The turn message whose handler runs now; 0 between turns.
int handlingTurn = 0;

}  // namespace

bool turnMessageQueued() {
    const int queued = pendingMessages(windows.main, MSG_TURN_TWO_PLAYERS) +
                       pendingMessages(windows.main, MSG_TURN_COMPUTER) +
                       pendingMessages(windows.main, MSG_TURN_HUMAN);
    return queued > (handlingTurn != 0 ? 1 : 0);  // the message being handled is still counted
}

namespace {

bool toolsOpen() {
    return windows.setup_tools != nullptr;
}

void updateSetupSides() {
    if (toolsOpen())
        setupToolsHooks.updateSideButtons();
}

void toggleSide() {
    game.side_to_move = opponent(game.side_to_move);
}

void post(int message) {
    postTurnMessage(message);
}

// busy and thinking are clear however a handler ends.
struct TurnFlagsGuard {
    TurnFlagsGuard() = default;
    ~TurnFlagsGuard() {
        turn.busy = false;
        turn.thinking = false;
    }
    TurnFlagsGuard(const TurnFlagsGuard&) = delete;
    TurnFlagsGuard& operator=(const TurnFlagsGuard&) = delete;
};

// The record entry the pondering writes the predicted move into, kept whole
// and put back on every way out of the pondering.
struct BorrowedEntry {
    bool held = false;
    int index = 0;
    MoveRecord saved{};
};
BorrowedEntry borrowed;

void borrowEntry(Square predicted, int colour) {
    MoveRecord& entry = game.record[game.move_count];
    borrowed = {true, game.move_count, entry};
    entry.square = predicted;
    entry.colour = colour;
}

void returnEntry() {
    if (borrowed.held && game.record)
        game.record[borrowed.index] = borrowed.saved;
    borrowed.held = false;
}

// The computer never answers faster than the move delay below the
// tournament level: waits what is left of it after `elapsed` tenths.
void waitMoveDelay(std::int32_t elapsed) {
    if (options.level >= LEVEL_TOURNAMENT || game.move_count <= 0 || options.move_delay <= 0 || elapsed < 0)
        return;
    const std::int32_t rest = 10 * options.move_delay - elapsed;
    if (rest <= 0)
        return;
    turn.busy = true;
    waitPumping(rest * 100);
    turn.busy = false;
}

std::int32_t tenthsSinceTurnStart() {
    return std::int32_t((tickCount() - game.turn_start) / 100);
}

// After the computer's move: the end of the game or the human's turn.
void afterComputerMove() {
    refreshBoardCursor();
    if (game.game_over)
        endOfGame();
    else
        post(MSG_TURN_HUMAN);
}

void abandoned() {
    releaseHeldInput();
    statusShowThinking(false);
    turn.thinking = false;
    turn.busy = false;
    engineReport.candidate_count = 0;
}

// search_abort_point: chooseMove on the human's time. 0 when the search
// ran to its end (its move in `move`), else the code it was abandoned with.
int backgroundSearch(const Position& position, int colour, int moveNumber, Square& move) {
    turn.thinking = true;
    turn.ponder_hit = false;
    try {
        move = chooseMove(position, colour, moveNumber);
    } catch (const SearchAbandoned& a) {
        abandoned();
        return a.code;
    }
    releaseHeldInput();
    return 0;
}

// Plays the human's move `s`; true when the game goes on.
bool playHuman(Square s) {
    play(game.side_to_move, s);
    if (game.game_over) {
        endOfGame();
        return false;
    }
    return true;
}

// Pass for the side to move, which has no move; true when the game goes on.
bool passTurn() {
    if (play(game.side_to_move, 0) != 0) {
        endOfGame();
        return false;
    }
    toggleSide();
    return true;
}

// Starts the turn of a side that plays by clicking. A side with no move
// passes instead, and afterPass is posted when the game goes on; false then.
bool startClickedTurn(int afterPass) {
    updateSetupSides();
    if (mustPass(game.position, game.side_to_move)) {
        if (passTurn())
            post(afterPass);
        return false;
    }
    onTurnStart(game.side_to_move);
    return true;
}

void turnTwoPlayers() {
    if (!startClickedTurn(MSG_TURN_TWO_PLAYERS))
        return;
    if (!options.ponder || toolsOpen() || game.move_count < 1 || game.move_count > 58)
        return;
    Square move = 0;
    int code;
    {
        const StrongAnalysisScope strong;
        code = backgroundSearch(game.position, game.side_to_move, game.move_count, move);
    }
    turn.thinking = false;
    if (code == 0) {
        turn.ponder_reply = move;
        if (options.hints) {
            game.hint_square = move;
            placePointer(move);
        }
        layerHooks.analysisRefresh();
        return;
    }
    if (code != ABANDON && playHuman(code)) {
        toggleSide();
        post(MSG_TURN_TWO_PLAYERS);
    }
}

void turnComputer() {
    updateSetupSides();
    Square move = 0;
    if (mustPass(game.position, game.side_to_move)) {
        engineReport.candidate_count = 0;
    } else {
        showHourglass();
        move = chooseMove(game.position, game.side_to_move, game.move_count);
        if (!isLegalMove(game.position, move, game.side_to_move))  // an engine that had nothing to say
            move = firstLegalMove(game.position, FIRST_SQUARE, game.side_to_move);
        waitMoveDelay(engineReport.elapsed);
    }
    play(game.side_to_move, move);
    toggleSide();
    afterComputerMove();
}

// The reply the engine expected to the computer's last move, when the human
// can play it.
Square expectedHumanMove() {
    const MoveRecord& last = game.record[game.move_count - 1];
    if (last.candidate_count < 1 || !last.candidates || last.played_index < 0
        || last.played_index >= last.candidate_count)
        return 0;
    const Square reply = last.candidates[last.played_index].reply;
    return isPlayableSquare(reply) && isLegalMove(game.position, reply, game.side_to_move) ? reply : 0;
}

// Pondering on the human's expected move; false when the computer does not ponder.
bool ponderOnPrediction() {
    if (!options.ponder || toolsOpen() || game.move_count < 1 || game.move_count > 57 || !game.record)
        return false;
    const Square predicted = expectedHumanMove();
    if (predicted == 0)
        return false;
    const int human = game.side_to_move;
    const int computer = opponent(human);
    turn.predicted_move = predicted;
    Position copy = game.position;
    playMove(copy, predicted, human);
    borrowEntry(predicted, human);
    if (mustPass(copy, computer)) {
        turn.predicted_move = 0;
        returnEntry();
        return true;
    }

    Square reply = 0;
    const int code = backgroundSearch(copy, computer, game.move_count + 1, reply);
    returnEntry();
    if (code == 0 && !turn.ponder_hit) {
        turn.thinking = false;
        turn.ponder_reply = reply;  // ready for a click on the predicted move
        return true;
    }
    if (code == 0) {  // the human played the predicted move: the search was the answer
        turn.predicted_move = 0;
        waitMoveDelay(tenthsSinceTurnStart());
        play(game.side_to_move, reply);
        toggleSide();
        afterComputerMove();
        return true;
    }
    turn.predicted_move = 0;
    if (code != ABANDON && playHuman(code)) {
        toggleSide();
        post(MSG_TURN_COMPUTER);
    }
    return true;
}

void turnHuman() {
    if (startClickedTurn(MSG_TURN_COMPUTER) && !ponderOnPrediction())
        turn.predicted_move = 0;
}

// The click on the predicted move once the pondering had finished: its
// reply is ready.
bool predictedClick(Square s) {
    if (!options.ponder || s != turn.predicted_move || s == 0)
        return false;
    turn.predicted_move = 0;
    return true;
}

// The prepared reply, once the human's move is on the board.
bool replyReady(bool predicted) {
    return predicted && isLegalMove(game.position, turn.ponder_reply, opponent(game.side_to_move));
}

}  // namespace

void runTurnMessage(int message) {
    TurnFlagsGuard flags;
    const int outer = std::exchange(handlingTurn, message);
    struct Restore {
        int outer;
        ~Restore() { handlingTurn = outer; }
    } restore{outer};
    try {
        switch (message) {
        case MSG_TURN_TWO_PLAYERS:
            turnTwoPlayers();
            break;
        case MSG_TURN_COMPUTER:
            turnComputer();
            break;
        case MSG_TURN_HUMAN:
            turnHuman();
            break;
        default:
            break;
        }
    } catch (const std::bad_alloc&) {
        returnEntry();
        reportError(ERROR_MEMORY, false);
    }
}

void clickBoard(int x, int y) {
    const Square s = squareAtPoint(x, y);
    if (s == 0 || game.game_over || turnMessageQueued() || !isLegalMove(game.position, s, game.side_to_move))
        return;
    if (turn.thinking) {
        answerSearch(s);
        return;
    }
    TurnFlagsGuard flags;
    const bool predicted = predictedClick(s);
    if (!playHuman(s))
        return;
    if (game.two_players) {
        toggleSide();
        post(MSG_TURN_TWO_PLAYERS);
        return;
    }
    if (!replyReady(predicted)) {
        toggleSide();
        post(MSG_TURN_COMPUTER);
        return;
    }
    game.turn_start = tickCount();
    if (options.level < LEVEL_TOURNAMENT && game.move_count > 0 && options.move_delay > 0) {
        turn.busy = true;
        waitPumping(options.move_delay * 1000);
    }
    play(opponent(game.side_to_move), turn.ponder_reply);  // the human is to move again
    afterComputerMove();
}

void answerDuringSearch(int code) {
    if (code == ABANDON || game.two_players || turn.reviewing || code != turn.predicted_move)
        throw SearchAbandoned{code};
    returnEntry();
    play(game.side_to_move, code);
    turn.thinking = false;
    turn.ponder_hit = true;
    toggleSide();
    showHourglass();
    if (options.level == LEVEL_TOURNAMENT)
        computerAllotment();
    startBudget();
    game.turn_start = tickCount();
    turn.busy = true;
}

void takeBack() {
    if (turnMessageQueued())  // the queued turn would then run for the wrong side
        return;
    turn.predicted_move = 0;
    if (!game.two_players) {
        if (game.move_count > 1) {
            takeBackTurn();
            post(MSG_TURN_HUMAN);
        }
    } else if (game.move_count > 0) {
        statusShowSide(game.side_to_move, false);
        takeBackOne();
        post(MSG_TURN_TWO_PLAYERS);
    }
    statusShowCounts();
    sessionHooks.refreshViews(false);
    if (windows.database && options.sync)
        sessionHooks.databaseRefresh();
}

void endOfGame() {
    game.in_progress = 0;
    announceEndOfGame();
}

void resetTurnState() {
    turn = TurnState();
    borrowed = BorrowedEntry();
}

void postTurnMessage(int message) {
    postMessage(windows.main, message);
}

void sendTakeBack() {
    sendMessage(windows.main, MSG_TAKE_BACK);
}
