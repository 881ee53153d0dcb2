#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "board/evaluation.h"
#include "board/move_list.h"
#include "board/search_board.h"
#include "eval_fixtures.h"

namespace {

Square at(const char* name) { return squareFromName(name); }

class Evaluation : public EvaluationTest {};

}  // namespace

TEST_F(Evaluation, PhaseTablesAndFrontierWeights)
{
    struct Case {
        int phase;
        int moveNumber;
        int frontier;
        const PriorityTable* base;
    };
    const Case cases[] = {
        {0, 0, 2, &OPENING_PRIORITIES},  {0, 7, 2, &OPENING_PRIORITIES},  {0, 8, 3, &OPENING_PRIORITIES},
        {0, 15, 3, &OPENING_PRIORITIES}, {1, 16, 4, &MIDGAME_PRIORITIES}, {1, 19, 4, &MIDGAME_PRIORITIES},
        {1, 20, 5, &MIDGAME_PRIORITIES}, {1, 31, 7, &MIDGAME_PRIORITIES}, {2, 40, 8, &LATE_PRIORITIES},
        {3, 50, 12, &LATE_PRIORITIES},
    };
    for (const Case& c : cases) {
        setEvaluationPhase(c.phase, c.moveNumber);
        EXPECT_EQ(frontierWeight, c.frontier) << c.phase << "/" << c.moveNumber;
        EXPECT_EQ(basePriorities, c.base);
        EXPECT_EQ(positionalWeights, &POSITIONAL_WEIGHTS[c.phase]);
        EXPECT_EQ(positionalFactor, 1);
    }
    setEvaluationPhase(3, 50);
    setEvaluationPhase(4, 10);
    setEvaluationPhase(-1, 10);
    EXPECT_EQ(frontierWeight, 12);
    EXPECT_EQ(positionalWeights, &POSITIONAL_WEIGHTS[3]);
}

TEST_F(Evaluation, PhaseZeroWeightsKeepTheLoneMinusThreeAtF2)
{
    EXPECT_EQ(POSITIONAL_WEIGHTS[0][at("F2")], -3);
    for (const char* mirror : {"C2", "C7", "F7"})
        EXPECT_EQ(POSITIONAL_WEIGHTS[0][at(mirror)], -2) << mirror;
}

TEST_F(Evaluation, MobilityWeightsInterpolateTheAnchors)
{
    fillMobilityWeights(0, 0);
    EXPECT_EQ(mobilityWeights[0], MOBILITY_ANCHORS[0]);

    struct Case {
        int move;
        int entry0;
    };
    const Case cases[] = {{8, -40}, {16, -50}, {24, -50}, {40, -60}, {47, -68}, {48, -70}, {60, -70}};
    for (const Case& c : cases) {
        fillMobilityWeights(c.move, 0);
        EXPECT_EQ(mobilityWeights[0][0], c.entry0) << "move " << c.move;
    }

    // Table d holds the move reached with d plies left.
    fillMobilityWeights(40, 8);
    EXPECT_EQ(mobilityWeights[8][0], -60);
    EXPECT_EQ(mobilityWeights[1][0], -68);
    EXPECT_EQ(mobilityWeights[0], MOBILITY_ANCHORS[3]);
}

// replyBounds and the leaf test read the range of weights between two
// counts of good moves from its ends.
TEST_F(Evaluation, MobilityWeightsNeverFallAsGoodMovesRise)
{
    for (int move = 0; move <= 60 + MAX_MOBILITY_DEPTH; ++move)
        for (int good = 1; good < MOBILITY_SIZE; ++good)
            ASSERT_GE(mobilityWeightAt(move, good), mobilityWeightAt(move, good - 1)) << "move " << move << " good " << good;
}

TEST_F(Evaluation, InitialPositionMoveList)
{
    setEvaluationPhase(0, 0);
    searchBoard = INITIAL_POSITION;
    SquarePriorities p{};
    computeSquarePriorities(BLACK, p);
    MoveList list{};
    EXPECT_EQ(buildPriorityMoveList(BLACK, p, list), 4);
    ASSERT_EQ(list.count, 4);
    EXPECT_EQ(std::vector<int>(list.squares.begin(), list.squares.begin() + 4),
              (std::vector<int>{at("D3"), at("C4"), at("F5"), at("E6")}));

    int good = -1;
    EXPECT_EQ(replySummary(BLACK, good), 17);
    EXPECT_EQ(good, 4);
}

TEST_F(Evaluation, NegativePriorityIsOrderedByMagnitudeAndScoredAsSixteen)
{
    setEvaluationPhase(0, 0);
    searchBoard = INITIAL_POSITION;
    SquarePriorities p{};
    p[at("D3")] = 20;
    p[at("C4")] = 4;
    p[at("F5")] = -30;
    p[at("E6")] = 30;
    MoveList list{};
    EXPECT_EQ(buildPriorityMoveList(BLACK, p, list), 3);   // C4 is the one poor move
    EXPECT_EQ(std::vector<int>(list.squares.begin(), list.squares.begin() + list.count),
              (std::vector<int>{at("F5"), at("E6"), at("D3"), at("C4")}));

    FlipRecord record{};
    makeMove(BLACK, record, at("F5"));
    const int expected = positionalGain(record) + 2 * 16 - frontierCost(record) * frontierWeight;
    EXPECT_EQ(moveScore(record, p), expected);
    EXPECT_EQ(moveScore(record, p, 12), positionalGain(record) + 32 - frontierCost(record) * 12);
    undoMove(WHITE, record);
    EXPECT_EQ(searchBoard, INITIAL_POSITION);
}

