/*
 * Makes, undoes and counts moves by walking searchBoard's cells in eight directions. Making a move
 * fills the same FlipRecord as the fast code, and undoing reads the cell addresses back from it.
 * The masks are rebuilt only after the last cell is written, so they are out of step in between.
 */
#include "board/search_board_plain.h"

namespace {

bool isCentre(Square s) { return s == 40 || s == 41 || s == 49 || s == 50; }

// The run counts only if an own disc closes it: from square 10 with step 1, opposing discs on 11
// and 12 and an own disc on 13 give 2, while an empty 13 gives 0.
int flipsInDirection(int colour, Square square, int step)
{
    const int other = opponent(colour);
    int n = 0;
    int cell = square + step;
    while (searchBoard[cell] == other) {
        ++n;
        cell += step;
    }
    return searchBoard[cell] == colour ? n : 0;
}

void turnRuns(int colour, FlipRecord& record, Square square)
{
    record.count = 0;
    record.flippedBits = 0;
    for (int step : DIRECTIONS) {
        const int n = flipsInDirection(colour, square, step);
        for (int k = 1; k <= n; ++k) {
            std::int8_t* cell = &searchBoard[square + k * step];
            *cell = static_cast<std::int8_t>(colour);
            // Cells are recorded direction by direction, nearest first, not in rising square order
            // as makeMove does; undoing works with either order.
            record.flipped[record.count++] = cell;
            record.flippedBits |= bitboard::SQUARE_BIT[static_cast<std::size_t>(square + k * step)];
        }
    }
}

}  // namespace

int plainCountFlips(int colour, Square square)
{
    // The centre squares turn nothing here because the fast code never counts them as moves.
    // Whether the square is empty is left to the caller.
    if (!isPlayableSquare(square) || isCentre(square))
        return 0;
    int n = 0;
    for (int step : DIRECTIONS)
        n += flipsInDirection(colour, square, step);
    return n;
}

Square plainNextLegalMove(int colour, Square from)
{
    for (Square s = from < FIRST_SQUARE ? FIRST_SQUARE : from; s <= LAST_SQUARE; ++s)
        if (searchBoard[s] == EMPTY && plainCountFlips(colour, s) > 0)
            return s;
    return 0;
}

void plainMakeMove(int colour, FlipRecord& record, Square square)
{
    searchBoard[square] = static_cast<std::int8_t>(colour);
    turnRuns(colour, record, square);
    record.played = &searchBoard[square];
    record.playedBit = bitboard::SQUARE_BIT[static_cast<std::size_t>(square)];
    searchBoard.reloadDiscs();
}

// `restore` is the colour the turned discs go back to, the mover's opponent, not the mover.
void plainUndoMove(int restore, const FlipRecord& record)
{
    for (int i = 0; i < record.count; ++i)
        *record.flipped[i] = static_cast<std::int8_t>(restore);
    *record.played = EMPTY;
    searchBoard.reloadDiscs();
}

int plainPlayFirstFromList(int colour, FlipRecord& record, int entry)
{
    for (int e = entry; EmptiesList[e] != -1; ++e) {
        const Square s = EmptiesList[e];
        if (s == 0)
            continue;
        // Trying a square that turns nothing leaves the cells alone and only clears the record's
        // count and mask, so the loop can simply go on.
        turnRuns(colour, record, s);
        if (record.count > 0) {
            searchBoard[s] = static_cast<std::int8_t>(colour);
            record.played = &searchBoard[s];
            record.playedBit = bitboard::SQUARE_BIT[static_cast<std::size_t>(s)];
            searchBoard.reloadDiscs();
            return e;
        }
    }
    return -1;
}
