// The midgame search against a slow minimax written from the value
// definitions: same moves, terms and leaf rule, no threshold tests, no tree.
#include "engine/midgame_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/evaluation.h"
#include "board/move_list.h"
#include "board/search_board.h"
#include "engine/engine_test_support.h"
#include "engine/midgame_leaf.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/tree_arena.h"

namespace {

// ---- The reference -------------------------------------------------------

struct Reference {
    bool selective;  // the final pass: only good moves in phases 0 and 1

    // The weights come from the table the engine itself uses, so fillMobilityWeights must have run
    // for the wanted depth before any reference value is taken. Counts past the table's end share
    // its last entry.
    static int mobility(int depth, int good) { return mobilityWeights[depth][std::min(good, MOBILITY_SIZE - 1)]; }
    static bool canMove(int colour) { return nextLegalMove(colour, FIRST_SQUARE) != 0; }
    static int finished(int x)
    {
        // An equal disc count scores 100 for x, so a drawn end counts as won for the side whose
        // turn found no move.
        return countDiscs(searchBoard, x) >= countDiscs(searchBoard, opponent(x)) ? 100 : -100;
    }
    static int limit(const MoveList& list, int good, bool cut)
    {
        // With the cut on, phases 0 and 1 keep only the first good entries once there are more
        // than three: 5 good of 12 gives 5, but 3 good of 12 gives all 12.
        return cut && engineReport.phase < 2 && good > 3 ? good : list.count;
    }

    // Here b is the static score as seen by x's opponent, the side that has just moved, so a
    // higher b lowers the result. The result is from x's side.
    int leaf(int x, int b) const
    {
        SquarePriorities p;
        computeSquarePriorities(x, p);
        MoveList list;
        const int g = buildPriorityMoveList(x, p, list);
        // On a pass the sides swap, so b changes sign and the passing side is charged 10: b = 30
        // becomes -40 for the opponent's turn. If neither side can move, the game is over and the
        // disc count decides.
        if (list.count == 0)
            return canMove(opponent(x)) ? -leaf(opponent(x), -b - 10) : finished(x);
        int best = NO_VALUE;
        // The leaf applies the cut in every pass, whatever selective says; only the inner nodes
        // depend on that flag.
        for (int k = 0; k < limit(list, g, true); ++k) {
            FlipRecord r;
            makeMove(x, r, list.squares[k]);
            const int s = moveScore(r, p);
            int h = 0;
            // The reply summary describes the opponent's answers to this move, so it has to be
            // taken while the move is still on the board. It also sets h, the count that the
            // mobility term below needs.
            const int q = replySummary(opponent(x), h);
            undoMove(opponent(x), r);
            // With s = 10, mobility 20 for x, b = 4, q = 3 and reply mobility 15 this is (10 + 40
            // - 4 - 2 * 2) / 2 = 21. The division drops a half toward zero, so splitting it over
            // the terms could shift a value by one and break the exact comparisons.
            best = std::max(best, (s + 2 * mobility(1, g) - b - 2 * (q + mobility(1, h) - 16)) / 2);
        }
        return best;
    }

    // A node below the root's child with r plies left.
    int node(int x, int b, int r) const
    {
        SquarePriorities p;
        computeSquarePriorities(x, p);
        MoveList list;
        const int g = buildPriorityMoveList(x, p, list);
        // A pass keeps r, so it uses up no ply here.
        if (list.count == 0)
            return canMove(opponent(x)) ? -node(opponent(x), -b - 10, r) : finished(x);
        int best = NO_VALUE;
        for (int k = 0; k < limit(list, g, selective); ++k) {
            FlipRecord rec;
            makeMove(x, rec, list.squares[k]);
            const int child = moveScore(rec, p) - b;
            // Moves made with r of 2 or less lead straight to a leaf, and r = 3 allows one more
            // inner node first. The child's score is negated because it is from the other side's
            // view.
            const int v = r - 1 <= 1 ? -leaf(opponent(x), child) : -node(opponent(x), child, r - 1);
            undoMove(opponent(x), rec);
            best = std::max(best, v);
        }
        return best;
    }

