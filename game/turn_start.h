// The start of a human's turn: the turn marker, the hint square, the pointer,
// the turn timer, the clock and the turn's budget.
#pragma once

#include "board/position.h"

// What the turn start asks of the interface; the defaults do nothing.
struct TurnStartHooks {
    // Puts the pointer on square when it is over the board, else shows the
    // normal arrow pointer.
    void (*placePointer)(Square square);
    // Starts the game clock for colour's turn.
    void (*startClock)(int colour);
};

extern TurnStartHooks turnStartHooks;

TurnStartHooks defaultTurnStartHooks();

// Called by the turn flow when a human (colour) is to move.
void onTurnStart(int colour);

// The square to suggest to colour: the reply the engine expected when the
// previous move was analysed, else the first legal move, but a taken-back
// move of colour that can be replayed wins. Stores the expected reply in
// game.hint_square when Hints is on.
Square turnHint(int colour);
// Hints turned on or off during a turn: game.hint_square becomes the reply
// expected after the previous move when Hints is on, else 0 (none known).
void renewTurnHint();
