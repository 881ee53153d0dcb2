/*
 * Sets up the starting board, names and counts squares, and maps positions through the board's
 * symmetries. Loops over 10..80 also meet the border cells of column 0, whose BORDER value matches
 * neither a colour nor EMPTY. transformSquare does the index arithmetic that isSymmetric and
 * transformPosition rest on.
 */
#include "board/position.h"

namespace {

constexpr Position makeInitialPosition()
{
    Position p{};
    for (int i = 0; i < 92; ++i)
        p[i] = isPlayableSquare(i) ? EMPTY : BORDER;
    p[40] = WHITE;
    p[41] = BLACK;
    p[49] = BLACK;
    p[50] = WHITE;
    return p;
}

}  // namespace

const Position INITIAL_POSITION = makeInitialPosition();

std::string squareName(Square square)
{
    static constexpr char COLUMNS[] = "XABCDEFGH";
    static constexpr char ROWS[] = "X12345678";
    const unsigned column = static_cast<unsigned>(square) % 9;
    const unsigned row = static_cast<unsigned>(square) / 9 % 9;
    return {COLUMNS[column], ROWS[row]};
}

int countDiscs(const Position& position, int value)
{
    int count = 0;
    for (int i = FIRST_SQUARE; i <= LAST_SQUARE; ++i)
        count += position[i] == value;
    return count;
}

// square must be on the board: from 10..80 the offsets reach 0..90, inside the 92 cells.
bool hasEmptyNeighbour(const Position& position, Square square)
{
    for (int d : DIRECTIONS)
        if (position[square + d] == EMPTY)
            return true;
    return false;
}

int countFrontierDiscs(const Position& position, int colour)
{
    int count = 0;
    for (int i = FIRST_SQUARE; i <= LAST_SQUARE; ++i)
        count += position[i] == colour && hasEmptyNeighbour(position, i);
    return count;
}

Square transformSquare(Square square, Symmetry symmetry)
{
    // 0 stands for no square and stays 0; ROTATE_180 would turn it into 90.
    if (square == 0)
        return 0;
    const int row = square / 9, col = square % 9;
    // B1 = 11 has row 1 and col 2: DIAGONAL gives 19 = A2, ROTATE_RIGHT 26 = H2 and ROTATE_LEFT 64
    // = A7.
    switch (symmetry) {
    case ROTATE_180: return 9 * (9 - row) + (9 - col);
    case DIAGONAL: return 9 * col + row;
    case ANTI_DIAGONAL: return 9 * (9 - col) + (9 - row);
    case MIRROR_COLUMNS: return 9 * row + (9 - col);
    case MIRROR_ROWS: return 9 * (9 - row) + col;
    case ROTATE_LEFT: return 9 * (9 - col) + row;
    case ROTATE_RIGHT: return 9 * col + (9 - row);
    default: return square;
    }
}

bool isSymmetric(const Position& position, Symmetry symmetry)
{
    for (int i = FIRST_SQUARE; i <= LAST_SQUARE; ++i)
        if (position[i] != BORDER && position[transformSquare(i, symmetry)] != position[i])
            return false;
    return true;
}

void transformPosition(Position& position, Symmetry symmetry)
{
    // A separate image keeps squares from being overwritten before they are read. INITIAL_POSITION
    // supplies its border cells; the playable ones are replaced one for one.
    Position image = INITIAL_POSITION;
    for (int i = FIRST_SQUARE; i <= LAST_SQUARE; ++i)
        if (isPlayableSquare(i))
            image[transformSquare(i, symmetry)] = position[i];
    position = image;
}
