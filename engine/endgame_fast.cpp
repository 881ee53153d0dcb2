#include "engine/endgame_fast.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "board/search_board.h"
#include "engine/endgame_search.h"
#include "engine/midgame_search.h"
#include "engine/report.h"

namespace {

// ---- Masks ---------------------------------------------------------------
//
// Bit 8 x (row - 1) + (column - 1): A1 is bit 0, H1 bit 7, A2 bit 8, H8 bit 63.
using Bits = std::uint64_t;

constexpr Bits bitAt(int b) { return Bits{1} << b; }

// The four directions in which bit numbers grow along the ray, then their
// opposites: right, down-left, down, down-right; left, up-right, up, up-left.
constexpr int RAY_COLUMN[8] = {1, -1, 0, 1, -1, 1, 0, -1};
constexpr int RAY_ROW[8] = {0, 1, 1, 1, 0, -1, -1, -1};

struct SquareMasks {
    Bits ray[8];
    Bits neighbours;
};

constexpr std::array<SquareMasks, 64> buildMasks()
{
    std::array<SquareMasks, 64> masks{};
    for (int b = 0; b < 64; ++b) {
        for (int d = 0; d < 8; ++d) {
            int column = b % 8 + RAY_COLUMN[d];
            int row = b / 8 + RAY_ROW[d];
            if (column >= 0 && column < 8 && row >= 0 && row < 8)
                masks[b].neighbours |= bitAt(row * 8 + column);
            for (; column >= 0 && column < 8 && row >= 0 && row < 8; column += RAY_COLUMN[d], row += RAY_ROW[d])
                masks[b].ray[d] |= bitAt(row * 8 + column);
        }
    }
    return masks;
}

constexpr std::array<SquareMasks, 64> MASKS = buildMasks();

constexpr std::array<std::int8_t, 92> buildBitOfSquare()
{
    std::array<std::int8_t, 92> bits{};
    for (int s = 0; s < 92; ++s)
        bits[s] = isPlayableSquare(s) ? static_cast<std::int8_t>((s / 9 - 1) * 8 + s % 9 - 1) : -1;
    return bits;
}

constexpr std::array<std::int8_t, 92> BIT_OF_SQUARE = buildBitOfSquare();

constexpr int bitsIn(Bits b)
{
    int count = 0;
    for (; b; b &= b - 1)
        ++count;
    return count;
}

// The discs turned along one ray from bit B: the opponent run up to the
// first cell that is not the opponent's, when that cell is the mover's. A
// ray shorter than two cells turns nothing and costs nothing.
template <int B, int D>
inline Bits flipsAlong(Bits own, Bits other)
{
    constexpr Bits ray = MASKS[B].ray[D];
    if constexpr (bitsIn(ray) < 2) {
        return 0;
    } else if constexpr (D < 4) {
        const Bits blockers = ray & ~other;
        const Bits first = blockers & (0 - blockers);
        return (first & own) ? ray & (first - 1) : 0;
    } else {
        const Bits blockers = ray & ~other;
        const Bits first = (bitAt(63) >> std::countl_zero(blockers | 1)) & blockers;
        return (first & own) ? ray & ~((first << 1) - 1) : 0;
    }
}

template <int B>
Bits flipsFrom(Bits own, Bits other)
{
    return flipsAlong<B, 0>(own, other) | flipsAlong<B, 1>(own, other) | flipsAlong<B, 2>(own, other) |
           flipsAlong<B, 3>(own, other) | flipsAlong<B, 4>(own, other) | flipsAlong<B, 5>(own, other) |
           flipsAlong<B, 6>(own, other) | flipsAlong<B, 7>(own, other);
}

using FlipsFunction = Bits (*)(Bits, Bits);

template <int... B>
constexpr std::array<FlipsFunction, 64> flipsTable(std::integer_sequence<int, B...>)
{
    return {flipsFrom<B>...};
}

// Per square, code that looks only along the rays where a run fits.
constexpr std::array<FlipsFunction, 64> FLIPS = flipsTable(std::make_integer_sequence<int, 64>{});

inline Bits flipsAt(Bits own, Bits other, int b) { return FLIPS[b](own, other); }

// Without a population-count instruction in the baseline target, the
// library call would dominate the last square.
inline int discCount(Bits b)
{
    b = b - ((b >> 1) & 0x5555555555555555ull);
    b = (b & 0x3333333333333333ull) + ((b >> 2) & 0x3333333333333333ull);
    b = (b + (b >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int>((b * 0x0101010101010101ull) >> 56);
}

Bits packed(int colour)
{
    Bits mask = 0;
    for (int b = 0; b < 64; ++b)
        if (searchBoard[static_cast<std::size_t>(makeSquare(b % 8 + 1, b / 8 + 1))] == colour)
            mask |= bitAt(b);
    return mask;
}

// ---- Goals ---------------------------------------------------------------

bool reachesWithOwn(bool rootToMove, int ownDifference)
{
    return rootToMove ? ownDifference >= endgameThreshold : -ownDifference < endgameThreshold;
}

bool isRootSide(int x) { return x == engineReport.me; }

// x's final disc count on the last square, x holding d discs: its own move,
// else the opponent's, else the square goes to whoever has 32 or more.
inline int lastSquareCount(int d, int ownFlips, int otherFlips)
{
    if (ownFlips > 0)
        return d + ownFlips + 1;
    if (otherFlips > 0)
        return d - otherFlips;
    return d >= 32 ? d + 1 : d;
}

// ---- The kernel on masks ---------------------------------------------------

// The last square is bit b.
bool lastSquareOnBits(Bits own, Bits other, bool rootToMove, int b)
{
    ++searchNodeCount;
    const Bits ownFlips = flipsAt(own, other, b);
    const int otherFlips = ownFlips ? 0 : discCount(flipsAt(other, own, b));
    const int e = lastSquareCount(discCount(own), discCount(ownFlips), otherFlips);
    return reachesWithOwn(rootToMove, 2 * e - 64);
}

// The open squares of EmptiesList as bits, linked in list order so that a
// played square is unlinked while its subtree is searched and relinked in
// place afterwards: the same walk as over EmptiesList with its 0 entries,
// without passing over them. Entry 0 is the head, LIST_END the end.
constexpr int LIST_END = EMPTIES_LIST_SIZE + 1;

struct OpenSquares {
    std::int8_t bit[LIST_END + 1];
    std::uint8_t next[LIST_END + 1];
    std::uint8_t previous[LIST_END + 1];
};

OpenSquares open;

void linkOpenSquares()
{
    int last = 0;
    for (int e = 0; e < EMPTIES_LIST_SIZE && EmptiesList[e] >= 0; ++e) {
        if (EmptiesList[e] == 0)
            continue;
        const int entry = e + 1;
        open.bit[entry] = BIT_OF_SQUARE[EmptiesList[e]];
        open.previous[entry] = static_cast<std::uint8_t>(last);
        open.next[last] = static_cast<std::uint8_t>(entry);
        last = entry;
    }
    open.next[last] = LIST_END;
    open.previous[LIST_END] = static_cast<std::uint8_t>(last);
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

// Two squares left, bits a then b in list order: each tried in that order,
// the other one settled as the last square.
bool lastTwoOnBits(Bits own, Bits other, bool rootToMove, int a, int b, bool passed)
{
    ++searchNodeCount;
    if (const Bits flips = flipsAt(own, other, a); flips != 0) {
        if (!lastSquareOnBits(other & ~flips, own | flips | bitAt(a), !rootToMove, b))
            return true;
        if (const Bits second = flipsAt(own, other, b); second != 0)
            return !lastSquareOnBits(other & ~second, own | second | bitAt(b), !rootToMove, a);
        return false;
    }
    if (const Bits flips = flipsAt(own, other, b); flips != 0)
        return !lastSquareOnBits(other & ~flips, own | flips | bitAt(b), !rootToMove, a);
    if (passed)
        return reachesWithOwn(rootToMove, finishedDifference(discCount(own), 2));
    return !lastTwoOnBits(other, own, !rootToMove, a, b, true);
}

bool fastOnBits(Bits own, Bits other, bool rootToMove, int n, bool passed)
{
    if (n == 2) {
        const int first = open.next[0];
        return lastTwoOnBits(own, other, rootToMove, open.bit[first], open.bit[open.next[first]], passed);
    }
    ++searchNodeCount;
    bool moved = false;
    for (int entry = open.next[0]; entry != LIST_END; entry = open.next[entry]) {
        const int b = open.bit[entry];
        if ((MASKS[b].neighbours & other) == 0)
            continue;
        const Bits flips = flipsAt(own, other, b);
        if (flips == 0)
            continue;
        moved = true;
        unlink(entry);
        const bool held = fastOnBits(other & ~flips, own | flips | bitAt(b), !rootToMove, n - 1, false);
        relink(entry);
        if (!held)
            return true;
    }
    if (moved)
        return false;
    if (passed)
        return reachesWithOwn(rootToMove, finishedDifference(discCount(own), n));
    return !fastOnBits(other, own, !rootToMove, n, true);
}

// ---- The plain twin on searchBoard ------------------------------------------

bool fastPlain(int x, int d, int n, bool passed)
{
    ++searchNodeCount;
    const int y = opponent(x);
    bool moved = false;
    FlipRecord record;
    for (int e = 0; (e = playFirstFromList(x, record, e)) >= 0; ++e) {
        moved = true;
        const int square = EmptiesList[e];
        EmptiesList[e] = 0;
        const int child = 64 - n - d - record.count;
        const bool held = n > 2 ? fastPlain(y, child, n - 1, false) : endgameLastSquareTest(y, child);
        undoMove(y, record);
        EmptiesList[e] = square;
        if (!held)
            return true;
    }
    if (moved)
        return false;
    if (passed)
        return reachesWithOwn(isRootSide(x), finishedDifference(d, n));
    return !fastPlain(y, 64 - n - d, n, true);
}

}  // namespace

bool endgameFastTest(int x, int, int n)
{
    linkOpenSquares();
    return fastOnBits(packed(x), packed(opponent(x)), isRootSide(x), n, false);
}

bool endgameFastTestPlain(int x, int d, int n) { return fastPlain(x, d, n, false); }

int lastSquareDiscs(int x, int d)
{
    const Square q = lastEmptySquare();
    const int ownFlips = countFlips(x, q);
    return lastSquareCount(d, ownFlips, ownFlips ? 0 : countFlips(opponent(x), q));
}

bool endgameLastSquareTest(int x, int d)
{
    ++searchNodeCount;
    return reachesWithOwn(isRootSide(x), 2 * lastSquareDiscs(x, d) - 64);
}
