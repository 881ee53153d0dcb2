// bench: the level-4 search over the fixed midgame positions; the total node
// count changes only when the search's behaviour does. With --master, the
// master level's search at a fixed depth (10 unless --depth says otherwise)
// without a time limit, whose node count is its own signature.
#include <chrono>
#include <cinttypes>
#include <cstdio>

#include "engine/midgame_search.h"
#include "engine/master_weights.h"
#include "engine/options.h"
#include "tools/cli/cli.h"
#include "tools/cli/engine_position.h"

namespace cli {

namespace {

constexpr const char* POSITIONS[] = {
#include "bench/positions_midgame.inc"
};

constexpr int BENCH_LEVEL = 4;
constexpr int MASTER_BENCH_DEPTH = 10;

// The master level at a fixed depth: no solver, no library, no time limit.
bool prepareMaster(const Args& args)
{
    int depth = MASTER_BENCH_DEPTH;
    if (const char* text = args.value("--depth"); text && !parseInt(text, 1, 30, depth))
        return false;
    options.midgame_depth = depth;
    options.exact_depth = options.wld_depth = 0;
    options.use_library = 0;
    options.move_time = 36000;  // an hour a move: the depth decides
    return true;
}

}  // namespace

int runBench(const Args& args)
{
    if (!args.positional(0).empty())
        return usageError(args.commandName, "unexpected argument '" + args.positional(0) + "'");
    const bool master = args.has("--master");
    const int level = master ? LEVEL_MASTER : BENCH_LEVEL;
    if (!startEngine(level)) {
        std::fprintf(stderr, "marzel-cli: not enough memory for the engine\n");
        return 1;
    }
    if (master && !masterAvailable()) {
        std::fprintf(stderr, "marzel-cli: %s\n", masterUnavailableReason().c_str());
        return 1;
    }
    if (master && !prepareMaster(args))
        return usageError(args.commandName, "--depth takes 1..30");
    std::uint64_t nodes = 0;
    double seconds = 0;
    for (const char* moves : POSITIONS) {
        EnginePosition position{};
        std::string error;
        if (!positionFromMoves(moves, position, error)) {
            std::fprintf(stderr, "marzel-cli: bench position %s: %s\n", moves, error.c_str());
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        engineMove(position);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        nodes += searchNodeCount;
    }
    const int count = static_cast<int>(std::size(POSITIONS));
    const double rate = seconds > 0 ? static_cast<double>(nodes) / seconds : 0;
    if (args.json)
        std::printf("{\"positions\":%d,\"level\":%d,\"nodes\":%" PRIu64 ",\"seconds\":%.3f,\"seconds_per_move\":%.4f,"
                    "\"nodes_per_second\":%.0f}\n",
                    count, level, nodes, seconds, seconds / count, rate);
    else
        std::printf("%d midgame positions at level %d: %" PRIu64 " nodes (signature), %.3f s, %.4f s per move, "
                    "%.0f nodes per second\n",
                    count, level, nodes, seconds, seconds / count, rate);
    return 0;
}

}  // namespace cli
