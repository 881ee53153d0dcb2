// Fast operations on searchBoard. Each square gets its own code, generated
// from templates: only the directions with at least two cells before the edge
// are looked at, every run is unrolled up to the edge, and cells are addressed
// as constant offsets into the global board. Per-square tables (countFlips,
// makeMove, playFirstFromList) and one switch that falls through the squares
// in index order (nextLegalMove) enter that code.
#include "board/search_board.h"

#include <algorithm>
#include <utility>

#include "board/square_priorities.h"

Position searchBoard = INITIAL_POSITION;
std::array<int, EMPTIES_LIST_SIZE> EmptiesList = {-1};
std::array<std::uint8_t, 92> emptyNeighbourCounts{};

namespace {

constexpr bool isCentre(int s) { return s == 40 || s == 41 || s == 49 || s == 50; }

// Cells between square s and the edge in direction d; 0 where no run can start.
constexpr int runReach(int s, int d)
{
    if (!isPlayableSquare(s) || isCentre(s))
        return 0;
    const int up = s / 9 - 1, down = 8 - s / 9, left = s % 9 - 1, right = 8 - s % 9;
    int reach = 0;
    switch (d) {
    case -9: reach = up; break;
    case 9: reach = down; break;
    case 1: reach = right; break;
    case -1: reach = left; break;
    case -10: reach = std::min(up, left); break;
    case 10: reach = std::min(down, right); break;
    case -8: reach = std::min(up, right); break;
    case 8: reach = std::min(down, left); break;
    }
    return reach >= 2 ? reach : 0;
}

inline int cell(int index) { return searchBoard[static_cast<std::size_t>(index)]; }

// Discs turned in direction D from S: the opponent run from cell K on, closed
// by a mover's disc no further than the edge.
template <int S, int D, int K, int N>
inline int runFrom(int colour, int other)
{
    const int v = cell(S + K * D);
    if constexpr (K == N) {
        return v == colour ? K - 1 : 0;
    } else {
        if (v == colour)
            return K - 1;
        if (v != other)
            return 0;
        return runFrom<S, D, K + 1, N>(colour, other);
    }
}

template <int S, int D>
inline int runLength(int colour, int other)
{
    constexpr int N = runReach(S, D);
    if constexpr (N == 0) {
        return 0;
    } else {
        if (cell(S + D) != other)
            return 0;
        return runFrom<S, D, 2, N>(colour, other);
    }
}

template <int S, int D, int K, int N>
inline bool closesFrom(int colour, int other)
{
    const int v = cell(S + K * D);
    if constexpr (K == N) {
        return v == colour;
    } else {
        if (v == colour)
            return true;
        if (v != other)
            return false;
        return closesFrom<S, D, K + 1, N>(colour, other);
    }
}

template <int S, int D>
inline bool closes(int colour, int other)
{
    constexpr int N = runReach(S, D);
    if constexpr (N == 0)
        return false;
    else
        return cell(S + D) == other && closesFrom<S, D, 2, N>(colour, other);
}

template <int S>
inline bool isLegalAt(int colour, int other)
{
    return closes<S, 9>(colour, other) || closes<S, -9>(colour, other) || closes<S, 1>(colour, other)
        || closes<S, -1>(colour, other) || closes<S, 10>(colour, other) || closes<S, -10>(colour, other)
        || closes<S, 8>(colour, other) || closes<S, -8>(colour, other);
}

template <int S>
int countAt(int colour, int other)
{
    return runLength<S, -9>(colour, other) + runLength<S, 9>(colour, other) + runLength<S, 1>(colour, other)
        + runLength<S, -1>(colour, other) + runLength<S, -10>(colour, other) + runLength<S, 10>(colour, other)
        + runLength<S, -8>(colour, other) + runLength<S, 8>(colour, other);
}

template <int S, int D>
inline void turnRun(int colour, int other, FlipRecord& record, int& count)
{
    const int n = runLength<S, D>(colour, other);
    for (int k = 1; k <= n; ++k) {
        std::int8_t* turned = &searchBoard[static_cast<std::size_t>(S + k * D)];
        *turned = static_cast<std::int8_t>(colour);
        record.flipped[count++] = turned;
    }
}

// Turns every closed run around S, in the order of DIRECTIONS, and returns
// how many discs turned. Leaves S itself alone.
template <int S>
int turnAt(int colour, int other, FlipRecord& record)
{
    int count = 0;
    turnRun<S, -9>(colour, other, record, count);
    turnRun<S, 9>(colour, other, record, count);
    turnRun<S, 1>(colour, other, record, count);
    turnRun<S, -1>(colour, other, record, count);
    turnRun<S, -10>(colour, other, record, count);
    turnRun<S, 10>(colour, other, record, count);
    turnRun<S, -8>(colour, other, record, count);
    turnRun<S, 8>(colour, other, record, count);
    return count;
}

template <int S>
void makeAt(int colour, int other, FlipRecord& record)
{
    searchBoard[S] = static_cast<std::int8_t>(colour);
    record.count = turnAt<S>(colour, other, record);
    record.played = &searchBoard[S];
}

using CountFunction = int (*)(int, int);
using TurnFunction = int (*)(int, int, FlipRecord&);
using MakeFunction = void (*)(int, int, FlipRecord&);

template <std::size_t... S>
constexpr auto countTable(std::index_sequence<S...>)
{
    return std::array<CountFunction, sizeof...(S)>{&countAt<S>...};
}

template <std::size_t... S>
constexpr auto turnTable(std::index_sequence<S...>)
{
    return std::array<TurnFunction, sizeof...(S)>{&turnAt<S>...};
}

template <std::size_t... S>
constexpr auto makeTable(std::index_sequence<S...>)
{
    return std::array<MakeFunction, sizeof...(S)>{&makeAt<S>...};
}

constexpr auto COUNT_AT = countTable(std::make_index_sequence<92>{});
constexpr auto TURN_AT = turnTable(std::make_index_sequence<92>{});
constexpr auto MAKE_AT = makeTable(std::make_index_sequence<92>{});

}  // namespace

