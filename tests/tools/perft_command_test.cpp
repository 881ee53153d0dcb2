/*
 * Runs the perft command through one helper and checks its exit status and captured output: the
 * leaf count as text and as JSON, then the refusal of bad words.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_runner.h"

namespace {

Outcome runPerftWith(std::vector<std::string> words) { return runCommand("perft", std::move(words)); }

}  // namespace

TEST(PerftCommand, PrintsTheCount)
{
    const Outcome text = runPerftWith({"5"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("1396 leaves"), std::string::npos) << text.out;

    // The first pass repeats --json and the second adds --general; both must give 244 leaves. The
    // compared prefix stops before the elapsed time, which varies from run to run.
    for (const char* set : {"--json", "--general"}) {
        const Outcome json = runPerftWith({"4", "--json", set});
        EXPECT_EQ(json.status, 0);
        EXPECT_EQ(json.out.rfind("{\"depth\":4,\"leaves\":244,\"seconds\":", 0), 0u) << json.out;
        EXPECT_EQ(json.out.back(), '\n');
    }
}

TEST(PerftCommand, BadArgumentsAreUsageErrors)
{
    const std::vector<std::vector<std::string>> cases = {
        {}, {"x"}, {"-1"}, {"21"}, {"4x"}, {""}, {"4", "5"}, {"4", "--fast"}, {"--general"},
    };
    for (const auto& words : cases) {
        const Outcome run = runPerftWith(words);
        EXPECT_EQ(run.status, cli::EXIT_USAGE) << (words.empty() ? "(none)" : words[0]);
        EXPECT_TRUE(run.out.empty());
    }
}
