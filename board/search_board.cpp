// Fast operations on searchBoard, on the bit masks it keeps beside its cells
// (board/bitboard.h); the cells follow the masks move by move.
#include "board/search_board.h"

#include <algorithm>
#include <bit>

#include "board/square_priorities.h"

SearchBoard searchBoard = INITIAL_POSITION;
std::array<int, EMPTIES_LIST_SIZE> EmptiesList = {-1};
std::array<std::uint8_t, 92> emptyNeighbourCounts{};

namespace {

using bitboard::Bits;

// BITS_FROM[from]: the squares at index from and after, for from in 0..81.
constexpr auto BITS_FROM = [] {
    std::array<Bits, 82> bits{};
    for (int from = 0; from <= 81; ++from)
        for (int s = std::max(from, FIRST_SQUARE); s <= LAST_SQUARE; ++s)
            bits[static_cast<std::size_t>(from)] |= bitboard::SQUARE_BIT[static_cast<std::size_t>(s)];
    return bits;
}();

struct MovesScan {
    Bits own;
    Bits other;
    Bits moves;
};

MovesScan lastScan = {0, 0, 0};

}  // namespace

// The last answer is kept with the discs it was computed for: walking a
// position's moves with rising `from` computes them once.
Square nextLegalMove(int colour, Square from)
{
    const Bits own = searchBoard.discs[colour];
    const Bits other = searchBoard.discs[opponent(colour)];
    if (own != lastScan.own || other != lastScan.other)
        lastScan = {own, other, bitboard::legalMoveBits(own, other)};
    const Bits ahead = lastScan.moves & BITS_FROM[static_cast<std::size_t>(std::clamp(from, 0, 81))];
    return ahead ? bitboard::lowestSquare(ahead) : 0;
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
    const Bits own = searchBoard.discs[colour];
    const Bits other = searchBoard.discs[opponent(colour)];
    for (int e = entry; EmptiesList[e] != -1; ++e) {
        const Square s = EmptiesList[e];
        if (s != 0 && bitboard::flipBits(own, other, s) != 0) {
            makeMove(colour, record, s);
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
