// Bit masks of the 64 playable squares: bit 8 * (row - 1) + (column - 1), so
// A1 is bit 0, H1 bit 7 and H8 bit 63. Rising bits follow rising square
// indices, so walking a mask from its lowest bit walks the squares in index
// order.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "board/position.h"

namespace bitboard {

using Bits = std::uint64_t;

inline constexpr Bits COLUMN_A = 0x0101010101010101ULL;
inline constexpr Bits NOT_COLUMN_A = ~COLUMN_A;
inline constexpr Bits NOT_COLUMN_H = ~(COLUMN_A << 7);
inline constexpr Bits CENTRE_BITS = (3ULL << 27) | (3ULL << 35);

constexpr int bitOfSquare(Square s) { return 8 * (s / 9 - 1) + s % 9 - 1; }

// The square's bit, 0 for cells that are not playable squares.
inline constexpr auto SQUARE_BIT = [] {
    std::array<Bits, 92> bits{};
    for (int s = 0; s < 92; ++s)
        if (isPlayableSquare(s))
            bits[static_cast<std::size_t>(s)] = 1ULL << bitOfSquare(s);
    return bits;
}();

inline constexpr auto SQUARE_AT_BIT = [] {
    std::array<std::uint8_t, 64> squares{};
    for (int s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s))
            squares[static_cast<std::size_t>(bitOfSquare(s))] = static_cast<std::uint8_t>(s);
    return squares;
}();

inline Square lowestSquare(Bits bits) { return SQUARE_AT_BIT[static_cast<std::size_t>(std::countr_zero(bits))]; }

// The number of squares in bits, without the popcount instruction that a
// plain x86-64 build lacks (std::popcount there is a library call); perft's
// build for machines with the instruction uses std::popcount.
constexpr int countBits(Bits bits)
{
    bits -= (bits >> 1) & 0x5555555555555555ULL;
    bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
    bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((bits * 0x0101010101010101ULL) >> 56);
}

// The squares next to any square of `bits`, in the eight directions.
constexpr Bits neighbours(Bits bits)
{
    const Bits sideways = ((bits >> 1) & NOT_COLUMN_H) | ((bits << 1) & NOT_COLUMN_A);
    const Bits row = bits | sideways;
    return sideways | (row << 8) | (row >> 8);
}

namespace detail {

template <int SHIFT>
constexpr Bits shifted(Bits bits)
{
    if constexpr (SHIFT > 0)
        return bits << SHIFT;
    else
        return bits >> -SHIFT;
}

// Squares just past a run of `run` squares that starts next to `own`: own
// is flooded into the runs in doubling steps (1, 2, then 4 squares at a time).
template <int SHIFT>
constexpr Bits pastRuns(Bits own, Bits run)
{
    Bits fill = own | (run & shifted<SHIFT>(own));
    Bits through = run & shifted<SHIFT>(run);
    fill |= through & shifted<2 * SHIFT>(fill);
    through &= shifted<2 * SHIFT>(through);
    fill |= through & shifted<4 * SHIFT>(fill);
    return shifted<SHIFT>(fill & run);
}

// RAYS[s][d]: the squares from s outward in direction DIRECTIONS[d] up to the
// edge; empty for the centre squares and for cells that are not squares, so
// that those turn nothing.
inline constexpr auto RAYS = [] {
    std::array<std::array<Bits, 8>, 92> rays{};
    for (int s = FIRST_SQUARE; s <= LAST_SQUARE; ++s) {
        if (!isPlayableSquare(s) || s == 40 || s == 41 || s == 49 || s == 50)
            continue;
        for (int d = 0; d < 8; ++d)
            for (int c = s + DIRECTIONS[static_cast<std::size_t>(d)]; isPlayableSquare(c);
                 c += DIRECTIONS[static_cast<std::size_t>(d)])
                rays[static_cast<std::size_t>(s)][static_cast<std::size_t>(d)] |= 1ULL << bitOfSquare(c);
    }
    return rays;
}();

// The run of `other` along `ray` closed by the nearest `own` disc, or 0.
// Rising directions meet their nearest disc at the lowest bit, falling ones
// at the highest.
constexpr Bits risingRun(Bits own, Bits other, Bits ray)
{
    const Bits closing = own & ray;
    const Bits between = ((closing & (0 - closing)) - 1) & ray;
    return closing != 0 && (between & ~other) == 0 ? between : 0;
}

constexpr Bits fallingRun(Bits own, Bits other, Bits ray)
{
    const Bits closing = own & ray;
    const Bits between = ray & (~0ULL << std::bit_width(closing));
    return closing != 0 && (between & ~other) == 0 ? between : 0;
}

}  // namespace detail

// All legal moves of the side owning `own`; the centre squares never count.
constexpr Bits legalMoveBits(Bits own, Bits other)
{
    using namespace detail;
    const Bits inner = other & NOT_COLUMN_A & NOT_COLUMN_H;
    const Bits reached = pastRuns<1>(own, inner) | pastRuns<-1>(own, inner) | pastRuns<8>(own, other)
        | pastRuns<-8>(own, other) | pastRuns<7>(own, inner) | pastRuns<-7>(own, inner)
        | pastRuns<9>(own, inner) | pastRuns<-9>(own, inner);
    return reached & ~(own | other) & ~CENTRE_BITS;
}

// The discs a move at square s would turn (s is not examined).
constexpr Bits flipBits(Bits own, Bits other, Square s)
{
    using namespace detail;
    const auto& ray = RAYS[static_cast<std::size_t>(s)];
    // DIRECTIONS: up, down, right, left, up-left, down-right, up-right, down-left.
    return fallingRun(own, other, ray[0]) | risingRun(own, other, ray[1]) | risingRun(own, other, ray[2])
        | fallingRun(own, other, ray[3]) | fallingRun(own, other, ray[4]) | risingRun(own, other, ray[5])
        | fallingRun(own, other, ray[6]) | risingRun(own, other, ray[7]);
}

// A colour's discs packed from the cells. The eight cells of a row lie side
// by side: loaded as one little-endian word, bit 0 of each byte is set for
// WHITE and bit 1 for BLACK, and a multiplication gathers that bit of the
// eight bytes into one byte.
inline Bits packColour(const Position& position, int colour)
{
    static_assert(std::endian::native == std::endian::little);
    static_assert(WHITE == 1 && BLACK == 2 && (BORDER & 3) == 0);
    const int shift = colour - 1;
    Bits bits = 0;
    for (int row = 0; row < 8; ++row) {
        std::uint64_t cells;
        std::memcpy(&cells, position.data() + 9 * row + 10, sizeof cells);
        bits |= ((((cells >> shift) & COLUMN_A) * 0x0102040810204080ULL) >> 56) << (8 * row);
    }
    return bits;
}

}  // namespace bitboard
