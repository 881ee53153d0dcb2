// Which games of a year file are kept: tournaments, opening kind, players.
#pragma once

#include <cstdint>
#include <vector>

enum OpeningKind : int {
    ALL_OPENINGS = 0,
    PERPENDICULAR = 1,  // second move D6, code 64
    DIAGONAL_OPENING = 2,  // second move F6, code 66
    PARALLEL = 3,  // second move F4, code 46
};

struct GameFilter {
    std::vector<std::int32_t> tournaments;  // sorted; empty = every tournament
    int opening = ALL_OPENINGS;
    int black = 0;  // player number, 0 = any player
    int white = 0;
};

// Binary search in a sorted array.
bool contains(const std::int32_t* values, int length, std::int32_t value);

// The raw fields of one game record that the filter looks at.
bool passesFilter(const GameFilter& filter, int tournament, int black, int white,
                  int second_move_code);
