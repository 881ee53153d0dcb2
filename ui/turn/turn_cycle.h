// The turn cycle of the main window: one of the three turn messages
// (MSG_TURN_TWO_PLAYERS, MSG_TURN_COMPUTER, MSG_TURN_HUMAN) is pending while
// a game runs; MSG_TAKE_BACK is sent by the take-back command. The engine
// searches inside these handlers: for the computer's move (`busy`), or on
// the human's time (`thinking`): pondering on the reply the computer
// expects, or analysis in a two-players game.
#pragma once

#include <cstdint>

#include "ui/turn/turn_state.h"

// The turn cycle's messages, posted to the main window: their order in the
// queue is the order of the turns. Take back is sent.
inline constexpr int MSG_TURN_TWO_PLAYERS = 1280;
inline constexpr int MSG_TURN_COMPUTER = 1281;
inline constexpr int MSG_TURN_HUMAN = 1282;
inline constexpr int MSG_TAKE_BACK = 1283;

// Posts one of the three turn messages.
void postTurnMessage(int message);
// Runs the take back (MSG_TAKE_BACK).
void sendTakeBack();

void runTurnMessage(int message);

// Left button press on the board at client point (x, y). During a
// background search a legal square is only handed to the search.
void clickBoard(int x, int y);

// The square the human played during a background search (pollDuringSearch):
// abandons the search by throwing SearchAbandoned, or, for the predicted
// move, plays it and lets the running search become the computer's answer.
void answerDuringSearch(int code);

// A turn message is queued and its handler has not begun. A click, a take
// back or a command that posts a turn message then does nothing: a second
// turn message would run for the wrong side.
bool turnMessageQueued();

// Runs when the take-back command is allowed.
void takeBack();

// The move or pass just played ended the game.
void endOfGame();

// Back to no search and no prediction (a new main window).
void resetTurnState();
