// The kernel's search, included three times by endgame_kernel.cpp: for
// baseline x86-64, for processors with the population count and the bit
// manipulation instructions, and for those with AVX2 as well (with its own
// legalMoves), each in its own namespace (KERNEL_ISA) with its functions
// marked KERNEL_CODE. The helpers of disc_masks.h are inlined into all
// three; no header guard, by design.

namespace KERNEL_ISA {

// Own's final difference when neither side can move with n squares empty.
KERNEL_CODE inline int finalScore(Bits own, int n) { return finishedDifference(discCount(own), n); }

// The stable discs of other bound own's score from above; the bound when it
// holds own to alpha, else a value above alpha.
KERNEL_CODE inline int stabilityCeiling(Bits own, Bits other, int alpha)
{
    if (alpha < 64 - 2 * discCount(other))
        return 65;
    return 64 - 2 * discCount(stableDiscs(other, own));
}

// One square left, bit b: settled by counting the flips of the move, which
// is not made. Own holds 63 - o discs.
KERNEL_CODE inline int lastSquare(Bits own, Bits other, int alpha, int b)
{
    ++kernelNodes;
    const int o = discCount(other);
    if (const int flips = lastFlipCount(own, b))
        return 64 - 2 * o + 2 * flips;
    const int unchanged = o <= 31 ? 64 - 2 * o : 62 - 2 * o;
    if (unchanged <= alpha)
        return unchanged;  // a move of other's would only lower it
    const int theirs = lastFlipCount(other, b);
    return theirs ? 62 - 2 * o - 2 * theirs : unchanged;
}

// Two squares left, bits a then b.
KERNEL_CODE int lastTwo(Bits own, Bits other, int alpha, int a, int b, bool passed)
{
    ++kernelNodes;
    int best = -65;
    if (NEIGHBOURS[static_cast<std::size_t>(a)] & other) {
        if (const Bits flips = flipsAlongLines(own, other, a); flips) {
            best = -lastSquare(other & ~flips, own | flips | bitAt(a), -alpha - 1, b);
            if (best > alpha)
                return best;
        }
    }
    if (NEIGHBOURS[static_cast<std::size_t>(b)] & other) {
        if (const Bits flips = flipsAlongLines(own, other, b); flips) {
            const int score = -lastSquare(other & ~flips, own | flips | bitAt(b), -alpha - 1, a);
            return score > best ? score : best;
        }
    }
    if (best > -65)
        return best;
    if (passed)
        return finalScore(own, 2);
    return -lastTwo(other, own, -alpha - 1, a, b, true);
}

// Own's score after its move on x with the squares y < z left, or -65 when
// x is no move of own's.
KERNEL_CODE inline int moveBeforeTwo(Bits own, Bits other, int alpha, int x, int y, int z)
{
    if (!(NEIGHBOURS[static_cast<std::size_t>(x)] & other))
        return -65;
    const Bits flips = flipsAlongLines(own, other, x);
    if (!flips)
        return -65;
    return -lastTwo(other & ~flips, own | flips | bitAt(x), -alpha - 1, y, z, false);
}

// Three squares left, a < b < c: a square alone in its quadrant while the
// other two share one goes first (the odd quadrant), then from A1 on.
KERNEL_CODE int lastThree(Bits own, Bits other, int alpha, int a, int b, int c, bool passed)
{
    ++kernelNodes;
    const int qa = quadrantBit(a), qb = quadrantBit(b), qc = quadrantBit(c);
    int first = a, second = b, third = c;
    if (qa == qb && qc != qa) {
        first = c, second = a, third = b;
    } else if (qa == qc && qb != qa) {
        first = b, second = a, third = c;
    }
    int best = -65;
    for (const int x : {first, second, third}) {
        const int score = moveBeforeTwo(own, other, alpha, x, x == a ? b : a, x == c ? b : c);
        if (score > alpha)
            return score;
        if (score > best)
            best = score;
    }
    if (best > -65)
        return best;
    if (passed)
        return finalScore(own, 3);
    return -lastThree(other, own, -alpha - 1, a, b, c, true);
}

// Four squares left: those in quadrants with an odd number of them first,
// then the rest, each group from A1 on.
KERNEL_CODE int lastFour(Bits own, Bits other, int alpha, int parity, bool passed)
{
    ++kernelNodes;
    const Bits empty = ~(own | other);
    const Bits odd = QUADRANT_SQUARES[static_cast<std::size_t>(parity)];
    int best = -65;
    for (Bits group : {empty & odd, empty & ~odd}) {
        for (; group; group &= group - 1) {
            const int x = std::countr_zero(group);
            if (!(NEIGHBOURS[static_cast<std::size_t>(x)] & other))
                continue;
            const Bits flips = flipsAlongLines(own, other, x);
            if (!flips)
                continue;
            Bits rest = empty & ~bitAt(x);
            const int a = std::countr_zero(rest);
            rest &= rest - 1;
            const int b = std::countr_zero(rest);
            rest &= rest - 1;
            const int score =
                -lastThree(other & ~flips, own | flips | bitAt(x), -alpha - 1, a, b, std::countr_zero(rest), false);
            if (score > alpha)
                return score;
            if (score > best)
                best = score;
        }
    }
    if (best > -65)
        return best;
    if (passed)
        return finalScore(own, 4);
    return -lastFour(other, own, -alpha - 1, parity, true);
}

// Below the table: the empty squares in quadrants with an odd number of
// empties first, then the rest, each group from A1 on.
KERNEL_CODE int shallow(Bits own, Bits other, int alpha, int n, int parity, bool passed)
{
    if (n == 2) {
        const Bits empty = ~(own | other);
        const int first = std::countr_zero(empty);
        return lastTwo(own, other, alpha, first, std::countr_zero(empty & (empty - 1)), passed);
    }
    if (n == 3) {
        Bits empty = ~(own | other);
        const int a = std::countr_zero(empty);
        empty &= empty - 1;
        const int b = std::countr_zero(empty);
        empty &= empty - 1;
        return lastThree(own, other, alpha, a, b, std::countr_zero(empty), passed);
    }
    if (n == 4)
        return lastFour(own, other, alpha, parity, passed);
    ++kernelNodes;
    if (n >= STABILITY_EMPTIES) {
        if (const int ceiling = stabilityCeiling(own, other, alpha); ceiling <= alpha)
            return ceiling;
    }
    int best = -65;
    const Bits empty = ~(own | other);
    const Bits odd = QUADRANT_SQUARES[static_cast<std::size_t>(parity)];
    for (Bits group : {empty & odd, empty & ~odd}) {
        for (; group; group &= group - 1) {
            const int b = std::countr_zero(group);
            if (!(NEIGHBOURS[static_cast<std::size_t>(b)] & other))
                continue;
            const Bits flips = flipsAlongLines(own, other, b);
            if (!flips)
                continue;
            const int score = -shallow(other & ~flips, own | flips | bitAt(b), -alpha - 1, n - 1,
                                       parity ^ quadrantBit(b), false);
            if (score > alpha)
                return score;
            if (score > best)
                best = score;
        }
    }
    if (best > -65)
        return best;
    if (passed)
        return finalScore(own, n);
    return -shallow(other, own, -alpha - 1, n, parity, true);
}

#include "engine/endgame_kernel_order.h"

// A move whose position the table already knows to hold other below -alpha
// settles the node without a search: the score it secures, else alpha.
KERNEL_CODE int tableCut(Bits own, const Move* list, int count, int alpha, Bits other)
{
    for (int k = 0; k < count; ++k) {
        const Move& move = list[k];
        EndgameBounds bounds;
        if (findEndgameBounds(other & ~move.flips, own | move.flips | bitAt(move.bit), bounds) &&
            -bounds.upper > alpha)
            return -bounds.upper;
    }
    return alpha;
}

KERNEL_CODE int ordered(Bits own, Bits other, Bits moves, int alpha, int n, int parity, bool passed);

KERNEL_CODE int searchMove(Bits own, Bits other, const Move& move, int alpha, int n, int parity)
{
    const Bits nextOwn = other & ~move.flips;
    const Bits nextOther = own | move.flips | bitAt(move.bit);
    const int nextParity = parity ^ quadrantBit(move.bit);
    return n - 1 >= ORDERED_EMPTIES ? -ordered(nextOwn, nextOther, move.replies, -alpha - 1, n - 1, nextParity, false)
                                    : -shallow(nextOwn, nextOther, -alpha - 1, n - 1, nextParity, false);
}

KERNEL_CODE int searchSplitMove(const SplitPoint& split, const KernelMove& move)
{
    return searchMove(split.own, split.other, move, split.alpha, split.n, split.parity);
}

// The moves from next on, shared with the idle workers.
KERNEL_CODE void shareMoves(Bits own, Bits other, const Move* list, int next, int count, int alpha, int n,
                            int parity, int& best, int& bestBit)
{
    SplitPoint split{own, other, alpha, n, parity, list, count, &searchSplitMove, nullptr, {next}, {0}, {false}, {0}};
    searchSplit(split, best, bestBit);
}

// Before a node shares its moves it looks at the table again: the other
// threads may have bounded it, or one of its moves' positions, meanwhile.
// True with the score to return when that settles it.
KERNEL_CODE bool settledMeanwhile(Bits own, Bits other, const Move* list, int next, int count, int alpha, int& score)
{
    EndgameBounds bounds;
    if (findEndgameBounds(own, other, bounds) && (bounds.lower > alpha || bounds.upper <= alpha)) {
        score = bounds.lower > alpha ? bounds.lower : bounds.upper;
        return true;
    }
    score = tableCut(own, list + next, count - next, alpha, other);
    return score > alpha;
}

// moves: own's legal moves.
KERNEL_CODE int ordered(Bits own, Bits other, Bits moves, int alpha, int n, int parity, bool passed)
{
    ++kernelNodes;
    const bool checked = n >= ABANDON_CHECK_EMPTIES && activeSplit;
    if (checked && splitAbandoned())
        return alpha;
    if (const int ceiling = stabilityCeiling(own, other, alpha); ceiling <= alpha)
        return ceiling;
    const bool kept = n >= TABLE_EMPTIES;
    EndgameBounds bounds{-64, 64, -1};
    if (kept && findEndgameBounds(own, other, bounds)) {
        if (bounds.lower > alpha)
            return bounds.lower;
        if (bounds.upper <= alpha)
            return bounds.upper;
    }
    if (!moves) {
        if (passed)
            return finalScore(own, n);
        return -ordered(other, own, legalMoves(other, own), -alpha - 1, n, parity, true);
    }
    if (n > POLLED_EMPTIES && onSearchThread)
        engineHooks.pollDuringSearch();
    // The table's move is searched before the others are listed and keyed:
    // it usually cuts.
    const OrderKind kind = orderKind(n);
    int firstScore = NOT_SEARCHED;
    if (bounds.move >= 0) {
        firstScore = searchMove(own, other, tableMove(own, other, bounds.move), alpha, n, parity);
        if (checked && splitAbandoned())
            return alpha;
        if (firstScore > alpha) {
            storeEndgameBound(own, other, n, alpha, firstScore, bounds.move);
            return firstScore;
        }
    }
    Move list[MOST_MOVES];
    const int count =
        orderedMoves(own, other, moves, bounds.move, n - 1 >= TABLE_EMPTIES, kind, list);
    if (n > ETC_EMPTIES) {
        if (const int cut = tableCut(own, list, count, alpha, other); cut > alpha)
            return cut;
    }
    int best = -65;
    int bestBit = -1;
    for (int k = 0; k < count; ++k) {
        const Move& move = list[k];
        const int score =
            k == 0 && firstScore != NOT_SEARCHED ? firstScore : searchMove(own, other, move, alpha, n, parity);
        if (checked && splitAbandoned())
            return alpha;
        if (score > best) {
            best = score;
            bestBit = move.bit;
            if (score > alpha)
                break;
        }
        if (n >= SPLIT_EMPTIES && splitWanted(k, count)) {
            if (int settled; settledMeanwhile(own, other, list, k + 1, count, alpha, settled))
                return settled;
            shareMoves(own, other, list, k + 1, count, alpha, n, parity, best, bestBit);
            if (splitAbandoned())
                return alpha;
            break;
        }
    }
    if (kept)
        storeEndgameBound(own, other, n, alpha, best, bestBit);
    return best;
}

// A test of own to move against the window (alpha, alpha + 1).
KERNEL_CODE int search(Bits own, Bits other, int alpha, int n, int parity)
{
    return n >= ORDERED_EMPTIES ? ordered(own, other, legalMoves(own, other), alpha, n, parity, false)
                                : shallow(own, other, alpha, n, parity, false);
}

}  // namespace KERNEL_ISA
