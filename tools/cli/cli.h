// Shared pieces of the companion's commands: argument access, output in
// text or JSON, and the usage error.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cli {

inline constexpr int EXIT_USAGE = 2;
// The most any text input of a command (positions, string table, library
// source) may hold; a larger file is not one of ours.
inline constexpr std::size_t MAX_TEXT_INPUT_BYTES = std::size_t{64} << 20;

struct Args {
    std::string_view commandName;
    std::span<char*> words;  // the command's own arguments, after its name
    bool json = false;

    // The value after `flag`, or nullptr when absent.
    const char* value(std::string_view flag) const;
    bool has(std::string_view flag) const;
    // Arguments that are neither flags nor flag values.
    std::string positional(std::size_t index) const;
};

// Prints "marzel-cli: message" and the command's usage to stderr; returns 2.
int usageError(std::string_view command, std::string_view message);

// Parses a whole decimal int in [low, high]; false when it is not one.
bool parseInt(const char* text, int low, int high, int& out);

struct Command {
    const char* name;
    const char* usage;
    const char* summary;
    // Space-separated flags; "ACTION:--flag" belongs to the action named by
    // the first operand only (listed once per action that takes it).
    const char* flagsWithValues;  // flags that take a value
    const char* switches;         // flags without a value (--json is always known)
    int (*run)(const Args& args);
};

// Runs a command with its words after checking that every flag is one it
// knows and that flags taking a value have one; exit status 2 otherwise.
int runCommand(const Command& command, std::span<char*> words);

std::span<const Command> commands();
const Command* findCommand(std::string_view name);

// JSON text helpers for one-object-per-line output.
std::string jsonString(std::string_view text);

int runHelp(const Args& args);
int runAnalyse(const Args& args);
int runSelfplay(const Args& args);
int runBench(const Args& args);
int runGame(const Args& args);
int runPerft(const Args& args);
int runPlay(const Args& args);
int runSolve(const Args& args);
int runReview(const Args& args);
int runWthor(const Args& args);
int runLibrary(const Args& args);
int runNboard(const Args& args);

}  // namespace cli
