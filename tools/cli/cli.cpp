#include "tools/cli/cli.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

bool takesValue(std::string_view name, std::string_view flag)
{
    const Command* command = findCommand(name);
    if (!command || !command->flagsWithValues)
        return false;
    std::string_view list = command->flagsWithValues;
    while (!list.empty()) {
        const std::size_t space = list.find(' ');
        if (list.substr(0, space) == flag)
            return true;
        if (space == std::string_view::npos)
            break;
        list.remove_prefix(space + 1);
    }
    return false;
}

}  // namespace

const char* Args::value(std::string_view flag) const
{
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
            if (previous.starts_with("--") && takesValue(commandName, previous))
                continue;
        }
        if (seen++ == index)
            return std::string(word);
    }
    return {};
}

int usageError(std::string_view command, std::string_view message)
{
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