    // The root move's child: every opponent move, whatever the pass.
    int opponentNode(int base, int d) const
    {
        const int me = engineReport.me;
        const int y = engineReport.opponent;
        SquarePriorities p;
        computeSquarePriorities(y, p);
        MoveList list;
        buildPriorityMoveList(y, p, list);
        // A move hands on d - 2 but a pass d - 1. For d from 2 to 4 a move therefore leaves r at 0
        // to 2, where the next move ends in a leaf, while a pass at d = 4 leaves r = 3 and looks
        // one node further.
        if (list.count == 0)
            return canMove(me) ? -node(me, -base - 10, d - 1) : finished(y);
        int best = NO_VALUE;
        for (int k = 0; k < list.count; ++k) {
            FlipRecord rec;
            makeMove(y, rec, list.squares[k]);
            best = std::max(best, -node(me, moveScore(rec, p) - base, d - 2));
            undoMove(me, rec);
        }
        return best;
    }

    // Plays root move s and returns its base, the static value after it.
    static int playRootMove(Square s, FlipRecord& rec)
    {
        const int me = engineReport.me;
        const int y = engineReport.opponent;
        SquarePriorities p;
        computeSquarePriorities(me, p);
        // The balance before the move is summed from the opponent's side, its weights minus the
        // root side's, and subtracted below. A balance of -6 with a gain of 10 thus gives 16
        // before the factor. Squares of neither colour add nothing.
        int positional = 0;
        for (Square q = FIRST_SQUARE; q <= LAST_SQUARE; ++q)
            positional += searchBoard[q] == y ? (*positionalWeights)[q] : searchBoard[q] == me ? -(*positionalWeights)[q] : 0;
        // Both frontier counts must be taken before makeMove, because frontierCost(rec) is set
        // against the position the move started from.
        const int frontier = countFrontierDiscs(searchBoard, y) - countFrontierDiscs(searchBoard, me);
        // The move stays on the board when the function returns. The caller has to undo it with
        // the same record, passing the opponent's colour, as rootValue does.
        makeMove(me, rec, s);
        return positionalFactor * (positionalGain(rec) - positional) + 2 * scoredPriority(p[s]) -
               frontierWeight * (frontierCost(rec) - frontier);
    }

