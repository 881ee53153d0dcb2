/*
 * Opens a collection by reading its year list and name tables, then fills the selection from the
 * chosen years. Years are appended one after another, a failed one is rolled back, and the sort
 * comes last because the rollback counts games in loading order.
 */
#include "database/selection_state.h"

#include "database/wthor_games.h"

namespace {

constexpr int DATABASE_MALFORMED = 9;

}  // namespace

int openCollection(const std::string& directory, SelectionState& state)
{
    state.year_count = scanYears(directory, state.years);
    state.years_taken = 0;
    const int tournaments = readTournaments(directory, state.tournaments);
    const int players = readPlayers(directory, state.players);
    if (state.year_count == 0 || tournaments == 0 || players == 0) {
        // Replaces the whole state, so the filter and any loaded games go too.
        state = SelectionState{};
        return 9;
    }
    return 0;
}

int loadSelectedYears(const std::string& directory, SelectionState& state, int moves_kept,
                      const std::function<void(int year, int games)>& progress)
{
    bool any = false;
    for (int i = 0; i < state.year_count; ++i)
        any = any || state.years[i].selected;
    state.years_taken = 0;
    for (int i = 0; i < state.year_count; ++i) {
        if (!any)
            state.years[i].selected = 1;
        state.years_taken += state.years[i].selected != 0;
    }
    resetSelection(state.games, moves_kept);
    state.skipped.clear();
    int code = 0;
    for (int i = 0; i < state.year_count && code == 0; ++i) {
        if (!state.years[i].selected)
            continue;
        if (progress)
            progress(state.years[i].year, gameCount(state.games));
        const int year = state.years[i].year;
        // loadYear leaves the games it appended before a failure, so this count marks where to cut
        // back to.
        const int before = gameCount(state.games);
        // Starts equal to year and is changed only when the file's header names another one;
        // equality after a failure therefore means UNREADABLE.
        int header_year = year;
        code = loadYear(directory, year, state.games, state.filter, &header_year);
        if (code == DATABASE_MALFORMED) {
            truncateSelection(state.games, before);
            state.skipped.push_back({yearFileName(year), header_year,
                                     header_year == year ? SkipReason::UNREADABLE : SkipReason::OTHER_YEAR});
            // Clearing the code lets the loop go on to the next year; any other nonzero code ends
            // it.
            code = 0;
        }
        if (progress)
            progress(state.years[i].year, gameCount(state.games));
    }
    sortSelection(state.games);
    return code;
}
