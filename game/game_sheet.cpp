/*
 * Edits a numbered score sheet and replays its moves as a game. The board and the list of squares
 * by number hold the same moves, so an edit changes both together. The cursor rests on a free
 * square, or is 0 once none is left. The sheet's moves are copied into a move list, the form in
 * which the replay takes them.
 */
#include "game/game_sheet.h"

#include "board/rules.h"

GameSheet emptySheet()
{
    return GameSheet{INITIAL_POSITION, {}, FIRST_SQUARE};
}

Square nextFree(const Position& sheet, Square from)
{
    for (Square s = from; s <= LAST_SQUARE; ++s)
        if (s >= FIRST_SQUARE && sheet[s] == EMPTY)
            return s;
    // Wraps round to A1, so a start just past H8 still searches the whole board.
    for (Square s = FIRST_SQUARE; s < from && s <= LAST_SQUARE; ++s)
        if (sheet[s] == EMPTY)
            return s;
    return 0;
}

void pressNumber(GameSheet& sheet, int n)
{
    if (n < 1 || n > RECORD_SIZE)
        return;
    std::uint8_t& entry = sheet.sheet_moves[n - 1];
    if (entry != 0) {
        // The entry is the link to the square, so it is cleared only after the board and the
        // cursor have used it.
        sheet.sheet[entry] = EMPTY;
        sheet.cursor = entry;
        entry = 0;
        return;
    }
    if (sheet.cursor == 0)
        return;
    sheet.sheet[sheet.cursor] = static_cast<std::int8_t>(n);
    entry = static_cast<std::uint8_t>(sheet.cursor);
    sheet.cursor = nextFree(sheet.sheet, sheet.cursor + 1);
}

void nextSquare(GameSheet& sheet)
{
    if (sheet.cursor != 0)
        sheet.cursor = nextFree(sheet.sheet, sheet.cursor + 1);
}

void placeCursor(GameSheet& sheet, Square square)
{
    if (isPlayableSquare(square) && sheet.sheet[square] == EMPTY)
        sheet.cursor = square;
}

SheetCheck checkSheet(const MoveListRecord& list, int first_to_move)
{
    // Only gaps below the highest used number count: with 1, 2 and 4 written, last is 4 and, if 1
    // and 2 are legal, move 3 is reported missing.
    int last = 0;
    for (int n = 1; n <= RECORD_SIZE; ++n)
        if (list.moves[n - 1] != 0)
            last = n;
    Position position = INITIAL_POSITION;
    int side = first_to_move;
    for (int n = 1; n <= last; ++n) {
        const Square s = list.moves[n - 1];
        if (s == 0)
            return {SHEET_MISSING, n};
        if (!isPlayableSquare(s) || !isLegalMove(position, s, side))
            return {SHEET_ILLEGAL, n};
        playMove(position, s, side);
        if (!mustPass(position, opponent(side)))
            side = opponent(side);
    }
    if (last == RECORD_SIZE || (mustPass(position, side) && mustPass(position, opponent(side))))
        return {SHEET_COMPLETE, last};
    return {SHEET_VALID, last};
}

MoveListRecord sheetMoveList(const GameSheet& sheet)
{
    MoveListRecord list{};
    for (int i = 0; i < RECORD_SIZE; ++i)
        list.moves[i] = sheet.sheet_moves[i];
    return list;
}
