#include "engine/endgame_kernel.h"

#include <cstdint>

#include "board/search_board.h"
#include "engine/endgame_masks.h"
#include "engine/endgame_search.h"
#include "engine/endgame_table.h"
#include "engine/midgame_search.h"
#include "engine/report.h"

using namespace endgame_masks;

namespace {

// From this many empties up the kernel keeps bounds and orders its moves.
constexpr int ORDERED_EMPTIES = 7;
constexpr int MOST_EMPTIES = 10;
constexpr int MOST_MOVES = 32;

// The stable discs are counted only where a cut is likely: from 5 empties up,
// and only when the window is high enough that the opponent's discs could
// hold the mover to it.
constexpr int STABILITY_EMPTIES = 5;

// The quadrant of a bit: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
constexpr int quadrantBit(int b) { return 1 << (((b >> 2) & 1) | ((b >> 4) & 2)); }

// The open squares in EmptiesList order, linked so that a played square is
// unlinked while its subtree is searched and relinked in place afterwards.
// Entry 0 is the head, LIST_END the end.
constexpr int LIST_END = EMPTIES_LIST_SIZE + 1;

struct OpenSquares {
    std::int8_t bit[LIST_END + 1];
    std::uint8_t next[LIST_END + 1];
    std::uint8_t previous[LIST_END + 1];
    std::uint8_t entryOf[64];
};

OpenSquares open;

// Links the open squares; returns the parity of the quadrants (bit q set
// when quadrant q holds an odd number of them).
int linkOpenSquares()
{
    int last = 0;
    int parity = 0;
    for (int e = 0; e < EMPTIES_LIST_SIZE && EmptiesList[e] >= 0; ++e) {
        if (EmptiesList[e] == 0)
            continue;
        const int entry = e + 1;
        const int b = bitOfSquare(EmptiesList[e]);
        open.bit[entry] = static_cast<std::int8_t>(b);
        open.entryOf[b] = static_cast<std::uint8_t>(entry);
        open.previous[entry] = static_cast<std::uint8_t>(last);
        open.next[last] = static_cast<std::uint8_t>(entry);
        parity ^= quadrantBit(b);
        last = entry;
    }
    open.next[last] = LIST_END;
    open.previous[LIST_END] = static_cast<std::uint8_t>(last);
    return parity;
}

inline void unlink(int entry)
{
    open.next[open.previous[entry]] = open.next[entry];
    open.previous[open.next[entry]] = open.previous[entry];
}

inline void relink(int entry)
{
    open.next[open.previous[entry]] = static_cast<std::uint8_t>(entry);
    open.previous[open.next[entry]] = static_cast<std::uint8_t>(entry);
}

// Own's final difference when neither side can move with n squares empty.
inline int finalScore(Bits own, int n) { return finishedDifference(discCount(own), n); }

// The stable discs of other bound own's score from above; the bound when it
// holds own to alpha, else a value above alpha.
inline int stabilityCeiling(Bits own, Bits other, int alpha)
{
    if (alpha < 64 - 2 * discCount(other))
        return 65;
    return 64 - 2 * discCount(stableDiscs(other, own));
}

// One square left, bit b: settled by counting the flips of the move, which
// is not made. Own holds 63 - o discs.
inline int lastSquare(Bits own, Bits other, int alpha, int b)
{
    ++searchNodeCount;
    const int o = discCount(other);
    const Bits flips = flipsAt(own, other, b);
    if (flips)
        return 64 - 2 * o + 2 * discCount(flips);
    const int unchanged = o <= 31 ? 64 - 2 * o : 62 - 2 * o;
    if (unchanged <= alpha)
        return unchanged;  // a move of other's would only lower it
    const Bits theirs = flipsAt(other, own, b);
    return theirs ? 62 - 2 * o - 2 * discCount(theirs) : unchanged;
}

// Two squares left, bits a then b.
int lastTwo(Bits own, Bits other, int alpha, int a, int b, bool passed)
{
    ++searchNodeCount;
    int best = -65;
    if (NEIGHBOURS[static_cast<std::size_t>(a)] & other) {
        if (const Bits flips = flipsAt(own, other, a); flips) {
            best = -lastSquare(other & ~flips, own | flips | bitAt(a), -alpha - 1, b);
            if (best > alpha)
                return best;
        }
    }
    if (NEIGHBOURS[static_cast<std::size_t>(b)] & other) {
        if (const Bits flips = flipsAt(own, other, b); flips) {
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

int shallow(Bits own, Bits other, int alpha, int n, int parity, bool passed);
int ordered(Bits own, Bits other, int alpha, int n, int parity, bool passed);

inline int child(Bits own, Bits other, int alpha, int n, int parity)
{
    return n >= ORDERED_EMPTIES ? ordered(own, other, alpha, n, parity, false)
                                : shallow(own, other, alpha, n, parity, false);
}

// Below the table: the open squares in list order, first those in quadrants
// with an odd number of empties, then the rest.
int shallow(Bits own, Bits other, int alpha, int n, int parity, bool passed)
{
    if (n == 2) {
        const int first = open.next[0];
        return lastTwo(own, other, alpha, open.bit[first], open.bit[open.next[first]], passed);
    }
    ++searchNodeCount;
    if (n >= STABILITY_EMPTIES) {
        if (const int ceiling = stabilityCeiling(own, other, alpha); ceiling <= alpha)
            return ceiling;
    }
    int best = -65;
    for (int odd : {1, 0}) {
        for (int entry = open.next[0]; entry != LIST_END; entry = open.next[entry]) {
            const int b = open.bit[entry];
            const int quadrant = quadrantBit(b);
            if (((parity & quadrant) != 0) != (odd != 0) || !(NEIGHBOURS[static_cast<std::size_t>(b)] & other))
                continue;
            const Bits flips = flipsAt(own, other, b);
            if (!flips)
                continue;
            unlink(entry);
            const int score = -(n == 3 ? lastTwo(other & ~flips, own | flips | bitAt(b), -alpha - 1,
                                                 open.bit[open.next[0]], open.bit[open.next[open.next[0]]], false)
                                       : shallow(other & ~flips, own | flips | bitAt(b), -alpha - 1, n - 1,
                                                 parity ^ quadrant, false));
            relink(entry);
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

// Own's replies after a move, the corners counted twice: fewer is tried first.
inline int replyKey(Bits own, Bits other)
{
    constexpr Bits CORNERS = 0x8100000000000081ull;
    const Bits replies = legalMoves(own, other);
    return discCount(replies) + discCount(replies & CORNERS);
}

struct Move {
    Bits flips;
    int bit;
    int key;
};

// Own's moves with their flips, fewest replies first; the table's move
// before all.
int orderedMoves(Bits own, Bits other, Bits moves, int tableMove, Move* list)
{
    int count = 0;
    for (; moves; moves &= moves - 1) {
        const int b = std::countr_zero(moves);
        const Bits flips = flipsAt(own, other, b);
        const int key = b == tableMove ? -1 : replyKey(other & ~flips, own | flips | bitAt(b));
        int k = count++;
        for (; k > 0 && list[k - 1].key > key; --k)
            list[k] = list[k - 1];
        list[k] = {flips, b, key};
    }
    return count;
}

int ordered(Bits own, Bits other, int alpha, int n, int parity, bool passed)
{
    ++searchNodeCount;
    if (const int ceiling = stabilityCeiling(own, other, alpha); ceiling <= alpha)
        return ceiling;
    EndgameBounds bounds{-64, 64, -1};
    if (findEndgameBounds(own, other, bounds)) {
        if (bounds.lower > alpha)
            return bounds.lower;
        if (bounds.upper <= alpha)
            return bounds.upper;
    }
    const Bits moves = legalMoves(own, other);
    if (!moves) {
        if (passed)
            return finalScore(own, n);
        return -ordered(other, own, -alpha - 1, n, parity, true);
    }
    Move list[MOST_MOVES];
    const int count = orderedMoves(own, other, moves, bounds.move, list);
    int best = -65;
    int bestBit = -1;
    for (int k = 0; k < count; ++k) {
        const int b = list[k].bit;
        const int entry = open.entryOf[b];
        unlink(entry);
        const int score = -child(other & ~list[k].flips, own | list[k].flips | bitAt(b), -alpha - 1, n - 1,
                                 parity ^ quadrantBit(b));
        relink(entry);
        if (score > best) {
            best = score;
            bestBit = b;
            if (score > alpha)
                break;
        }
    }
    storeEndgameBound(own, other, n, alpha, best, bestBit);
    return best;
}

bool isRootSide(int x) { return x == engineReport.me; }

}  // namespace

bool endgameKernelTest(int x, int n)
{
    const int parity = linkOpenSquares();
    const Bits own = maskOf(searchBoard, x);
    const Bits other = maskOf(searchBoard, opponent(x));
    // The root side needs a difference of at least T, its opponent one above -T.
    const int alpha = isRootSide(x) ? endgameThreshold - 1 : -endgameThreshold;
    const int score = n >= ORDERED_EMPTIES ? ordered(own, other, alpha, n, parity, false)
                                           : n == 2 ? lastTwo(own, other, alpha, open.bit[open.next[0]],
                                                              open.bit[open.next[open.next[0]]], false)
                                                    : shallow(own, other, alpha, n, parity, false);
    return score > alpha;
}
