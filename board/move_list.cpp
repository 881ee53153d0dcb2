#include "board/move_list.h"

#include <algorithm>
#include <cstdlib>

#include "board/evaluation.h"
#include "board/search_board.h"

int buildPriorityMoveList(int colour, const SquarePriorities& priorities, MoveList& list)
{
    // Magnitudes beside the list entries, so each comparison reads one byte.
    std::uint8_t magnitude[MOVE_LIST_CAPACITY];
    int count = 0;
    int good = 0;
    for (Square s = nextLegalMove(colour, FIRST_SQUARE); s != 0; s = nextLegalMove(colour, s + 1)) {
        const int p = priorities[s];
        good += isGoodPriority(p);
        const auto m = static_cast<std::uint8_t>(std::abs(p));
        // A full list keeps its 32 best; a move that ranks last then drops out.
        int at = count < MOVE_LIST_CAPACITY ? count : MOVE_LIST_CAPACITY - 1;
        if (count == MOVE_LIST_CAPACITY && magnitude[at] >= m)
            continue;
        for (; at > 0 && magnitude[at - 1] < m; --at) {
            magnitude[at] = magnitude[at - 1];
            list.squares[at] = list.squares[at - 1];
        }
        magnitude[at] = m;
        list.squares[at] = static_cast<std::uint8_t>(s);
        if (count < MOVE_LIST_CAPACITY)
            ++count;
    }
    list.count = count;
    return std::min(good, MOBILITY_SIZE - 1);
}

int replySummary(int colour, int& goodCount)
{
    static SquarePriorities priorities;
    Square s = nextLegalMove(colour, FIRST_SQUARE);
    if (s == 0) {
        goodCount = 0;
        return -10;
    }
    computeSquarePriorities(colour, priorities);
    int good = 0;
    int best = priorities[s];
    for (; s != 0; s = nextLegalMove(colour, s + 1)) {
        const int p = priorities[s];
        good += isGoodPriority(p);
        if (std::abs(p) > std::abs(best))
            best = p;
    }
    goodCount = std::min(good, MOBILITY_SIZE - 1);
    return scoredPriority(best);
}
