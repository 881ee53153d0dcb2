/*
 * Decides from a game record's raw fields whether to keep it: tournament, second move and players
 * must all pass.
 */
#include "database/game_filter.h"

#include <array>

namespace {

// Raw second move code required by each opening kind; 0 = no condition.
constexpr std::array<int, 4> SECOND_MOVE_CODE = {0, 64, 66, 46};

bool passesPlayers(int b, int w, int black, int white)
{
    if (b == 0 && w == 0)
        return true;
    if (b == 0)
        return white == w;
    if (w == 0)
        return black == b;
    // The same player chosen twice means that player's games with either colour.
    if (b == w)
        return black == b || white == b;
    // Two different players chosen: the games between them with those colours.
    return black == b && white == w;
}

}  // namespace

bool contains(const std::int32_t* values, int length, std::int32_t value)
{
    if (length <= 0)
        return false;
    int lo = 0, hi = length;
    // Unless value is below the first element, values[lo] <= value holds throughout. For 7 in {3,
    // 7, 9}: mid 1 moves lo to 1, mid 2 moves hi to 2, and values[1] matches.
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (value < values[mid])
            hi = mid;
        else
            lo = mid;
    }
    return values[lo] == value;
}

bool passesFilter(const GameFilter& filter, int tournament, int black, int white,
                  int second_move_code)
{
    if (!filter.tournaments.empty() &&
        !contains(filter.tournaments.data(), static_cast<int>(filter.tournaments.size()), tournament))
        return false;
    // An opening number outside the table sets no condition.
    if (filter.opening > 0 && filter.opening < static_cast<int>(SECOND_MOVE_CODE.size()) &&
        second_move_code != SECOND_MOVE_CODE[filter.opening])
        return false;
    return passesPlayers(filter.black, filter.white, black, white);
}
