// nboard: the engine as an NBoard protocol engine (version 2) on standard
// input and output, for the NBoard window and for matches between engines.
//
// The engine searches on this thread. Its pollDuringSearch hook reads the
// input without blocking; a line that changes the position or ends the
// session (ping, set game, move, quit) abandons the search, every other line
// waits until the search is done. Lines are always handled in arrival order.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "board/rules.h"
#include "engine/engine.h"
#include "engine/engine_hooks.h"
#include "engine/master_search.h"
#include "game/levels.h"
#include "game/review.h"
#include "engine/midgame_search.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"
#include "tools/cli/cli.h"
#include "tools/cli/engine_position.h"
#include "tools/cli/ggf.h"
#include "tools/cli/input_lines.h"
#include "tools/cli/nboard_report.h"

namespace cli {

namespace {

constexpr const char* ENGINE_NAME = "Marzel";
constexpr int PROTOCOL_VERSION = 2;

// "set depth N" picks the deepest level whose midgame depth is at most N:
// 11 the tournament level, which budgets its time against the game's clock
// (the GGF's TI and the players' move times), 12 the study level, from 13
// on the master level searching at most N plies within its time per move.
struct DepthLevel {
    int fromDepth;
    int level;
};
constexpr DepthLevel DEPTH_LEVELS[] = {{1, 0},  {2, 1},  {4, 2}, {6, 3}, {10, 4}, {11, LEVEL_TOURNAMENT},
                                       {12, LEVEL_STUDY}, {13, LEVEL_MASTER}};
constexpr int MAX_DEPTH = 60;

// How often the hook reads the input and reports the node count.
constexpr auto INPUT_INTERVAL = std::chrono::milliseconds(2);
constexpr auto STATS_INTERVAL = std::chrono::seconds(1);

struct SearchAbandoned {};

using Clock = std::chrono::steady_clock;

struct Session {
    InputLines input{0};
    GgfGame game;
    int level = 2;
    int depth = 4;     // the last set depth: the master's depth limit
    int moveTime = 0;  // the master's time per move in tenths (--move-time); 0: the option's default
    int confidence = -1;  // the selective search's confidence (--confidence); -1: the option's default
    bool noLibrary = false;  // --no-library: an engine without the library, for matches
    bool hinting = false;  // a hint searches without the clock's limit
    bool quit = false;
    std::size_t checkedLines = 0;  // pending lines the hook has looked at in this search
    Clock::time_point searchStart, lastRead, lastStats;
};

Session* session = nullptr;

void say(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void sayError(const std::string& message) { say("error " + message); }

std::string_view firstWord(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start);
    return text.substr(0, text.find_first_of(" \t"));
}

// The text after the first word, without surrounding blanks.
std::string_view restAfterWord(std::string_view text)
{
    const std::string_view word = firstWord(text);
    if (word.empty())
        return {};
    text.remove_prefix(static_cast<std::size_t>(word.data() + word.size() - text.data()));
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start);
    return text.substr(0, text.find_last_not_of(" \t") + 1);
}

bool abandonsSearch(std::string_view line)
{
    const std::string_view word = firstWord(line);
    return word == "ping" || word == "move" || word == "quit" || (word == "set" && firstWord(restAfterWord(line)) == "game");
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void sayNodeStats()
{
    say("nodestats " + std::to_string(searchNodeCount) + " " + twoDecimals(secondsSince(session->searchStart)));
}

void pollInput()
{
    Session& s = *session;
    const Clock::time_point now = Clock::now();
    if (now - s.lastRead < INPUT_INTERVAL)
        return;
    s.lastRead = now;
    s.input.readAvailable();
    const auto& pending = s.input.pending();
    for (; s.checkedLines < pending.size(); ++s.checkedLines)
        if (abandonsSearch(pending[s.checkedLines]))
            throw SearchAbandoned{};
    if (now - s.lastStats >= STATS_INTERVAL) {
        s.lastStats = now;
        sayNodeStats();
    }
}

// ---------------------------------------------------------------------------
// The engine on the current game.

int movesTenths(const GgfGame& game, int colour)
{
    int total = 0;
    for (const GgfMove& m : game.moves)
        if (m.colour == colour && m.tenths > 0)
            total += m.tenths;
    return total;
}

// The session's settings for one search of colour's move.
bool usesWldSolver(int level)
{
    for (const DispatchRule& rule : dispatchRules(level))
        if (rule.id == ChooserId::WLD)
            return true;
    return false;
}

void prepareEngine(const Session& s, int colour, bool hint, int wanted)
{
    const int threads = options.threads;  // the companion's --threads
    options = Options{};
    options.threads = threads;
    options.level = s.level;
    applyLevel();
    if (s.confidence >= 0)
        options.confidence = s.confidence;
    if (s.level == LEVEL_MASTER) {
        options.midgame_depth = s.depth;
        if (s.moveTime > 0)
            options.move_time = s.moveTime;
    }
    const bool standardStart = s.game.start == INITIAL_POSITION;
    if (hint || !standardStart || s.noLibrary)
        options.use_library = 0;  // a hint shows searched values; the library knows only the standard start
    if (hint && wanted > 1) {
        options.best_move_only = 0;
        // The win/draw/loss solver proves the class of the move it chooses
        // and leaves the others their ordering values; a hint of several
        // moves is solved exactly instead, so that every line carries its
        // own solved value.
        if (usesWldSolver(options.level))
            options.exact_depth = std::max(options.exact_depth, options.wld_depth);
    }
    game.first_to_move = s.game.firstColour;
    game.computer_colour = colour;
    game.opening = 0;
    game.handicap = 0;
    if (s.level == LEVEL_TOURNAMENT && s.game.timeAllowed > 0)
        game.time_allowed = s.game.timeAllowed;
    game.clock[WHITE] = movesTenths(s.game, WHITE);
    game.clock[BLACK] = movesTenths(s.game, BLACK);
}

EnginePosition enginePosition(const GgfGame& g, int colour)
{
    const int discs = countDiscs(g.board, BLACK) + countDiscs(g.board, WHITE);
    EnginePosition p{g.board, colour, discs - 4, {}};
    if (g.start == INITIAL_POSITION)
        for (const GgfMove& m : g.moves)
            if (m.square)
                p.played.emplace_back(m.square, m.colour);
    return p;
}

// Runs the engine for colour; false when input abandoned the search.
bool think(Session& s, int colour, bool hint, int wanted)
{
    prepareEngine(s, colour, hint, wanted);
    const EnginePosition position = enginePosition(s.game, colour);
    s.hinting = hint;
    s.checkedLines = 0;
    s.lastRead = {};  // the first poll looks at the input at once
    s.searchStart = s.lastStats = Clock::now();
    say(std::string("status ") + ENGINE_NAME + " is thinking");
    try {
        engineMove(position);
    } catch (const SearchAbandoned&) {
        return false;
    }
    sayNodeStats();
    return true;
}

// The colour the engine analyses: the side to move, or its opponent when
// the side to move must pass. Nothing when the game is over.
bool analysedColour(const Session& s, int& colour, bool& passed)
{
    if (s.game.over) {
        sayError("the game is over: nobody has a legal move");
        return false;
    }
    passed = mustPass(s.game.board, s.game.toMove);
    colour = passed ? opponent(s.game.toMove) : s.game.toMove;
    return true;
}

// ---------------------------------------------------------------------------
// Commands.

bool parseWholeInt(std::string_view text, int low, int high, int& out)
{
    return parseInt(std::string(text).c_str(), low, high, out);
}

void runNboardVersion(Session&, std::string_view rest)
{
    int version = 0;
    say(std::string("set myname ") + ENGINE_NAME);
    if (!parseWholeInt(rest, 1, 1000, version) || version != PROTOCOL_VERSION)
        sayError("this engine speaks protocol version 2, not " + quoted(rest));
}

void setDepth(Session& s, std::string_view value)
{
    int depth = 0;
    if (!parseWholeInt(value, 1, MAX_DEPTH, depth)) {
        sayError("set depth needs a whole number from 1 to 60, not " + quoted(value));
        return;
    }
    for (const DepthLevel& row : DEPTH_LEVELS)
        if (depth >= row.fromDepth)
            s.level = row.level;
    s.depth = depth;
}

void setGame(Session& s, std::string_view record)
{
    GgfGame parsed;
    GgfError error;
    if (!parseGgf(record, parsed, error)) {
        sayError("set game: column " + std::to_string(error.column) + ": " + error.message);
        return;
    }
    s.game = std::move(parsed);
}

void setContempt(Session&, std::string_view value)
{
    // Draws are worth 0 to this engine whatever the contempt; the value is
    // only checked.
    int contempt = 0;
    if (!parseWholeInt(value, -6400, 6400, contempt))
        sayError("set contempt needs a whole number from -6400 to 6400, not " + quoted(value));
}

struct SetHandler {
    std::string_view name;
    void (*run)(Session&, std::string_view);
};
constexpr SetHandler SET_HANDLERS[] = {{"depth", setDepth}, {"game", setGame}, {"contempt", setContempt}};

void runSet(Session& s, std::string_view rest)
{
    const std::string_view name = firstWord(rest);
    for (const SetHandler& handler : SET_HANDLERS)
        if (handler.name == name) {
            handler.run(s, restAfterWord(rest));
            return;
        }
    sayError("unknown setting " + quoted(name));
}

void runMove(Session& s, std::string_view rest)
{
    const std::size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    Square square = 0;
    if (name != "PA" && name != "pa") {
        square = squareFromName(name);
        if (name.size() != 2 || square == 0) {
            sayError("move needs a square (a1 to h8) or PA, not " + quoted(name));
            return;
        }
    }
    int tenths = -1;
    const std::size_t second = slash == std::string_view::npos ? slash : rest.find('/', slash + 1);
    if (second != std::string_view::npos && second + 1 < rest.size()) {
        tenths = parseGgfSeconds(rest.substr(second + 1));
        if (tenths < 0) {
            sayError("the move's time " + quoted(rest.substr(second + 1)) + " is not a number of seconds");
            return;
        }
    }
    // A move for the other side while the side to move must pass passes for it.
    const int colour = square && mustPass(s.game.board, s.game.toMove) ? opponent(s.game.toMove) : s.game.toMove;
    const std::string reason = playGgfMove(s.game, colour, square, tenths);
    if (!reason.empty())
        sayError("move " + excerpt(rest) + ": " + reason);
}

void runHint(Session& s, std::string_view rest)
{
    int wanted = 0;
    if (!parseWholeInt(rest, 1, MAX_CANDIDATES * 2, wanted)) {
        sayError("hint needs a number of moves from 1 to 64, not " + quoted(rest));
        return;
    }
    int colour = 0;
    bool passed = false;
    if (!analysedColour(s, colour, passed) || !think(s, colour, true, wanted))
        return;
    const bool master = options.level == LEVEL_MASTER;
    const Position board = s.game.board;
    std::vector<std::string> lines;
    try {
        lines = hintLines(wanted, passed, [&](Square* line) { continueReviewLine(board, colour, master, line); });
    } catch (const SearchAbandoned&) {
        return;  // input came: the hint is dropped as a search abandoned by it
    }
    for (const std::string& line : lines)
        say(line);
    say(std::string("status ") + ENGINE_NAME + " is ready");
}

void runGo(Session& s, std::string_view)
{
    int colour = 0;
    bool passed = false;
    if (!analysedColour(s, colour, passed))
        return;
    if (passed) {
        say("=== PA");
        return;
    }
    if (!think(s, colour, false, 1))
        return;
    const CandidateMove& chosen = engineReport.candidates[engineReport.chosen];
    say("=== " + squareName(chosen.square) + "/" + answerEval(chosen) + "/" + twoDecimals(secondsSince(s.searchStart)));
}

void runPing(Session&, std::string_view rest)
{
    int number = 0;
    if (!parseWholeInt(rest, INT32_MIN, INT32_MAX, number)) {
        sayError("ping needs a whole number, not " + quoted(rest));
        return;
    }
    say("pong " + std::to_string(number));
}

void runLearn(Session&, std::string_view) { say("learned"); }

void runQuit(Session& s, std::string_view) { s.quit = true; }

struct Handler {
    std::string_view name;
    void (*run)(Session&, std::string_view);
};
constexpr Handler HANDLERS[] = {
    {"nboard", runNboardVersion}, {"set", runSet}, {"move", runMove}, {"hint", runHint}, {"go", runGo},
    {"ping", runPing},            {"learn", runLearn}, {"quit", runQuit},
};

void handle(Session& s, std::string_view line)
{
    const std::string_view word = firstWord(line);
    if (word.empty())
        return;
    for (const Handler& handler : HANDLERS)
        if (handler.name == word) {
            handler.run(s, restAfterWord(line));
            return;
        }
    sayError("unknown command " + quoted(word));
}

}  // namespace

int runNboard(const Args& args)
{
    if (!args.positional(0).empty())
        return usageError(args.commandName, "unexpected argument '" + args.positional(0) + "'");
    int moveTime = 0;
    if (const char* text = args.value("--move-time"); text && !parseInt(text, 1, 600, moveTime))
        return usageError(args.commandName, "--move-time needs tenths of a second from 1 to 600");
    // Milliseconds, for matches at budgets below the option's 0.1 s floor;
    // the stored option keeps its tenths.
    int moveTimeMs = 0;
    if (const char* text = args.value("--move-time-ms"); text && !parseInt(text, 1, 60000, moveTimeMs))
        return usageError(args.commandName, "--move-time-ms needs milliseconds from 1 to 60000");
    masterMoveTimeMs = static_cast<std::uint32_t>(moveTimeMs);
    int confidence = -1;
    if (const char* text = args.value("--confidence"); text && !parseInt(text, 0, 99, confidence))
        return usageError(args.commandName, "--confidence needs a percentage from 0 (full width) to 99");
    if (!startEngine(2)) {
        std::fprintf(stderr, "marzel-cli: not enough memory for the engine\n");
        return 1;
    }
    Session s;
    s.moveTime = moveTime;
    s.confidence = confidence;
    s.noLibrary = args.has("--no-library");
    restartGgf(s.game);
    session = &s;
    engineHooks.pollDuringSearch = pollInput;
    engineHooks.backgroundSearch = [] { return session->hinting; };
    while (!s.quit) {
        const std::optional<std::string> line = s.input.next();
        if (!line)
            break;
        handle(s, *line);
    }
    engineHooks = defaultEngineHooks();
    session = nullptr;
    return 0;
}

}  // namespace cli
