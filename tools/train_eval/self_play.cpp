#include "tools/train_eval/self_play.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <span>

#include "board/position.h"
#include "board/search_board.h"
#include "engine/endgame_solver.h"
#include "engine/engine.h"
#include "engine/engine_init.h"
#include "engine/master_tree.h"
#include "engine/midgame_cut.h"
#include "engine/midgame_table.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/tree_arena.h"

namespace {

using bitboard::Bits;
using pattern_eval::EVAL_SCALE;

constexpr std::uint64_t SEED = 0x73656c66706c6179ULL;
constexpr int OPENING_LOW = 40, OPENING_HIGH = 50;  // empties of the starting positions: 10 to 20 plies in
constexpr int MAX_POSITIONS = 61;                   // a game's positions at most (one slot each)
constexpr int TABLE_MB = 16;

std::uint64_t mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// A uniform number in [0, 1) from the game and a counter.
double uniform(std::uint64_t game, std::uint64_t draw)
{
    return static_cast<double>(mix(SEED ^ mix(game * 1000 + draw)) >> 11) * 0x1.0p-53;
}

struct RootMove {
    int bit;
    Bits own, other;  // the mover's and the opponent's discs after the move
    int value;
};

// Every root move's value (1/EVAL_SCALE discs) after iterative deepening to
// `depth` plies, each pass ordering by the last; one table search for the
// move, as the master does, so the values do not depend on earlier searches.
int rootValues(Bits mover, Bits opponent, int depth, float margin, RootMove* list)
{
    int count = 0;
    for (Bits moves = bitboard::legalMoveBits(mover, opponent); moves != 0; moves &= moves - 1) {
        RootMove& m = list[count++];
        m.bit = std::countr_zero(moves);
        const Bits flips = bitboard::flipBits(mover, opponent, bitboard::SQUARE_AT_BIT[static_cast<std::size_t>(m.bit)]);
        m.own = mover | flips | (1ULL << m.bit);
        m.other = opponent & ~flips;
        m.value = 0;
    }
    newTableSearch();
    newTablePass();
    MasterSearch search;
    search.cut_margin = margin;
    for (int d = 1; d <= depth; ++d) {
        for (int i = 0; i < count; ++i)
            list[i].value = -masterValue(search, list[i].other, list[i].own, d - 1, -MASTER_INFINITY, MASTER_INFINITY);
        std::stable_sort(list, list + count, [](const RootMove& a, const RootMove& b) { return a.value > b.value; });
    }
    return count;
}

// The exact final difference for `mover` with the engine's solver.
int solvedValue(Bits mover, Bits opponent)
{
    Position board = INITIAL_POSITION;
    for (int bit = 0; bit < 64; ++bit) {
        const Bits b = 1ULL << bit;
        board[static_cast<std::size_t>(bitboard::SQUARE_AT_BIT[static_cast<std::size_t>(bit)])] =
            static_cast<std::int8_t>(mover & b ? BLACK : opponent & b ? WHITE : EMPTY);
    }
    const int moveNumber = 60 - (64 - bitboard::countBits(mover | opponent));
    resetArena();
    prepareReport(board, BLACK, moveNumber);
    const int chosen = solveExact(moveNumber);
    return engineReport.candidates[chosen].value;
}

struct Recorded {
    Bits mover, opponent;
    int side;        // 0 or 1: who moves, by the colour of the game's first mover
    double value;    // the search's value of the position for its mover, in discs
};

// One game from `start`; its positions with their labels into `out`, their
// number returned.
int playGame(const LabelledPosition& start, std::uint64_t game, const SelfPlaySettings& s, float margin,
             LabelledPosition* out)
{
    Bits mover = start.mover, opponent = start.opponent;
    int side = 0;
    Recorded recorded[MAX_POSITIONS];
    int count = 0;
    int result = 0;  // for side 0
    std::uint64_t draws = 0;
    RootMove list[64];
    for (;;) {
        if (bitboard::legalMoveBits(mover, opponent) == 0) {
            if (bitboard::legalMoveBits(opponent, mover) == 0) {
                result = finalValue(mover, opponent) / EVAL_SCALE * (side == 0 ? 1 : -1);
                break;
            }
            std::swap(mover, opponent);
            side ^= 1;
            continue;
        }
        const int empties = 64 - bitboard::countBits(mover | opponent);
        if (empties <= s.exact_from) {
            const int value = solvedValue(mover, opponent);
            recorded[count++] = {mover, opponent, side, static_cast<double>(value)};
            result = side == 0 ? value : -value;
            break;
        }
        const int moves = rootValues(mover, opponent, s.depth, margin, list);
        recorded[count++] = {mover, opponent, side, static_cast<double>(list[0].value) / EVAL_SCALE};
        int pick = 0;
        if (uniform(game, draws++) < s.random_share) {
            const int floor = list[0].value - static_cast<int>(s.near * EVAL_SCALE);
            const int near = static_cast<int>(std::count_if(list, list + moves, [&](const RootMove& m) { return m.value >= floor; }));
            pick = std::min(near - 1, static_cast<int>(uniform(game, draws++) * near));
        }
        mover = list[pick].other;
        opponent = list[pick].own;
        side ^= 1;
    }
    for (int i = 0; i < count; ++i) {
        const Recorded& r = recorded[i];
        const int own = r.side == 0 ? result : -result;
        const double label = (1 - s.blend) * own + s.blend * r.value;
        out[i] = {r.mover, r.opponent, static_cast<float>(label), static_cast<std::int8_t>(own),
                  static_cast<std::uint8_t>(64 - bitboard::countBits(r.mover | r.opponent)), false};
    }
    return count;
}

// The slots of the games shared with the worker processes: a count and
// MAX_POSITIONS positions each.
struct Slot {
    int count;
    LabelledPosition positions[MAX_POSITIONS];
};

// A worker process's games: every `jobs`-th one from `first`.
int work(Slot* slots, const std::vector<std::size_t>& starts, std::span<const LabelledPosition> openings,
         const pattern_eval::PatternWeights& weights, const SelfPlaySettings& s, int first_game, int job)
{
    // The engine's search and solver read the weights from here.
    pattern_eval::patternWeights = weights;
    options.threads = 1;
    options.best_move_only = 1;
    options.track = 0;
    if (buildBoardTables() != 0 || ensureEngineBuffers() != 0)
        return 1;
    sizeMidgameTable(TABLE_MB);
    const float margin = marginForConfidence(options.confidence);
    for (int g = job; g < s.games; g += s.jobs) {
        const auto game = static_cast<std::uint64_t>(first_game + g);
        const LabelledPosition& start = openings[starts[mix(SEED ^ game) % starts.size()]];
        slots[g].count = playGame(start, game, s, margin, slots[g].positions);
    }
    return 0;
}

}  // namespace

