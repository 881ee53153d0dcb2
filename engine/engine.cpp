#include "engine/engine.h"

#include <algorithm>
#include <cstring>

#include "board/evaluation.h"
#include "board/search_board.h"
#include "engine/choosers_simple.h"
#include "engine/endgame_solver.h"
#include "engine/engine_hooks.h"
#include "engine/library.h"
#include "engine/master_search.h"
#include "engine/midgame_search.h"
#include "engine/opening_book.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/session_state.h"
#include "engine/time_allocation.h"

namespace {

bool engineRunning = false;

int empties(int moveNumber) { return 60 - moveNumber; }

bool always(int) { return true; }
bool isLastMove(int m) { return m >= 59; }
// With exact_depth 12 this holds from move 48 on, where 60 - 48 = 12 squares are empty.
bool exactInReach(int m) { return empties(m) <= options.exact_depth; }
bool lineImposed(int) { return game.opening != 0; }
bool libraryOn(int) { return options.use_library != 0; }
bool wldInReach(int m) { return empties(m) <= options.wld_depth; }

int greedy(int) { return playGreedy(); }
// Level 4, searching selectively, searches EARLY_DEPTH plies instead of its
// 14 before move EARLY_MOVES (the cut model's first two phases) and adds no
// ply in narrow late positions: 14 plies took up to three times the old
// level 4's time per move there in games, and with this schedule level 4
// scores as well against the old one within its time (docs/engine.md). At
// full width level 4 keeps its depth and the narrow ply, as the plain
// search does.
constexpr int EARLY_LEVEL = 4;
constexpr int EARLY_MOVES = 24;
constexpr int EARLY_DEPTH = 12;
int midgame(int m)
{
    if (options.level != EARLY_LEVEL || options.confidence == 0)
        return midgameSearch(m, options.midgame_depth);
    const int depth = m < EARLY_MOVES ? std::min(options.midgame_depth, EARLY_DEPTH) : options.midgame_depth;
    return midgameSearch(m, depth, NarrowPly::NONE);
}
// The master level without its weights (a game file's level on a machine
// without them) plays today's search at level 4's depth.
constexpr int FALLBACK_DEPTH = 10;
int midgameFallback(int m) { return midgameSearch(m, std::min(options.midgame_depth, FALLBACK_DEPTH)); }

constexpr DispatchRule LAST_MOVE = {ChooserId::LAST_MOVE, isLastMove, greedy};
constexpr DispatchRule EXACT = {ChooserId::EXACT, exactInReach, solveExact};
constexpr DispatchRule BOOK = {ChooserId::BOOK, lineImposed, playBookLine};
constexpr DispatchRule LIBRARY = {ChooserId::LIBRARY, libraryOn, libraryMove};
constexpr DispatchRule WLD = {ChooserId::WLD, wldInReach, solveWld};
constexpr DispatchRule MIDGAME = {ChooserId::MIDGAME, always, midgame};
constexpr DispatchRule GREEDY = {ChooserId::GREEDY, always, greedy};
constexpr DispatchRule BEGINNER = {ChooserId::BEGINNER, always, playBeginner};
constexpr DispatchRule MASTER = {ChooserId::MASTER, always, masterSearch};
constexpr DispatchRule MASTER_FALLBACK = {ChooserId::MIDGAME, always, midgameFallback};

constexpr DispatchRule LEVEL_0[] = {GREEDY};
constexpr DispatchRule LEVEL_1[] = {LAST_MOVE, EXACT, BEGINNER};
constexpr DispatchRule LEVELS_2_TO_5[] = {LAST_MOVE, EXACT, BOOK, LIBRARY, WLD, MIDGAME};
constexpr DispatchRule LEVEL_6[] = {LAST_MOVE, EXACT, WLD, MIDGAME};
// Without its weights the master has nothing to say and today's search plays.
constexpr DispatchRule LEVEL_7[] = {LAST_MOVE, EXACT, BOOK, LIBRARY, WLD, MASTER, MASTER_FALLBACK};

constexpr std::span<const DispatchRule> DISPATCH[] = {
    LEVEL_0, LEVEL_1, LEVELS_2_TO_5, LEVELS_2_TO_5, LEVELS_2_TO_5, LEVELS_2_TO_5, LEVEL_6, LEVEL_7,
};

// A level outside the table, or no chooser with anything to say, leaves
// candidate 0 chosen: the zeroed report's square 0.
int dispatch(int moveNumber)
{
    for (const DispatchRule& rule : dispatchRules(options.level)) {
        if (!rule.applies(moveNumber))
            continue;
        const int chosen = rule.choose(moveNumber);
        if (chosen >= 0)
            return chosen;
    }
    return 0;
}

// Clears the running flag however the search ends, an abandoning exception included.
struct RunningGuard {
    RunningGuard() { engineRunning = true; }
    ~RunningGuard() { engineRunning = false; }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;
};

}  // namespace

std::span<const DispatchRule> dispatchRules(int level)
{
    if (level < 0 || level >= LEVEL_COUNT)
        return {};
    return DISPATCH[level];
}

int enginePhase(int moveNumber)
{
    // The same reach as exactInReach or wldInReach, but without regard to the level. libraryMove
    // gives up in this phase, so the library is silent even when only the win/draw/loss depth
    // reaches the end.
    if (moveNumber + options.exact_depth >= 60 || moveNumber + options.wld_depth >= 60)
        return 3;
    return moveNumber >= 32 ? 2 : moveNumber >= 16 ? 1 : 0;
}

void prepareReport(const Position& position, int colour, int moveNumber)
{
    std::memset(&engineReport, 0, sizeof engineReport);
    engineReport.move_number = moveNumber;
    engineReport.colour = engineReport.me = colour;
    engineReport.opponent = opponent(colour);
    engineReport.phase = enginePhase(moveNumber);
    setEvaluationPhase(engineReport.phase, moveNumber);
    searchBoard = position;
}

Square chooseMove(const Position& position, int colour, int moveNumber)
{
    if (engineRunning || (colour != WHITE && colour != BLACK))
        return 0;
    RunningGuard running;
    engineHooks.thinkingIndicator(true);

    prepareReport(position, colour, moveNumber);
    const std::uint32_t start = tickNow();
    engineReport.elapsed = static_cast<std::int32_t>(start);
    searchNodeCount = 0;

    if (!engineHooks.backgroundSearch()) {
        if (options.level == LEVEL_TOURNAMENT)
            computerAllotment();
        else
            allotment[colour] = -1;
        startBudget();
        engineHooks.foregroundStart(colour);
    } else {
        allotment[colour] = -1;
    }

    engineReport.chosen = dispatch(moveNumber);

    engineReport.elapsed = static_cast<std::int32_t>((tickNow() - start) / 100);
    engineReport.valid = 1;
    engineHooks.searchDone();
    engineHooks.thinkingIndicator(false);
    return engineReport.candidates[engineReport.chosen].square;
}
