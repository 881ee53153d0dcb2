// The AVX2 legal moves and disc count agree with their plain twins.
#include <gtest/gtest.h>

#include <random>

#include "board/bitboard.h"
#include "board/bitboard_wide.h"

namespace {

using bitboard::Bits;

#if defined(__x86_64__)
WIDE_CODE Bits wideMoves(Bits own, Bits other) { return bitboard::legalMoveBitsWide(own, other); }
WIDE_CODE int wideCount(Bits bits) { return bitboard::countBitsWide(bits); }

// Random games played to the end, passes included, with random disc sets
// beside them (runs through every edge and across the board's wrap).
TEST(BitboardWide, LegalMovesAndCountsAgreeWithThePlainOnes)
{
    // Has to precede the wide calls: AVX2 instructions on a processor without them would crash the
    // test program.
    if (!bitboard::cpuHasWideInstructions())
        GTEST_SKIP() << "the processor lacks AVX2";
    std::mt19937_64 random(20270103u);
    for (int game = 0; game < 200; ++game) {
        Bits own = (1ULL << 28) | (1ULL << 35), other = (1ULL << 27) | (1ULL << 36);
        // `own` is the side to move throughout. At most 60 moves fill the board from four discs,
        // and the other rounds leave room for passes.
        for (int ply = 0; ply < 70; ++ply) {
            ASSERT_EQ(wideMoves(own, other), bitboard::legalMoveBits(own, other)) << game << " " << ply;
            ASSERT_EQ(wideCount(own), bitboard::countBits(own));
            Bits legal = bitboard::legalMoveBits(own, other);
            if (legal == 0) {
                if (bitboard::legalMoveBits(other, own) == 0)
                    break;
                std::swap(own, other);
                continue;
            }
            // Clears the lowest legal moves one by one to make a random pick: with 4 legal moves
            // `skip` starts at 0 to 3, so at least one bit is left.
            for (unsigned skip = static_cast<unsigned>(random() % static_cast<unsigned>(bitboard::countBits(legal)));
                 skip > 0; --skip)
                legal &= legal - 1;
            const Bits bit = legal & (0 - legal);
            const Bits flips = bitboard::flipBits(own, other, bitboard::lowestSquare(bit));
            // Computed before `other` is overwritten: the opponent moves next, with the discs that
            // were not flipped.
            const Bits next = other & ~flips;
            other = own | bit | flips;
            own = next;
        }
        // Masking with ~a keeps the two sets disjoint, as no square holds both colours.
        const Bits a = random(), b = random() & ~a;
        EXPECT_EQ(wideMoves(a, b), bitboard::legalMoveBits(a, b));
        EXPECT_EQ(wideCount(a), bitboard::countBits(a));
    }
    EXPECT_EQ(wideCount(~0ULL), 64);
    EXPECT_EQ(wideCount(0), 0);
}
#endif

}  // namespace
