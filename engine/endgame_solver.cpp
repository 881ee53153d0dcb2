#include "engine/endgame_solver.h"

#include <algorithm>

#include "board/move_list.h"
#include "board/search_board.h"
#include "board/square_priority_calc.h"
#include "board/stable_edges.h"
#include "engine/endgame_kernel.h"
#include "engine/endgame_parallel.h"
#include "engine/endgame_search.h"
#include "engine/endgame_small.h"
#include "engine/endgame_table.h"
#include "engine/engine_hooks.h"
#include "engine/midgame_search.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/session_state.h"
#include "engine/time_allocation.h"
#include "engine/tree_arena.h"

namespace {

// The root moves are ordered by the midgame passes, deeper when more of the
// game is left.
void orderingPasses(int moveNumber)
{
    resetArena();
    rootPass(moveNumber, 4, PASS_FIRST);
    if (moveNumber < 42)
        rootPass(moveNumber, 6, PASS_RESCORE);
    if (moveNumber < 38)
        rootPass(moveNumber, 8, PASS_RESCORE);
}

// The small solver's candidates: the moves in priority order. Returns the
// number of good moves.
int priorityCandidates()
{
    SquarePriorities priorities;
    computeSquarePriorities(engineReport.me, priorities);
    MoveList list;
    const int good = buildPriorityMoveList(engineReport.me, priorities, list);
    engineReport.candidate_count = std::min<int>(list.count, MAX_CANDIDATES);
    for (int i = 0; i < engineReport.candidate_count; ++i) {
        engineReport.candidates[i] = CandidateMove{};
        engineReport.candidates[i].square = list.squares[i];
        engineReport.order[i] = i;
    }
    return good;
}

void track(Square square)
{
    if (options.track && !engineHooks.backgroundSearch())
        engineHooks.trackSquare(square);
}

Square replyOf(const CandidateMove& candidate)
{
    return candidate.line && candidate.line->count > 0 ? pairsOf(candidate.line)[0].square : 0;
}

// Moves order[i] forward past the entries with a lower value.
void insertByValue(int i)
{
    // Expects the entries before i to be sorted already and leaves those after i alone, so the
    // caller's loop over order can go on. Equal values keep their order: 2 added after 4, 2, -2
    // becomes the third entry of 4, 2, 2, -2.
    const int index = engineReport.order[i];
    const int value = engineReport.candidates[index].value;
    int j = i;
    for (; j > 0 && engineReport.candidates[engineReport.order[j - 1]].value < value; --j)
        engineReport.order[j] = engineReport.order[j - 1];
    engineReport.order[j] = index;
}

// A root stopped early keeps the candidates it examined, the first `examined`
// entries of order, as candidates 0.. in that order.
void keepExamined(int examined)
{
    if (examined >= engineReport.candidate_count)
        return;
    // Copied out first because a slot being filled may hold a candidate still needed: with order
    // 3, 0 and two examined, candidate 3 moves to slot 0 and candidate 0 to slot 1.
    CandidateMove kept[MAX_CANDIDATES];
    for (int i = 0; i < examined; ++i)
        kept[i] = engineReport.candidates[engineReport.order[i]];
    for (int i = 0; i < MAX_CANDIDATES; ++i) {
        engineReport.candidates[i] = i < examined ? kept[i] : CandidateMove{};
        engineReport.order[i] = i < examined ? i : 0;
    }
    engineReport.candidate_count = examined;
}

// Tests the root move's child at threshold t (true: the root side ends below t).
bool endsBelow(CandidateMove& candidate, int t, int discs, int empties)
{
    endgameThreshold = t;
    return endgameOpponentTest(candidate, discs, empties);
}

// The even threshold halfway between two bounds.
int midpoint(int lower, int upper)
{
    int g = (lower + upper) / 2;
    if (g % 2 != 0)
        --g;
    return g;
}

// The depth of the learnt evaluation's search that foresees a root move's value.
constexpr int ESTIMATE_DEPTH = 4;

// The exact value of a played root move on even thresholds, inside the
// bounds the stable edge discs give; with best_move_only and a best value,
// NO_VALUE when the move cannot beat it by 2. Where the learnt evaluation
// foresees the value, the first test is there and the next ones step away
// from it by 2, 4, 8, ... the way the tests point; the rest, and all of it
// without the evaluation, is bisection.
int provenValue(CandidateMove& candidate, int discs, int empties, int best)
{
    const int ownStable = countStableEdgeDiscs(engineReport.me);
    const int otherStable = countStableEdgeDiscs(engineReport.opponent);
    const int ceiling = 64 - 2 * otherStable;
    int lower = 2 * ownStable - 64;
    int upper = ceiling + 2;
    if (options.best_move_only && best != NO_VALUE) {
        if (ceiling < best + 2)
            return NO_VALUE;
        engineReport.grow_tree = ceiling > best + 2;
        if (endsBelow(candidate, best + 2, discs, empties))
            return NO_VALUE;
        lower = best + 2;
    }
    int g = midpoint(lower, upper);
    bool aspiring = false;
    if (upper - lower > 2 && endgameKernelOrdersByEvaluation()) {
        const int estimate = -endgameEvaluationEstimate(engineReport.opponent, ESTIMATE_DEPTH);
        aspiring = estimate > lower && estimate < upper;
        g = aspiring ? estimate : g;
    }
    for (int step = 2; upper - lower > 2; step *= 2) {
        engineReport.grow_tree = upper - lower > 4;
        if (engineReport.grow_tree)
            collectArena();
        if (endsBelow(candidate, g, discs, empties)) {
            upper = g;
            g -= step;
        } else {
            lower = g;
            g += step;
        }
        aspiring = aspiring && g > lower && g < upper;
        g = aspiring ? g : midpoint(lower, upper);
    }
    return lower;
}

// solveWld's choice among the examined candidates: the first win in order,
// else the first draw, else the first entry.
int wldChoice()
{
    const int count = engineReport.candidate_count;
    for (int kind : {KIND_WIN, KIND_DRAW})
        for (int i = 0; i < count; ++i)
            if (engineReport.candidates[engineReport.order[i]].kind == kind)
                return engineReport.order[i];
    return engineReport.order[0];
}

int finish(int empties, int choice)
{
    resetArena();
    engineReport.search_depth = empties;
    return choice;
}

}  // namespace