    // The root side's value of root move s at depth d.
    int rootValue(Square s, int d) const
    {
        FlipRecord rec;
        const int base = playRootMove(s, rec);
        const int v = -opponentNode(base, d);
        undoMove(engineReport.opponent, rec);
        return v;
    }
};

// The values rootPass left, by square.
std::vector<std::pair<Square, int>> reportedValues()
{
    std::vector<std::pair<Square, int>> values;
    for (int i = 0; i < engineReport.candidate_count; ++i)
        values.emplace_back(engineReport.candidates[i].square, engineReport.candidates[i].value);
    return values;
}

// The reference plays on the shared searchBoard, so this works only if the pass before it left the
// board at the root position. The mobility table is filled again for the depth under test since
// the reference reads it directly.
void expectReferenceValues(const Reference& reference, int depth, const char* what)
{
    fillMobilityWeights(engineReport.move_number, depth);
    for (const auto& [square, value] : reportedValues())
        EXPECT_EQ(value, reference.rootValue(square, depth))
            << what << " depth " << depth << " move " << engineReport.move_number << " square " << square;
}

// The candidates keep their slots and only order is sorted, so neighbours are compared through it.
// Equal values may stand in either order.
void expectOrderSorted()
{
    for (int i = 1; i < engineReport.candidate_count; ++i)
        EXPECT_GE(engineReport.candidates[engineReport.order[i - 1]].value,
                  engineReport.candidates[engineReport.order[i]].value);
}

// Positions from the opening to finished games; the end-game ones hold
// passes and games that end inside the search.
std::vector<TestPosition> samplePositions()
{
    return randomGamePositions(20261218u, 6, {3, 14, 27, 41, 50, 54, 57, 59});
}

// The tests write to the options, the report and the arena directly. TearDown resets the arena and
// the report together, because the candidates' lines point to tree nodes held in the arena.
class MidgameSearchTest : public ::testing::Test {
protected:
    void SetUp() override { saved = options; }
    void TearDown() override
    {
        options = saved;
        resetArena();
        engineReport = EngineReport{};
    }
    Options saved;
};

// Guards the other tests: without passes and finished games among the samples, they could succeed
// without reaching those branches. A finish is counted only within a pass, when the side that just
// moved has no move either.
TEST_F(MidgameSearchTest, SamplesCoverPassesAndFinishedGames)
{
    int opponentPasses = 0;
    int finishes = 0;
    for (const TestPosition& position : samplePositions()) {
        prepareSearch(position);
        const int me = position.colour;
        for (Square s = nextLegalMove(me, FIRST_SQUARE); s; s = nextLegalMove(me, s + 1)) {
            FlipRecord rec;
            makeMove(me, rec, s);
            if (!nextLegalMove(opponent(me), FIRST_SQUARE)) {
                ++opponentPasses;
                finishes += !nextLegalMove(me, FIRST_SQUARE);
            }
            undoMove(opponent(me), rec);
        }
    }
    EXPECT_GT(opponentPasses, 0);
    EXPECT_GT(finishes, 0);
}

// Black to move with 33 moves, so many that the count of good moves can
// reach its cap (A1..H8 row by row, X black, O white).
TestPosition crowdedPosition()
{
    const char* cells = "-X-------O-O-OO--OXOXOO--OXXXX---O-OXXO------XX--OOXOOO--OX-----";
    // Starting from the initial position keeps whatever the board holds outside the 64 cells. Cell
    // i goes to column i % 8 + 1 and row i / 8 + 1, so i = 10 is C2.
    TestPosition position{INITIAL_POSITION, BLACK, 0};
    for (int i = 0; i < 64; ++i)
        position.board[makeSquare(i % 8 + 1, i / 8 + 1)] = cells[i] == 'X' ? BLACK : cells[i] == 'O' ? WHITE : EMPTY;
    // The game starts with four discs and each move adds one, so the discs on the board minus 4
    // give the move number.
    position.moveNumber = countDiscs(position.board, BLACK) + countDiscs(position.board, WHITE) - 4;
    return position;
}

// The leaf test against the reference leaf value just below, at and above
// the threshold, with either side as the root side, in every phase.
TEST_F(MidgameSearchTest, LeafTestMatchesTheReferenceLeaf)
{
    const Reference reference{false};
    std::vector<TestPosition> positions = samplePositions();
    positions.push_back(crowdedPosition());
    prepareSearch(positions.back());
    ASSERT_EQ(bitboard::countBits(legalMovesOf(BLACK)), 33);
    for (const TestPosition& position : positions)
        for (int phase = 0; phase < 4; ++phase) {
            prepareSearch(position);
            // The phase is forced after prepareSearch, which would otherwise have the last word,
            // and is set both in the report and in the evaluation so that the two agree. Every
            // position is thus tried in all four phases, not only its own.
            engineReport.phase = phase;
            setEvaluationPhase(phase, position.moveNumber);
            fillMobilityWeights(position.moveNumber, 2);
            const int x = position.colour;
            for (int b : {-40, 0, 40}) {
                const int v = reference.leaf(x, b);
                for (int rootSide : {x, opponent(x)}) {
                    engineReport.me = rootSide;
                    engineReport.opponent = opponent(rootSide);
                    // The threshold is kept in the root side's terms while v is from x's side,
                    // hence the change of sign when x is the opponent.
                    const int at = x == rootSide ? v : -v;
                    for (int threshold : {at - 1, at, at + 1}) {
                        searchThreshold = threshold;
                        // On the opponent's turn the test must be strict. With v = 12 the
                        // thresholds are -13, -12 and -11, and v is compared with 13, 12 and 11:
                        // only the last is true, since a root value of -12 still reaches a
                        // threshold of -12.
                        const bool expected = x == rootSide ? v >= threshold : v > -threshold;
                        ASSERT_EQ(leafTest(x, b), expected) << "move " << position.moveNumber << " phase " << phase
                                                            << " b " << b << " threshold " << threshold;
                        ASSERT_EQ(searchBoard, position.board);
                    }
                }
            }
        }
}

TEST_F(MidgameSearchTest, FirstAndSecondPassesMatchTheReference)
{
    const Reference reference{false};
    for (const TestPosition& position : samplePositions()) {
        for (int depth = 2; depth <= 4; ++depth) {
            prepareSearch(position);
            rootPass(position.moveNumber, depth, PASS_FIRST);
            expectReferenceValues(reference, depth, "pass 0");
            expectOrderSorted();
            // The second pass at the same depth starts from the tree and the order the first one
            // left, and neither may change a value.
            rootPass(position.moveNumber, depth, PASS_RESCORE);
            expectReferenceValues(reference, depth, "pass 1 again");
            expectOrderSorted();
        }
        // The tree of a shallower pass carried into deeper ones.
        prepareSearch(position);
        rootPass(position.moveNumber, 2, PASS_FIRST);
        for (int depth = 3; depth <= 4; ++depth) {
            rootPass(position.moveNumber, depth, PASS_RESCORE);
            expectReferenceValues(reference, depth, "pass 1 deeper");
        }
    }
}

TEST_F(MidgameSearchTest, AnExhaustedArenaGivesTheSameValues)
{
    const Reference reference{false};
    for (int room : {0, 3000}) {
        for (const TestPosition& position : samplePositions()) {
            for (int depth : {2, 4}) {
                prepareSearch(position);
                // Fills the arena up to its last block, then within that block until no more than
                // room + 804 bytes are free. This has to come after prepareSearch and before the
                // pass, so that the search itself meets the shortage.
                while (arena.block_count < ARENA_MAX_BLOCKS)
                    allocateNode(100);
                while (arenaFreeBytes() > room + 804)
                    allocateNode(100);
                rootPass(position.moveNumber, depth, PASS_FIRST);
                // The arena is required to run full only without spare room and before move 50;
                // the other cases are checked for their values alone.
                if (room == 0 && position.moveNumber < 50) {
                    EXPECT_TRUE(arena.full);
                }
                expectReferenceValues(reference, depth, room ? "little room, pass 0" : "no room, pass 0");
                rootPass(position.moveNumber, depth, PASS_RESCORE);
                expectReferenceValues(reference, depth, room ? "little room, pass 1" : "no room, pass 1");
            }
        }
    }
}

TEST_F(MidgameSearchTest, FinalPassConsidersOnlyGoodMovesInTheOpening)
{
    // Every move needs a score here, as the reference is compared with each candidate; with
    // best_move_only set, some would be left at NO_VALUE.
    options.best_move_only = 0;
    const Reference selective{true};
    int positionsWithCuts = 0;
    for (const TestPosition& position : randomGamePositions(77u, 8, {6, 12, 20, 28})) {
        for (int depth = 3; depth <= 4; ++depth) {
            prepareSearch(position);
            rootPass(position.moveNumber, depth, PASS_FIRST);
            fillMobilityWeights(position.moveNumber, depth);
            bool differs = false;
            for (const auto& [square, value] : reportedValues())
                differs |= value != selective.rootValue(square, depth);
            positionsWithCuts += differs;
            // A fresh tree, so that every stored list is built under the final pass's rules.
            resetArena();
            // The lines point to nodes of the tree just discarded, so they must be cleared before
            // the next pass follows them.
            for (int i = 0; i < engineReport.candidate_count; ++i)
                engineReport.candidates[i].line = nullptr;
            rootPass(position.moveNumber, depth, PASS_FINAL);
            expectReferenceValues(selective, depth, "final pass");
            expectOrderSorted();
        }
    }
    EXPECT_GT(positionsWithCuts, 0) << "no sample where the cut changes a value";
}

// A depth below 2 (a game file may hold one) searches as depth 2.
TEST_F(MidgameSearchTest, ADepthBelowTwoSearchesAtTwo)
{
    options.variety = 0;
    for (const TestPosition& position : randomGamePositions(31u, 3, {10, 30, 50})) {
        prepareSearch(position);
        // The run at depth 2 gives the chosen slot and all values. Each lower depth then starts
        // from a freshly prepared position, so nothing carried over can explain an equal result.
        const int chosen = midgameSearch(position.moveNumber, 2);
        const auto values = reportedValues();
        for (int depth : {1, 0, -3}) {
            prepareSearch(position);
            EXPECT_EQ(midgameSearch(position.moveNumber, depth), chosen) << depth;
            EXPECT_EQ(engineReport.search_depth, 2) << depth;
            EXPECT_EQ(reportedValues(), values) << depth;
        }
    }
}

// With best_move_only the final pass marks the moves that cannot reach the
// best so far as unscored, and they sort behind every scored move.
TEST_F(MidgameSearchTest, FinalPassLeavesMovesBelowTheBestUnscored)
{
    options.best_move_only = 1;
    int unscored = 0;
    for (const TestPosition& position : randomGamePositions(41u, 4, {20, 34})) {
        prepareSearch(position);
        rootPass(position.moveNumber, 3, PASS_FIRST);
        rootPass(position.moveNumber, 4, PASS_FINAL);
        ASSERT_GT(engineReport.candidate_count, 0);
        EXPECT_NE(engineReport.candidates[engineReport.order[0]].value, NO_VALUE);
        // Once an unscored move has been seen, any scored one after it fails the check. The leader
        // is checked separately above, since a list with no scores at all would pass this loop.
        bool seen = false;
        for (int i = 0; i < engineReport.candidate_count; ++i) {
            const bool none = engineReport.candidates[engineReport.order[i]].value == NO_VALUE;
            EXPECT_TRUE(none || !seen) << "a scored move behind an unscored one";
            seen |= none;
            unscored += none;
        }
    }
    EXPECT_GT(unscored, 0);
}

// The opponent node's list after a refutation: moved to the front in the
// other passes, the pairs before it dropped in the final pass.
TEST_F(MidgameSearchTest, FinalPassDropsThePairsBeforeARefutation)
{
    int checked = 0;
    for (const TestPosition& position : randomGamePositions(5u, 6, {20, 30, 40})) {
        prepareSearch(position);
        rootPass(position.moveNumber, 3, PASS_FIRST);
        for (int c = 0; c < engineReport.candidate_count; ++c) {
            CandidateMove& candidate = engineReport.candidates[c];
            const int value = candidate.value;
            for (int passType : {PASS_RESCORE, PASS_FINAL}) {
                // The opponent node's test may alter the candidate, so it is restored at the end
                // for the next pass type and both start alike.
                const CandidateMove saved = candidate;
                // Without a stored line the node has to build its list anew, which makes its order
                // comparable with the list built below.
                candidate.line = nullptr;
                searchPassType = passType;
                engineReport.grow_tree = 1;
                // Just above the move's value the opponent refutes it.
                FlipRecord rec;
                const int base = Reference::playRootMove(candidate.square, rec);
                SquarePriorities p;
                computeSquarePriorities(opponent(position.colour), p);
                MoveList original;
                buildPriorityMoveList(opponent(position.colour), p, original);
                searchThreshold = value + 1;
                // The move is worth value, one short of the threshold, so some reply must refute
                // it. Positions where the opponent has no move are left out, as they have no list
                // to compare.
                const bool refuted = original.count > 0 && opponentNodeTest(candidate, base, 3);
                if (refuted) {
                    const TreeNode* node = candidate.line;
                    const TreePair* pairs = pairsOf(const_cast<TreeNode*>(node));
                    // The refuting pair stands first after either pass type, so its square gives
                    // i, its place in the original order. If C refutes in A B C D, then i = 2: the
                    // final pass keeps C D, the other pass C A B D.
                    const int i = static_cast<int>(
                        std::find(original.squares.begin(), original.squares.begin() + original.count, pairs[0].square) -
                        original.squares.begin());
                    ASSERT_LT(i, original.count);
                    if (passType == PASS_FINAL) {
                        ASSERT_EQ(node->count, original.count - i);
                        for (int k = 0; k < node->count; ++k)
                            EXPECT_EQ(pairs[k].square, original.squares[i + k]);
                    } else {
                        ASSERT_EQ(node->count, original.count);
                        for (int k = 1; k <= i; ++k)
                            EXPECT_EQ(pairs[k].square, original.squares[k - 1]);
                        for (int k = i + 1; k < original.count; ++k)
                            EXPECT_EQ(pairs[k].square, original.squares[k]);
                    }
                    // A refutation by the first pair leaves the list unchanged under both rules
                    // and proves nothing, so only later ones count.
                    checked += i > 0;
                }
                undoMove(opponent(position.colour), rec);
                candidate = saved;
            }
        }
    }
    EXPECT_GT(checked, 0) << "no refutation after the first pair";
}

}  // namespace
