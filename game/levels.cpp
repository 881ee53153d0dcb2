/*
 * Holds one row of settings for each playing level and copies the row of the current level over
 * the engine options and two fields of the game. Skipped fields keep whatever an earlier level or
 * the user left there, so the result of applying a level depends on the state before it. The
 * midgame depth can also be read from the same table without changing anything.
 */
#include "game/levels.h"

#include <iterator>

#include "engine/options.h"
#include "game/session.h"

namespace {

// Being -1, it leaves 0 free as a real setting; no column can therefore set a field to -1.
constexpr int KEEP = -1;

// One row of the level table; KEEP leaves a field as it is.
struct LevelRow {
    // Rows are filled by position and every field is an int, so a field added or moved here
    // without its column shifts the later values unnoticed.
    int exact_depth, wld_depth, midgame_depth;
    int hints, use_library, takeback_allowed, best_move_only, draw_is_enough, variety;
    int clock, analysis, graph, ponder, beep, track, animate, confirm_quit;
    int first_to_move, time_allowed;
};

// clang-format off
constexpr LevelRow LEVELS[] = {
    //  exact  wld   mid   hints lib   back  best  draw  var   clock anal  graph pond  beep  track anim  quit  first  time
    {   KEEP,  KEEP, KEEP, 1,    0,    KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP,  KEEP },   // 0
    {   10,    KEEP, 2,    1,    0,    1,    KEEP, 0,    KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP,  KEEP },   // 1
    {   12,    14,   4,    KEEP, 1,    1,    1,    0,    KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP,  KEEP },   // 2
    {   15,    17,   6,    KEEP, 1,    1,    1,    0,    KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP,  KEEP },   // 3
    {   18,    20,   14,   KEEP, 1,    1,    1,    0,    KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP,  KEEP },   // 4
    {   19,    21,   15,   0,    1,    0,    1,    0,    1,    1,    KEEP, 1,    1,    1,    1,    0,    1,    BLACK, 15000 },  // 5 tournament
    {   18,    20,   14,   1,    0,    1,    1,    0,    0,    1,    1,    1,    0,    0,    KEEP, 0,    KEEP, KEEP,  KEEP },   // 6 study
    {   18,    20,   60,   KEEP, 1,    1,    1,    0,    KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP,  KEEP },   // 7 master
};
// Both functions below index the table after checking against LEVEL_COUNT only, so the two must
// agree.
static_assert(std::size(LEVELS) == LEVEL_COUNT);
// clang-format on

void set(int value, int& field)
{
    if (value != KEEP)
        field = value;
}

}  // namespace

int levelMidgameDepth(int level)
{
    return level >= 0 && level < LEVEL_COUNT ? LEVELS[level].midgame_depth : KEEP;
}

void applyLevel()
{
    if (options.level < 0 || options.level >= LEVEL_COUNT)
        return;
    // Going from level 5 to level 0 changes just hints and use_library; the depths 19, 21 and 15
    // stay in force.
    const LevelRow& row = LEVELS[options.level];
    set(row.exact_depth, options.exact_depth);
    set(row.wld_depth, options.wld_depth);
    set(row.midgame_depth, options.midgame_depth);
    set(row.hints, options.hints);
    set(row.use_library, options.use_library);
    set(row.takeback_allowed, options.takeback_allowed);
    set(row.best_move_only, options.best_move_only);
    set(row.draw_is_enough, options.draw_is_enough);
    set(row.variety, options.variety);
    set(row.clock, options.clock);
    set(row.analysis, options.analysis);
    set(row.graph, options.graph);
    set(row.ponder, options.ponder);
    set(row.beep, options.beep);
    set(row.track, options.track);
    set(row.animate, options.animate);
    set(row.confirm_quit, options.confirm_quit);
    set(row.first_to_move, game.first_to_move);
    set(row.time_allowed, game.time_allowed);
}
