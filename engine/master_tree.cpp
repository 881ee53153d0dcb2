#include "engine/master_tree.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/engine_hooks.h"
#include "engine/midgame_search.h"
#include "engine/midgame_table.h"
#include "pattern_eval/pattern_eval.h"
#include "pattern_eval/pattern_indices.h"

namespace {

using bitboard::Bits;
using pattern_eval::EVAL_SCALE;
using pattern_eval::PatternIndices;
using pattern_eval::evaluateIndices;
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
    Bits flips;
    int score;
    int replies;       // the opponent's legal moves after it
    Bits reply_moves;  // and those moves
};

int emptiesOf(Bits mover, Bits opponent) { return 64 - bitboard::countBits(mover | opponent); }

// Polls the interface (which may abandon the search by throwing) and the clock.
void checkpoint(MasterSearch& search)
{
    if (++search.nodes % POLL_EVERY != 0)
        return;
    engineHooks.pollDuringSearch();
    if (search.deadline != 0 && static_cast<std::int32_t>(tickNow() - search.deadline) > 0)
        search.stopped = true;
}

int listMoves(Bits mover, Bits opponent, Bits moves, Move (&list)[MAX_MOVES])
{
    int count = 0;
    for (; moves != 0 && count < MAX_MOVES; moves &= moves - 1) {
        const int bit = std::countr_zero(moves);
        list[count++] = {bit, bitboard::flipBits(mover, opponent, bitboard::SQUARE_AT_BIT[static_cast<std::size_t>(bit)]), 0, 0, 0};
    }
    return count;
}

// Scores the moves for trying the best first: by a shallow search of the
// child at deep nodes, by the child's evaluation above the last plies, by
// square class at the last plies; fewer replies count in every case. The
// depths and the weight of a reply are those that reach a given depth in
// the least time in `marzel-cli bench --master` (docs/engine.md).
constexpr int SHALLOW_FROM = 8;        // a 1-ply search of each child from here
constexpr int EVALUATED_FROM = 3;      // the child's evaluation from here
constexpr int REPLY_WEIGHT = 32;       // units (1/32 disc) per reply of the opponent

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
constexpr float CUT_SPREAD[] = {0, 0, 3.9f, 3.5f, 2.9f, 2.8f, 3.5f, 3.4f, 2.9f, 2.7f, 3.4f, 3.1f, 2.9f};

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

int valueOf(MasterSearch& search, Bits mover, Bits opponent, Bits moves, const PatternIndices& indices, int depth,
            int alpha, int beta);

