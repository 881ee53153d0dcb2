#include "engine/endgame_kernel.h"

#include <array>
#include <bit>
#include <cstdint>

#include "board/search_board.h"
#include "board/disc_masks.h"
#include "board/bitboard_wide.h"
#include "engine/endgame_parallel.h"
#include "engine/endgame_search.h"
#include "engine/endgame_table.h"
#include "engine/engine_hooks.h"
#include "engine/midgame_search.h"
#include "engine/report.h"
#include "pattern_eval/pattern_eval.h"

using namespace disc_masks;

namespace {

// From this many empties up the kernel orders its moves by the replies they
// leave, and from TABLE_EMPTIES up it keeps bounds in the table.
constexpr int ORDERED_EMPTIES = 7;
constexpr int TABLE_EMPTIES = 7;
// Above this many empties the kernel lets the interface run now and then.
constexpr int POLLED_EMPTIES = 10;
constexpr int MOST_MOVES = 32;

// The stable discs are counted only where a cut is likely: from 5 empties up,
// and only when the window is high enough that the opponent's discs could
// hold the mover to it.
constexpr int STABILITY_EMPTIES = 5;

// The quadrant of a bit: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
constexpr int quadrantBit(int b) { return 1 << (((b >> 2) & 1) | ((b >> 4) & 2)); }

// The squares of the quadrants whose bits are set.
constexpr std::array<Bits, 16> buildQuadrantSquares()
{
    std::array<Bits, 16> squares{};
    for (int set = 0; set < 16; ++set)
        for (int b = 0; b < 64; ++b)
            if (set & quadrantBit(b))
                squares[static_cast<std::size_t>(set)] |= bitAt(b);
    return squares;
}

constexpr std::array<Bits, 16> QUADRANT_SQUARES = buildQuadrantSquares();

// Above this many empties the moves' positions are looked up in the table
// before any is searched.
constexpr int ETC_EMPTIES = 10;

// From this many empties up the order also weighs the corners: a reply onto
// a corner, and a move next to an empty corner, which opens it.
constexpr int CORNER_ORDER_EMPTIES = 9;

// The empty corner a move next to it opens, and what that costs in the
// order: 12 for the diagonal neighbour, 4 for the two along the edges.
struct CornerRisk {
    Bits corner;
    int cost;
};

constexpr std::array<CornerRisk, 64> buildCornerRisks()
{
    std::array<CornerRisk, 64> risks{};
    for (int corner : {0, 7, 56, 63}) {
        const int row = corner / 8, column = corner % 8;
        const int down = row == 0 ? 1 : -1, right = column == 0 ? 1 : -1;
        const int diagonal = (row + down) * 8 + column + right;
        const int alongRow = row * 8 + column + right;
        const int alongColumn = (row + down) * 8 + column;
        risks[static_cast<std::size_t>(diagonal)] = {bitAt(corner), 12};
        risks[static_cast<std::size_t>(alongRow)] = {bitAt(corner), 4};
        risks[static_cast<std::size_t>(alongColumn)] = {bitAt(corner), 4};
    }
    return risks;
}

constexpr std::array<CornerRisk, 64> CORNER_RISKS = buildCornerRisks();

// From this many empties up, while the learnt evaluation's weights are
// loaded, the moves are ordered by the evaluation of the position after
// them, from ONE_PLY_EMPTIES up by the best of its replies, from
// TWO_PLY_EMPTIES up by a search of two plies; the corner-weighed replies
// add REPLY_WEIGHT each (in the evaluation's units, 1/32 disc). Without
// the weights the replies order every depth.
constexpr int EVALUATION_ORDER_EMPTIES = 12;
constexpr int ONE_PLY_EMPTIES = 14;
constexpr int TWO_PLY_EMPTIES = 18;
constexpr int REPLY_WEIGHT = 24;
constexpr int EVALUATION_INFINITY = 1 << 20;
constexpr int TABLE_MOVE_KEY = -(1 << 30);
// A score no search returns.
constexpr int NOT_SEARCHED = 1000;

enum class OrderKind { Replies, Corners, Evaluated, OnePly, TwoPly };

constexpr int evaluationDepth(OrderKind kind) { return kind == OrderKind::TwoPly ? 2 : kind == OrderKind::OnePly; }

OrderKind orderKind(int n)
{
    if (n >= EVALUATION_ORDER_EMPTIES && endgameKernelOrdersByEvaluation())
        return n >= TWO_PLY_EMPTIES ? OrderKind::TwoPly : n >= ONE_PLY_EMPTIES ? OrderKind::OnePly : OrderKind::Evaluated;
    return n >= CORNER_ORDER_EMPTIES ? OrderKind::Corners : OrderKind::Replies;
}

using Move = KernelMove;

// Nodes of this thread's kernel searches, added to searchNodeCount by the
// test that ran them.
thread_local std::uint64_t kernelNodes = 0;

// From this many empties up a node shares its moves after the first with
// the idle workers, and a search under a split point asks whether it is
// still wanted.
constexpr int SPLIT_EMPTIES = 12;
constexpr int ABANDON_CHECK_EMPTIES = 9;

#define KERNEL_ISA baseline
#define KERNEL_CODE
#include "engine/endgame_kernel_search.h"
#undef KERNEL_ISA
#undef KERNEL_CODE

#if defined(__x86_64__)
#define KERNEL_ISA bitManipulation
#define KERNEL_CODE [[gnu::target("popcnt,bmi,bmi2")]]
#include "engine/endgame_kernel_search.h"
#undef KERNEL_ISA
#undef KERNEL_CODE

// With AVX2 the legal moves flood the four line directions in one vector.
namespace wide {
WIDE_CODE inline Bits legalMoves(Bits own, Bits other) { return bitboard::legalMoveBitsWide(own, other); }
}  // namespace wide

#define KERNEL_ISA wide
#define KERNEL_CODE WIDE_CODE
#include "engine/endgame_kernel_search.h"
#undef KERNEL_ISA
#undef KERNEL_CODE
#endif

bool isRootSide(int x) { return x == engineReport.me; }

using Search = int (*)(Bits, Bits, int, int, int);

// The search of that build, or of the next one down where the processor
// lacks its instructions.
Search searchOf(KernelBuild build)
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (build == KernelBuild::Wide && bitboard::cpuHasWideInstructions())
        return &wide::search;
    const bool bits =
        __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    if (build != KernelBuild::Baseline && bits)
        return &bitManipulation::search;
#endif
    return &baseline::search;
}

