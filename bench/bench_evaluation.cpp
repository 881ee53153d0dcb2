// Calls per second of the per-node evaluation work over a fixed set of midgame
// positions (seeded random play, moves 20 to 40, side to move with a legal move),
// each fast term beside its plain twin.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/legal_moves.h"
#include "board/edge_knowledge.h"
#include "board/evaluation.h"
#include "board/evaluation_plain.h"
#include "board/move_list.h"
#include "board/rules.h"
#include "board/search_board.h"
#include "board/square_priority_calc.h"
#include "board/square_priority_plain.h"

namespace {

// Times evaluation functions, passed as template arguments, on positions taken from random games.
// The positions are generated once, on first use, together with their square priorities, and are
// then shared by the benchmarks that follow. In a timed iteration the next sample's board is
// copied into the global searchBoard, which the functions work on, and then the function under
// test is called. The copy is therefore part of the figures, and a separate benchmark measures it
// alone.
struct Sample {
    Position position;
    int colour;
    SquarePriorities priorities;
};

std::vector<Sample> midgameSamples()
{
    std::mt19937 random(20260101);
    std::vector<Sample> samples;
    // The size is checked only between games, so the set can exceed 512. A game gives at most 21
    // samples (moves 20 to 40): 24 full games make 504, and a 25th brings 525.
    while (samples.size() < 512) {
        Position p = INITIAL_POSITION;
        int colour = BLACK;
        // Two passes in a row end the game; a move in between sets the count back to 0.
        for (int moves = 0, passes = 0; passes < 2 && moves <= 40;) {
            const std::vector<Square> legal = legalMoves(p, colour);
            if (legal.empty()) {
                ++passes;
            } else {
                passes = 0;
                if (moves >= 20)
                    samples.push_back({p, colour, {}});
                // The sample was stored before this move, so its side to move has a legal one.
                // Taking the raw generator output modulo the list size keeps the games the same
                // with any standard library, which a distribution object would not promise.
                playMove(p, legal[random() % legal.size()], colour);
                ++moves;
            }
            colour = opponent(colour);
        }
    }
    return samples;
}

std::vector<Sample>& samples()
{
    static std::vector<Sample> set = [] {
        loadEdgeKnowledge();
        // The phase is set once for the whole set and not per sample: positions from move 20 or 40
        // are also evaluated as phase 1, move 30.
        setEvaluationPhase(1, 30);
        std::vector<Sample> s = midgameSamples();
        for (Sample& sample : s) {
            // computeSquarePriorities is given only the colour, so the position must be on
            // searchBoard before the call.
            searchBoard = sample.position;
            computeSquarePriorities(sample.colour, sample.priorities);
        }
        return s;
    }();
    return set;
}

// Each term beside its plain twin (board/evaluation_plain.h, square_priority_plain.h).
template <void (*PRIORITIES)(int, SquarePriorities&)>
void BM_squarePriorities(benchmark::State& state)
{
    const std::vector<Sample>& set = samples();
    SquarePriorities p{};
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& s = set[i++ % set.size()];
        searchBoard = s.position;
        PRIORITIES(s.colour, p);
        benchmark::DoNotOptimize(p);
    }
    state.SetItemsProcessed(state.iterations());
}

// Both twins get the priorities stored with the sample, so their input is identical and the cost
// of computing priorities stays out of the figure.
template <int (*BUILD)(int, const SquarePriorities&, MoveList&)>
void BM_priorityMoveList(benchmark::State& state)
{
    const std::vector<Sample>& set = samples();
    MoveList list{};
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& s = set[i++ % set.size()];
        searchBoard = s.position;
        benchmark::DoNotOptimize(BUILD(s.colour, s.priorities, list));
    }
    state.SetItemsProcessed(state.iterations());
}

template <int (*SUMMARY)(int, int&)>
void BM_replySummary(benchmark::State& state)
{
    const std::vector<Sample>& set = samples();
    int good = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& s = set[i++ % set.size()];
        searchBoard = s.position;
        benchmark::DoNotOptimize(SUMMARY(s.colour, good));
    }
    state.SetItemsProcessed(state.iterations());
}

// The first legal move of each sample played, costed and taken back.
template <int (*COST)(const FlipRecord&)>
void BM_frontierCost(benchmark::State& state)
{
    const std::vector<Sample>& set = samples();
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& s = set[i++ % set.size()];
        searchBoard = s.position;
        FlipRecord record;
        // nextLegalMove returns 0 when there is no move, but samples are stored only for a side
        // that has one.
        makeMove(s.colour, record, nextLegalMove(s.colour, FIRST_SQUARE));
        benchmark::DoNotOptimize(COST(record));
        // undoMove takes the side to move after the move, hence the opponent of the one that
        // played. The next iteration copies a fresh board anyway; the undo is here as part of the
        // measured work.
        undoMove(opponent(s.colour), record);
    }
    state.SetItemsProcessed(state.iterations());
}

// The board copy alone, to read the figures above net of it.
void BM_boardCopy(benchmark::State& state)
{
    const std::vector<Sample>& set = samples();
    std::size_t i = 0;
    for (auto _ : state) {
        searchBoard = set[i++ % set.size()].position;
        benchmark::DoNotOptimize(searchBoard);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_TEMPLATE(BM_squarePriorities, computeSquarePriorities);
BENCHMARK_TEMPLATE(BM_squarePriorities, plainComputeSquarePriorities);
BENCHMARK_TEMPLATE(BM_priorityMoveList, buildPriorityMoveList);
BENCHMARK_TEMPLATE(BM_priorityMoveList, plainBuildPriorityMoveList);
BENCHMARK_TEMPLATE(BM_replySummary, replySummary);
BENCHMARK_TEMPLATE(BM_replySummary, plainReplySummary);
BENCHMARK_TEMPLATE(BM_frontierCost, frontierCost);
BENCHMARK_TEMPLATE(BM_frontierCost, plainFrontierCost);
BENCHMARK(BM_boardCopy);
