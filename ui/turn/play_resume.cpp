/*
 * Redraws the views through the session hooks after the game was replaced, and restarts play by
 * posting a turn message, so the turn itself runs later from the event loop.
 */
#include "ui/turn/play_resume.h"

#include "engine/options.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "ui/common/ui_resources.h"
#include "ui/turn/turn_cycle.h"

void showReplacedGame() {
    sessionHooks.refreshViews(true);
    if (windows.database && options.sync)
        sessionHooks.databaseRefresh();
}

// With `computerMayStart` false, a computer that is to move waits: the human's message is posted
// instead.
void resumeTurn(bool computerMayStart) {
    if (game.game_over)
        return;
    if (game.two_players)
        postTurnMessage(MSG_TURN_TWO_PLAYERS);
    else if (computerMayStart && game.side_to_move == game.computer_colour)
        postTurnMessage(MSG_TURN_COMPUTER);
    else
        postTurnMessage(MSG_TURN_HUMAN);
}
