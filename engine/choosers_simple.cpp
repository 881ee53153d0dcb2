/*
 * Picks moves without a deep search and measures evaluation speed. Both choosers take the side to
 * move from engineReport and the position from searchBoard, write their candidates and ranking
 * back to engineReport, and return a candidate index. The speed test instead sets up its own
 * position on searchBoard and leaves it there.
 */
#include "engine/choosers_simple.h"

#include <cstring>

#include "board/evaluation.h"
#include "board/move_list.h"
#include "board/search_board.h"
#include "engine/engine_hooks.h"
#include "engine/report.h"
#include "engine/session_state.h"

int playGreedy()
{
    const int me = engineReport.me;
    Square best = 0;
    int most = 0;
    for (Square s = nextLegalMove(me, FIRST_SQUARE); s != 0; s = nextLegalMove(me, s + 1)) {
        const int flips = countFlips(me, s);
        // The strict comparison keeps the earliest square on a tie; with no legal move, best stays
        // 0 and is still reported as the one candidate.
        if (flips > most) {
            most = flips;
            best = s;
        }
    }
    CandidateMove& move = engineReport.candidates[0];
    move.square = best;
    move.reply = 0;
    move.kind = KIND_HEURISTIC;
    // The disc difference after the move: 2 discs, 1 flip and move_count 0 give 2 * 3 - 0 - 3 = 3,
    // which is 4 discs against 1.
    move.value = 2 * (countDiscs(searchBoard, me) + most) - game.move_count - 3;
    engineReport.candidate_count = 1;
    engineReport.search_depth = 1;
    engineReport.order[0] = 0;
    return 0;
}

namespace {

// The speed test's terms go to a volatile sink so that the work is done.
volatile int speedSink = 0;

}  // namespace

int playBeginner(int moveNumber)
{
    const int me = engineReport.me;
    const int other = engineReport.opponent;
    fillMobilityWeights(moveNumber, 2);
    const MobilityTable& weights = mobilityWeights[1];
    // Counts beyond the table share its last weight.
    const auto weight = [&](int goodMoves) { return weights[goodMoves < MOBILITY_SIZE ? goodMoves : MOBILITY_SIZE - 1]; };

    SquarePriorities mine;
    computeSquarePriorities(me, mine);
    MoveList list;
    const int good = buildPriorityMoveList(me, mine, list);
    const int count = list.count < MAX_CANDIDATES ? list.count : MAX_CANDIDATES;
    for (int i = 0; i < count; ++i) {
        const Square s = list.squares[i];
        FlipRecord record;
        makeMove(me, record, s);
        SquarePriorities theirs;
        // The opponent's priorities and replies must be computed between makeMove and undoMove,
        // while the board shows the position after the move.
        computeSquarePriorities(other, theirs);
        MoveList replies;
        const int replyGood = buildPriorityMoveList(other, theirs, replies);
        const Square reply = replies.count > 0 ? replies.squares[0] : 0;
        const int replyPriority = reply ? theirs[reply] : -10;
        undoMove(other, record);

        CandidateMove& move = engineReport.candidates[i];
        move.square = s;
        move.order_class = static_cast<std::uint8_t>(mine[s]);
        move.mobility = good;
        move.reply = reply;
        move.reply_info = replyGood;
        // The mover's good-move count is the same for each candidate, so only the square's
        // priority and the opponent's answer decide the ranking.
        move.value = weight(good) + scoredPriority(mine[s]) - (weight(replyGood) + scoredPriority(replyPriority));
        move.kind = KIND_HEURISTIC;

        // Insertion into order, highest value first; equal values keep list order. Values 5, 8, 8
        // end up as order 1, 2, 0.
        int j = i;
        while (j > 0 && engineReport.candidates[engineReport.order[j - 1]].value < move.value) {
            engineReport.order[j] = engineReport.order[j - 1];
            --j;
        }
        engineReport.order[j] = i;
    }
    engineReport.candidate_count = count;
    engineReport.search_depth = 2;
    return engineReport.order[0];
}

int speedTest()
{
    engineReport.phase = 0;
    setEvaluationPhase(0, 5);
    const std::uint32_t before = tickNow();
    std::uint32_t start = tickNow();
    // Waits for the tick to change, so that timing starts at the beginning of a tick.
    while (start == before)
        start = tickNow();

    searchBoard = INITIAL_POSITION;
    constexpr struct {
        int colour;
        Square square;
    } OPENING[] = {{BLACK, 51}, {WHITE, 58}, {BLACK, 30}, {WHITE, 31}, {BLACK, 39}};
    for (const auto& move : OPENING) {
        FlipRecord record;
        makeMove(move.colour, record, move.square);
    }

    int count = 0;
    do {
        SquarePriorities priorities;
        computeSquarePriorities(WHITE, priorities);
        MoveList list;
        buildPriorityMoveList(WHITE, priorities, list);
        for (int i = 0; i < list.count; ++i) {
            FlipRecord record;
            makeMove(WHITE, record, list.squares[i]);
            int replies = 0;
            speedSink = frontierCost(record) + positionalGain(record) + replySummary(BLACK, replies);
            undoMove(BLACK, record);
            ++count;
        }
    } while ((tickNow() - start) / 100 < 10);
    return count;
}
