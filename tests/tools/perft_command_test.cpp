#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/cli/cli.h"

namespace {

struct Outcome {
    int status;
    std::string out;
};

Outcome runPerftWith(std::vector<std::string> words)
{
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    cli::Args args;
    args.commandName = "perft";
    args.words = argv;
    args.json = args.has("--json");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = cli::runPerft(args);
    std::string out = testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return {status, out};
}

}  // namespace

TEST(PerftCommand, PrintsTheCount)
{
    const Outcome text = runPerftWith({"5"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("1396 leaves"), std::string::npos) << text.out;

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
