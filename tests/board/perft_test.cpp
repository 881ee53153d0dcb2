#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "board/perft.h"
#include "board/search_board.h"

namespace {

constexpr std::array<std::uint64_t, 9> LEAVES = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216};

}  // namespace

TEST(Perft, FromTheStartWithBothSetsOfOperations)
{
    for (int depth = 0; depth < static_cast<int>(LEAVES.size()); ++depth) {
        EXPECT_EQ(perft(INITIAL_POSITION, BLACK, depth), LEAVES[depth]) << depth;
        EXPECT_EQ(perftGeneral(INITIAL_POSITION, BLACK, depth), LEAVES[depth]) << depth;
    }
    EXPECT_EQ(searchBoard, INITIAL_POSITION);
}

TEST(Perft, PassesAndFinishedGames)
{
    // Black has no move and must pass; white then has exactly one (A3).
    Position pass = INITIAL_POSITION;
    for (Square s : {40, 41, 49, 50})
        pass[s] = EMPTY;
    pass[10] = WHITE;
    pass[19] = BLACK;
    for (int depth = 1; depth <= 3; ++depth) {
        EXPECT_EQ(perft(pass, BLACK, depth), perftGeneral(pass, BLACK, depth)) << depth;
    }
    EXPECT_EQ(perft(pass, BLACK, 1), 1u);   // the pass itself
    EXPECT_EQ(perft(pass, BLACK, 2), 1u);   // pass, A3
    EXPECT_EQ(perft(pass, BLACK, 5), 1u);   // then nobody can move: one finished game
    EXPECT_EQ(perftGeneral(pass, BLACK, 5), 1u);

    Position finished = INITIAL_POSITION;
    for (Square s : {40, 41, 49, 50})
        finished[s] = WHITE;
    EXPECT_EQ(perft(finished, BLACK, 4), 1u);
    EXPECT_EQ(perftGeneral(finished, BLACK, 4), 1u);
}
