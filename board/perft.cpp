#include "board/perft.h"

#include <bit>

#include "board/cpu_features.h"
#include "board/disc_masks.h"
#include "board/rules.h"
#include "board/search_board.h"

namespace {

// One node of the fast count, on the two masks alone with the endgame
// kernel's flips and move generator (the cells of searchBoard are never
// written). The last ply counts the moves without playing them; compiled
// once for plain x86-64 and once with the popcount and bit instructions,
// which the count of the last ply and the flips are made of.
template <bool NEWER, typename Recurse>
[[gnu::always_inline]] inline std::uint64_t fastNode(bitboard::Bits own, bitboard::Bits other, int depth,
                                                     bool afterPass, Recurse recurse)
{
    bitboard::Bits moves = disc_masks::legalMoves(own, other);
    if (moves == 0)
        return afterPass || depth == 1 ? 1 : recurse(other, own, depth - 1, true);
    if (depth == 1)
        return static_cast<std::uint64_t>(NEWER ? std::popcount(moves) : bitboard::countBits(moves));
    std::uint64_t leaves = 0;
    for (; moves != 0; moves &= moves - 1) {
        const bitboard::Bits played = moves & (0 - moves);
        const bitboard::Bits flips = disc_masks::flipsAlongLines(own, other, std::countr_zero(moves));
        leaves += recurse(other & ~flips, own | flips | played, depth - 1, false);
    }
    return leaves;
}

std::uint64_t fastLeavesBaseline(bitboard::Bits own, bitboard::Bits other, int depth, bool afterPass)
{
    return fastNode<false>(own, other, depth, afterPass, fastLeavesBaseline);
}

WITH_BIT_INSTRUCTIONS std::uint64_t fastLeavesNewer(bitboard::Bits own, bitboard::Bits other, int depth,
                                                    bool afterPass)
{
    return fastNode<true>(own, other, depth, afterPass, fastLeavesNewer);
}

std::uint64_t generalLeaves(const Position& position, int colour, int depth, bool afterPass)
{
    if (depth == 0)
        return 1;
    if (mustPass(position, colour))
        return afterPass ? 1 : generalLeaves(position, opponent(colour), depth - 1, true);
    std::uint64_t leaves = 0;
    for (Square s = firstLegalMove(position, FIRST_SQUARE, colour); s != 0;
         s = firstLegalMove(position, s + 1, colour)) {
        Position next = position;
        playMove(next, s, colour);
        leaves += generalLeaves(next, opponent(colour), depth - 1, false);
    }
    return leaves;
}

}  // namespace

std::uint64_t perft(const Position& start, int colour, int depth)
{
    if (depth <= 0)
        return 1;
    searchBoard = start;
    const bitboard::Bits own = searchBoard.discs[colour];
    const bitboard::Bits other = searchBoard.discs[opponent(colour)];
    return cpuHasBitInstructions() ? fastLeavesNewer(own, other, depth, false)
                                   : fastLeavesBaseline(own, other, depth, false);
}

std::uint64_t perftGeneral(const Position& start, int colour, int depth)
{
    return generalLeaves(start, colour, depth, false);
}
