// The kernel's order of moves, included by endgame_kernel_search.h inside
// each of its builds' namespaces; no header guard, by design. Lower keys are
// tried first.

// The key of a move after which own has these replies: fewer first, the
// corners counted twice.
KERNEL_CODE inline int replyKey(Bits replies)
{
    constexpr Bits CORNERS = 0x8100000000000081ull;
    return discCount(replies) + discCount(replies & CORNERS);
}

// The same with the corners weighed, far from the end: the opponent's
// corner replies count 4 more each, and a move next to an empty corner
// costs what CORNER_RISKS says.
KERNEL_CODE inline int cornerKey(Bits replies, int b, Bits empty)
{
    constexpr Bits CORNERS = 0x8100000000000081ull;
    const CornerRisk& risk = CORNER_RISKS[static_cast<std::size_t>(b)];
    return 4 * replyKey(replies) + 4 * discCount(replies & CORNERS) + ((risk.corner & empty) ? risk.cost : 0);
}

// Own's value by the learnt evaluation at the end of an alpha-beta of
// `depth` plies (moves: own's legal moves); a finished game scores its
// final difference.
KERNEL_CODE int evaluationSearch(Bits own, Bits other, Bits moves, int depth, int alpha, int beta, bool passed)
{
    if (depth == 0)
        return pattern_eval::evaluateWithMobility(own, other, discCount(moves), discCount(legalMoves(other, own)));
    if (!moves) {
        const Bits theirs = legalMoves(other, own);
        if (passed || !theirs)
            return pattern_eval::EVAL_SCALE * finalScore(own, discCount(~(own | other)));
        return -evaluationSearch(other, own, theirs, depth, -beta, -alpha, true);
    }
    int best = -EVALUATION_INFINITY;
    for (; moves; moves &= moves - 1) {
        const int b = std::countr_zero(moves);
        const Bits flips = flipsAlongLines(own, other, b);
        const Bits next = other & ~flips;
        const Bits after = own | flips | bitAt(b);
        const int value = -evaluationSearch(next, after, legalMoves(next, after), depth - 1, -beta, -alpha, false);
        if (value > best) {
            best = value;
            alpha = value > alpha ? value : alpha;
            if (alpha >= beta)
                break;
        }
    }
    return best;
}

// Far from the end: the opponent's value after the move by the learnt
// evaluation, searched `depth` plies deep, with the corner-weighed replies
// on top.
KERNEL_CODE inline int evaluationKey(Bits next, Bits after, Bits replies, int b, Bits empty, int depth)
{
    const int value = evaluationSearch(next, after, replies, depth, -EVALUATION_INFINITY, EVALUATION_INFINITY, false);
    return value + REPLY_WEIGHT * cornerKey(replies, b, empty);
}

// The key of move b: next and after are the opponent's and own's discs
// after it, replies the opponent's moves there.
KERNEL_CODE inline int moveKey(Bits next, Bits after, Bits replies, int b, Bits empty, OrderKind kind)
{
    if (kind == OrderKind::Replies)
        return replyKey(replies);
    if (kind == OrderKind::Corners)
        return cornerKey(replies, b, empty);
    return evaluationKey(next, after, replies, b, empty, evaluationDepth(kind));
}

// Own's moves with their flips and the replies they leave, by their keys;
// the table's move before all. With lookAhead the places of the positions
// after them are loaded meanwhile.
KERNEL_CODE int orderedMoves(Bits own, Bits other, Bits moves, int tableMove, bool lookAhead, OrderKind kind,
                             Move* list)
{
    int count = 0;
    const Bits empty = ~(own | other);
    for (; moves; moves &= moves - 1) {
        const int b = std::countr_zero(moves);
        const Bits flips = flipsAlongLines(own, other, b);
        const Bits next = other & ~flips;
        const Bits after = own | flips | bitAt(b);
        if (lookAhead)
            prefetchEndgameBounds(next, after);
        const Bits replies = legalMoves(next, after);
        const int key = b == tableMove ? TABLE_MOVE_KEY : moveKey(next, after, replies, b, empty, kind);
        int k = count++;
        for (; k > 0 && list[k - 1].key > key; --k)
            list[k] = list[k - 1];
        list[k] = {flips, replies, b, key};
    }
    return count;
}

// The table's move b with its flips and the replies it leaves.
KERNEL_CODE inline Move tableMove(Bits own, Bits other, int b)
{
    const Bits flips = flipsAlongLines(own, other, b);
    return {flips, legalMoves(other & ~flips, own | flips | bitAt(b)), b, TABLE_MOVE_KEY};
}
