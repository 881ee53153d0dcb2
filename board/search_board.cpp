// Fast operations on searchBoard. Each square gets its own code, generated
// from templates: only the directions with at least two cells before the edge
// are looked at, every run is unrolled up to the edge, and cells are addressed
// as constant offsets into the global board; per-square tables enter that
// code. nextLegalMove works on bitboards packed from the cells (see there).
#include "board/search_board.h"

#include <algorithm>
#include <bit>
#include <cstring>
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

// Bitboards: bit 8 * (row - 1) + (column - 1), so A1 is bit 0 and H8 bit 63.
// The eight playable cells of a row lie side by side in the board; loaded as
// one little-endian word, bit 0 of each byte is set for WHITE and bit 1 for
// BLACK, and a multiplication gathers one of those bits from the eight bytes.
static_assert(std::endian::native == std::endian::little);
static_assert(WHITE == 1 && BLACK == 2 && (BORDER & 3) == 0);

constexpr std::uint64_t LOW_BITS = 0x0101010101010101ULL;
constexpr std::uint64_t GATHER = 0x0102040810204080ULL;
constexpr std::uint64_t INNER_COLUMNS = 0x7e7e7e7e7e7e7e7eULL;
constexpr std::uint64_t CENTRE_BITS = (3ULL << 27) | (3ULL << 35);

struct Discs {
    std::uint64_t own;
    std::uint64_t other;
};

struct MovesScan {
    std::uint64_t own;
    std::uint64_t other;
    std::uint64_t moves;
};

MovesScan lastScan = {0, 0, 0};

inline Discs packDiscs(int colour)
{
    const int ownShift = colour - 1;
    const int otherShift = 2 - colour;
    Discs discs = {0, 0};
    for (int row = 0; row < 8; ++row) {
        std::uint64_t cells;
        std::memcpy(&cells, searchBoard.data() + 9 * row + 10, sizeof cells);
        discs.own |= (((cells >> ownShift) & LOW_BITS) * GATHER >> 56) << (8 * row);
        discs.other |= (((cells >> otherShift) & LOW_BITS) * GATHER >> 56) << (8 * row);
    }
    return discs;
}

template <int SHIFT>
inline std::uint64_t shifted(std::uint64_t bits)
{
    if constexpr (SHIFT > 0)
        return bits << SHIFT;
    else
        return bits >> -SHIFT;
}

// Empty-or-not squares reached past a run of `run` bits that starts next to `own`.
template <int SHIFT>
inline std::uint64_t pastRuns(std::uint64_t own, std::uint64_t run)
{
    std::uint64_t t = run & shifted<SHIFT>(own);
    t |= run & shifted<SHIFT>(t);
    t |= run & shifted<SHIFT>(t);
    t |= run & shifted<SHIFT>(t);
    t |= run & shifted<SHIFT>(t);
    t |= run & shifted<SHIFT>(t);
    return shifted<SHIFT>(t);
}

inline std::uint64_t legalMoves(std::uint64_t own, std::uint64_t other)
{
    const std::uint64_t inner = other & INNER_COLUMNS;
    const std::uint64_t reached = pastRuns<1>(own, inner) | pastRuns<-1>(own, inner) | pastRuns<8>(own, other)
        | pastRuns<-8>(own, other) | pastRuns<7>(own, inner) | pastRuns<-7>(own, inner)
        | pastRuns<9>(own, inner) | pastRuns<-9>(own, inner);
    return reached & ~(own | other) & ~CENTRE_BITS;
}

constexpr int bitOfSquare(int s) { return 8 * (s / 9 - 1) + s % 9 - 1; }

// BITS_FROM[from]: the squares at index from and after, for from in 0..81.
constexpr auto BITS_FROM = [] {
    std::array<std::uint64_t, 82> bits{};
    for (int from = 0; from <= 81; ++from)
        for (int s = std::max(from, 10); s <= LAST_SQUARE; ++s)
            if (isPlayableSquare(s))
                bits[static_cast<std::size_t>(from)] |= 1ULL << bitOfSquare(s);
    return bits;
}();

constexpr auto SQUARE_AT_BIT = [] {
    std::array<Square, 64> squares{};
    for (int s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s))
            squares[static_cast<std::size_t>(bitOfSquare(s))] = s;
    return squares;
}();

}  // namespace

int countFlips(int colour, Square square)
{
    // Indices off the board land on the last pad cell, which turns nothing.
    const auto index = std::min(static_cast<unsigned>(square), 91u);
    return COUNT_AT[index](colour, opponent(colour));
}

// The legal moves of a whole side at once, from bitboards packed out of the
// cells. The last answer is kept with the discs it was computed for: walking
// a position's moves with rising `from` computes them once.
Square nextLegalMove(int colour, Square from)
{
    const Discs discs = packDiscs(colour);
    if (discs.own != lastScan.own || discs.other != lastScan.other)
        lastScan = {discs.own, discs.other, legalMoves(discs.own, discs.other)};
    const std::uint64_t ahead = lastScan.moves & BITS_FROM[static_cast<std::size_t>(std::clamp(from, 0, 81))];
    return ahead ? SQUARE_AT_BIT[static_cast<std::size_t>(std::countr_zero(ahead))] : 0;
}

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
