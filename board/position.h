// The board as 92 signed bytes: 10 rows of 9 cells plus two pad cells.
//
//   index = 9 * row + column, rows 1..8 top to bottom, columns 1..8 = A..H
//
//        col 0  1(A) 2(B) ... 8(H)
//   row 0   0    1    2   ...  8      border
//   row 1   9   10   11   ... 17      A1 = 10, H1 = 17
//   ...
//   row 8  72   73   74   ... 80      A8 = 73, H8 = 80
//   row 9  81   82   ...      89      border, then pad cells 90, 91
//
// Column 0 of row r+1 is also the cell right of H on row r, so every scan
// leaving the board meets a BORDER cell before it leaves the array.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using Position = std::array<std::int8_t, 92>;
using Square = int;
using Symmetry = int;

inline constexpr int EMPTY = 0;
inline constexpr int WHITE = 1;
inline constexpr int BLACK = 2;
inline constexpr int BORDER = 4;

inline constexpr int opponent(int colour) { return colour ^ 3; }

inline constexpr Square FIRST_SQUARE = 10;  // A1
inline constexpr Square LAST_SQUARE = 80;   // H8

inline constexpr bool isPlayableSquare(int index)
{
    return index >= FIRST_SQUARE && index <= LAST_SQUARE && index % 9 != 0;
}

inline constexpr Square makeSquare(int column, int row) { return 9 * row + column; }

// Neighbour offsets: up, down, right, left, up-left, down-right, up-right, down-left.
inline constexpr std::array<int, 8> DIRECTIONS = {-9, 9, 1, -1, -10, 10, -8, 8};

enum : Symmetry {
    IDENTITY = 0,
    ROTATE_180 = 1,
    DIAGONAL = 2,
    ANTI_DIAGONAL = 3,
    MIRROR_COLUMNS = 4,
    MIRROR_ROWS = 5,
    ROTATE_LEFT = 6,
    ROTATE_RIGHT = 7,
};

extern const Position INITIAL_POSITION;

// "D4" for 40; the X of the tables stands for the border column and row.
std::string squareName(Square square);

// The square named by the first two characters of `name` ("D4" or "d4"),
// or 0 when they do not name one.
constexpr Square squareFromName(std::string_view name)
{
    if (name.size() < 2)
        return 0;
    const char letter = name[0] >= 'a' ? static_cast<char>(name[0] - 'a' + 'A') : name[0];
    const char digit = name[1];
    if (letter < 'A' || letter > 'H' || digit < '1' || digit > '8')
        return 0;
    return makeSquare(letter - 'A' + 1, digit - '0');
}

int countDiscs(const Position& position, int value);
bool hasEmptyNeighbour(const Position& position, Square square);
int countFrontierDiscs(const Position& position, int colour);

Square transformSquare(Square square, Symmetry symmetry);
bool isSymmetric(const Position& position, Symmetry symmetry);
void transformPosition(Position& position, Symmetry symmetry);
