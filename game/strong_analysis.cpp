/*
 * Saves four settings of the global options and game when constructed, and overrides them only if
 * strongAnalysisOn() holds at that moment.
 */
#include "game/strong_analysis.h"

#include "engine/master_weights.h"
#include "engine/options.h"
#include "engine/session_state.h"
#include "game/levels.h"

bool strongAnalysisOn() { return options.strong_analysis != 0 && masterAvailable(); }

StrongAnalysisScope::StrongAnalysisScope()
    : active_(strongAnalysisOn()), level_(options.level), midgame_depth_(options.midgame_depth),
      use_library_(options.use_library), opening_(game.opening)
{
    if (!active_)
        return;
    options.level = LEVEL_MASTER;
    options.midgame_depth = levelMidgameDepth(LEVEL_MASTER);
    options.use_library = 0;
    game.opening = 0;
}

StrongAnalysisScope::~StrongAnalysisScope()
{
    // Tests the answer taken at construction, so switching the option off during the search cannot
    // skip the restoring.
    if (!active_)
        return;
    options.level = level_;
    options.midgame_depth = midgame_depth_;
    options.use_library = use_library_;
    game.opening = opening_;
}
