// The engine's working board and its make/undo operations.
//
// searchBoard changes during a search only through makeMove, undoMove and
// playFirstFromList, always in matched pairs. A FlipRecord holds direct cell
// addresses in searchBoard and is valid until its move is taken back.
//
// Beside its 92 cells searchBoard keeps each colour's discs as a bit mask
// (board/bitboard.h). Assigning a Position to it reloads the masks; the fast
// operations keep them in step with the cells. Code that writes single cells
// by hand must call reloadDiscs() before the next fast operation.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "board/bitboard.h"
#include "board/position.h"

struct SearchBoard : Position {
    // discs[WHITE], discs[BLACK]; the other two entries stay 0.
    std::uint64_t discs[4] = {};

    SearchBoard(const Position& position) : Position(position) { reloadDiscs(); }
    SearchBoard& operator=(const Position& position)
    {
        static_cast<Position&>(*this) = position;
        reloadDiscs();
        return *this;
    }
    void reloadDiscs()
    {
        discs[WHITE] = bitboard::packColour(*this, WHITE);
        discs[BLACK] = bitboard::packColour(*this, BLACK);
    }
};

extern SearchBoard searchBoard;

inline constexpr int MAX_FLIPS = 18;

struct FlipRecord {
    int count;
    std::int8_t* played;
    std::int8_t* flipped[MAX_FLIPS];
    std::uint64_t flippedBits;   // the turned discs as a mask
    std::uint64_t playedBit;     // the played square's bit
};

inline Square squareOf(const std::int8_t* cell) { return static_cast<Square>(cell - searchBoard.data()); }

// Empty squares for the endgame solver: at most 15 squares, then -1.
// Entries set to 0 are squares in play; walkers skip them.
inline constexpr int EMPTIES_LIST_SIZE = 16;
extern std::array<int, EMPTIES_LIST_SIZE> EmptiesList;
extern std::array<std::uint8_t, 92> emptyNeighbourCounts;

// All legal moves of colour as a mask; centre squares never count.
inline bitboard::Bits legalMovesOf(int colour)
{
    return bitboard::legalMoveBits(searchBoard.discs[colour], searchBoard.discs[opponent(colour)]);
}

inline int countFlips(int colour, Square square)
{
    // Indices off the board land on the last pad cell, which turns nothing.
    const auto index = static_cast<Square>(std::min(static_cast<unsigned>(square), 91u));
    return bitboard::countBits(
        bitboard::flipBits(searchBoard.discs[colour], searchBoard.discs[opponent(colour)], index));
}

Square nextLegalMove(int colour, Square from);

// The turned cells are recorded in rising square order.
inline void makeMove(int colour, FlipRecord& record, Square square)
{
    const int other = opponent(colour);
    const auto mover = static_cast<std::int8_t>(colour);
    const bitboard::Bits flips = bitboard::flipBits(searchBoard.discs[colour], searchBoard.discs[other], square);
    const bitboard::Bits played = bitboard::SQUARE_BIT[static_cast<std::size_t>(square)];
    searchBoard.discs[colour] |= flips | played;
    searchBoard.discs[other] &= ~flips;
    record.flippedBits = flips;
    record.playedBit = played;
    int count = 0;
    for (bitboard::Bits f = flips; f != 0; f &= f - 1) {
        std::int8_t* turned = &searchBoard[static_cast<std::size_t>(bitboard::lowestSquare(f))];
        *turned = mover;
        record.flipped[count++] = turned;
    }
    record.count = count;
    record.played = &searchBoard[static_cast<std::size_t>(square)];
    *record.played = mover;
}

// A move made on the masks alone, the cells left as they were: for work that
// reads only the masks (legal moves, priorities, reply summaries, scores of
// mask moves). Undone by undoMaskMove before anything reads the cells.
struct MaskMove {
    bitboard::Bits flipped;
    bitboard::Bits played;
};

inline MaskMove makeMaskMove(int colour, Square square)
{
    const int other = opponent(colour);
    const bitboard::Bits flips = bitboard::flipBits(searchBoard.discs[colour], searchBoard.discs[other], square);
    const bitboard::Bits played = bitboard::SQUARE_BIT[static_cast<std::size_t>(square)];
    searchBoard.discs[colour] |= flips | played;
    searchBoard.discs[other] &= ~flips;
    return {flips, played};
}

inline void undoMaskMove(int colour, const MaskMove& move)
{
    searchBoard.discs[colour] &= ~(move.flipped | move.played);
    searchBoard.discs[opponent(colour)] |= move.flipped;
}

inline void undoMove(int restore, const FlipRecord& record)
{
    const auto r = static_cast<std::int8_t>(restore);
    searchBoard.discs[restore & 3] |= record.flippedBits;
    searchBoard.discs[opponent(restore) & 3] &= ~(record.flippedBits | record.playedBit);
    for (int i = 0; i < record.count; ++i)
        *record.flipped[i] = r;
    *record.played = EMPTY;
}

void orderEmpties();
// Returns the list index of the square played, or -1 when none is legal.
int playFirstFromList(int colour, FlipRecord& record, int entry);
Square lastEmptySquare();
