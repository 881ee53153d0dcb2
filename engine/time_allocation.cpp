#include "engine/time_allocation.h"

#include <algorithm>

#include "engine/engine_hooks.h"
#include "engine/options.h"
#include "game/session_state.h"

std::int32_t allotment[3] = {-1, -1, -1};
std::uint32_t budgetStart = 0;

namespace {

// One minute, the rest assumed for a player who has overrun the total.
constexpr int OVERRUN_REST = 600;
// 30 seconds: the reserve when the rest is below a sixth of the total.
constexpr int SMALL_RESERVE = 300;
// With less than the small reserve left, a quarter of the rest is spread
// over the moves to come, never less than a tenth of a second in all.
constexpr int STARVED_SHARE = 4;

bool isColour(int c) { return c == WHITE || c == BLACK; }

int rest(int colour)
{
    const int r = game.time_allowed - game.clock[colour];
    return r < 0 ? OVERRUN_REST : r;
}

// The share of r for the moves of both sides still to come, k of them.
int share(int r, int k) { return k <= 1 ? r : r / (k / 2); }

}  // namespace

void computerAllotment()
{
    const int c = game.computer_colour;
    if (!isColour(c))
        return;
    const int r = rest(c);
    const int k = 60 - options.wld_depth - game.move_count;
    if (game.move_count >= 60 - options.wld_depth) {
        allotment[c] = 2 * r / 3;
        return;
    }
    const int reserve = r > game.time_allowed / 6 ? game.time_allowed / 6 : SMALL_RESERVE;
    if (r - reserve > 0)
        allotment[c] = share(r - reserve, k);
    else
        allotment[c] = std::max(1, share(r / STARVED_SHARE, k));
}

void startBudget()
{
    budgetStart = tickNow();
}

bool budgetSpent(int colour)
{
    return allotment[colour] >= 0 && static_cast<int>((tickNow() - budgetStart) / 100) >= allotment[colour];
}

void turnAllotment(int colour)
{
    if (!isColour(colour))
        return;
    if (options.level != LEVEL_TOURNAMENT) {
        allotment[colour] = -1;
        return;
    }
    allotment[colour] = share(rest(colour), 60 - game.move_count);
}
