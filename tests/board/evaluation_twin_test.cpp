// The evaluation terms computed from the bit masks against their plain twins,
// on positions of random games and on boards with arbitrary contents.
#include <random>

#include <gtest/gtest.h>

#include "board/evaluation.h"
#include "board/evaluation_plain.h"
#include "board/move_list.h"
#include "board/search_board.h"
#include "board/square_priority_plain.h"
#include "eval_fixtures.h"

namespace {

class EvaluationTwin : public EvaluationTest {};

// Arbitrary contents, the centre included, many edge squares empty.
std::vector<Position> arbitraryBoards(unsigned seed, int count)
{
    // A fixed seed repeats the same boards on each run, so a failure can be reproduced.
    std::mt19937 random(seed);
    std::vector<Position> boards;
    for (int n = 0; n < count; ++n) {
        Position b = emptyBoard();
        // Between 10 and 79 percent of the squares stay empty, chosen per board, so both crowded
        // and sparse boards occur.
        const int emptyPercent = 10 + static_cast<int>(random() % 70);
        for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
            if (isPlayableSquare(s) && static_cast<int>(random() % 100) >= emptyPercent)
                b[s] = static_cast<std::int8_t>(random() % 2 ? WHITE : BLACK);
        boards.push_back(b);
    }
    return boards;
}

// Works on the global searchBoard and expects the caller to have set the phase and filled the
// mobility weights. Moves are made and undone in place, so each step relies on the previous one
// having restored the board.
void checkTerms(const Position& board, int colour)
{
    searchBoard = board;
    SquarePriorities fast{}, plain{};
    computeSquarePriorities(colour, fast);
    plainComputeSquarePriorities(colour, plain);
    for (int i = 8; i < 84; ++i)
        ASSERT_EQ(fast[i], plain[i]) << "colour " << colour << " at " << squareName(i);

    MoveList fastList{}, plainList{};
    ASSERT_EQ(buildPriorityMoveList(colour, fast, fastList), plainBuildPriorityMoveList(colour, plain, plainList));
    ASSERT_EQ(fastList.count, plainList.count);
    for (int k = 0; k < fastList.count; ++k)
        ASSERT_EQ(fastList.squares[k], plainList.squares[k]) << k;

    // The two start values differ, so a function that leaves its count unwritten fails the
    // comparison.
    int fastGood = -1, plainGood = -2;
    ASSERT_EQ(replySummary(colour, fastGood), plainReplySummary(colour, plainGood));
    ASSERT_EQ(fastGood, plainGood);

    for (int k = 0; k < fastList.count; ++k) {
        const Square s = fastList.squares[k];
        // A move on the masks alone: the same masks and score as the whole move, all undone.
        const MaskMove maskMove = makeMaskMove(colour, s);
        // The masks are copied and the score taken while the move is still in place; after
        // undoMaskMove there would be nothing left to compare with the full move.
        const std::uint64_t maskDiscs[2] = {searchBoard.discs[WHITE], searchBoard.discs[BLACK]};
        const int maskScore = scoreOfMaskMove(colour, s, maskMove, fast[s], frontierWeight);
        undoMaskMove(colour, maskMove);
        // Packed afresh from the untouched argument, so an incomplete undo cannot hide.
        ASSERT_EQ(searchBoard.discs[WHITE], bitboard::packColour(board, WHITE));
        ASSERT_EQ(searchBoard.discs[BLACK], bitboard::packColour(board, BLACK));
        FlipRecord record;
        makeMove(colour, record, s);
        ASSERT_EQ(maskDiscs[0], searchBoard.discs[WHITE]);
        ASSERT_EQ(maskDiscs[1], searchBoard.discs[BLACK]);
        ASSERT_EQ(maskScore, moveScore(record, fast)) << squareName(s);
        ASSERT_EQ(frontierCost(record), plainFrontierCost(record)) << squareName(s);
        int replyGood = -1, plainReplyGood = -2;
        // The full move is still on the board, so this is the opponent's answer to it.
        const int best = replySummary(opponent(colour), replyGood);
        ASSERT_EQ(best, plainReplySummary(opponent(colour), plainReplyGood));
        ASSERT_EQ(replyGood, plainReplyGood);
        // The bounds hold the reply term, and meet on it when no pattern square is in play.
        for (const MobilityTable& weights : mobilityWeights) {
            // The same reply is tried with each weight table, because the bounds must hold for
            // whichever table the caller passes.
            const int term = best + weights[static_cast<std::size_t>(replyGood)];
            const ReplyBounds bounds = replyBounds(opponent(colour), weights);
            ASSERT_LE(bounds.low, term);
            ASSERT_GE(bounds.high, term);
        }
        // Undoing takes the side to move after the move, not the side that made it.
        undoMove(opponent(colour), record);
    }
    ASSERT_EQ(searchBoard, board);
}

}  // namespace

TEST_F(EvaluationTwin, FastTermsAgreeWithThePlainTwins)
{
    // Random boards reach contents that play seldom or never gives; the games add a position after
    // each move.
    std::vector<Position> boards = arbitraryBoards(5, 600);
    for (const PlayedPosition& pp : randomPlayPositions(17, 12))
        boards.push_back(pp.position);
    for (int phase = 0; phase < 4; ++phase) {
        // Move numbers 0, 16, 32 and 48 accompany the four phases. The weights must be refilled
        // with them, as checkTerms reads both.
        setEvaluationPhase(phase, 16 * phase);
        fillMobilityWeights(16 * phase, MAX_MOBILITY_DEPTH);
        for (const Position& b : boards)
            for (int colour : {WHITE, BLACK}) {
                checkTerms(b, colour);
                // A failed ASSERT only leaves checkTerms, so without this test the loops would run
                // on through the remaining boards.
                if (HasFatalFailure())
                    return;
            }
    }
}
