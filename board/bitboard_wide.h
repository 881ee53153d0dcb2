// The legal moves and the disc count of bitboard.h for processors with AVX2
// and the population count instruction: the eight directions' runs are
// flooded four at a time in one vector, and the count is one instruction.
// Callable only from code compiled for those sets (WIDE_CODE); the plain
// functions of bitboard.h are their twins (tested to agree).
#pragma once

#include "board/bitboard.h"
#include "board/cpu_features.h"

#if defined(__x86_64__)

namespace bitboard {

#define WIDE_CODE [[gnu::target("avx2,popcnt,bmi,bmi2,lzcnt")]]

namespace detail {

typedef std::uint64_t Lanes __attribute__((vector_size(32)));

}  // namespace detail

WIDE_CODE ALWAYS_INLINE int countBitsWide(Bits bits) { return __builtin_popcountll(bits); }

// The four lanes take the directions along the rows (1), the columns (8)
// and the two diagonals (7, 9), each shifted both ways; a row's run may not
// wrap from one edge column to the other, so it holds the inner columns only.
WIDE_CODE ALWAYS_INLINE Bits legalMoveBitsWide(Bits own, Bits other)
{
    using detail::Lanes;
    const Bits inner = other & NOT_COLUMN_A & NOT_COLUMN_H;
    const Lanes step = {1, 8, 7, 9}, step2 = step * 2, step4 = step * 4;
    const Lanes run = {inner, other, inner, inner};
    const Lanes start = {own, own, own, own};
    Lanes up = start | (run & (start << step)), down = start | (run & (start >> step));
    Lanes upThrough = run & (run << step), downThrough = run & (run >> step);
    up |= upThrough & (up << step2);
    down |= downThrough & (down >> step2);
    upThrough &= upThrough << step2;
    downThrough &= downThrough >> step2;
    up |= upThrough & (up << step4);
    down |= downThrough & (down >> step4);
    const Lanes reached = ((up & run) << step) | ((down & run) >> step);
    return (reached[0] | reached[1] | reached[2] | reached[3]) & ~(own | other) & ~CENTRE_BITS;
}

// Whether the processor runs WIDE_CODE.
inline bool cpuHasWideInstructions()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && cpuHasBitInstructions();
    }();
    return has;
}

}  // namespace bitboard

#else

namespace bitboard {

inline bool cpuHasWideInstructions() { return false; }

}  // namespace bitboard

#endif
