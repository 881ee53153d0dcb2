// analyse --level L (--moves LIST | --board B --side X|O): the engine's
// whole report for one position, as the analysis window shows it.
#include <chrono>
#include <cinttypes>
#include <cstdio>

#include "engine/midgame_search.h"
#include "engine/options.h"
#include "engine/report.h"
#include "tools/cli/cli.h"
#include "tools/cli/engine_position.h"

namespace cli {

namespace {

// Square 0 means that there is no square, such as no reply to show.
std::string squareText(Square square) { return square ? squareName(square) : "--"; }

// Reads the engine's global report and node count, so it must run after engineMove() and before
// another search replaces them.
void printText(Square move, double seconds)
{
    std::printf("move %s  depth %d  %.3f s  %" PRIu64 " nodes\n", squareText(move).c_str(),
                engineReport.search_depth, seconds, searchNodeCount);
    std::printf("%-6s %8s %4s %11s %5s %10s %8s\n", "square", "value", "kind", "order_class", "reply", "reply_info",
                "mobility");
    for (int i = 0; i < engineReport.candidate_count; ++i) {
        // `order` holds indices into `candidates`, so the table follows the report's order and not
        // the order of storage.
        const CandidateMove& c = engineReport.candidates[engineReport.order[i]];
        const std::string value = c.value == NO_VALUE ? "--" : std::to_string(c.value);
        std::printf("%-6s %8s %4d %11d %5s %10d %8d\n", squareName(c.square).c_str(), value.c_str(), c.kind,
                    orderClassValue(c), squareText(c.reply).c_str(), c.reply_info, c.mobility);
    }
}

// Prints the same report as one object on one line. A missing move, value or reply becomes null,
// so a reader can tell it from a real value such as 0.
void printJson(Square move, double seconds)
{
    std::printf("{\"move\":%s,\"search_depth\":%d,\"seconds\":%.3f,\"nodes\":%" PRIu64 ",\"candidates\":[",
                move ? jsonString(squareName(move)).c_str() : "null", engineReport.search_depth, seconds,
                searchNodeCount);
    for (int i = 0; i < engineReport.candidate_count; ++i) {
        const CandidateMove& c = engineReport.candidates[engineReport.order[i]];
        const std::string value = c.value == NO_VALUE ? "null" : std::to_string(c.value);
        const std::string reply = c.reply ? jsonString(squareName(c.reply)) : "null";
        std::printf("%s{\"square\":%s,\"value\":%s,\"kind\":%d,\"order_class\":%d,\"reply\":%s,\"reply_info\":%d,"
                    "\"mobility\":%d}",
                    i ? "," : "", jsonString(squareName(c.square)).c_str(), value.c_str(), c.kind, orderClassValue(c),
                    reply.c_str(), c.reply_info, c.mobility);
    }
    std::printf("]}\n");
}

}  // namespace

// All arguments are checked before the engine starts, so a usage error costs no memory or search
// time. The status is 2 for such an error, 1 when the engine can't start and 0 after a report.
int runAnalyse(const Args& args)
{
    int level = 0;
    const char* levelText = args.value("--level");
    if (!levelText)
        return usageError(args.commandName, "analyse needs --level L (0 to 7)");
    if (!parseInt(levelText, 0, LEVEL_COUNT - 1, level))
        return usageError(args.commandName, "the level must be a whole number from 0 to 7");
    const char* moves = args.value("--moves");
    const char* board = args.value("--board");
    const char* side = args.value("--side");
    if (!args.positional(0).empty())
        return usageError(args.commandName, "unexpected argument '" + args.positional(0) + "'");
    // Equal means both given or neither, and both cases are refused. From here on exactly one of
    // the two pointers is set.
    if ((moves != nullptr) == (board != nullptr))
        return usageError(args.commandName, "give either --moves LIST or --board B --side X|O");
    if (board && !side)
        return usageError(args.commandName, "--board needs --side X or O");
    // Only the board form passes a side on to its parser, so with a move list the flag would have
    // no effect.
    if (moves && side)
        return usageError(args.commandName, "--side goes with --board only");

    EnginePosition position{};
    std::string error;
    // Runs just the parser that fits the input given; on failure its message becomes the usage
    // error.
    if (moves ? !positionFromMoves(moves, position, error) : !positionFromBoard(board, side, position, error))
        return usageError(args.commandName, error);
    if (!startEngine(level)) {
        std::fprintf(stderr, "marzel-cli: not enough memory for the engine\n");
        return 1;
    }

    // The clock starts after startEngine(), so the time covers the move alone. A steady clock
    // isn't moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    const Square move = engineMove(position);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (args.json)
        printJson(move, seconds);
    else
        printText(move, seconds);
    return 0;
}

}  // namespace cli
