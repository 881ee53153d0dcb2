// The turn cycle of the main window: one of the four turn messages
// (MSG_TURN_TWO_PLAYERS, MSG_TURN_COMPUTER, MSG_TURN_HUMAN, MSG_TAKE_BACK)
// is pending while a game runs.
#pragma once

void runTurnMessage(int message);
