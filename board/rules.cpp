/*
 * Works out moves from the cells alone, walking outwards from a square until a run of opposing
 * discs ends. One run test decides both legality and which runs a move turns; the move searches
 * and the pass test rest on legality.
 */
#include "board/rules.h"

namespace {

// Direction order of the legality test and of playMove.
constexpr int RULE_DIRECTIONS[8] = {9, 8, 10, 1, -8, -1, -9, -10};

bool closesRun(const Position& position, Square square, int step, int colour)
{
    const int other = opponent(colour);
    int cell = square + step;
    if (position[cell] != other)
        return false;
    // There is no bounds check: the walk relies on the cells around the board not holding the
    // opponent's colour.
    while (position[cell] == other)
        cell += step;
    return position[cell] == colour;
}

}  // namespace

bool isLegalMove(const Position& position, Square square, int colour)
{
    if (position[square] != EMPTY)
        return false;
    for (int step : RULE_DIRECTIONS)
        if (closesRun(position, square, step, colour))
            return true;
    return false;
}

void playMove(Position& position, Square square, int colour)
{
    // Legality is left to the caller: on a square that turns nothing the disc is still placed.
    position[square] = static_cast<std::int8_t>(colour);
    for (int step : RULE_DIRECTIONS) {
        if (!closesRun(position, square, step, colour))
            continue;
        // closesRun has found an own disc at the far end, and that disc stops this loop.
        for (int cell = square + step; position[cell] != colour; cell += step)
            position[cell] = static_cast<std::int8_t>(colour);
    }
}

Square firstLegalMove(const Position& position, Square from, int colour)
{
    for (int i = from < FIRST_SQUARE ? FIRST_SQUARE : from; i <= LAST_SQUARE; ++i)
        if (position[i] == EMPTY && isLegalMove(position, i, colour))
            return i;
    return 0;
}

Square lastLegalMove(const Position& position, Square from, int colour)
{
    for (int i = from > LAST_SQUARE ? LAST_SQUARE : from; i >= FIRST_SQUARE; --i)
        if (position[i] == EMPTY && isLegalMove(position, i, colour))
            return i;
    return 0;
}

bool mustPass(const Position& position, int colour)
{
    // This is also true when neither side can move, so the end of the game needs a test for both
    // colours.
    return firstLegalMove(position, FIRST_SQUARE, colour) == 0;
}
