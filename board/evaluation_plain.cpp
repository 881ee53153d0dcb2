/*
 * Works out terms of a move on searchBoard by reading single cells and by walking nextLegalMove
 * until it returns 0. The frontier cost needs the board as it stands right after the move, and
 * lifts the played disc for a while before putting it back. The list and the summary rank moves by
 * |priority| but count good ones by the signed value.
 */
#include "board/evaluation_plain.h"

#include <algorithm>
#include <cstdlib>

#include "board/evaluation.h"
#include "board/square_priority_plain.h"

namespace {

bool emptyNear(const std::int8_t* cell)
{
    for (int step : DIRECTIONS)
        if (cell[step] == EMPTY)
            return true;
    return false;
}

}  // namespace

int plainFrontierCost(const FlipRecord& record)
{
    std::int8_t* played = record.played;
    const int mover = *played;
    int cost = emptyNear(played) ? 1 : 0;

    // The discs that were frontier discs before the move, the played square still empty.
    *played = EMPTY;
    for (int i = 0; i < record.count; ++i)
        cost += emptyNear(record.flipped[i]) ? 2 : 0;
    *played = static_cast<std::int8_t>(mover);

    // The played square was empty before, so a neighbouring disc with no empty cell left has just
    // been closed in. If it was turned by this move, it added 2 above and gives 1 back here.
    for (int step : DIRECTIONS) {
        const std::int8_t* n = played + step;
        // The colour test comes first because emptyNear on a border cell could read outside the
        // array.
        if ((*n == WHITE || *n == BLACK) && !emptyNear(n))
            cost += *n == mover ? -1 : 1;
    }
    return cost;
}

int plainBuildPriorityMoveList(int colour, const SquarePriorities& priorities, MoveList& list)
{
    std::uint8_t magnitude[MOVE_LIST_CAPACITY];
    int count = 0;
    int good = 0;
    for (Square s = nextLegalMove(colour, FIRST_SQUARE); s != 0; s = nextLegalMove(colour, s + 1)) {
        const int p = priorities[s];
        good += isGoodPriority(p);
        const auto m = static_cast<std::uint8_t>(std::abs(p));
        int at = count < MOVE_LIST_CAPACITY ? count : MOVE_LIST_CAPACITY - 1;
        // A full list gives up its last entry only to a larger magnitude; moves left out still
        // count in good.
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

int plainReplySummary(int colour, int& goodCount)
{
    SquarePriorities priorities;
    Square s = nextLegalMove(colour, FIRST_SQUARE);
    if (s == 0) {
        goodCount = 0;
        return -10;
    }
    plainComputeSquarePriorities(colour, priorities);
    int good = 0;
    int best = priorities[s];
    for (; s != 0; s = nextLegalMove(colour, s + 1)) {
        const int p = priorities[s];
        good += isGoodPriority(p);
        // With 4, -7, 7 in square order, -7 stays best and scores 16, with goodCount 2.
        if (std::abs(p) > std::abs(best))
            best = p;
    }
    goodCount = std::min(good, MOBILITY_SIZE - 1);
    return scoredPriority(best);
}
