/*
 * Counts leaves depth first in two ways. The fast one plays and takes back moves on the shared
 * searchBoard and adds up the legal moves at the last ply; the general one copies the position for
 * a move and goes down to depth 0. Both hand on afterPass, so that two passes in a row end the
 * game.
 */
#include "board/perft.h"

#include <bit>

#include "board/cpu_features.h"
#include "board/rules.h"
#include "board/search_board.h"

namespace {

// One node of the fast count. The last ply counts the moves without playing
// them; compiled once for plain x86-64 and once with the popcount
// instruction, which the count of the last ply is made of.
template <bool POPCOUNT, typename Recurse>
[[gnu::always_inline]] inline std::uint64_t fastNode(int colour, int depth, bool afterPass, Recurse recurse)
{
    bitboard::Bits moves = legalMovesOf(colour);
    // A pass uses up a ply: at depth 1 it is itself the single leaf.
    if (moves == 0)
        return afterPass || depth == 1 ? 1 : recurse(opponent(colour), depth - 1, true);
    if (depth == 1)
        return static_cast<std::uint64_t>(POPCOUNT ? std::popcount(moves) : bitboard::countBits(moves));
    std::uint64_t leaves = 0;
    FlipRecord record;
    // moves was taken before the loop, so undoMove must restore the board before the next move is
    // played.
    for (; moves != 0; moves &= moves - 1) {
        makeMove(colour, record, bitboard::lowestSquare(moves));
        leaves += recurse(opponent(colour), depth - 1, false);
        undoMove(opponent(colour), record);
    }
    return leaves;
}

std::uint64_t fastLeavesBaseline(int colour, int depth, bool afterPass)
{
    // The function passes itself as the recursion, so the whole subtree stays in the same variant.
    return fastNode<false>(colour, depth, afterPass, fastLeavesBaseline);
}

WITH_POPCOUNT std::uint64_t fastLeavesPopcount(int colour, int depth, bool afterPass)
{
    return fastNode<true>(colour, depth, afterPass, fastLeavesPopcount);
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
    // fastNode stops at depth 1 and has no test for 0, so smaller depths must end here;
    // searchBoard is then not loaded.
    if (depth <= 0)
        return 1;
    searchBoard = start;
    return cpuHasPopcount() ? fastLeavesPopcount(colour, depth, false) : fastLeavesBaseline(colour, depth, false);
}

std::uint64_t perftGeneral(const Position& start, int colour, int depth)
{
    return generalLeaves(start, colour, depth, false);
}
