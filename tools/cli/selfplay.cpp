// selfplay --black L --white L: a whole game between two levels. Each side's
// thinking time is charged to its game clock, which the tournament level
// budgets; each move shows its time, the depth its chooser reached and which
// chooser played.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "board/rules.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/session_state.h"
#include "game/levels.h"
#include "tools/cli/cli.h"
#include "tools/cli/engine_position.h"

namespace cli {

namespace {

// seconds, depths and choosers run in parallel, one entry for each answer of the engine, and moves
// holds two characters a move. The chooser pointers are chooserOf's string literals, so nothing
// here owns or frees them.
struct Game {
    std::string moves;
    std::vector<double> seconds;
    std::vector<int> depths;
    std::vector<const char*> choosers;
    int black = 0;
    int white = 0;
};

// The chooser behind a candidate's kind of value.
const char* chooserOf(const CandidateMove& c)
{
    // A kind without a case of its own is reported as "search", the heuristic kind among them.
    switch (c.kind) {
    case KIND_WIN: case KIND_DRAW: case KIND_LOSS: return "wld";
    case KIND_EXACT: return "exact";
    case KIND_LIBRARY: return "library";
    default: return "search";
    }
}

// Tenths of a second left on colour's clock (negative once overrun).
int clockLeft(int colour) { return game.time_allowed - game.clock[colour]; }

// Plays from the initial position until neither side can move; levels is indexed by colour, so its
// entry 0 is unused.
Game playGame(const int (&levels)[3])
{
    Game result;
    EnginePosition position{INITIAL_POSITION, BLACK, 0, {}};
    game.clock[WHITE] = game.clock[BLACK] = 0;
    for (;;) {
        // A side without a move hands over the turn, and if the other cannot move either the game
        // ends. A pass leaves no trace in moves, played or moveNumber, which count placed discs
        // only.
        if (mustPass(position.board, position.colour)) {
            position.colour = opponent(position.colour);
            if (mustPass(position.board, position.colour))
                break;
        }
        // Both sides share one set of options and one session, so the level and the computer's
        // colour are set again before each search.
        options.level = levels[position.colour];
        applyLevel();
        game.computer_colour = position.colour;
        const auto start = std::chrono::steady_clock::now();
        const Square move = engineMove(position);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The cast drops the part below a tenth: 0.37 s charges 3 and 0.09 s charges nothing, so
        // the clocks can show less time used than the printed total.
        game.clock[position.colour] += static_cast<int>(seconds * 10);
        result.seconds.push_back(seconds);
        // The depth and chooser are read before the next engineMove, whose search would replace
        // the report.
        result.depths.push_back(engineReport.search_depth);
        result.choosers.push_back(chooserOf(engineReport.candidates[engineReport.chosen]));
        if (!isLegalMove(position.board, move, position.colour))
            break;  // cannot happen with a sound engine; stop rather than play nonsense
        // Board, played moves, move number and colour advance together, because the next
        // engineMove is given all of them.
        playMove(position.board, move, position.colour);
        result.moves += squareName(move);
        position.played.emplace_back(move, position.colour);
        ++position.moveNumber;
        position.colour = opponent(position.colour);
    }
    result.black = countDiscs(position.board, BLACK);
    result.white = countDiscs(position.board, WHITE);
    return result;
}

}  // namespace

int runSelfplay(const Args& args)
{
    int levels[3] = {};
    const char* black = args.value("--black");
    const char* white = args.value("--white");
    if (!black || !white)
        return usageError(args.commandName, "selfplay needs --black L and --white L (levels 0 to 7)");
    // The upper bound follows LEVEL_COUNT, but the two messages spell out 7 and need editing with
    // it.
    if (!parseInt(black, 0, LEVEL_COUNT - 1, levels[BLACK]) || !parseInt(white, 0, LEVEL_COUNT - 1, levels[WHITE]))
        return usageError(args.commandName, "the levels must be whole numbers from 0 to 7");
    if (!args.positional(0).empty())
        return usageError(args.commandName, "unexpected argument '" + args.positional(0) + "'");
    // Black's level only serves to start the engine; playGame sets the mover's level before each
    // move.
    if (!startEngine(levels[BLACK])) {
        std::fprintf(stderr, "marzel-cli: not enough memory for the engine\n");
        return 1;
    }

    // This local game hides the session's game of the same name; clockLeft is defined outside this
    // function and still reads the session's clocks.
    const Game game = playGame(levels);
    if (args.json) {
        // The object is printed in pieces, with a comma before each entry but the first. The
        // choosers are fixed plain words and need no jsonString; clock_left is in tenths of a
        // second, unlike the text form below.
        std::printf("{\"moves\":%s,\"black\":%d,\"white\":%d,\"seconds\":[", jsonString(game.moves).c_str(), game.black,
                    game.white);
        for (std::size_t i = 0; i < game.seconds.size(); ++i)
            std::printf("%s%.3f", i ? "," : "", game.seconds[i]);
        std::printf("],\"depths\":[");
        for (std::size_t i = 0; i < game.depths.size(); ++i)
            std::printf("%s%d", i ? "," : "", game.depths[i]);
        std::printf("],\"choosers\":[");
        for (std::size_t i = 0; i < game.choosers.size(); ++i)
            std::printf("%s\"%s\"", i ? "," : "", game.choosers[i]);
        std::printf("],\"clock_left\":{\"black\":%d,\"white\":%d}}\n", clockLeft(BLACK), clockLeft(WHITE));
        return 0;
    }
    std::printf("%s\nblack (level %d) %d, white (level %d) %d\n", game.moves.c_str(), levels[BLACK], game.black,
                levels[WHITE], game.white);
    double total = 0;
    for (std::size_t i = 0; i < game.seconds.size(); ++i) {
        // Move i takes the characters from 2 * i: for i = 2 these are characters 4 and 5, shown as
        // move 3.
        std::printf("%2zu %s %.3f s depth %d %s\n", i + 1, game.moves.substr(2 * i, 2).c_str(), game.seconds[i],
                    game.depths[i], game.choosers[i]);
        total += game.seconds[i];
    }
    // Dividing by 10.0 turns tenths into seconds with the fraction kept: 1495 is shown as 149.5.
    std::printf("total %.3f s; clock left: black %.1f s, white %.1f s\n", total, clockLeft(BLACK) / 10.0,
                clockLeft(WHITE) / 10.0);
    return 0;
}

}  // namespace cli
