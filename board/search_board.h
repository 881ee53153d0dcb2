// The engine's working board and its make/undo operations.
//
// searchBoard changes during a search only through makeMove, undoMove and
// playFirstFromList, always in matched pairs. A FlipRecord holds direct cell
// addresses in searchBoard and is valid until its move is taken back.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"

extern Position searchBoard;

inline constexpr int MAX_FLIPS = 18;

struct FlipRecord {
    int count;
    std::int8_t* played;
    std::int8_t* flipped[MAX_FLIPS];
};

inline Square squareOf(const std::int8_t* cell) { return static_cast<Square>(cell - searchBoard.data()); }

// Empty squares for the endgame solver: at most 15 squares, then -1.
// Entries set to 0 are squares in play; walkers skip them.
inline constexpr int EMPTIES_LIST_SIZE = 16;
extern std::array<int, EMPTIES_LIST_SIZE> EmptiesList;
extern std::array<std::uint8_t, 92> emptyNeighbourCounts;

int countFlips(int colour, Square square);
Square nextLegalMove(int colour, Square from);
void makeMove(int colour, FlipRecord& record, Square square);
void undoMove(int restore, const FlipRecord& record);
void orderEmpties();
// Returns the list index of the square played, or -1 when none is legal.
int playFirstFromList(int colour, FlipRecord& record, int entry);
Square lastEmptySquare();
