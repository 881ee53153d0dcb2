// The midgame search's transposition table: its entry rules, and the search
// with it: exact in the first passes, and without it the plain search's
// values and node counts.
#include "engine/midgame_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/evaluation.h"
#include "board/search_board.h"
#include "engine/engine_test_support.h"
#include "engine/midgame_search.h"
#include "engine/options.h"
#include "engine/report.h"

namespace {

class MidgameTableTest : public ::testing::Test {
protected:
    void SetUp() override { saved = options; }
    void TearDown() override
    {
        options = saved;
        sizeMidgameTable(options.table_size);
    }
    Options saved;
};

struct SearchResult {
    std::vector<int> values;  // by candidate slot
    std::uint64_t nodes;
};

SearchResult passes(const TestPosition& position, const std::vector<int>& depths)
{
    prepareSearch(position);
    searchNodeCount = 0;
    for (std::size_t i = 0; i < depths.size(); ++i)
        rootPass(position.moveNumber, depths[i], i == 0 ? PASS_FIRST : PASS_RESCORE);
    SearchResult result{{}, searchNodeCount};
    for (int i = 0; i < engineReport.candidate_count; ++i)
        result.values.push_back(engineReport.candidates[i].value);
    return result;
}

TEST_F(MidgameTableTest, BoundsAnswerForTheirSideOfTheIncomingValue)
{
    ASSERT_TRUE(sizeMidgameTable(1));
    newTableSearch();
    newTablePass();
    const std::uint64_t key = 0x1234567u;
    storeAnswer(key, 5, 40, 10, true, 33);   // value >= 10 at b = 40
    storeAnswer(key, 5, 40, 30, false, 0);   // value < 30 at b = 40
    const TableEntry* e = findEntry(key);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->move, 33);
    struct Case {
        int depth, b, goal, answer;
    };
    const Case cases[] = {
        {5, 40, 10, 1},  {5, 40, 9, 1},   {5, 40, 11, -1}, {5, 40, 29, -1}, {5, 40, 30, 0}, {5, 40, 50, 0},
        {5, 20, 10, 1},  {5, 20, 30, -1},  // a lower b only raises the value
        {5, 60, 30, 0},  {5, 60, 10, -1},  // a higher b only lowers it
        {4, 40, 10, -1}, {6, 40, 30, -1},  // another depth says nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(tableAnswer(*e, c.depth, c.b, c.goal), c.answer) << c.depth << " " << c.b << " " << c.goal;

    // Another b at the same position starts its bounds afresh.
    storeAnswer(key, 5, 41, 0, true, 0);
    EXPECT_EQ(tableAnswer(*findEntry(key), 5, 41, 10), -1);
    EXPECT_EQ(findEntry(key)->move, 33);

    // A new pass keeps the move but not the bounds; a new search keeps nothing.
    newTablePass();
    EXPECT_EQ(tableAnswer(*findEntry(key), 5, 41, 0), -1);
    EXPECT_EQ(findEntry(key)->move, 33);
    newTableSearch();
    EXPECT_EQ(findEntry(key), nullptr);

    EXPECT_FALSE(sizeMidgameTable(0));
    EXPECT_FALSE(tableInUse());
}

// The first and second passes try every move, so a stored bound is the
// bound of the same test: the values stay, only nodes are saved.
TEST_F(MidgameTableTest, TheFirstPassesKeepTheirValuesWithTheTable)
{
    std::uint64_t plainNodes = 0;
    std::uint64_t tableNodes = 0;
    for (const TestPosition& position : randomGamePositions(2027u, 2, {24, 40})) {
        options.table_size = 0;
        const SearchResult plain = passes(position, {4, 6});
        options.table_size = 1;
        const SearchResult withTable = passes(position, {4, 6});
        EXPECT_EQ(withTable.values, plain.values) << "move " << position.moveNumber;
        plainNodes += plain.nodes;
        tableNodes += withTable.nodes;
    }
    EXPECT_LT(tableNodes, plainNodes);
}

// Without the table and the selective search the search is the plain one:
// its node count, a hash of the candidates' values and the sum of the chosen
// squares over sampled positions are the search's figures before the table
// existed, and at depth 8 (the final pass from depth 7 on) before the final
// pass of the search as it ships changed its steps.
TEST_F(MidgameTableTest, WithoutTheTableTheSearchIsThePlainOne)
{
    struct Case {
        std::uint32_t seed;
        std::vector<int> moveNumbers;
        int depth;
        std::uint64_t nodes, valueHash;
        int squareSum;
    };
    const Case cases[] = {
        {4242u, {22, 34}, 6, 71957u, 15164678347756000083u, 176},
        {4243u, {20, 30}, 8, 194575u, 4264917758562u, 203},
    };
    options.table_size = 0;
    options.confidence = 0;
    options.variety = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("depth " + std::to_string(c.depth));
        std::uint64_t nodes = 0;
        std::uint64_t valueHash = 0;
        int squareSum = 0;
        for (const TestPosition& position : randomGamePositions(c.seed, 2, c.moveNumbers)) {
            prepareSearch(position);
            searchNodeCount = 0;
            const int chosen = midgameSearch(position.moveNumber, c.depth);
            nodes += searchNodeCount;
            squareSum += engineReport.candidates[chosen].square;
            for (int i = 0; i < engineReport.candidate_count; ++i)
                if (engineReport.candidates[i].value != NO_VALUE)
                    valueHash = valueHash * 31 + static_cast<std::uint32_t>(engineReport.candidates[i].value);
        }
        EXPECT_EQ(nodes, c.nodes);
        EXPECT_EQ(valueHash, c.valueHash);
        EXPECT_EQ(squareSum, c.squareSum);
    }
}