// The build for this processor, chosen once.
Search chosenSearch()
{
    static const Search chosen = searchOf(KernelBuild::Wide);
    return chosen;
}

bool kernelTest(int x, int n, Search search)
{
    const Bits own = maskOf(searchBoard, x);
    const Bits other = maskOf(searchBoard, opponent(x));
    int parity = 0;
    for (Bits empty = ~(own | other); empty; empty &= empty - 1)
        parity ^= quadrantBit(std::countr_zero(empty));
    // The root side needs a difference of at least T, its opponent one above -T.
    const int alpha = isRootSide(x) ? endgameThreshold - 1 : -endgameThreshold;
    const bool reached = search(own, other, alpha, n, parity) > alpha;
    searchNodeCount += kernelNodes + takeWorkerNodes();
    kernelNodes = 0;
    return reached;
}

}  // namespace

bool endgameEvaluationOrder = true;

bool endgameKernelOrdersByEvaluation() { return endgameEvaluationOrder && pattern_eval::patternWeights.loaded; }

int endgameEvaluationEstimate(int x, int depth)
{
    const Bits own = maskOf(searchBoard, x);
    const Bits other = maskOf(searchBoard, opponent(x));
    const int value = baseline::evaluationSearch(own, other, legalMoves(own, other), depth, -EVALUATION_INFINITY,
                                                 EVALUATION_INFINITY, false);
    // The nearest even difference.
    const int pair = 2 * pattern_eval::EVAL_SCALE;
    return 2 * ((value + (value >= 0 ? pair / 2 : -pair / 2)) / pair);
}

std::uint64_t takeThreadNodes()
{
    const std::uint64_t nodes = kernelNodes;
    kernelNodes = 0;
    return nodes;
}

bool endgameKernelTest(int x, int n) { return kernelTest(x, n, chosenSearch()); }

bool endgameKernelTestBuild(KernelBuild build, int x, int n) { return kernelTest(x, n, searchOf(build)); }