int solveExact(int moveNumber)
{
    const int empties = 60 - moveNumber;
    const int me = engineReport.me;
    const int other = engineReport.opponent;
    const bool small = empties <= SMALL_SOLVER_LIMIT;
    endgameThreshold = 0;
    startEndgameTable();
    const EndgameWorkers workers(options.threads, empties);
    const int theirs = countDiscs(searchBoard, other);
    int goodMoves = 0;
    if (small) {
        resetArena();
        goodMoves = priorityCandidates();
    } else {
        orderingPasses(moveNumber);
    }
    const int count = engineReport.candidate_count;
    if (count == 0)
        return finish(empties, -1);
    int best = NO_VALUE;
    int examined = count;
    for (int i = 0; i < count; ++i) {
        CandidateMove& candidate = engineReport.candidates[engineReport.order[i]];
        track(candidate.square);
        FlipRecord record;
        makeMove(me, record, candidate.square);
        const int discs = theirs - record.count;
        if (small) {
            candidate.value = smallSolveAfterRootMove(candidate, discs, empties - 1);
            candidate.mobility = goodMoves;
        } else {
            candidate.value = provenValue(candidate, discs, empties - 1, best);
        }
        best = std::max(best, candidate.value);
        candidate.reply = replyOf(candidate);
        candidate.kind = KIND_EXACT;
        candidate.line = nullptr;
        collectArena();
        undoMove(other, record);
        insertByValue(i);
        engineHooks.rootMoveScored(i + 1);
        if ((options.best_move_only && candidate.value == 64) || (i >= 2 && budgetSpent(me))) {
            examined = i + 1;
            break;
        }
    }
    keepExamined(examined);
    return finish(empties, engineReport.order[0]);
}

int solveWld(int moveNumber)
{
    const int empties = 60 - moveNumber;
    const int me = engineReport.me;
    const int other = engineReport.opponent;
    const int handicap = game.handicap;
    const bool firstWinEnds = options.best_move_only != 0;
    const bool firstDrawEnds = firstWinEnds && options.draw_is_enough;
    orderingPasses(moveNumber);
    startEndgameTable();
    const EndgameWorkers workers(options.threads, empties);
    engineReport.grow_tree = 0;
    const int theirs = countDiscs(searchBoard, other);
    const int count = engineReport.candidate_count;
    if (count == 0)
        return finish(empties, -1);
    bool secured = false;
    int examined = count;
    for (int i = 0; i < count; ++i) {
        CandidateMove& candidate = engineReport.candidates[engineReport.order[i]];
        track(candidate.square);
        FlipRecord record;
        makeMove(me, record, candidate.square);
        const int discs = theirs - record.count;
        bool stop = false;
        if (!secured) {
            const bool loses = endsBelow(candidate, handicap, discs, empties - 1);
            candidate.reply = replyOf(candidate);
            candidate.kind = loses ? KIND_LOSS : KIND_DRAW;
            stop = !loses && firstDrawEnds;
            secured = !loses && !firstDrawEnds;
        }
        if (secured) {
            const bool wins = !endsBelow(candidate, handicap + 1, discs, empties - 1);
            candidate.reply = replyOf(candidate);
            if (wins) {
                candidate.kind = KIND_WIN;
                stop = firstWinEnds;
                secured = false;
            }
        }
        undoMove(other, record);
        if (stop || (i >= 2 && budgetSpent(me))) {
            examined = i + 1;
            break;
        }
    }
    keepExamined(examined);
    return finish(empties, wldChoice());
}
