// The strong analysis switches one search to the master level only while the
// option is on and the weights are loaded, and puts the options back after.
#include <gtest/gtest.h>

#include "engine/options.h"
#include "engine/session_state.h"
#include "game/strong_analysis.h"
#include "pattern_eval/pattern_eval.h"

namespace {

// Each round puts the globals into a known state, opens the scope in an inner block, and checks
// the same four values inside it and after it.
TEST(StrongAnalysis, OneSearchAtTheMasterLevelOnlyWithTheOptionAndTheWeights)
{
    const bool wasLoaded = pattern_eval::patternWeights.loaded;
    const Options before = options;
    // Option on with weights missing, and option off with weights loaded, must both leave the
    // search as it was: either condition alone is not enough.
    const struct {
        int option;
        bool loaded;
        bool master;
    } cases[] = {{1, true, true}, {1, false, false}, {0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << " " << c.loaded);
        options = Options{};
        options.level = LEVEL_STUDY;
        options.midgame_depth = 12;
        options.use_library = 1;
        options.strong_analysis = c.option;
        game.opening = 3;
        // Only the flag is set, so the case does not depend on weights having been loaded.
        pattern_eval::patternWeights.loaded = c.loaded;
        {
            // The scope ends at the closing brace, so the checks after it see what its destructor
            // put back.
            const StrongAnalysisScope strong;
            EXPECT_EQ(options.level, c.master ? LEVEL_MASTER : LEVEL_STUDY);
            EXPECT_EQ(options.midgame_depth, c.master ? 60 : 12);
            EXPECT_EQ(options.use_library, c.master ? 0 : 1);
            EXPECT_EQ(game.opening, c.master ? 0 : 3);
        }
        EXPECT_EQ(options.level, LEVEL_STUDY);
        EXPECT_EQ(options.midgame_depth, 12);
        EXPECT_EQ(options.use_library, 1);
        EXPECT_EQ(game.opening, 3);
    }
    game.opening = 0;
    options = before;
    pattern_eval::patternWeights.loaded = wasLoaded;
}

}  // namespace
