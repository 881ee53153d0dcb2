// Positions and set-up shared by the engine tests.
#pragma once

#include <cstdint>
#include <vector>

#include "board/position.h"

struct TestPosition {
    Position board;
    int colour;      // to move, with at least one legal move
    int moveNumber;  // discs on the board - 4
};

// Positions from random games (a fixed generator, so always the same ones):
// for each game, the position before each move whose number is listed.
std::vector<TestPosition> randomGamePositions(std::uint32_t seed, int games, const std::vector<int>& moveNumbers);

// Empty squares of a board.
inline int emptiesOn(const Position& board) { return 64 - countDiscs(board, BLACK) - countDiscs(board, WHITE); }

// The position after playing squares from the start (passes skipped).
TestPosition positionAfter(const std::vector<Square>& moves);

// Tables built, arena empty, report cleared and set for the position, its
// phase chosen with the current options and searchBoard loaded.
void prepareSearch(const TestPosition& position);
