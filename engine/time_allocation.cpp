#include "engine/time_allocation.h"

#include <algorithm>

#include "engine/engine_hooks.h"
#include "engine/options.h"
#include "engine/session_state.h"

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
// Deeper midgame passes: a move at or below this many empty squares (the
// late midgame, where games are decided just above the solvers' reach)
// weighs LATE_WEIGHT times an earlier move in the share of the free time.
constexpr int LATE_MIDGAME_EMPTIES = 31;
constexpr int LATE_WEIGHT = 3;
// A pass one ply deeper is expected to cost this many times the last one
// (1.4 to 3 times, 2.5 typically, measured in the late midgame; the
// largest figure is the safe one).
constexpr int PASS_GROWTH = 3;

bool isColour(int c) { return c == WHITE || c == BLACK; }

int rest(int colour)
{
    const int r = game.time_allowed - game.clock[colour];
    return r < 0 ? OVERRUN_REST : r;
}

// The share of r for the moves of both sides still to come, k of them.
int share(int r, int k) { return k <= 1 ? r : r / (k / 2); }

// The end reserve kept out of a rest r before the solvers' range.
int reserveFor(int r) { return r > game.time_allowed / 6 ? game.time_allowed / 6 : SMALL_RESERVE; }

int paceWeight(int moveNumber) { return 60 - moveNumber <= LATE_MIDGAME_EMPTIES ? LATE_WEIGHT : 1; }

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
    const int reserve = reserveFor(r);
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

int deepeningPace(int colour)
{
    const int solverStart = 60 - options.wld_depth;
    if (!isColour(colour) || allotment[colour] < 0 || game.move_count >= solverStart)
        return -1;
    const int r = rest(colour);
    const int free = r - reserveFor(r);
    if (free <= 0)
        return 0;
    int weights = 0;
    for (int m = game.move_count; m < solverStart; m += 2)
        weights += paceWeight(m);
    return std::min(allotment[colour], free * paceWeight(game.move_count) / weights);
}

bool deeperPassFits(int colour, std::uint32_t lastPassMs)
{
    const int pace = deepeningPace(colour);
    return pace > 0 && std::uint64_t{tickNow() - budgetStart} + std::uint64_t{PASS_GROWTH} * lastPassMs <
                           std::uint64_t(pace) * 100;
}
