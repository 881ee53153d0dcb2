/*
 * Supplies the positions that engine tests search, either from repeatable random games or from a
 * written move list, both played from the initial position. prepareSearch then loads one of them
 * into the engine's global tables, arena and report, so it has to run before the search under
 * test.
 */
#include "engine/engine_test_support.h"

#include <gtest/gtest.h>

#include "bench/legal_moves.h"
#include "board/rules.h"
#include "engine/engine.h"
#include "engine/engine_init.h"
#include "engine/report.h"
#include "engine/tree_arena.h"

std::vector<TestPosition> randomGamePositions(std::uint32_t seed, int games, const std::vector<int>& moveNumbers)
{
    std::vector<TestPosition> positions;
    std::uint32_t state = seed;
    const auto next = [&state] {
        // The unsigned product wraps at 32 bits, the same everywhere. The low bits of such a
        // generator repeat quickly, so the shift drops eight.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int g = 0; g < games; ++g) {
        Position board = INITIAL_POSITION;
        int colour = BLACK;
        for (int played = 0;; ++played) {
            std::vector<Square> moves = legalMoves(board, colour);
            // A pass does not raise played; two empty lists in a row end the game.
            if (moves.empty()) {
                colour = opponent(colour);
                moves = legalMoves(board, colour);
                if (moves.empty())
                    break;
            }
            for (int wanted : moveNumbers)
                if (wanted == played)
                    positions.push_back({board, colour, played});
            playMove(board, moves[next() % moves.size()], colour);
            colour = opponent(colour);
        }
    }
    return positions;
}

TestPosition positionAfter(const std::vector<Square>& moves)
{
    Position board = INITIAL_POSITION;
    int colour = BLACK;
    for (Square s : moves) {
        // A square illegal for the side to move is read as that side having passed.
        if (!isLegalMove(board, s, colour))
            colour = opponent(colour);
        playMove(board, s, colour);
        colour = opponent(colour);
    }
    if (mustPass(board, colour))
        colour = opponent(colour);
    return {board, colour, static_cast<int>(moves.size())};
}

void prepareSearch(const TestPosition& position)
{
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_EQ(buildBoardTables(), 0);
    ASSERT_EQ(initialiseArena(), 0);
    resetArena();
    prepareReport(position.board, position.colour, position.moveNumber);
}