int countFlips(int colour, Square square)
{
    return COUNT_AT[static_cast<std::size_t>(square)](colour, opponent(colour));
}

// Enters the run of per-square blocks at `from`; border cells fall through to
// the next row, the centre blocks are empty.
#define SQUARE_BLOCK(s)                                                        \
    case s:                                                                    \
        if (searchBoard[s] == EMPTY && isLegalAt<s>(colour, other))            \
            return s;                                                          \
        [[fallthrough]];
#define BOARD_ROW(r)                                                           \
    case 9 * r: [[fallthrough]];                                               \
    SQUARE_BLOCK(9 * r + 1) SQUARE_BLOCK(9 * r + 2) SQUARE_BLOCK(9 * r + 3)    \
    SQUARE_BLOCK(9 * r + 4) SQUARE_BLOCK(9 * r + 5) SQUARE_BLOCK(9 * r + 6)    \
    SQUARE_BLOCK(9 * r + 7) SQUARE_BLOCK(9 * r + 8)

Square nextLegalMove(int colour, Square from)
{
    const int other = opponent(colour);
    switch (from) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8:
        [[fallthrough]];
    BOARD_ROW(1) BOARD_ROW(2) BOARD_ROW(3) BOARD_ROW(4)
    BOARD_ROW(5) BOARD_ROW(6) BOARD_ROW(7) BOARD_ROW(8)
    default:
        return 0;
    }
}

#undef BOARD_ROW
#undef SQUARE_BLOCK

void makeMove(int colour, FlipRecord& record, Square square)
{
    MAKE_AT[static_cast<std::size_t>(square)](colour, opponent(colour), record);
}

void undoMove(int restore, const FlipRecord& record)
{
    const auto r = static_cast<std::int8_t>(restore);
    std::int8_t* const* f = record.flipped;
    switch (record.count) {
    case 18: *f[17] = r; [[fallthrough]];
    case 17: *f[16] = r; [[fallthrough]];
    case 16: *f[15] = r; [[fallthrough]];
    case 15: *f[14] = r; [[fallthrough]];
    case 14: *f[13] = r; [[fallthrough]];
    case 13: *f[12] = r; [[fallthrough]];
    case 12: *f[11] = r; [[fallthrough]];
    case 11: *f[10] = r; [[fallthrough]];
    case 10: *f[9] = r; [[fallthrough]];
    case 9: *f[8] = r; [[fallthrough]];
    case 8: *f[7] = r; [[fallthrough]];
    case 7: *f[6] = r; [[fallthrough]];
    case 6: *f[5] = r; [[fallthrough]];
    case 5: *f[4] = r; [[fallthrough]];
    case 4: *f[3] = r; [[fallthrough]];
    case 3: *f[2] = r; [[fallthrough]];
    case 2: *f[1] = r; [[fallthrough]];
    case 1: *f[0] = r; [[fallthrough]];
    default: *record.played = EMPTY;
    }
}

// Squares past the fifteenth are left out rather than written past the list.
void orderEmpties()
{
    int size = 0;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE && size < EMPTIES_LIST_SIZE - 1; ++s) {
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
    const int other = opponent(colour);
    for (int e = entry; EmptiesList[e] != -1; ++e) {
        const Square s = EmptiesList[e];
        if (s == 0)
            continue;
        const int count = TURN_AT[static_cast<std::size_t>(s)](colour, other, record);
        if (count > 0) {
            record.count = count;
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
