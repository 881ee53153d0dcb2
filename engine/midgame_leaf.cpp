// The answer is whether any considered move reaches, so the moves are tried
// in whatever order settles it soonest. The moves off the edges and
// X-squares come first: they keep their base priority and are always good,
// and a lower bound of the mover's own mobility term (as if no other move
// were good) settles most leaves without the mover's priorities. What those
// tries learnt is kept, so that after the priorities are computed they cost
// a comparison each.
#include "engine/midgame_leaf.h"

#include "board/cpu_features.h"
#include "board/evaluation.h"
#include "board/move_list.h"
#include "board/search_board.h"
#include "engine/midgame_goal.h"

namespace {

using bitboard::Bits;

// v = (a - 2 (q + M_1[h] - 16)) / 2 falls as the reply term q + M_1[h] rises.
ALWAYS_INLINE int value(int a, int replyTerm) { return (a - 2 * (replyTerm - 16)) / 2; }

// One tried move: its score minus b and bounds of the reply term.
struct Try {
    Square square;
    int scoreLessB;
    ReplyBounds reply;
};

// Whether the move reaches goal with own term `own`: from the bounds when they
// settle it, else from the exact reply term.
ALWAYS_INLINE bool reachesWith(int x, int goal, int own, const Try& t)
{
    const int a = t.scoreLessB + own;
    if (value(a, t.reply.high) >= goal)
        return true;
    if (value(a, t.reply.low) < goal)
        return false;
    const MaskMove move = makeMaskMove(x, t.square);
    int replies = 0;
    const int term = replySummary(opponent(x), replies) + weight(mobilityWeights[1], replies);
    undoMaskMove(x, move);
    return value(a, term) >= goal;
}

// Scores the move and bounds the reply term.
ALWAYS_INLINE Try tryMove(int x, Square s, int priority, int b)
{
    const MaskMove move = makeMaskMove(x, s);
    const Try t = {s, inlineScoreOfMaskMove(x, s, move, priority, frontierWeight) - b,
                   replyBounds(opponent(x), mobilityWeights[1])};
    undoMaskMove(x, move);
    return t;
}

// The considered moves: in phases 0 and 1 with more than three good moves,
// only the good ones. Sets good to the number of good moves (at most 31).
ALWAYS_INLINE Bits consideredMoves(int x, Bits moves, const SquarePriorities& p, int& good)
{
    const bool selective = engineReport.phase < 2;
    if (bitboard::countBits(moves) < MOBILITY_SIZE - 1) {
        Bits goodMoves = 0;
        for (Bits m = moves; m != 0; m &= m - 1)
            goodMoves |= m & (0 - m) & (0 - static_cast<Bits>(isGoodPriority(p[bitboard::lowestSquare(m)])));
        good = bitboard::countBits(goodMoves);
        return selective && good > 3 ? goodMoves : moves;
    }
    // So many moves that the count of good ones may be capped: the list's first ones.
    MoveList list;
    good = buildPriorityMoveList(x, p, list);
    const int count = selective && good > 3 ? good : list.count;
    Bits considered = 0;
    for (int k = 0; k < count; ++k)
        considered |= bitboard::SQUARE_BIT[list.squares[static_cast<std::size_t>(k)]];
    return considered;
}

}  // namespace

ALSO_FOR_X86_64_V3 bool leafTest(int x, int b)
{
    ++searchNodeCount;
    const int y = opponent(x);
    const Bits moves = legalMovesOf(x);
    if (moves == 0)
        return canMove(y) ? !leafTest(y, -b - PASS_COST) : finishedReaches(x);
    const MobilityTable& table = mobilityWeights[1];
    const int goal = goalOf(x);

    // The inner good moves in square order (an order by priority would cost
    // more in mispredicted loops than it saves in tries); with fewer than 31
    // moves they are all considered and all counted as good.
    Try tried[MOVE_LIST_CAPACITY];
    int triedCount = 0;
    Bits pending = moves;
    if (bitboard::countBits(moves) < MOBILITY_SIZE - 1) {
        const BaseLevels& levels = baseLevels();
        const Bits inner = moves & levels.good;
        // Each other move may or may not be good; the weights rise with the count.
        const int ownLow = 2 * table[static_cast<std::size_t>(bitboard::countBits(inner))];
        for (Bits m = inner; m != 0; m &= m - 1) {
            const Square s = bitboard::lowestSquare(m);
            const Try& t = tried[triedCount++] = tryMove(x, s, (*basePriorities)[static_cast<std::size_t>(s)], b);
            if (value(t.scoreLessB + ownLow, t.reply.high) >= goal)
                return true;
        }
        pending &= ~inner;
    }

    SquarePriorities priorities;
    computeSquarePriorities(x, priorities);
    int good = 0;
    const Bits considered = consideredMoves(x, moves, priorities, good);
    const int own = 2 * weight(table, good);
    for (int k = 0; k < triedCount; ++k)
        if (reachesWith(x, goal, own, tried[k]))
            return true;
    for (Bits m = pending & considered; m != 0; m &= m - 1) {
        const Square s = bitboard::lowestSquare(m);
        if (reachesWith(x, goal, own, tryMove(x, s, priorities[static_cast<std::size_t>(s)], b)))
            return true;
    }
    return false;
}
