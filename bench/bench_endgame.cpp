// The exact solver on the first positions of the classic FFO endgame suite
// (#40 to #46, 20 to 24 empties), as level 4 runs it (best move only), with
// time and nodes per second; beside it the same solver with the list walk
// below its tree (its plain twin), and a plain alpha-beta with fastest-first
// ordering on the same fast operations, the yardstick the solver is held to.
// Every position runs once; the whole run takes several minutes, and
// --benchmark_filter picks a few (solverExact/0 is FFO #40).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "board/search_board.h"
#include "engine/endgame_search.h"
#include "engine/engine.h"
#include "game/levels.h"
#include "engine/midgame_search.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"

namespace {

struct FfoPosition {
    int number;
    const char* cells;  // A1..H8, X black, O white, - empty
    int colour;
    int score;  // the published best difference for the side to move
};

// Published positions and scores of the FFO endgame test suite.
constexpr FfoPosition FFO[] = {
    {40, "O--OOOOX-OOOOOOXOOXXOOOXOOXOOOXXOOOOOOXX---OOOOX----O--X--------", BLACK, 38},
    {41, "-OOOOO----OOOOX--OOOOOO-XXXXXOO--XXOOX--OOXOXX----OXXO---OOO--O-", BLACK, 0},
    {42, "--OOO-------XX-OOOOOOXOO-OOOOXOOX-OOOXXO---OOXOO---OOOXO--OOOO--", BLACK, 6},
    {43, "--XXXXX---XXXX---OOOXX---OOXXXX--OOXXXO-OOOOXOO----XOX----XXXXX-", WHITE, -12},
    {44, "--O-X-O---O-XO-O-OOXXXOOOOOOXXXOOOOOXX--XXOOXO----XXXX-----XXX--", WHITE, -14},
    {45, "---XXXX-X-XXXO--XXOXOO--XXXOXO--XXOXXO---OXXXOO-O-OOOO------OO--", BLACK, 6},
    {46, "---XXX----OOOX----OOOXX--OOOOXXX--OOOOXX--OXOXXX--XXOO---XXXX-O-", BLACK, -8},
};

Position boardOf(const char* cells)
{
    Position board = INITIAL_POSITION;
    for (int i = 0; i < 64; ++i)
        board[makeSquare(i % 8 + 1, i / 8 + 1)] =
            static_cast<std::int8_t>(cells[i] == 'X' ? BLACK : cells[i] == 'O' ? WHITE : EMPTY);
    return board;
}

int emptiesOf(const Position& board) { return 64 - countDiscs(board, BLACK) - countDiscs(board, WHITE); }

const FfoPosition& ffo(const benchmark::State& state) { return FFO[state.range(0)]; }

void solve(benchmark::State& state, EndgameKernel kernel)
{
    const FfoPosition& p = ffo(state);
    if (newGame() != 0) {
        state.SkipWithError("the engine could not start");
        return;
    }
    options.level = 4;
    applyLevel();
    options.exact_depth = 60;
    options.track = 0;
    endgameKernel = kernel;
    const Position board = boardOf(p.cells);
    const int moveNumber = 60 - emptiesOf(board);
    game.move_count = moveNumber;
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        chooseMove(board, p.colour, moveNumber);
        nodes = searchNodeCount;
    }
    endgameKernel = EndgameKernel::Bounded;
    if (engineReport.candidates[engineReport.chosen].value != p.score)
        state.SkipWithError("the solver's value differs from the published score");
    state.SetLabel("FFO #" + std::to_string(p.number) + ", " + std::to_string(60 - moveNumber) + " empties, " +
                   squareName(engineReport.candidates[engineReport.chosen].square));
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["nodes_per_second"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate);
}

void solverExact(benchmark::State& state) { solve(state, EndgameKernel::Bounded); }
BENCHMARK(solverExact)->DenseRange(0, 6)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same solver with the list walk below the tree, as it was before the kernel.
void listWalkExact(benchmark::State& state) { solve(state, EndgameKernel::ListWalk); }
BENCHMARK(listWalkExact)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- The yardstick ---------------------------------------------------------

std::uint64_t plainNodes = 0;

int mobility(int colour)
{
    int count = 0;
    for (Square s = nextLegalMove(colour, FIRST_SQUARE); s != 0; s = nextLegalMove(colour, s + 1))
        ++count;
    return count;
}

int finalDifference(int x)
{
    const int own = countDiscs(searchBoard, x);
    const int other = countDiscs(searchBoard, opponent(x));
    const int left = 64 - own - other;
    return own > other ? own + left - other : own < other ? own - other - left : 0;
}

// Fail-hard alpha-beta; above 6 empties the moves are tried by the
// opponent's mobility after them, fewest first.
int alphaBeta(int x, int alpha, int beta, int empties, bool passed)
{
    ++plainNodes;
    const int y = opponent(x);
    Square moves[32];
    int keys[32];
    int count = 0;
    for (Square s = nextLegalMove(x, FIRST_SQUARE); s != 0 && count < 32; s = nextLegalMove(x, s + 1))
        moves[count++] = s;
    if (count == 0)
        return passed ? finalDifference(x) : -alphaBeta(y, -beta, -alpha, empties, true);
    if (empties > 6) {
        for (int k = 0; k < count; ++k) {
            FlipRecord record;
            makeMove(x, record, moves[k]);
            keys[k] = mobility(y);
            undoMove(y, record);
        }
        for (int k = 1; k < count; ++k)
            for (int j = k; j > 0 && keys[j - 1] > keys[j]; --j) {
                std::swap(keys[j - 1], keys[j]);
                std::swap(moves[j - 1], moves[j]);
            }
    }
    for (int k = 0; k < count; ++k) {
        FlipRecord record;
        makeMove(x, record, moves[k]);
        const int v = -alphaBeta(y, -beta, -alpha, empties - 1, false);
        undoMove(y, record);
        if (v >= beta)
            return beta;
        alpha = std::max(alpha, v);
    }
    return alpha;
}

void plainAlphaBeta(benchmark::State& state)
{
    const FfoPosition& p = ffo(state);
    const Position board = boardOf(p.cells);
    int value = 0;
    for (auto _ : state) {
        searchBoard = board;
        plainNodes = 0;
        value = alphaBeta(p.colour, -65, 65, emptiesOf(board), false);
    }
    if (value != p.score)
        state.SkipWithError("the alpha-beta value differs from the published score");
    state.SetLabel("FFO #" + std::to_string(p.number));
    state.counters["nodes"] = static_cast<double>(plainNodes);
    state.counters["nodes_per_second"] =
        benchmark::Counter(static_cast<double>(plainNodes), benchmark::Counter::kIsIterationInvariantRate);
}
// #40 to #44 only: it needs minutes per position beyond #40.
BENCHMARK(plainAlphaBeta)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
