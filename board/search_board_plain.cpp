#include "board/search_board.h"

#include "board/square_priorities.h"

Position searchBoard = INITIAL_POSITION;
std::array<int, EMPTIES_LIST_SIZE> EmptiesList = {-1};
std::array<std::uint8_t, 92> emptyNeighbourCounts{};

namespace {

bool isCentre(Square s) { return s == 40 || s == 41 || s == 49 || s == 50; }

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
    for (int step : DIRECTIONS) {
        const int n = flipsInDirection(colour, square, step);
        for (int k = 1; k <= n; ++k) {
            std::int8_t* cell = &searchBoard[square + k * step];
            *cell = static_cast<std::int8_t>(colour);
            record.flipped[record.count++] = cell;
        }
    }
}

}  // namespace

int countFlips(int colour, Square square)
{
    if (!isPlayableSquare(square) || isCentre(square))
        return 0;
    int n = 0;
    for (int step : DIRECTIONS)
        n += flipsInDirection(colour, square, step);
    return n;
}

Square nextLegalMove(int colour, Square from)
{
    for (Square s = from < FIRST_SQUARE ? FIRST_SQUARE : from; s <= LAST_SQUARE; ++s)
        if (searchBoard[s] == EMPTY && countFlips(colour, s) > 0)
            return s;
    return 0;
}

void makeMove(int colour, FlipRecord& record, Square square)
{
    searchBoard[square] = static_cast<std::int8_t>(colour);
    turnRuns(colour, record, square);
    record.played = &searchBoard[square];
}

void undoMove(int restore, const FlipRecord& record)
{
    for (int i = 0; i < record.count; ++i)
        *record.flipped[i] = static_cast<std::int8_t>(restore);
    *record.played = EMPTY;
}

void orderEmpties()
{
    int size = 0;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s) {
        if (searchBoard[s] != EMPTY)
            continue;
        int count = 0;
        for (int step : DIRECTIONS)
            count += searchBoard[s + step] == EMPTY;
        emptyNeighbourCounts[s] = static_cast<std::uint8_t>(count);
        int at = size++;
        while (at > 0) {
            const Square before = EmptiesList[at - 1];
            const bool after = emptyNeighbourCounts[before] > count
                || (emptyNeighbourCounts[before] == count && LATE_PRIORITIES[before] < LATE_PRIORITIES[s]);
            if (!after)
                break;
            EmptiesList[at] = before;
            --at;
        }
        EmptiesList[at] = s;
    }
    EmptiesList[size] = -1;
}

int playFirstFromList(int colour, FlipRecord& record, int entry)
{
    for (int e = entry; EmptiesList[e] != -1; ++e) {
        const Square s = EmptiesList[e];
        if (s == 0)
            continue;
        turnRuns(colour, record, s);
        if (record.count > 0) {
            searchBoard[s] = static_cast<std::int8_t>(colour);
            record.played = &searchBoard[s];
            return e;
        }
    }
    return -1;
}

Square lastEmptySquare()
{
    for (int e = 0; e < 15; ++e)
        if (EmptiesList[e] != 0)
            return EmptiesList[e];
    return EmptiesList[14];
}
