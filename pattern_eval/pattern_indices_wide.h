// evaluateIndices for processors with AVX2 (code compiled as WIDE_CODE):
// the 46 table reads as six gathers of eight lanes. The sum is the same
// integer sum, so the value is evaluateIndices's (tested to agree).
#pragma once

#include "board/bitboard_wide.h"
#include "pattern_eval/pattern_indices.h"

#if defined(__x86_64__)

#include <immintrin.h>

namespace pattern_eval {

WIDE_CODE ALWAYS_INLINE int evaluateIndicesWide(const PatternWeights& weights, const PatternIndices& indices,
                                                int empties, int moverMoves, int opponentMoves)
{
    if (!weights.loaded)
        return 0;
    const IndexTables& t = indexTables;
    const std::int16_t* stage =
        weights.values.data() + static_cast<std::size_t>(stageOf(empties)) * static_cast<std::size_t>(t.per_stage);
    const int mobility = stage[t.mover_mobility + (moverMoves < MOBILITY_CAP ? moverMoves : MOBILITY_CAP)]
        + stage[t.opponent_mobility + (opponentMoves < MOBILITY_CAP ? opponentMoves : MOBILITY_CAP)];
    static_assert(INDEX_LANES % 8 == 0 && INDEX_LANES - INSTANCE_COUNT < 8);
    __m256i total = _mm256_setzero_si256();
    for (int group = 0; group < INDEX_LANES / 8; ++group) {
        const __m128i narrow = _mm_load_si128(reinterpret_cast<const __m128i*>(indices.mover + 8 * group));
        const __m256i at = _mm256_add_epi32(
            _mm256_cvtepu16_epi32(narrow),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t.offsets.data() + 8 * group)));
        // Each lane reads 32 bits at its 16-bit weight: keep the low half, signed.
        const __m256i pairs = _mm256_i32gather_epi32(reinterpret_cast<const int*>(stage), at, 2);
        __m256i read = _mm256_srai_epi32(_mm256_slli_epi32(pairs, 16), 16);
        if (group == INDEX_LANES / 8 - 1) {
            // The padding lanes past the last instance read entry 0: drop them.
            const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
            read = _mm256_and_si256(read, _mm256_cmpgt_epi32(_mm256_set1_epi32(INSTANCE_COUNT - 8 * group), lane));
        }
        total = _mm256_add_epi32(total, read);
    }
    __m128i sum = _mm_add_epi32(_mm256_castsi256_si128(total), _mm256_extracti128_si256(total, 1));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0x4E));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0xB1));
    return mobility + _mm_cvtsi128_si32(sum);
}

WIDE_CODE ALWAYS_INLINE int evaluateIndicesWide(const PatternIndices& indices, int empties, int moverMoves,
                                                int opponentMoves)
{
    return evaluateIndicesWide(patternWeights, indices, empties, moverMoves, opponentMoves);
}

// The same out of line, for the test that it agrees with evaluateIndices
// (callable from plain code where the processor runs WIDE_CODE).
int evaluateIndicesWideOutOfLine(const PatternIndices& indices, int empties, int moverMoves, int opponentMoves);

}  // namespace pattern_eval

#endif
