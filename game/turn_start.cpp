/*
 * Prepares the interface and the engine for a human's move. onTurnStart marks the turn, points at
 * the square chosen by turnHint, records the start tick and then has the turn's budget worked out;
 * the clock starts only for a game in progress.
 */
#include "game/turn_start.h"

#include "board/rules.h"
#include "engine/engine_hooks.h"
#include "engine/options.h"
#include "engine/time_allocation.h"
#include "game/session.h"
#include "game/session_hooks.h"

TurnStartHooks defaultTurnStartHooks()
{
    return {[](Square) {}, [](int) {}};
}

TurnStartHooks turnStartHooks = defaultTurnStartHooks();

namespace {

// The reply the engine expected for the move just played, 0 when the entry
// keeps no analysis.
Square expectedReply(const MoveRecord& previous)
{
    if (previous.candidate_count <= 0 || !previous.candidates)
        return 0;
    if (previous.played_index < 0 || previous.played_index >= previous.candidate_count)
        return 0;
    return previous.candidates[previous.played_index].reply;
}

}  // namespace

// Unlike turnHint, this writes game.hint_square even with Hints off, setting it to 0.
void renewTurnHint()
{
    const int played = game.move_count;
    game.hint_square = options.hints && played > 0 && game.record ? expectedReply(game.record[played - 1]) : 0;
}

Square turnHint(int colour)
{
    Square hint = 0;
    const int played = game.move_count;
    if (options.hints && played > 0 && game.record) {
        hint = expectedReply(game.record[played - 1]);
        game.hint_square = hint;
    }
    if (hint == 0)
        hint = firstLegalMove(game.position, FIRST_SQUARE, colour);
    // record[played] is the first entry past the moves made: with 5 played, record[4] is the
    // latest move and record[5] the one that can be replayed. RECORD_SIZE bounds that index.
    if (game.record && played < RECORD_SIZE && game.record[played].colour == colour && game.record[played].square != 0)
        hint = game.record[played].square;
    return hint;
}

void onTurnStart(int colour)
{
    sessionHooks.showTurnMarker(colour, true);
    const Square hint = turnHint(colour);
    turnStartHooks.placePointer(hint != 0 ? hint : FIRST_SQUARE);
    game.turn_start = tickNow();
    if (game.in_progress)
        turnStartHooks.startClock(colour);
    turnAllotment(colour);
}
