// Positions for the engine commands: from a move list or a typed board,
// checked strictly; and the engine set up as the game sets it up.
#pragma once

#include <string>
#include <utility>
#include <vector>
#include <string_view>

#include "board/position.h"

namespace cli {

struct EnginePosition {
    Position board;
    int colour;      // to move; it has a legal move
    int moveNumber;  // 60 - empty squares
    // The moves from the start (square, colour) when the position came from a
    // move list: the book and the library walk them.
    std::vector<std::pair<Square, int>> played;
};

// "f5d6c3" (either case, passes implied, empty = the start). False with a
// message when a move is malformed or illegal, or nobody can move at the end.
bool positionFromMoves(std::string_view moves, EnginePosition& out, std::string& error);
// 64 characters A1..H8 row by row (X black, O white, - empty) and the side
// to move (X or O). False with a message when the board or side is wrong or
// the side has no legal move.
bool positionFromBoard(std::string_view board, std::string_view side, EnginePosition& out, std::string& error);

// A new game at the given level (tables built, report cleared); false when
// the engine cannot get its memory.
bool startEngine(int level);
// Runs chooseMove for the position as the session would for its move counter.
Square engineMove(const EnginePosition& position);

}  // namespace cli
