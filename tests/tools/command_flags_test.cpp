/*
 * Checks how the companion's commands turn down a bad option list. A table pairs each command line
 * with the text its error must contain, and one loop runs every row through runCommand, which
 * works in-process and captures both output streams. Each row must end with the usage status and
 * its message on standard error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_runner.h"

TEST(CommandFlags, UnknownOptionsAndMissingValuesAreUsageErrors)
{
    // The thread counts 0 and 17 sit just outside the accepted 1 to 16. The second --level carries
    // "x", yet the repeat is what must be reported, not the bad value.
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
        // Options of another action are refused, whatever their value, not ignored.
        {"wthor", {"info", "dir", "--sort", "9"}, "--sort is not an option of 'wthor info'"},
        {"wthor", {"info", "dir", "--real"}, "--real is not an option of 'wthor info'"},
        {"game", {"show", "x.rev", "--strings", "t.txt"}, "--strings is not an option of 'game show'"},
        {"library", {"dump", "x.lib", "--depth", "abc"}, "--depth is not an option of 'library dump'"},
        {"library", {"build", "s.txt", "-o", "x.lib", "--date", "2026-02-30"},
         "--date is not an option of 'library build'"},
        {"library", {"generate", "-o", "x.lib"}, "-o is not an option of 'library generate'"},
        {"analyse", {"--level", "3", "--moves", "f5", "--level", "x"}, "--level is given twice"},
        {"wthor", {"tree", "dir", "--real", "--real"}, "--real is given twice"},
        {"solve", {"x.txt", "--threads", "0"}, "--threads needs a number from 1 to 16"},
        {"solve", {"x.txt", "--threads", "17"}, "--threads needs a number from 1 to 16"},
        {"analyse", {"--level", "3", "--moves", "f5", "--threads", "many"}, "--threads needs a number from 1 to 16"},
        {"perft", {"3", "--threads", "2"}, "unknown option '--threads'"},
    };
    for (const auto& c : cases) {
        // runCommand takes the words by value and points argv into its own copy, so the table
        // stays unchanged.
        const Outcome outcome = runCommand(c.command, c.words);
        EXPECT_EQ(outcome.status, cli::EXIT_USAGE) << c.command;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
}