std::vector<LabelledPosition> selfPlayPositions(std::span<const LabelledPosition> openings,
                                                const pattern_eval::PatternWeights& weights,
                                                const SelfPlaySettings& settings, int first_game,
                                                SelfPlayFigures& figures, std::string& error)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < openings.size(); ++i)
        if (!openings[i].held_out && openings[i].empties >= OPENING_LOW && openings[i].empties <= OPENING_HIGH)
            starts.push_back(i);
    if (starts.empty() || settings.games <= 0)
        return {};
    const std::size_t bytes = sizeof(Slot) * static_cast<std::size_t>(settings.games);
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        error = "no memory for the self-play games";
        return {};
    }
    auto* slots = static_cast<Slot*>(shared);
    std::vector<pid_t> workers;
    for (int job = 0; job < settings.jobs; ++job) {
        const pid_t pid = fork();
        if (pid == 0)
            _exit(work(slots, starts, openings, weights, settings, first_game, job));
        if (pid < 0) {
            error = "cannot start a self-play process";
            break;
        }
        workers.push_back(pid);
    }
    for (const pid_t pid : workers) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            error = "a self-play process failed";
    }
    std::vector<LabelledPosition> out;
    if (error.empty()) {
        for (int g = 0; g < settings.games; ++g)
            out.insert(out.end(), slots[g].positions, slots[g].positions + slots[g].count);
        figures.games = settings.games;
        figures.positions = static_cast<long>(out.size());
    }
    munmap(shared, bytes);
    return out;
}
