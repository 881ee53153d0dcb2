// Where the turn stands: whether the computer's own turn runs (`busy`), a
// background search runs (`thinking`), and the pondering's prediction. The
// windows read it; the turn cycle (ui/turn/turn_cycle.h) changes it.
#pragma once

#include "board/position.h"

struct TurnState {
    bool thinking = false;     // a background search runs
    bool busy = false;         // the computer's own turn runs: its search and its move delay
    bool ponder_hit = false;   // the human played the predicted move during the pondering
    Square predicted_move = 0; // the human's move the computer expects; 0 when none
    Square ponder_reply = 0;   // the result of the last background search
    bool reviewing = false;    // the background search is the game's review: any answer abandons it
};

extern TurnState turn;