void orderMoves(MasterSearch& search, Bits mover, Bits opponent, const PatternIndices& indices, int depth, Move* list,
                int count, Bits tableMove)
{
    PatternIndices child;
    for (int i = 0; i < count; ++i) {
        Move& m = list[i];
        const Bits bit = 1ULL << m.bit;
        const Bits own = mover | bit | m.flips, other = opponent & ~m.flips;
        m.reply_moves = bitboard::legalMoveBits(other, own);
        const int replies = bitboard::countBits(m.reply_moves);
        m.replies = replies;
        // The child looks itself up in the table once searched.
        if (depth > TABLE_FROM)
            prefetchEntry(positionKey(other, own));
        if (depth >= EVALUATED_FROM)
            indicesAfterMove(indices, m.bit, m.flips, child);
        if (depth >= SHALLOW_FROM)
            m.score = -valueOf(search, other, own, m.reply_moves, child, 1, -MASTER_INFINITY, MASTER_INFINITY)
                - REPLY_WEIGHT * replies;
        else if (depth >= EVALUATED_FROM)
            m.score = -evaluateIndices(child, emptiesOf(own, other), replies,
                                       bitboard::countBits(bitboard::legalMoveBits(own, other)))
                - REPLY_WEIGHT * replies;
        else
            m.score = -64 * SQUARE_RANK[m.bit] - 16 * replies;
        if (bit == tableMove)
            m.score = MASTER_INFINITY;
    }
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

// A leaf's evaluation where its mover's moves are counted already: a node
// one ply from the leaves knows them from ordering its moves.
int leafValue(MasterSearch& search, Bits mover, Bits opponent, const PatternIndices& indices, int moverMoves)
{
    checkpoint(search);
    if (search.stopped)
        return 0;
    ++searchNodeCount;
    return evaluateIndices(indices, emptiesOf(mover, opponent), moverMoves,
                           bitboard::countBits(bitboard::legalMoveBits(opponent, mover)));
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

// A node one ply above the leaves: its moves by square class only, each
// child's discs and reply count worked out only when it is valued, since a
// cut usually comes after a few of them.
int frontierValue(MasterSearch& search, Bits mover, Bits opponent, const PatternIndices& indices, Bits moves,
                  int alpha, int beta)
{
    int best = -MASTER_INFINITY;
    Bits bestMove = 0;
    PatternIndices child;
    for (const Bits squares : RANK_CLASSES) {
        for (Bits left = moves & squares; left != 0; left &= left - 1) {
            const int at = std::countr_zero(left);
            const Bits bit = 1ULL << at;
            const Bits flips = bitboard::flipBits(mover, opponent, bitboard::SQUARE_AT_BIT[static_cast<std::size_t>(at)]);
            const Bits own = mover | bit | flips, other = opponent & ~flips;
            indicesAfterMove(indices, at, flips, child);
            const int value = -leafValue(search, other, own, child, bitboard::countBits(bitboard::legalMoveBits(other, own)));
            if (value > best) {
                best = value;
                bestMove = bit;
                if (value > alpha)
                    alpha = value;
                if (alpha >= beta || search.stopped) {
                    search.reply = bestMove;
                    return best;
                }
            }
        }
    }
    search.reply = bestMove;
    return best;
}

// The search below the root: `moves` are the mover's legal moves (its
// parent has found them while ordering), `indices` the position's pattern
// indices, kept up to date move by move.
int valueOf(MasterSearch& search, Bits mover, Bits opponent, Bits moves, const PatternIndices& indices, int depth,
            int alpha, int beta)
{
    checkpoint(search);
    if (search.stopped)
        return 0;
    ++searchNodeCount;
    if (depth <= 0)
        return evaluateIndices(indices, emptiesOf(mover, opponent), bitboard::countBits(moves),
                               bitboard::countBits(bitboard::legalMoveBits(opponent, mover)));
    if (moves == 0) {
        const Bits replies = bitboard::legalMoveBits(opponent, mover);
        if (replies == 0)
            return finalValue(mover, opponent);
        PatternIndices passed;
        pattern_eval::indicesAfterPass(indices, passed);
        const int value = -valueOf(search, opponent, mover, replies, passed, depth, -beta, -alpha);
        search.reply = 0;
        return value;
    }
    if (depth == 1)
        return frontierValue(search, mover, opponent, indices, moves, alpha, beta);
    const std::uint64_t key = tableInUse() && depth >= TABLE_FROM ? positionKey(mover, opponent) : 0;
    Bits tableMove = 0;
    if (const TableEntry* e = key ? findEntry(key) : nullptr) {
        if (e->pass == midgameTable.pass && e->depth == depth) {
            if (e->lower >= beta)
                return e->lower;
            if (e->upper <= alpha)
                return e->upper;
        }
        tableMove = bitboard::SQUARE_BIT[e->move];
    }
    if (search.cut_margin > 0 && depth >= SELECTIVE_FROM && beta == alpha + 1) {
        const int margin = cutMarginAt(search, depth), shallow = masterShallowDepth(depth);
        if (beta + margin < MASTER_INFINITY / 2
            && valueOf(search, mover, opponent, moves, indices, shallow, beta + margin - 1, beta + margin) >= beta + margin)
            return beta;
        if (alpha - margin > -MASTER_INFINITY / 2
            && valueOf(search, mover, opponent, moves, indices, shallow, alpha - margin, alpha - margin + 1) <= alpha - margin)
            return alpha;
    }
    const int alphaIn = alpha;
    Move list[MAX_MOVES];
    const int count = listMoves(mover, opponent, moves, list);
    orderMoves(search, mover, opponent, indices, depth, list, count, tableMove);
    int best = -MASTER_INFINITY;
    Bits bestMove = 0;
    PatternIndices child;
    for (int i = 0; i < count && !search.stopped; ++i) {
        bringBest(list, i, count);
        const Move& m = list[i];
        const Bits bit = 1ULL << m.bit;
        const Bits own = mover | bit | m.flips, other = opponent & ~m.flips;
        indicesAfterMove(indices, m.bit, m.flips, child);
        int value;
        if (depth == 1) {
            value = -leafValue(search, other, own, child, m.replies);
        } else if (i == 0) {
            value = -valueOf(search, other, own, m.reply_moves, child, depth - 1, -beta, -alpha);
        } else {
            value = -valueOf(search, other, own, m.reply_moves, child, depth - 1, -alpha - 1, -alpha);
            if (value > alpha && value < beta)
                value = -valueOf(search, other, own, m.reply_moves, child, depth - 1, -beta, -alpha);
        }
        if (value > best) {
            best = value;
            bestMove = bit;
            if (value > alpha)
                alpha = value;
            if (alpha >= beta)
                break;
        }
    }
    search.reply = bestMove;
    if (key != 0 && !search.stopped)
        storeBounds(key, depth, best, alphaIn, beta, bestMove ? bitboard::lowestSquare(bestMove) : 0);
    return best;
}

}  // namespace

int masterValue(MasterSearch& search, Bits mover, Bits opponent, int depth, int alpha, int beta)
{
    PatternIndices indices;
    pattern_eval::indicesOf(mover, opponent, indices);
    return valueOf(search, mover, opponent, bitboard::legalMoveBits(mover, opponent), indices, depth, alpha, beta);
}
