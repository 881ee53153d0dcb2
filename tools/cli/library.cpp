// library build SOURCE -o FILE [--unchecked] | library dump FILE |
// library generate [...]: the opening library file from its text source, the
// text source of a library file, and the program's own source from the engine.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "files/atomic_file.h"
#include "engine/library_source.h"
#include "files/regular_file.h"
#include "tools/cli/cli.h"
#include "tools/cli/library_generate.h"

namespace cli {

namespace {

constexpr const char* COMMAND = "library";

// Serves both the text source and the binary library file, with the same size limit passed for
// each.
bool readWhole(const std::string& path, std::string& out)
{
    return readRegularFile(path, out, MAX_TEXT_INPUT_BYTES);
}

// Replaces the target only once written whole, so a failed run leaves the old file.
bool writeWhole(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // Views the bytes as characters without copying them. The explicit length keeps zero bytes
    // from ending the data.
    return replaceFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The words after the action that are neither flags nor "-o FILE".
std::vector<std::string> operands(const Args& args)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < args.words.size(); ++i) {
        const std::string_view word = args.words[i];
        // Skips the file name as well, so it is not mistaken for the source. The action itself
        // stays in the list: "build a.txt -o b" gives "build" and "a.txt".
        if (word == "-o")
            ++i;
        else if (!word.starts_with("--"))
            out.emplace_back(word);
    }
    return out;
}

// Reads, builds in memory and only then writes, so a source that fails to build never touches the
// output file. Returns 1 when one of these steps fails.
int runBuild(const Args& args)
{
    const std::vector<std::string> words = operands(args);
    const char* output = args.value("-o");
    // words[0] is the action, so a source means at least two words, and a third after it is one
    // too many.
    if (words.size() < 2 || !output)
        return usageError(COMMAND, "library build needs SOURCE and -o FILE");
    if (words.size() > 2)
        return usageError(COMMAND, "unexpected argument '" + words[2] + "'");
    const std::string& source = words[1];
    std::string text;
    if (!readWhole(source, text)) {
        std::fprintf(stderr, "marzel-cli: cannot read %s\n", source.c_str());
        return 1;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    LibraryBuildStats stats;
    // Checking is on unless --unchecked is given.
    if (!buildLibrary(text, !args.has("--unchecked"), bytes, error, &stats)) {
        std::fprintf(stderr, "marzel-cli: %s %s\n", source.c_str(), error.c_str());
        return 1;
    }
    if (!writeWhole(output, bytes)) {
        std::fprintf(stderr, "marzel-cli: cannot write %s\n", output);
        return 1;
    }
    // The name has no quotes in the format because jsonString supplies them.
    if (args.json)
        std::printf("{\"file\":%s,\"bytes\":%zu,\"answered\":%d,\"redirects\":%d,\"records\":%d}\n",
                    jsonString(output).c_str(), bytes.size(), stats.answered, stats.redirects, stats.records);
    else
        std::printf("%s: %zu bytes, %d positions answered, %d redirects, %d records\n", output, bytes.size(),
                    stats.answered, stats.redirects, stats.records);
    return 0;
}

// Prints the text source of a library file, then builds that text again to see whether it gives
// the same bytes.
int runDump(const Args& args)
{
    const std::string file = args.positional(1);
    if (file.empty())
        return usageError(COMMAND, "library dump needs the library FILE");
    if (!args.positional(2).empty())
        return usageError(COMMAND, "unexpected argument '" + args.positional(2) + "'");
    std::string raw;
    if (!readWhole(file, raw)) {
        std::fprintf(stderr, "marzel-cli: cannot read %s\n", file.c_str());
        return 1;
    }
    const std::vector<std::uint8_t> bytes(raw.begin(), raw.end());
    std::string text, error;
    if (!dumpLibrary(bytes, text, error)) {
        std::fprintf(stderr, "marzel-cli: %s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    // The text alone goes to standard output, so it can be redirected into a source file; messages
    // go to stderr.
    std::fputs(text.c_str(), stdout);
    std::vector<std::uint8_t> again;
    // Built without the checks, as only the layout matters here. A difference is a warning and the
    // exit code stays 0, since the dump itself succeeded.
    if (!buildLibrary(text, false, again, error) || again != bytes)
        std::fprintf(stderr, "marzel-cli: %s is not laid out as the builder lays files out; building this text "
                             "gives a different file\n", file.c_str());
    return 0;
}

}  // namespace

// Picks the command by the first positional word; a missing word and an unknown one get different
// messages.
int runLibrary(const Args& args)
{
    const std::string action = args.positional(0);
    if (action == "build")
        return runBuild(args);
    if (action == "dump")
        return runDump(args);
    if (action == "generate")
        return runLibraryGenerate(args);
    return usageError(COMMAND, action.empty() ? "say build, dump or generate" : "unknown action '" + action + "'");
}

}  // namespace cli
