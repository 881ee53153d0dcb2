// The strong analysis: the searches that analyse rather than play (the
// pondering of a two-player game, which gives its hint and analysis, and the
// set-up tools' analysis) run the master search while the option is on and
// the master's weights are loaded. The computer's own moves keep their level.
#pragma once

#include <cstdint>

// The option is on and the master search can run.
bool strongAnalysisOn();

// While it lives, one search runs at the master level (its own depth limit,
// its time per move, no library and no imposed line) when strongAnalysisOn();
// otherwise it changes nothing. The fields it changed are put back however
// the search ends.
class StrongAnalysisScope {
public:
    StrongAnalysisScope();
    ~StrongAnalysisScope();
    StrongAnalysisScope(const StrongAnalysisScope&) = delete;
    StrongAnalysisScope& operator=(const StrongAnalysisScope&) = delete;

private:
    bool active_;
    std::int32_t level_, midgame_depth_, use_library_, opening_;
};
