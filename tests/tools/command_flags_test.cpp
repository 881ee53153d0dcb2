#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_runner.h"

TEST(CommandFlags, UnknownOptionsAndMissingValuesAreUsageErrors)
{
    const struct {
        const char* command;
        std::vector<std::string> words;
        const char* message;
    } cases[] = {
        {"game", {"listing", "x.rev", "--candidate"}, "unknown option '--candidate'"},
        {"game", {"listing", "x.rev", "--strings"}, "--strings needs a value"},
        {"perft", {"3", "--fast"}, "unknown option '--fast'"},
        {"analyse", {"--moves", "f5", "--level"}, "--level needs a value"},
        {"wthor", {"tree", "dir", "--realistic"}, "unknown option '--realistic'"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runCommand(c.command, c.words);
        EXPECT_EQ(outcome.status, cli::EXIT_USAGE) << c.command;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
}
