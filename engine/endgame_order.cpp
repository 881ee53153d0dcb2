/*
 * Plays each legal move of one side on searchBoard, scores the position it leaves, takes it back
 * and files the move by its key. The list is built in square order first, and the scoring then
 * sorts it in place.
 */
#include "engine/endgame_order.h"

#include <algorithm>

#include "board/evaluation.h"
#include "board/search_board.h"
#include "board/square_priority_calc.h"

namespace {

// Near the end frontier discs weigh a fixed 12 and the reply's mobility is
// read from the last mobility anchor, whatever the phase tables say.
constexpr int ENDGAME_FRONTIER_WEIGHT = 12;
const MobilityTable& lateMobility() { return MOBILITY_ANCHORS[3]; }

}  // namespace

void buildEndgameOrder(int colour, EndgameOrder& out)
{
    out.count = 0;
    for (Square s = nextLegalMove(colour, FIRST_SQUARE); s != 0 && out.count < MOVE_LIST_CAPACITY;
         s = nextLegalMove(colour, s + 1))
        out.squares[out.count++] = static_cast<std::uint8_t>(s);
    // With one move or none there is nothing to compare, so the priorities and trial moves are
    // skipped.
    if (out.count <= 1)
        return;
    SquarePriorities priorities;
    computeSquarePriorities(colour, priorities);
    const int other = opponent(colour);
    int keys[MOVE_LIST_CAPACITY];
    for (int k = 0; k < out.count; ++k) {
        const int s = out.squares[k];
        FlipRecord record;
        makeMove(colour, record, s);
        int replies = 0;
        const int reply = replySummary(other, replies);
        // Reply counts past the end of the mobility table use its last entry.
        const int key = positionalGain(record) + 2 * scoredPriority(priorities[s]) -
                        ENDGAME_FRONTIER_WEIGHT * frontierCost(record) -
                        2 * (reply + lateMobility()[std::min(replies, MOBILITY_SIZE - 1)]);
        undoMove(other, record);
        insertByFallingKey(keys, out.squares, k, key, s);
    }
}
