#include "board/perft.h"

#include "board/rules.h"
#include "board/search_board.h"

namespace {

std::uint64_t fastLeaves(int colour, int depth, bool afterPass)
{
    Square s = nextLegalMove(colour, FIRST_SQUARE);
    if (s == 0)
        return afterPass || depth == 1 ? 1 : fastLeaves(opponent(colour), depth - 1, true);
    std::uint64_t leaves = 0;
    if (depth == 1) {
        for (; s != 0; s = nextLegalMove(colour, s + 1))
            ++leaves;
        return leaves;
    }
    FlipRecord record;
    for (; s != 0; s = nextLegalMove(colour, s + 1)) {
        makeMove(colour, record, s);
        leaves += fastLeaves(opponent(colour), depth - 1, false);
        undoMove(opponent(colour), record);
    }
    return leaves;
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
    return fastLeaves(colour, depth, false);
}

std::uint64_t perftGeneral(const Position& start, int colour, int depth)
{
    return generalLeaves(start, colour, depth, false);
}
