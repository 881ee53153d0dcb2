#include "engine/time_allocation.h"

#include "game/session.h"

std::int32_t allotment[3] = {-1, -1, -1};

// Until the tournament clock is budgeted, the computer thinks without limit.
void computerAllotment()
{
    if (game.computer_colour == WHITE || game.computer_colour == BLACK)
        allotment[game.computer_colour] = -1;
}
