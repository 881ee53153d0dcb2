#include "engine/master_tree.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "board/bitboard_wide.h"
#include "engine/engine_hooks.h"
#include "engine/midgame_search.h"
#include "engine/midgame_table.h"
#include "pattern_eval/pattern_eval.h"
#include "pattern_eval/pattern_indices.h"
#include "pattern_eval/pattern_indices_wide.h"

namespace {

using bitboard::Bits;
using pattern_eval::EVAL_SCALE;
using pattern_eval::PatternIndices;
using pattern_eval::indicesAfterMove;

constexpr int MAX_MOVES = 32;
constexpr std::uint64_t POLL_EVERY = 2048;  // nodes between polls of the interface and the clock
// Corners first, then the edges and the inner squares, X- and C-squares
// last: the order of moves at shallow nodes, by bit index.
constexpr int SQUARE_RANK[64] = {
    0, 4, 1, 2, 2, 1, 4, 0,
    4, 5, 3, 3, 3, 3, 5, 4,
    1, 3, 2, 2, 2, 2, 3, 1,
    2, 3, 2, 9, 9, 2, 3, 2,
    2, 3, 2, 9, 9, 2, 3, 2,
    1, 3, 2, 2, 2, 2, 3, 1,
    4, 5, 3, 3, 3, 3, 5, 4,
    0, 4, 1, 2, 2, 1, 4, 0,
};

struct Move {
    int bit;
    int score;
    Bits flips;
    Bits reply_moves;  // the opponent's legal moves after it
    int value;         // the child's evaluation for its mover, when the order worked it out
};

// No evaluation worked out yet.
constexpr int NO_VALUE = -MASTER_INFINITY;

// Polls the interface (which may abandon the search by throwing) and the clock.
void checkpoint(MasterSearch& search)
{
    if (++search.nodes % POLL_EVERY != 0)
        return;
    engineHooks.pollDuringSearch();
    if (search.deadline != 0 && static_cast<std::int32_t>(tickNow() - search.deadline) > 0)
        search.stopped = true;
}

// Scores the moves for trying the best first: by the child's evaluation
// above the last plies, by square class at the last plies; fewer replies
// count in both cases. The depth and the weight of a reply are those that
// reach a given depth in the least time in `marzel-cli bench --master`
// (docs/engine.md).
constexpr int EVALUATED_FROM = 3;      // the child's evaluation from here
constexpr int REPLY_WEIGHT = 32;       // units (1/32 disc) per reply of the opponent
// Two plies from the leaves: the opponent's replies first, the square's
// class after them (a reply weighs two classes).
constexpr int SQUARE_WEIGHT = 64;
constexpr int CLASS_REPLY_WEIGHT = 128;

// The shared transposition table from this depth left; the last ply costs
// less to search than to look up.
constexpr int TABLE_FROM = 2;

// Selective search (multi-ProbCut): from SELECTIVE_FROM plies left, a null
// window node first asks a shallow search whether the deep one would leave
// the window by a margin. The deep value is taken as the shallow one with
// the spread below (discs, by depth left; the last entry for deeper ones),
// fitted on 1000 positions of the WTHOR games between the two full-width
// searches' values (`fit_cut_model --master`, docs/engine.md).
constexpr int SELECTIVE_FROM = 2;
constexpr float CUT_SPREAD[] = {0, 0, 3.7f, 3.3f, 2.7f, 2.6f, 3.3f, 3.1f, 2.8f, 2.5f, 3.3f, 3.0f, 2.7f};

int cutMarginAt(const MasterSearch& search, int depth)
{
    const float spread = CUT_SPREAD[std::min<std::size_t>(static_cast<std::size_t>(depth), std::size(CUT_SPREAD) - 1)];
    return static_cast<int>(search.cut_margin * spread * EVAL_SCALE);
}

// Brings the best-scored of list[first..count) to list[first], the others
// keeping their order: picked one at a time, the moves come in the order a
// stable sort would give, and a node cut off early sorts no further.
void bringBest(Move* list, int first, int count)
{
    int best = first;
    for (int i = first + 1; i < count; ++i)
        if (list[i].score > list[best].score)
            best = i;
    if (best != first)
        std::rotate(list + first, list + best, list + best + 1);
}

// What a search within (alpha, beta) that found `value` proves: at least
// value when it reached beta, at most value when it stayed at alpha, both
// in between. The table's tests read "reached goal g" as value >= g.
void storeBounds(std::uint64_t key, int depth, int value, int alpha, int beta, Square move)
{
    if (value > alpha)
        storeAnswer(key, depth, 0, value, true, move);
    if (value < beta)
        storeAnswer(key, depth, 0, value + 1, false, 0);
}

}  // namespace

int masterShallowDepth(int depth) { return 2 * (depth / 4) + (depth & 1); }

int finalValue(Bits mover, Bits opponent)
{
    const int mine = bitboard::countBits(mover), theirs = bitboard::countBits(opponent);
    const int empties = 64 - mine - theirs;
    const int difference = mine > theirs ? mine - theirs + empties : mine < theirs ? mine - theirs - empties : 0;
    return difference * EVAL_SCALE;
}

namespace {

// The squares of each class of SQUARE_RANK, best class first.
constexpr auto RANK_CLASSES = [] {
    std::array<Bits, 6> classes{};
    for (int bit = 0; bit < 64; ++bit)
        if (SQUARE_RANK[bit] < 6)
            classes[static_cast<std::size_t>(SQUARE_RANK[bit])] |= 1ULL << bit;
    return classes;
}();

#define MASTER_ISA baseline
#define MASTER_CODE
#define MOVE_BITS bitboard::legalMoveBits
#define COUNT_BITS bitboard::countBits
#define EVALUATE pattern_eval::evaluateIndices
#include "engine/master_tree_search.h"
#undef MASTER_ISA
#undef MASTER_CODE
#undef MOVE_BITS
#undef COUNT_BITS
#undef EVALUATE

#if defined(__x86_64__)
#define MASTER_ISA wide
#define MASTER_CODE WIDE_CODE
#define MOVE_BITS bitboard::legalMoveBitsWide
#define COUNT_BITS bitboard::countBitsWide
#define EVALUATE pattern_eval::evaluateIndicesWide
#include "engine/master_tree_search.h"
#undef MASTER_ISA
#undef MASTER_CODE
#undef MOVE_BITS
#undef COUNT_BITS
#undef EVALUATE
#endif

using Search = int (*)(MasterSearch&, Bits, Bits, Bits, const PatternIndices&, int, int, int, int);

int searchWith(Search valueOf, MasterSearch& search, Bits mover, Bits opponent, int depth, int alpha, int beta)
{
    PatternIndices indices;
    pattern_eval::indicesOf(mover, opponent, indices);
    return valueOf(search, mover, opponent, bitboard::legalMoveBits(mover, opponent), indices, depth, alpha, beta, NO_VALUE);
}

}  // namespace

int masterValue(MasterSearch& search, Bits mover, Bits opponent, int depth, int alpha, int beta)
{
#if defined(__x86_64__)
    if (bitboard::cpuHasWideInstructions())
        return searchWith(&wide::valueOf, search, mover, opponent, depth, alpha, beta);
#endif
    return searchWith(&baseline::valueOf, search, mover, opponent, depth, alpha, beta);
}

int masterValueBaseline(MasterSearch& search, Bits mover, Bits opponent, int depth, int alpha, int beta)
{
    return searchWith(&baseline::valueOf, search, mover, opponent, depth, alpha, beta);
}
