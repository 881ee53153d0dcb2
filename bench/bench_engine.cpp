// The engine's speed: the speed test's count, and chooseMove at levels 2, 3
// and 4 over the fixed midgame positions (time per move and nodes per second).
#include <benchmark/benchmark.h>

#include <vector>

#include "board/rules.h"
#include "engine/choosers_simple.h"
#include "engine/engine.h"
#include "game/levels.h"
#include "engine/midgame_search.h"
#include "engine/options.h"
#include "game/session.h"

namespace {

// Times the built-in speed test and the choice of moves, both on the engine's global session and
// options. The move strings are replayed from the initial position into boards with a side to
// move, before timing starts. Both benchmarks begin with a new game, and the level is applied
// before the timed loop because chooseMove is not passed one.
constexpr const char* POSITIONS[] = {
#include "bench/positions_midgame.inc"
};

struct BenchPosition {
    Position board;
    int colour;
    int moveNumber;
};

std::vector<BenchPosition> benchPositions()
{
    std::vector<BenchPosition> positions;
    for (const char* moves : POSITIONS) {
        BenchPosition p{INITIAL_POSITION, BLACK, 0};
        for (const char* m = moves; m[0] && m[1]; m += 2) {
            const Square s = squareFromName(m);
            // The strings carry no pass marks: a move that is illegal for the expected side is
            // taken as the other side's, after a pass.
            if (!isLegalMove(p.board, s, p.colour))
                p.colour = opponent(p.colour);
            playMove(p.board, s, p.colour);
            p.colour = opponent(p.colour);
            ++p.moveNumber;
        }
        if (mustPass(p.board, p.colour))
            p.colour = opponent(p.colour);
        positions.push_back(p);
    }
    return positions;
}

void BM_SpeedTest(benchmark::State& state)
{
    newGame();
    int count = 0;
    for (auto _ : state)
        count = speedTest();
    state.counters["count"] = count;
}
BENCHMARK(BM_SpeedTest)->Iterations(1)->Unit(benchmark::kMillisecond);

// One iteration = one move for each of the 20 positions.
void BM_ChooseMove(benchmark::State& state)
{
    const std::vector<BenchPosition> positions = benchPositions();
    newGame();
    options.level = static_cast<int>(state.range(0));
    applyLevel();
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        for (const BenchPosition& p : positions) {
            game.move_count = p.moveNumber;
            benchmark::DoNotOptimize(chooseMove(p.board, p.colour, p.moveNumber));
            nodes += searchNodeCount;
        }
    }
    // Rate plus inversion gives time per move: 2 iterations over 20 positions in 8 s are 40 moves,
    // 5 per second, inverted to 0.2 s.
    state.counters["s_per_move"] = benchmark::Counter(static_cast<double>(state.iterations() * positions.size()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The nodes were summed over the iterations already, so the plain rate is right; an
    // iteration-invariant one would multiply them again.
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChooseMove)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
