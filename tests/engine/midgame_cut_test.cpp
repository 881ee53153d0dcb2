// The selective search: which levels use it, what the report says of it,
// and that it ends with the search however the search ends.
#include "engine/midgame_cut.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/engine.h"
#include "engine/engine_hooks.h"
#include "engine/engine_test_support.h"
#include "engine/midgame_search.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/levels.h"
#include "game/session.h"

namespace {

// Options, hooks and the current game are globals, so the fixture copies the options before
// changing them and puts them back afterwards, together with the default hooks, because one test
// installs a hook that throws.
class MidgameCutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = options;
        ASSERT_EQ(newGame(), 0);
        options.variety = 0;
    }
    void TearDown() override
    {
        engineHooks = defaultEngineHooks();
        options = saved;
    }

    // The search's node count at a level and a confidence, the midgame depth given.
    static std::uint64_t nodesAt(const TestPosition& p, int level, int confidence, int depth)
    {
        options.level = level;
        // applyLevel runs before the three overrides below, so that nothing it sets for the level
        // can replace the confidence and depth the caller asked for.
        applyLevel();
        options.use_library = 0;
        options.confidence = confidence;
        options.midgame_depth = depth;
        game.move_count = p.moveNumber;
        chooseMove(p.board, p.colour, p.moveNumber);
        return searchNodeCount;
    }
    Options saved;
};

TEST_F(MidgameCutTest, OnlyLevelsFourToSixSearchSelectively)
{
    const TestPosition p = randomGamePositions(99u, 1, {26})[0];
    struct Case {
        int level;
        bool selective;
    };
    // Each level searches the same position twice at depth 6, with confidence 0 and then 90.
    // Levels 2 and 3 must ignore the setting, down to an equal node count; levels 4 to 6 must
    // report 90 and visit strictly fewer nodes.
    for (const Case c : {Case{2, false}, Case{3, false}, Case{4, true}, Case{5, true}, Case{6, true}}) {
        const std::uint64_t full = nodesAt(p, c.level, 0, 6);
        EXPECT_EQ(engineReport.confidence, 0) << c.level;
        const std::uint64_t selective = nodesAt(p, c.level, 90, 6);
        EXPECT_EQ(engineReport.confidence, c.selective ? 90 : 0) << c.level;
        if (c.selective)
            EXPECT_LT(selective, full) << c.level;
        else
            EXPECT_EQ(selective, full) << c.level;
    }
    EXPECT_EQ(searchConfidence, 0);
}

TEST_F(MidgameCutTest, AnAbandonedSelectiveSearchLeavesTheNextSearchFullWidth)
{
    const TestPosition p = randomGamePositions(99u, 1, {26})[0];
    // The exception leaves chooseMove from the middle of the search, so the two globals checked
    // below must be cleared on that path too, not only on a normal return.
    engineHooks.pollDuringSearch = [] { throw std::runtime_error("abandoned"); };
    EXPECT_THROW(nodesAt(p, 4, 90, 6), std::runtime_error);
    EXPECT_EQ(searchConfidence, 0);
    EXPECT_EQ(cutMargin, 0);
}

TEST_F(MidgameCutTest, TheDepthShowsItsConfidence)
{
    EXPECT_EQ(depthText(14, 95), "14@95%");
    EXPECT_EQ(depthText(6, 0), "6");
}

TEST_F(MidgameCutTest, TheMarginGrowsWithTheConfidence)
{
    EXPECT_EQ(marginForConfidence(0), 0);
    // The margins are one-sided normal quantiles in standard deviations: half the distribution
    // lies below 0 and 95% below 1.645. Confidence 0 has no finite quantile and is checked as an
    // exact 0.
    EXPECT_NEAR(marginForConfidence(50), 0, 1e-4);
    EXPECT_NEAR(marginForConfidence(84), 0.994, 1e-3);
    EXPECT_NEAR(marginForConfidence(95), 1.645, 1e-3);
    EXPECT_NEAR(marginForConfidence(99), 2.326, 1e-3);
    for (int shallowFor : {4, 5, 6, 9, 14, 19})
        EXPECT_LT(shallowDepth(shallowFor), shallowFor - 1);
}

}  // namespace
