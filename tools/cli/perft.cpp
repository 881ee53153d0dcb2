// perft N [--general]: leaf count N plies from the start, with its time.
#include <chrono>
#include <cinttypes>
#include <cstdio>

#include "board/perft.h"
#include "tools/cli/cli.h"

namespace cli {

namespace {

// Depth 20 already has more leaves than a machine counts in a lifetime.
constexpr int MAX_PERFT_DEPTH = 20;

}  // namespace

// Checks the arguments before the clock starts, then times one count from the start position with
// Black to move.
int runPerft(const Args& args)
{
    int depth = 0;
    const std::string text = args.positional(0);
    if (text.empty())
        return usageError(args.commandName, "perft needs a depth");
    // The upper limit is MAX_PERFT_DEPTH; the message spells the number out, so the two must
    // change together.
    if (!parseInt(text.c_str(), 0, MAX_PERFT_DEPTH, depth))
        return usageError(args.commandName, "the depth must be a whole number from 0 to 20");
    if (!args.positional(1).empty())
        return usageError(args.commandName, "unknown argument '" + args.positional(1) + "'");
    const bool general = args.has("--general");

    const auto start = std::chrono::steady_clock::now();
    // Both counters get the same position, colour and depth, so their times can be compared
    // directly.
    const std::uint64_t leaves = general ? perftGeneral(INITIAL_POSITION, BLACK, depth)
                                         : perft(INITIAL_POSITION, BLACK, depth);
    // The steady clock never runs backwards, so a change of the system time cannot distort the
    // measurement.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A shallow count can finish within one clock tick; the rate is then 0 instead of a division
    // by zero.
    const double rate = seconds > 0 ? static_cast<double>(leaves) / seconds : 0;

    if (args.json)
        std::printf("{\"depth\":%d,\"leaves\":%" PRIu64 ",\"seconds\":%.3f,\"leaves_per_second\":%.0f}\n", depth,
                    leaves, seconds, rate);
    else
        std::printf("perft %d (%s operations): %" PRIu64 " leaves in %.3f s, %.0f leaves per second\n", depth,
                    general ? "general" : "fast", leaves, seconds, rate);
    return 0;
}

}  // namespace cli
