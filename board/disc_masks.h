// The board of the endgame kernel and of perft: one 64-bit mask per side,
// bit 8 x (row - 1) + (column - 1) (A1 is bit 0, H1 bit 7, H8 bit 63), as in
// bitboard.h. Flips, legal moves and disc counts are inline code over all
// squares alike, so the searches call nothing per square.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "board/position.h"

namespace disc_masks {

using Bits = std::uint64_t;

constexpr Bits bitAt(int b) { return Bits{1} << b; }

// The rays from a square: the four along which bit numbers grow (right,
// down-left, down, down-right), then their opposites.
struct Rays {
    Bits ray[8];
};

constexpr std::array<Rays, 64> buildRays()
{
    constexpr int column[8] = {1, -1, 0, 1, -1, 1, 0, -1};
    constexpr int row[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    std::array<Rays, 64> rays{};
    for (int b = 0; b < 64; ++b)
        for (int d = 0; d < 8; ++d)
            for (int c = b % 8 + column[d], r = b / 8 + row[d]; c >= 0 && c < 8 && r >= 0 && r < 8;
                 c += column[d], r += row[d])
                rays[b].ray[d] |= bitAt(r * 8 + c);
    return rays;
}

inline constexpr std::array<Rays, 64> RAYS = buildRays();

constexpr std::array<Bits, 64> buildNeighbours()
{
    std::array<Bits, 64> near{};
    for (int b = 0; b < 64; ++b)
        for (int r = b / 8 - 1; r <= b / 8 + 1; ++r)
            for (int c = b % 8 - 1; c <= b % 8 + 1; ++c)
                if (r >= 0 && r < 8 && c >= 0 && c < 8 && r * 8 + c != b)
                    near[b] |= bitAt(r * 8 + c);
    return near;
}

// The cells around each square: a move needs an opponent disc among them.
inline constexpr std::array<Bits, 64> NEIGHBOURS = buildNeighbours();

// The discs own turns by playing bit b (0 when the move is illegal). Along
// each ray the run of opponent discs is turned when the first cell after it
// holds an own disc. The kernel runs flipsAlongLines, which is faster; this
// is its plain twin.
inline Bits flipsAt(Bits own, Bits other, int b)
{
    const Rays& rays = RAYS[static_cast<std::size_t>(b)];
    Bits flips = 0;
    // Without branches: whether a run closes is a coin toss the predictor
    // would lose.
    for (int d = 0; d < 4; ++d) {
        const Bits blockers = rays.ray[d] & ~other;
        const Bits closing = blockers & (0 - blockers) & own;
        flips |= rays.ray[d] & (closing - static_cast<Bits>(closing != 0));
    }
    for (int d = 4; d < 8; ++d) {
        const Bits blockers = rays.ray[d] & ~other;
        const Bits closing = (bitAt(63) >> std::countl_zero(blockers | 1)) & blockers & own;
        flips |= rays.ray[d] & ~((closing << 1) - 1);
    }
    return flips;
}

// The baseline x86-64 target has no population-count instruction and the
// library call costs more than this sum.
inline int discCount(Bits b)
{
    b = b - ((b >> 1) & 0x5555555555555555ull);
    b = (b & 0x3333333333333333ull) + ((b >> 2) & 0x3333333333333333ull);
    b = (b + (b >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int>((b * 0x0101010101010101ull) >> 56);
}

// The squares just past a run of opponent discs that starts next to own,
// along one direction and its opposite (mask: the opponent discs a run may
// cross without wrapping a row). The runs grow by 1, 1, 2 and 2 squares: six
// at most.
template <int S>
inline Bits reachedOver(Bits own, Bits mask)
{
    Bits up = mask & (own << S);
    Bits down = mask & (own >> S);
    up |= mask & (up << S);
    down |= mask & (down >> S);
    const Bits pairsUp = mask & (mask << S);
    const Bits pairsDown = mask & (mask >> S);
    up |= pairsUp & (up << 2 * S);
    down |= pairsDown & (down >> 2 * S);
    up |= pairsUp & (up << 2 * S);
    down |= pairsDown & (down >> 2 * S);
    return (up << S) | (down >> S);
}

// Every legal move of own.
inline Bits legalMoves(Bits own, Bits other)
{
    constexpr Bits INNER_COLUMNS = 0x7e7e7e7e7e7e7e7eull;
    const Bits sideways = other & INNER_COLUMNS;
    const Bits reached = reachedOver<1>(own, sideways) | reachedOver<7>(own, sideways) |
                         reachedOver<8>(own, other) | reachedOver<9>(own, sideways);
    return reached & ~(own | other);
}

constexpr Bits COLUMN_A = 0x0101010101010101ull;
constexpr Bits COLUMN_H = 0x8080808080808080ull;
constexpr Bits ROW_1 = 0x00000000000000ffull;
constexpr Bits ROW_8 = 0xff00000000000000ull;
constexpr Bits EDGE = COLUMN_A | COLUMN_H | ROW_1 | ROW_8;

// The diagonals of three or more cells, rising (up-right) then falling
// (down-right); the shorter ones lie on the edge.
struct Diagonals {
    Bits rising[11];
    Bits falling[11];
};

constexpr Diagonals buildDiagonals()
{
    Diagonals lines{};
    for (int k = 0; k < 11; ++k) {
        const int sum = k + 2;        // column + row along a rising line
        const int difference = k - 5;  // column - row along a falling line
        for (int b = 0; b < 64; ++b) {
            if (b % 8 + b / 8 == sum)
                lines.rising[k] |= bitAt(b);
            if (b % 8 - b / 8 == difference)
                lines.falling[k] |= bitAt(b);
        }
    }
    return lines;
}

inline constexpr Diagonals DIAGONALS = buildDiagonals();

// Discs of own that no move can turn: along each of the four lines through
// the disc, the line is full, or the disc lies on the edge across it, or a
// neighbour along the line is such a disc of own. Grown until nothing
// changes; it finds the corners, the edge runs from them and discs walled in
// by full lines.
inline Bits stableDiscs(Bits own, Bits other)
{
    const Bits filled = own | other;
    Bits row = filled & (filled >> 1) & (filled >> 2) & (filled >> 3);
    row &= row >> 4;
    Bits column = filled & (filled >> 8) & (filled >> 16) & (filled >> 24);
    column &= column >> 32;
    const Bits acrossRows = ((row & COLUMN_A) * 0xff) | COLUMN_A | COLUMN_H;
    const Bits acrossColumns = ((column & ROW_1) * COLUMN_A) | ROW_1 | ROW_8;
    Bits acrossRising = EDGE;
    Bits acrossFalling = EDGE;
    for (int k = 0; k < 11; ++k) {
        if ((filled & DIAGONALS.rising[k]) == DIAGONALS.rising[k])
            acrossRising |= DIAGONALS.rising[k];
        if ((filled & DIAGONALS.falling[k]) == DIAGONALS.falling[k])
            acrossFalling |= DIAGONALS.falling[k];
    }
    Bits stable = 0;
    for (;;) {
        const Bits sideways = acrossRows | ((stable << 1) & ~COLUMN_A) | ((stable >> 1) & ~COLUMN_H);
        const Bits upDown = acrossColumns | (stable << 8) | (stable >> 8);
        const Bits falling = acrossFalling | ((stable << 9) & ~COLUMN_A) | ((stable >> 9) & ~COLUMN_H);
        const Bits rising = acrossRising | ((stable << 7) & ~COLUMN_H) | ((stable >> 7) & ~COLUMN_A);
        const Bits grown = own & sideways & upDown & falling & rising;
        if (grown == stable)
            return stable;
        stable = grown;
    }
}

// LINE_FLIPS[p][line]: the discs a move at position p of a full line of
// eight cells turns along it, the mover's discs on the line given as bits.
// A cell beyond the end of a shorter line reads as an opponent disc: no run
// ends at it with a disc of the mover, so it changes no count.
constexpr std::array<std::array<std::uint8_t, 256>, 8> buildLineFlips()
{
    std::array<std::array<std::uint8_t, 256>, 8> counts{};
    for (int p = 0; p < 8; ++p)
        for (int line = 0; line < 256; ++line) {
            if (line & (1 << p))
                continue;
            int turned = 0;
            for (int step : {1, -1}) {
                int run = 0, c = p + step;
                for (; c >= 0 && c < 8 && !(line & (1 << c)); c += step)
                    ++run;
                if (c >= 0 && c < 8)
                    turned += run;
            }
            counts[static_cast<std::size_t>(p)][static_cast<std::size_t>(line)] = static_cast<std::uint8_t>(turned);
        }
    return counts;
}

inline constexpr std::array<std::array<std::uint8_t, 256>, 8> LINE_FLIPS = buildLineFlips();

// The two diagonals through each square.
struct SquareDiagonals {
    Bits rising;
    Bits falling;
};

constexpr std::array<SquareDiagonals, 64> buildSquareDiagonals()
{
    std::array<SquareDiagonals, 64> lines{};
    for (int b = 0; b < 64; ++b)
        for (int c = 0; c < 64; ++c) {
            if (c % 8 + c / 8 == b % 8 + b / 8)
                lines[static_cast<std::size_t>(b)].rising |= bitAt(c);
            if (c % 8 - c / 8 == b % 8 - b / 8)
                lines[static_cast<std::size_t>(b)].falling |= bitAt(c);
        }
    return lines;
}

inline constexpr std::array<SquareDiagonals, 64> SQUARE_DIAGONALS = buildSquareDiagonals();

// The number of discs own turns by playing bit b of an otherwise full board
// (the last empty square). Each line through b is gathered into a byte, by
// column for the row and the diagonals (a multiplication by COLUMN_A stacks
// the cells, one per column, into the top byte) and by row for the column.
inline int lastFlipCount(Bits own, int b)
{
    const int row = b >> 3;
    const int column = b & 7;
    const std::array<std::uint8_t, 256>& alongRow = LINE_FLIPS[static_cast<std::size_t>(column)];
    const SquareDiagonals& diagonals = SQUARE_DIAGONALS[static_cast<std::size_t>(b)];
    const Bits rowLine = (own >> (8 * row)) & 0xff;
    const Bits columnLine = (((own >> column) & COLUMN_A) * 0x0102040810204080ull) >> 56;
    const Bits risingLine = ((own & diagonals.rising) * COLUMN_A) >> 56;
    const Bits fallingLine = ((own & diagonals.falling) * COLUMN_A) >> 56;
    return alongRow[rowLine] + LINE_FLIPS[static_cast<std::size_t>(row)][columnLine] + alongRow[risingLine] +
           alongRow[fallingLine];
}

// The flips of flipsAt, line by line: each of the four lines through b
// is gathered into a byte as lastFlipCount does, for both sides; a table
// gives the cells where a disc of own would end a run of opponent discs
// next to b (OUTFLANK, from the line's six inner cells), another the cells
// turned between b and those of them own holds (FLIPPED), and the byte is
// spread back over the line.
constexpr std::array<std::array<std::uint8_t, 64>, 8> buildOutflank()
{
    std::array<std::array<std::uint8_t, 64>, 8> ends{};
    for (int p = 0; p < 8; ++p)
        for (int inner = 0; inner < 64; ++inner) {
            const int line = inner << 1;
            int bits = 0;
            for (int step : {1, -1}) {
                int c = p + step;
                for (; c >= 0 && c < 8 && (line & (1 << c)); c += step) {
                }
                if (c != p + step && c >= 0 && c < 8)
                    bits |= 1 << c;
            }
            ends[static_cast<std::size_t>(p)][static_cast<std::size_t>(inner)] = static_cast<std::uint8_t>(bits);
        }
    return ends;
}

constexpr std::array<std::array<std::uint8_t, 256>, 8> buildFlipped()
{
    std::array<std::array<std::uint8_t, 256>, 8> turned{};
    for (int p = 0; p < 8; ++p)
        for (int ends = 0; ends < 256; ++ends) {
            int bits = 0;
            for (int q = 0; q < 8; ++q)
                if (ends & (1 << q))
                    for (int c = std::min(p, q) + 1; c < std::max(p, q); ++c)
                        bits |= 1 << c;
            turned[static_cast<std::size_t>(p)][static_cast<std::size_t>(ends)] = static_cast<std::uint8_t>(bits);
        }
    return turned;
}

constexpr std::array<Bits, 256> buildColumnSpread()
{
    std::array<Bits, 256> spread{};
    for (int line = 0; line < 256; ++line)
        for (int r = 0; r < 8; ++r)
            if (line & (1 << r))
                spread[static_cast<std::size_t>(line)] |= bitAt(8 * r);
    return spread;
}

inline constexpr std::array<std::array<std::uint8_t, 64>, 8> OUTFLANK = buildOutflank();
inline constexpr std::array<std::array<std::uint8_t, 256>, 8> FLIPPED = buildFlipped();
inline constexpr std::array<Bits, 256> COLUMN_SPREAD = buildColumnSpread();

// The turned cells of one line gathered into bytes, the move at position p.
inline Bits lineFlips(int p, Bits ownLine, Bits otherLine)
{
    const std::size_t at = static_cast<std::size_t>(p);
    return FLIPPED[at][OUTFLANK[at][(otherLine >> 1) & 0x3f] & ownLine];
}

inline Bits columnByte(Bits discs, int column) { return (((discs >> column) & COLUMN_A) * 0x0102040810204080ull) >> 56; }
inline Bits diagonalByte(Bits discs, Bits diagonal) { return ((discs & diagonal) * COLUMN_A) >> 56; }

inline Bits flipsAlongLines(Bits own, Bits other, int b)
{
    const int row = b >> 3;
    const int column = b & 7;
    const SquareDiagonals& diagonals = SQUARE_DIAGONALS[static_cast<std::size_t>(b)];
    Bits flips = lineFlips(column, (own >> (8 * row)) & 0xff, (other >> (8 * row)) & 0xff) << (8 * row);
    flips |= COLUMN_SPREAD[lineFlips(row, columnByte(own, column), columnByte(other, column))] << column;
    flips |= (lineFlips(column, diagonalByte(own, diagonals.rising), diagonalByte(other, diagonals.rising)) * COLUMN_A) &
             diagonals.rising;
    flips |= (lineFlips(column, diagonalByte(own, diagonals.falling), diagonalByte(other, diagonals.falling)) *
              COLUMN_A) &
             diagonals.falling;
    return flips;
}

// The mask of colour's discs on a 92-cell board.
inline Bits maskOf(const Position& board, int colour)
{
    Bits mask = 0;
    for (int b = 0; b < 64; ++b)
        if (board[static_cast<std::size_t>(makeSquare(b % 8 + 1, b / 8 + 1))] == colour)
            mask |= bitAt(b);
    return mask;
}

constexpr int bitOfSquare(Square s) { return (s / 9 - 1) * 8 + s % 9 - 1; }

}  // namespace disc_masks
