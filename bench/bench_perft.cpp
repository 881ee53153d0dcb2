// Leaves per second of perft through the fast operations, and the cost of
// one makeMove/undoMove pair.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "board/perft.h"
#include "board/rules.h"
#include "board/search_board.h"

namespace {

// Measures move generation and the playing of moves at several levels. Three benchmarks count the
// leaves of the game tree from the initial position: by the fast perft, by a local recursion that
// plays the last ply too, and by the general operations. Two more run on stored midgame positions,
// one playing and undoing moves, the other only walking through the legal ones. The local
// recursion and the last two work on the global searchBoard, so they load a position into it
// first.
void perftFast(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t leaves = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(leaves = perft(INITIAL_POSITION, BLACK, depth));
    state.counters["leaves"] = static_cast<double>(leaves);
    // Leaves holds the count of a single iteration, and this kind of rate multiplies it by the
    // iterations. At depth 1 there are 4 leaves, so 1000 iterations in one second would show 4000
    // per second.
    state.counters["leaves_per_second"] =
        benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(perftFast)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);

// perft that also plays and takes back every move of the last ply.
std::uint64_t leavesPlayingEveryMove(int colour, int depth, bool afterPass)
{
    if (depth == 0)
        return 1;
    Square s = nextLegalMove(colour, FIRST_SQUARE);
    // A pass uses up one ply of depth. If the opponent cannot move either, the game is over and
    // counts as one leaf, whatever depth remains.
    if (s == 0)
        return afterPass ? 1 : leavesPlayingEveryMove(opponent(colour), depth - 1, true);
    std::uint64_t leaves = 0;
    // One record per recursion level is enough, because a move is undone before its next sibling
    // is made.
    FlipRecord record;
    for (; s != 0; s = nextLegalMove(colour, s + 1)) {
        makeMove(colour, record, s);
        leaves += leavesPlayingEveryMove(opponent(colour), depth - 1, false);
        // The board must be restored here, since the loop goes on searching for legal moves on it.
        undoMove(opponent(colour), record);
    }
    return leaves;
}

void perftPlayingEveryMove(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t leaves = 0;
    for (auto _ : state) {
        searchBoard = INITIAL_POSITION;
        benchmark::DoNotOptimize(leaves = leavesPlayingEveryMove(BLACK, depth, false));
    }
    state.counters["leaves_per_second"] =
        benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(perftPlayingEveryMove)->Arg(10)->Unit(benchmark::kMillisecond);

void perftGeneralOperations(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t leaves = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(leaves = perftGeneral(INITIAL_POSITION, BLACK, depth));
    state.counters["leaves_per_second"] =
        benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsIterationInvariantRate);
}
// To be compared with perftFast at the same depth, 8; that one also runs at 10.
BENCHMARK(perftGeneralOperations)->Arg(8)->Unit(benchmark::kMillisecond);

// Midgame positions from fixed random games, with their legal moves.
struct Sample {
    Position position;
    int colour;
    std::vector<Square> moves;
};

std::vector<Sample> midgameSamples()
{
    std::vector<Sample> samples;
    std::mt19937 random(5);
    // A game gives at most 20 samples, from plies 20 to 39, and the size is checked between games:
    // 51 full games make 1020, so a 52nd is played and the set ends at 1040. Shorter games need
    // more rounds.
    while (samples.size() < 1024) {
        Position p = INITIAL_POSITION;
        int colour = BLACK;
        for (int ply = 0; ply < 40; ++ply) {
            std::vector<Square> moves;
            for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
                if (isLegalMove(p, s, colour))
                    moves.push_back(s);
            // Unlike a real game, this one stops at the first pass, so no stored sample has an
            // empty move list.
            if (moves.empty())
                break;
            const Square move = moves[random() % moves.size()];
            if (ply >= 20)
                samples.push_back({p, colour, moves});
            playMove(p, move, colour);
            colour = opponent(colour);
        }
    }
    return samples;
}

// makeMove/undoMove pairs over the legal moves of one sample position per
// iteration.
void makeUndo(benchmark::State& state)
{
    const std::vector<Sample> samples = midgameSamples();
    std::size_t i = 0;
    std::int64_t pairs = 0;
    FlipRecord record;
    for (auto _ : state) {
        const Sample& sample = samples[i++ % samples.size()];
        searchBoard = sample.position;
        for (Square s : sample.moves) {
            makeMove(sample.colour, record, s);
            undoMove(opponent(sample.colour), record);
        }
        // The number of moves differs between positions, so the pairs are summed over the
        // iterations and reported below as a plain rate.
        pairs += static_cast<std::int64_t>(sample.moves.size());
        // Makes the compiler treat the writes to the global board as observed, so it cannot drop
        // them as having no effect.
        benchmark::ClobberMemory();
    }
    state.counters["pairs_per_second"] = benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kIsRate);
}

void walkLegalMoves(benchmark::State& state)
{
    const std::vector<Sample> samples = midgameSamples();
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& sample = samples[i++ % samples.size()];
        searchBoard = sample.position;
        int n = 0;
        // The time covers the whole walk, including the final call that returns 0, and the board
        // copy before it.
        for (Square s = nextLegalMove(sample.colour, FIRST_SQUARE); s != 0; s = nextLegalMove(sample.colour, s + 1))
            ++n;
        benchmark::DoNotOptimize(n);
    }
}

}  // namespace

BENCHMARK(makeUndo);
BENCHMARK(walkLegalMoves);
