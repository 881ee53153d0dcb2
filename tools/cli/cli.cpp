/*
 * Checks a command's words against the flags it declares, then runs it, and supplies the argument
 * access, number parsing, error output and JSON quoting that commands share. runCommand() makes
 * its checks first because the Args methods only look words up and report nothing wrong. Both rely
 * on the flag lists in the Command entry, where a flag may be tied to one action. Usage errors
 * return their exit status, so a caller can print and return in one statement.
 */
#include "tools/cli/cli.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/options.h"

namespace cli {

namespace {

// Calls `visit` with each entry of a space-separated flag list, split into
// its action ("" when the flag belongs to every action) and its flag.
template <typename Visit>
void forEachFlag(const char* list, Visit visit)
{
    // A null list counts as an empty one, so a command without flags needs no list.
    std::string_view rest = list ? list : "";
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        // With no space left, substr takes the whole rest. The list "a:--x --y" gives the visits
        // ("a", "--x") and ("", "--y").
        const std::string_view entry = rest.substr(0, space);
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos)
            visit(std::string_view{}, entry);
        else
            visit(entry.substr(0, colon), entry.substr(colon + 1));
        // The last entry must end the loop here: npos + 1 wraps to 0, which would remove nothing
        // and repeat the entry forever.
        if (space == std::string_view::npos)
            break;
        rest.remove_prefix(space + 1);
    }
}

// Ignores the action an entry belongs to; allowedWith() is the check that takes it into account.
bool inList(const char* list, std::string_view word)
{
    bool found = false;
    forEachFlag(list, [&](std::string_view, std::string_view flag) { found = found || flag == word; });
    return found;
}

// Whether `flag` may be given with `action`: listed without an action, or
// with this one.
bool allowedWith(const Command& command, std::string_view flag, std::string_view action)
{
    bool allowed = false;
    const auto visit = [&](std::string_view owner, std::string_view listed) {
        allowed = allowed || (listed == flag && (owner.empty() || owner == action));
    };
    forEachFlag(command.flagsWithValues, visit);
    forEachFlag(command.switches, visit);
    return allowed;
}

// An unknown command name gives false, so no word is then taken for a flag's value.
bool takesValue(std::string_view name, std::string_view flag)
{
    const Command* command = findCommand(name);
    return command && inList(command->flagsWithValues, flag);
}

}  // namespace

const char* Args::value(std::string_view flag) const
{
    // Stops one word early, so a flag in last place has no value and gives nullptr. The pointer
    // returned points into the caller's words and isn't a copy.
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (flag == words[i])
            return words[i + 1];
    return nullptr;
}

bool Args::has(std::string_view flag) const
{
    for (char* word : words)
        if (flag == word)
            return true;
    return false;
}

std::string Args::positional(std::size_t index) const
{
    // A flag followed by a value is skipped with its value; the command
    // tells which flags take one.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string_view word = words[i];
        if (word.size() > 1 && word.starts_with("--")) {
            continue;
        }
        if (i > 0) {
            std::string_view previous = words[i - 1];
            // For a flag --n that takes a value, "a --n 5 b" has the operands a and b: the 5 is
            // passed over because of the word before it.
            if (previous.starts_with("--") && takesValue(commandName, previous))
                continue;
        }
        if (seen++ == index)
            return std::string(word);
    }
    // An index past the last operand gives an empty string, which is how commands test that no
    // operand was given.
    return {};
}

int runCommand(const Command& command, std::span<char*> words)
{
    // The first pass finds unknown flags and missing values. Stepping over each value leaves its
    // text unchecked, so a value may itself begin with dashes.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (inList(command.flagsWithValues, word)) {
            if (i + 1 == words.size())
                return usageError(command.name, std::string(word) + " needs a value");
            ++i;
        } else if (word.starts_with("--") && word != "--json" && !inList(command.switches, word)) {
            return usageError(command.name, "unknown option '" + std::string(word) + "'");
        }
    }
    Args args;
    // The name must be set before positional() is called, which uses it to find out which flags
    // take a value.
    args.commandName = command.name;
    args.words = words;
    args.json = args.has("--json");
    // A flag of another action, or a second value of a flag, would be
    // silently ignored, its value unchecked.
    const std::string action = args.positional(0);
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const bool takesOne = inList(command.flagsWithValues, word);
        if (!takesOne && !inList(command.switches, word))
            continue;
        // Without an operand the action is empty, so a flag tied to an action is refused.
        if (!allowedWith(command, word, action))
            return usageError(command.name, std::string(word) + " is not an option of '" + command.name + " " +
                                                action + "'");
        if (std::find(given.begin(), given.end(), word) != given.end())
            return usageError(command.name, std::string(word) + " is given twice");
        given.push_back(word);
        // Adds 1 for a flag with a value, so that the value isn't read as another flag.
        i += takesOne;
    }
    // Handled here for all commands: the number goes straight into the engine's global options
    // before the command runs, and is left alone when it doesn't parse.
    if (const char* threads = args.value("--threads"); threads && !parseInt(threads, 1, 16, options.threads))
        return usageError(command.name, "--threads needs a number from 1 to 16");
    return command.run(args);
}

int usageError(std::string_view command, std::string_view message)
{
    // A string_view needn't end in a zero byte, so the length is passed along with the pointer.
    std::fprintf(stderr, "marzel-cli: %.*s\n", static_cast<int>(message.size()), message.data());
    if (const Command* c = findCommand(command))
        std::fprintf(stderr, "usage: marzel-cli %s\n", c->usage);
    else
        std::fprintf(stderr, "run 'marzel-cli help' for the list of commands\n");
    return EXIT_USAGE;
}

bool parseInt(const char* text, int low, int high, int& out)
{
    if (!text || !*text)
        return false;
    const char* end = text + std::strlen(text);
    int value = 0;
    // from_chars takes a leading minus but no plus sign or spaces, and reports overflow as an
    // error. Comparing ptr with end refuses trailing text such as "12x". `out` changes only on
    // success, so callers can preset a default.
    const auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end || value < low || value > high)
        return false;
    out = value;
    return true;
}

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; as unsigned they go through unchanged, which keeps UTF-8 text whole.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

}  // namespace cli
