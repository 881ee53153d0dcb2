// bench: the level-4 search over the fixed midgame positions; the total node
// count changes only when the search's behaviour does. With --master, the
// master level's search at a fixed depth (10 unless --depth says otherwise)
// without a time limit, whose node count is its own signature.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "engine/master_weights.h"
#include "engine/midgame_search.h"
#include "engine/options.h"
#include "tools/cli/cli.h"
#include "tools/cli/engine_position.h"

namespace cli {

namespace {

// Each entry must be a move list in the form positionFromMoves reads, because runBench replays it
// from the start. The array size sets the count that is printed, so adding or removing an entry
// changes the node total too.
constexpr const char* POSITIONS[] = {
#include "bench/positions_midgame.inc"
};

constexpr int BENCH_LEVEL = 4;
// The plain search runs at level 4's depth before the selective search.
constexpr int PLAIN_DEPTH = 10;
constexpr int MASTER_BENCH_DEPTH = 10;

// What a bench run measured: its nodes, its time and the figures from them.
struct BenchFigures {
    int count = static_cast<int>(std::size(POSITIONS));
    std::uint64_t nodes = 0;
    double seconds = 0;
    double perMove = 0;
    double rate = 0;
};

// The nodes and seconds of the engine's move in every position.
bool searchPositions(BenchFigures& figures)
{
    for (const char* moves : POSITIONS) {
        EnginePosition position{};
        std::string error;
        if (!positionFromMoves(moves, position, error)) {
            std::fprintf(stderr, "marzel-cli: bench position %s: %s\n", moves, error.c_str());
            return false;
        }
        const auto start = std::chrono::steady_clock::now();
        engineMove(position);
        figures.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        figures.nodes += searchNodeCount;
    }
    figures.perMove = figures.seconds / figures.count;
    figures.rate = figures.seconds > 0 ? static_cast<double>(figures.nodes) / figures.seconds : 0;
    return true;
}

// The master level at a fixed depth: no solver, no library, no time limit.
int runMasterBench(const Args& args)
{
    int depth = MASTER_BENCH_DEPTH;
    if (const char* text = args.value("--depth"); text && !parseInt(text, 1, 30, depth))
        return usageError(args.commandName, "--depth must be a number of plies from 1 to 30 with --master");
    int confidence = -1;
    if (const char* text = args.value("--confidence"); text && !parseInt(text, 0, 99, confidence))
        return usageError(args.commandName, "--confidence must be a percentage from 0 (full width) to 99");
    if (!startEngine(LEVEL_MASTER)) {
        std::fprintf(stderr, "marzel-cli: not enough memory for the engine\n");
        return 1;
    }
    if (!masterAvailable()) {
        std::fprintf(stderr, "marzel-cli: %s\n", masterUnavailableReason().c_str());
        return 1;
    }
    options.midgame_depth = depth;
    options.exact_depth = options.wld_depth = 0;
    options.use_library = 0;
    options.move_time = 36000;  // an hour a move: the depth decides
    if (confidence >= 0)
        options.confidence = confidence;
    BenchFigures f;
    if (!searchPositions(f))
        return 1;
    if (args.json)
        std::printf("{\"positions\":%d,\"level\":%d,\"depth\":%d,\"nodes\":%" PRIu64 ",\"seconds\":%.3f,"
                    "\"seconds_per_move\":%.4f,\"nodes_per_second\":%.0f}\n",
                    f.count, LEVEL_MASTER, depth, f.nodes, f.seconds, f.perMove, f.rate);
    else
        std::printf("%d midgame positions at the master level, depth %d: %" PRIu64 " nodes (signature), %.3f s, "
                    "%.4f s per move, %.0f nodes per second\n",
                    f.count, depth, f.nodes, f.seconds, f.perMove, f.rate);
    return 0;
}

}  // namespace

int runBench(const Args& args)
{
    if (!args.positional(0).empty())
        return usageError(args.commandName, "unexpected argument '" + args.positional(0) + "'");
    if (args.has("--master"))
        return runMasterBench(args);
    int depth = 0;
    if (const char* text = args.value("--depth"); text && !parseInt(text, 2, 19, depth))
        return usageError(args.commandName, "--depth must be a number of plies from 2 to 19");
    int confidence = -1;
    if (const char* text = args.value("--confidence"); text && !parseInt(text, 0, 99, confidence))
        return usageError(args.commandName, "--confidence must be a percentage from 0 (full width) to 99");
    // At a depth of its own the bench runs the study level, whose search is
    // level 4's without its schedule of depths (12 plies early, no narrow ply).
    const int level = depth != 0 ? LEVEL_STUDY : BENCH_LEVEL;
    if (!startEngine(level)) {
        std::fprintf(stderr, "marzel-cli: not enough memory for the engine\n");
        return 1;
    }
    // The plain search: no table, full width; its count is the first signature.
    const bool plain = args.has("--plain");
    if (plain) {
        options.table_size = 0;
        options.confidence = 0;
        options.midgame_depth = PLAIN_DEPTH;
    }
    if (depth != 0)
        options.midgame_depth = depth;
    if (confidence >= 0)
        options.confidence = confidence;
    const int shownDepth = options.midgame_depth;
    const std::string shownConfidence = plain ? ", plain search" : ", confidence " + std::to_string(options.confidence) + "%";
    BenchFigures f;
    if (!searchPositions(f))
        return 1;
    if (args.json)
        std::printf("{\"positions\":%d,\"level\":%d,\"depth\":%d,\"plain\":%s,\"confidence\":%d,\"nodes\":%" PRIu64 ",\"seconds\":%.3f,\"seconds_per_move\":%.4f,"
                    "\"nodes_per_second\":%.0f}\n",
                    f.count, level, shownDepth, plain ? "true" : "false", options.confidence, f.nodes, f.seconds,
                    f.perMove, f.rate);
    else
        std::printf("%d midgame positions at level %d, depth %d%s: %" PRIu64 " nodes (signature), %.3f s, "
                    "%.4f s per move, %.0f nodes per second\n",
                    f.count, level, shownDepth, shownConfidence.c_str(), f.nodes, f.seconds, f.perMove, f.rate);
    return 0;
}

}  // namespace cli
