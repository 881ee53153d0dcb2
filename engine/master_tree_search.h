// The master search's nodes, compiled once for each instruction set that
// engine/master_tree.cpp builds them for: it defines MASTER_ISA (the
// namespace), MASTER_CODE (the functions' target attribute), MOVE_BITS,
// COUNT_BITS and EVALUATE (the legal moves, the disc count and the
// evaluation from the indices for that set) and then includes this file. Both builds visit the same nodes in the same order.

namespace MASTER_ISA {

MASTER_CODE int emptiesOf(Bits mover, Bits opponent) { return 64 - COUNT_BITS(mover | opponent); }
MASTER_CODE int listMoves(Bits mover, Bits opponent, Bits moves, Move (&list)[MAX_MOVES])
{
    int count = 0;
    for (; moves != 0 && count < MAX_MOVES; moves &= moves - 1) {
        const int bit = std::countr_zero(moves);
        list[count++] = {bit, 0, bitboard::flipBits(mover, opponent, bitboard::SQUARE_AT_BIT[static_cast<std::size_t>(bit)]), 0,
                         NO_VALUE};
    }
    return count;
}
MASTER_CODE void orderMoves(Bits mover, Bits opponent, const PatternIndices& indices, int depth, Move* list,
                int count, Bits tableMove)
{
    PatternIndices child;
    for (int i = 0; i < count; ++i) {
        Move& m = list[i];
        const Bits bit = 1ULL << m.bit;
        const Bits own = mover | bit | m.flips, other = opponent & ~m.flips;
        m.reply_moves = MOVE_BITS(other, own);
        const int replies = COUNT_BITS(m.reply_moves);
        // The child looks itself up in the table once searched.
        if (depth > TABLE_FROM)
            prefetchEntry(positionKey(other, own));
        if (depth >= EVALUATED_FROM) {
            indicesAfterMove(indices, m.bit, m.flips, child);
            m.value = EVALUATE(child, emptiesOf(own, other), replies, COUNT_BITS(MOVE_BITS(own, other)));
            m.score = -m.value - REPLY_WEIGHT * replies;
        } else {
            m.score = -SQUARE_WEIGHT * SQUARE_RANK[m.bit] - CLASS_REPLY_WEIGHT * replies;
        }
        if (bit == tableMove)
            m.score = MASTER_INFINITY;
    }
}
// A leaf's evaluation where its mover's moves are counted already: a node
// one ply from the leaves knows them from ordering its moves.
MASTER_CODE int leafValue(MasterSearch& search, Bits mover, Bits opponent, const PatternIndices& indices, int moverMoves)
{
    checkpoint(search);
    if (search.stopped)
        return 0;
    ++searchNodeCount;
    return EVALUATE(indices, emptiesOf(mover, opponent), moverMoves,
                           COUNT_BITS(MOVE_BITS(opponent, mover)));
}
// A node one ply above the leaves: its moves by square class only, each
// child's discs and reply count worked out only when it is valued, since a
// cut usually comes after a few of them.
MASTER_CODE int frontierValue(MasterSearch& search, Bits mover, Bits opponent, const PatternIndices& indices, Bits moves,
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
            pattern_eval::moverIndicesAfterMove(indices, at, flips, child);
            const int value = -leafValue(search, other, own, child, COUNT_BITS(MOVE_BITS(other, own)));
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
// indices, kept up to date move by move, `known` its evaluation when the
// parent has worked it out for the order (NO_VALUE otherwise).
MASTER_CODE int valueOf(MasterSearch& search, Bits mover, Bits opponent, Bits moves, const PatternIndices& indices, int depth,
            int alpha, int beta, int known)
{
    checkpoint(search);
    if (search.stopped)
        return 0;
    ++searchNodeCount;
    if (depth <= 0)
        return known != NO_VALUE ? known
                                 : EVALUATE(indices, emptiesOf(mover, opponent), COUNT_BITS(moves),
                                                   COUNT_BITS(MOVE_BITS(opponent, mover)));
    if (moves == 0) {
        const Bits replies = MOVE_BITS(opponent, mover);
        if (replies == 0)
            return finalValue(mover, opponent);
        PatternIndices passed;
        pattern_eval::indicesAfterPass(indices, passed);
        const int value = -valueOf(search, opponent, mover, replies, passed, depth, -beta, -alpha, NO_VALUE);
        search.reply = 0;
        return value;
    }
    if (depth == 1)
        return frontierValue(search, mover, opponent, indices, moves, alpha, beta);
    const std::uint64_t key = tableInUse() && depth >= TABLE_FROM ? positionKey(mover, opponent) : 0;
    Bits tableMove = 0;
    if (const TableEntry* e = key ? findEntry(key) : nullptr) {
        if (e->pass == midgameTable.pass && e->depth >= depth) {
            if (e->lower >= beta)
                return e->lower;
            if (e->upper <= alpha)
                return e->upper;
        }
        tableMove = bitboard::SQUARE_BIT[e->move];
    }
    if (search.cut_margin > 0 && depth >= SELECTIVE_FROM && beta == alpha + 1) {
        const int margin = cutMarginAt(search, depth), shallow = masterShallowDepth(depth);
        if (shallow == 0) {
            // The shallow search is the evaluation: one for both tests.
            const int value = known != NO_VALUE ? known
                                                : EVALUATE(indices, emptiesOf(mover, opponent), COUNT_BITS(moves),
                                                                  COUNT_BITS(MOVE_BITS(opponent, mover)));
            if (value >= beta + margin)
                return beta;
            if (value <= alpha - margin)
                return alpha;
        } else {
            if (beta + margin < MASTER_INFINITY / 2
                && valueOf(search, mover, opponent, moves, indices, shallow, beta + margin - 1, beta + margin, known)
                       >= beta + margin)
                return beta;
            if (alpha - margin > -MASTER_INFINITY / 2
                && valueOf(search, mover, opponent, moves, indices, shallow, alpha - margin, alpha - margin + 1, known)
                       <= alpha - margin)
                return alpha;
        }
    }
    const int alphaIn = alpha;
    Move list[MAX_MOVES];
    const int count = listMoves(mover, opponent, moves, list);
    orderMoves(mover, opponent, indices, depth, list, count, tableMove);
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
        if (i == 0) {
            value = -valueOf(search, other, own, m.reply_moves, child, depth - 1, -beta, -alpha, m.value);
        } else {
            value = -valueOf(search, other, own, m.reply_moves, child, depth - 1, -alpha - 1, -alpha, m.value);
            if (value > alpha && value < beta)
                value = -valueOf(search, other, own, m.reply_moves, child, depth - 1, -beta, -alpha, m.value);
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

}  // namespace MASTER_ISA
