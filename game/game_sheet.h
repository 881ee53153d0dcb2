// A game written down as a score sheet: a board on which each square
// carries the number of the move played there, filled in number by number
// at a cursor that walks over the free squares, and checked as a game.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"
#include "game/session.h"

struct GameSheet {
    // INITIAL_POSITION with move number n (1..60) on each square that has
    // one and 0 on the free squares; the centre discs and the border keep
    // their values, so neither can take a number.
    Position sheet;
    // Entry n - 1: the square carrying number n, 0 when n is not used.
    std::array<std::uint8_t, RECORD_SIZE> sheet_moves;
    // The square that takes the next number; 0 when the sheet is full.
    Square cursor;
};

// An empty sheet with the cursor on A1.
GameSheet emptySheet();

// The first free square from `from` up to H8, else the first from A1 up to
// `from` - 1; 0 when the sheet is full.
Square nextFree(const Position& sheet, Square from);

// Number button n: a number already on the sheet is taken off and its
// square becomes the cursor; otherwise n is written on the cursor's square
// (when there is a cursor) and the cursor moves to the next free square.
void pressNumber(GameSheet& sheet, int n);

// The next-square button: the cursor moves on to the next free square; with
// a single free square left it stays there.
void nextSquare(GameSheet& sheet);

// Puts the cursor on `square` when it is free.
void placeCursor(GameSheet& sheet, Square square);

enum SheetResult : int {
    SHEET_COMPLETE = 0,  // a finished game
    SHEET_VALID = 1,     // a legal game of `number` moves that goes on
    SHEET_MISSING = 2,   // move `number` is missing below a higher one
    SHEET_ILLEGAL = 3,   // move `number` is not legal
};

struct SheetCheck {
    SheetResult result;
    int number;
};

// Replays the moves from the start position with `first_to_move` moving
// first; a side that must pass moves again.
SheetCheck checkSheet(const MoveListRecord& list, int first_to_move);

// The sheet's moves as the move list it stands for, with an empty title.
MoveListRecord sheetMoveList(const GameSheet& sheet);
