// What the database works on while it is open: the collection's years and
// name tables, the filter, L and the sorted games.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "database/game_filter.h"
#include "database/game_selection.h"
#include "database/wthor_names.h"
#include "database/wthor_years.h"

// A year file left out: its header names another year, or it cannot be
// read whole (a short header or record, a file gone or not a regular file).
enum class SkipReason { OTHER_YEAR, UNREADABLE };

struct SkippedYear {
    std::string file;  // "wth_1990.wtb"
    int header_year;   // the year its header names (OTHER_YEAR)
    SkipReason reason = SkipReason::OTHER_YEAR;
};

struct SelectionState {
    YearEntry years[MAX_YEARS] = {};
    int year_count = 0;
    int years_taken = 0;
    TournamentTable tournaments;
    PlayerTable players;
    GameFilter filter;
    GameSelection games;
    std::vector<SkippedYear> skipped;  // by the last loadSelectedYears
};

// Scans the years and reads both name tables. Returns 0, or 9 when the
// name files are missing or malformed or no year file exists (the state is
// then emptied).
int openCollection(const std::string& directory, SelectionState& state);

// Frees the games and loads the selected years (all of them, marked
// selected, when none is) in increasing order with the filter, keeping
// `moves_kept` moves, then sorts the games. A year file that cannot be read
// whole or whose header names another year is skipped (none of its games
// kept) and listed in `skipped`, for the caller to warn about; the other
// years still load. Only running out of memory stops the loading: it returns
// 4, the games loaded before it staying. `progress`,
// when given, hears each year before and after it is read, with the running
// count of games.
int loadSelectedYears(const std::string& directory, SelectionState& state, int moves_kept,
                      const std::function<void(int year, int games)>& progress = {});
