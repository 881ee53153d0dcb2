// Small helpers shared by the edge-pattern and evaluation tests.
#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/legal_moves.h"
#include "board/edge_knowledge.h"
#include "board/evaluation.h"
#include "board/position.h"
#include "board/rules.h"

// Eight rows of eight characters: '.' empty, 'w' WHITE, 'b' BLACK.
inline Position boardFromRows(const std::array<const char*, 8>& rows)
{
    Position p = INITIAL_POSITION;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const char ch = rows[r][c];
            p[makeSquare(c + 1, r + 1)] = ch == 'w' ? WHITE : ch == 'b' ? BLACK : EMPTY;
        }
    return p;
}

inline Position emptyBoard()
{
    Position p = INITIAL_POSITION;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s))
            p[s] = EMPTY;
    return p;
}

inline Position swapColours(Position p)
{
    for (auto& cell : p)
        if (cell == WHITE || cell == BLACK)
            cell = static_cast<std::int8_t>(opponent(cell));
    return p;
}

// Positions from seeded random play, with the number of moves played in each.
struct PlayedPosition {
    Position position;
    int moves;
};

inline std::vector<PlayedPosition> randomPlayPositions(unsigned seed, int games)
{
    std::mt19937 random(seed);
    std::vector<PlayedPosition> positions;
    for (int g = 0; g < games; ++g) {
        Position p = INITIAL_POSITION;
        int colour = BLACK;
        for (int moves = 0, passes = 0; passes < 2;) {
            const std::vector<Square> legal = legalMoves(p, colour);
            if (legal.empty()) {
                ++passes;
            } else {
                passes = 0;
                playMove(p, legal[random() % legal.size()], colour);
                positions.push_back({p, ++moves});
            }
            colour = opponent(colour);
        }
    }
    return positions;
}

inline void ensureEdgeKnowledge()
{
    if (!edgeKnowledgeLoaded) {
        ASSERT_EQ(loadEdgeKnowledge(), 0);
    }
}

// Edge knowledge loaded once per suite; every test leaves the evaluation
// phase back at its start.
class EvaluationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureEdgeKnowledge(); }
    void TearDown() override { setEvaluationPhase(0, 0); }
};