// Playing, the final pass of the search as it ships knows the leader's value
// only within two units, and a later move leads only once it is proved
// better or ties within them: the move chosen is within a unit of the best
// value a pass scoring every move finds, and its value is its own or one
// unit below.
TEST_F(MidgameTableTest, PlayingTheFinalPassChoosesAsScoringEveryMoveWould)
{
    options.table_size = 1;
    options.confidence = 95;
    options.level = 4;
    options.variety = 0;
    for (const TestPosition& position : randomGamePositions(77u, 2, {16, 24, 32})) {
        options.best_move_only = 1;
        prepareSearch(position);
        const CandidateMove played = engineReport.candidates[midgameSearch(position.moveNumber, 7)];
        options.best_move_only = 0;
        prepareSearch(position);
        const int chosen = midgameSearch(position.moveNumber, 7);
        int valueOfPlayed = NO_VALUE;
        for (int i = 0; i < engineReport.candidate_count; ++i)
            if (engineReport.candidates[i].square == played.square)
                valueOfPlayed = engineReport.candidates[i].value;
        EXPECT_GE(valueOfPlayed, engineReport.candidates[chosen].value - 1) << "move " << position.moveNumber;
        EXPECT_GE(played.value, valueOfPlayed - 1) << "move " << position.moveNumber;
        EXPECT_LE(played.value, valueOfPlayed) << "move " << position.moveNumber;
    }
}

// Black takes white's last two discs with E6: the game ends there, won. With
// the table the tests at goals up to +100 answer at once (those above still
// search); the plain search finds the same value.
TEST_F(MidgameTableTest, AWipeOutIsSeenBeforeTheSearch)
{
    TestPosition p{INITIAL_POSITION, BLACK, 0};
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s))
            p.board[s] = EMPTY;
    for (const char* name : {"E3", "D4", "C3", "B2"})
        p.board[squareFromName(name)] = BLACK;
    for (const char* name : {"E4", "E5"})
        p.board[squareFromName(name)] = WHITE;
    p.moveNumber = 2;
    int values[2];
    std::uint64_t nodes[2];
    for (int tableSize : {0, 1}) {
        options.table_size = tableSize;
        prepareSearch(p);
        fillMobilityWeights(p.moveNumber, 6);
        searchPassType = PASS_RESCORE;
        sizeMidgameTable(options.table_size);
        newTableSearch();
        newTablePass();
        searchNodeCount = 0;
        values[tableSize] = midgameNodeValue(BLACK, 0, 6);
        nodes[tableSize] = searchNodeCount;
        EXPECT_EQ(searchBoard, p.board);
    }
    EXPECT_EQ(values[0], 100);
    EXPECT_EQ(values[1], 100);
    EXPECT_LT(nodes[1], nodes[0]);
}

}  // namespace