TEST_F(Evaluation, ReplySummaryWithoutLegalMoves)
{
    Position p = emptyBoard();
    p[at("D4")] = BLACK;
    searchBoard = p;
    int good = 5;
    EXPECT_EQ(replySummary(WHITE, good), -10);
    EXPECT_EQ(good, 0);
}

TEST_F(Evaluation, ReplySummaryReportsTheLargestMagnitude)
{
    // White to move: A1 takes the corner, everything else is a plain inner move.
    setEvaluationPhase(1, 30);
    searchBoard = boardFromRows({"........", ".b......", "..w.....", "...wb...", "...bw...", "........",
                                 "........", "........"});
    SquarePriorities p{};
    computeSquarePriorities(WHITE, p);
    int best = 0;
    int good = 0;
    for (Square s = nextLegalMove(WHITE, FIRST_SQUARE); s != 0; s = nextLegalMove(WHITE, s + 1)) {
        if (std::abs(p[s]) > std::abs(best))
            best = p[s];
        good += isGoodPriority(p[s]);
    }
    int reported = -1;
    EXPECT_EQ(replySummary(WHITE, reported), scoredPriority(best));
    EXPECT_EQ(reported, good);
    EXPECT_EQ(p[at("A1")], 40);
}

TEST_F(Evaluation, PositionalGainWeighsFlippedDiscsTwice)
{
    setEvaluationPhase(0, 0);
    searchBoard = boardFromRows({".bbw....", "........", "........", "...wb...", "...bw...", "........",
                                 "........", "........"});
    FlipRecord record{};
    makeMove(WHITE, record, at("A1"));
    EXPECT_EQ(positionalGain(record), 0 + 2 * (-2 + -2));
    undoMove(BLACK, record);
}

TEST_F(Evaluation, FrontierCost)
{
    // White plays A1 turning B1 and C1; every other square is filled except H8 and, in the
    // second case, C2. A1 then has no empty neighbour (0). B1 touches the played square, so it
    // counts 2 as a former frontier disc; C1 only when C2 is empty. Then each neighbour of A1
    // left without an empty neighbour counts -1 (white) or +1 (black).
    struct Case {
        std::array<const char*, 8> rows;
        int cost;
    };
    const Case cases[] = {
        // Column A black to the border: A2 turns nothing and counts +1; B1 and B2 count -1.
        {{".bbwwwww", "bwwwwwww", "bwwwwwww", "bwwwwwww", "bwwwwwww", "bwwwwwww", "bwwwwwww", "bwwwwww."},
         2 - 1 + 1 - 1},
        // C2 empty: C1 was a frontier disc too, and B1 and B2 keep an empty neighbour.
        {{".bbwwwww", "ww.wwwww", "wwwwwwww", "wwwwwwww", "wwwwwwww", "wwwwwwww", "wwwwwwww", "wwwwwww."},
         2 + 2 - 1},
    };
    for (const Case& c : cases) {
        searchBoard = boardFromRows(c.rows);
        FlipRecord record{};
        makeMove(WHITE, record, at("A1"));
        ASSERT_EQ(record.count, 2);
        EXPECT_EQ(frontierCost(record), c.cost);
        undoMove(BLACK, record);
    }
}

TEST_F(Evaluation, MoveListKeepsItsCapacity)
{
    // A constructed board with more legal moves for white than the list holds.
    searchBoard = boardFromRows({"w.......", ".bbbwbb.", "w..w.ww.", "b.bwb.b.", "...bwwb.", "w..bwwb.",
                                 "bb..bb..", ".w.....w"});
    int legal = 0;
    for (Square s = nextLegalMove(WHITE, FIRST_SQUARE); s != 0; s = nextLegalMove(WHITE, s + 1))
        ++legal;
    ASSERT_GT(legal, MOVE_LIST_CAPACITY);
    SquarePriorities p{};
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        p[s] = static_cast<std::int8_t>(s % 7 + 10);   // all good, many ties
    MoveList list{};
    EXPECT_EQ(buildPriorityMoveList(WHITE, p, list), MOBILITY_SIZE - 1);
    ASSERT_EQ(list.count, MOVE_LIST_CAPACITY);
    for (int i = 1; i < list.count; ++i) {
        const int before = p[list.squares[i - 1]], now = p[list.squares[i]];
        EXPECT_TRUE(before > now || (before == now && list.squares[i - 1] < list.squares[i]));
    }
    int good = 0;
    replySummary(WHITE, good);
    EXPECT_LE(good, MOBILITY_SIZE - 1);
}
