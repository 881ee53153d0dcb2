#include "engine/options.h"

Options options;

std::int32_t* optionFlag(Options& o, int index)
{
    std::int32_t* const flags[OPTION_FLAG_COUNT] = {
        &o.hints, &o.variety, &o.takeback_allowed, &o.ponder, &o.clock, &o.analysis, &o.graph,
        &o.listing_analysis, &o.confirm_quit, &o.beep, &o.draw_is_enough, &o.animate,
        &o.best_move_only, &o.use_library, &o.analyse_to_end, &o.track, &o.real, &o.sync, &o.format,
    };
    return index >= 0 && index < OPTION_FLAG_COUNT ? flags[index] : nullptr;
}
