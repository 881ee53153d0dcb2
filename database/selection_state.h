// What the database works on while it is open: the collection's years and
// name tables, the filter, L and the sorted games.
#pragma once

#include <functional>
#include <string>

#include "database/game_filter.h"
#include "database/game_selection.h"
#include "database/wthor_names.h"
#include "database/wthor_years.h"

struct SelectionState {
    YearEntry years[MAX_YEARS] = {};
    int year_count = 0;
    int years_taken = 0;
    TournamentTable tournaments;
    PlayerTable players;
    GameFilter filter;
    GameSelection games;
};

// Scans the years and reads both name tables. Returns 0, or 9 when the
// name files are missing or malformed or no year file exists (the state is
// then emptied).
int openCollection(const std::string& directory, SelectionState& state);

// Frees the games and loads the selected years (all of them, marked
// selected, when none is) in increasing order with the filter, keeping
// `moves_kept` moves, then sorts the games. Stops at the first year that
// fails and returns its code; the games loaded before it stay. `progress`,
// when given, hears each year before and after it is read, with the running
// count of games.
int loadSelectedYears(const std::string& directory, SelectionState& state, int moves_kept,
                      const std::function<void(int year, int games)>& progress = {});
