// The endgame solvers against a plain alpha-beta on final disc differences,
// written here on copies of the position with the general move rules.
#include "engine/endgame_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "board/rules.h"
#include "board/search_board.h"
#include "engine/engine.h"
#include "engine/endgame_kernel.h"
#include "engine/endgame_search.h"
#include "engine/engine_hooks.h"
#include "engine/midgame_search.h"
#include "game/levels.h"
#include "engine/engine_test_support.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/time_allocation.h"
#include "engine/tree_arena.h"
#include "game/session.h"
#include "files/regular_file.h"
#include "pattern_eval/pattern_eval.h"
#include "pattern_eval/weights_file.h"

namespace {

// ---- The reference -------------------------------------------------------

// A plain alpha-beta on two 64-bit masks (bit 8 x row + column, from A1),
// sharing nothing with the engine but the rules.
using Bits = std::uint64_t;

// STEP_COLUMN and STEP_ROW are read together by index, one pair per direction: index 0 is (0, 1),
// one row down the board, and index 7 is (-1, -1). Reordering one array without the other would
// repeat some directions and lose others.
constexpr int STEP_COLUMN[8] = {0, 0, 1, -1, 1, -1, 1, -1};
constexpr int STEP_ROW[8] = {1, -1, 0, 0, 1, 1, -1, -1};

// Walks outward from the square in the eight directions and returns the discs that would turn. It
// does not check that the square itself is empty, so callers pass an empty one, and a result of 0
// means the move is illegal. For black's D3 in the starting position the square is 19: the walk
// down meets white on 27, then black on 35, so bit 27 is returned.
Bits flipsAt(Bits own, Bits other, int square)
{
    Bits flips = 0;
    for (int d = 0; d < 8; ++d) {
        Bits run = 0;
        int column = square % 8 + STEP_COLUMN[d];
        int row = square / 8 + STEP_ROW[d];
        for (; column >= 0 && column < 8 && row >= 0 && row < 8; column += STEP_COLUMN[d], row += STEP_ROW[d]) {
            const Bits bit = Bits{1} << (row * 8 + column);
            if (other & bit) {
                run |= bit;
                continue;
            }
            // A run counts only once an own disc closes it. A walk that ends on an empty square or
            // runs off the board drops what it gathered, because run starts again at 0 for the
            // next direction.
            if (own & bit)
                flips |= run;
            break;
        }
    }
    return flips;
}

// Scores a finished game with the empty squares credited to the winner, seen from own's side. With
// 40 discs against 20 and 4 empties the result is 40 + 4 - 20 = 24, and from the other side -24.
// Equal counts give 0 however many squares are left.
int finalDifference(Bits own, Bits other)
{
    const int a = std::popcount(own);
    const int b = std::popcount(other);
    const int left = 64 - a - b;
    return a > b ? a + left - b : a < b ? a - b - left : 0;
}

// Returns the value for own, who is to move. If no move raises alpha the incoming alpha comes
// back, which is merely an upper bound, and a cutoff returns a lower bound. Callers that need the
// true value therefore open the window to -65..65, just outside the possible range of -64..64.
int negamax(Bits own, Bits other, int alpha, int beta, bool passed)
{
    bool moved = false;
    // Clearing the lowest set bit each round visits the empty squares from A1 towards H8. There is
    // no move ordering, so the cost climbs steeply with the number of empties, which is why the
    // tests limit where they ask for a reference.
    for (Bits empty = ~(own | other); empty; empty &= empty - 1) {
        const int square = std::countr_zero(empty);
        const Bits flips = flipsAt(own, other, square);
        if (!flips)
            continue;
        moved = true;
        // The sides swap for the child: the opponent's discs without the turned ones become own,
        // and the mover's discs plus the turned ones and the new disc become other. The window is
        // negated and swapped to match, and passed is cleared because a move was made.
        alpha = std::max(alpha, -negamax(other & ~flips, own | flips | (Bits{1} << square), -beta, -alpha, false));
        if (alpha >= beta)
            return alpha;
    }
    if (moved)
        return alpha;
    // With no legal move the turn goes over on the same discs, and passed records that. If the
    // other side cannot move either, the game is over and the discs are counted, so two passes in
    // a row end the recursion even with squares left empty.
    return passed ? finalDifference(own, other) : -negamax(other, own, -beta, -alpha, true);
}

// Translates the engine's board into the reference's bit order. makeSquare takes the column and
// then the row, both from 1, hence the + 1 on each.
Bits maskOf(const Position& board, int colour)
{
    Bits mask = 0;
    for (int i = 0; i < 64; ++i)
        if (board[makeSquare(i % 8 + 1, i / 8 + 1)] == colour)
            mask |= Bits{1} << i;
    return mask;
}

// Engine squares advance by 9 per row, with playable columns 1 to 8. D3 is 31: 31 / 9 - 1 = 2 full
// rows give 16, and 31 % 9 - 1 = 3 gives bit 19. A1 (10) maps to 0 and H8 (80) to 63.
int bitOf(Square s) { return (s / 9 - 1) * 8 + s % 9 - 1; }

// The root side's final difference after it plays s.
int computeReference(const TestPosition& p, Square s)
{
    // The move is played on the masks first and the search starts with the opponent to move, so
    // the outer minus turns the result back to the root side's view. The move must be legal:
    // nothing here rejects one that turns no discs.
    const Bits own = maskOf(p.board, p.colour);
    const Bits other = maskOf(p.board, opponent(p.colour));
    const Bits flips = flipsAt(own, other, bitOf(s));
    return -negamax(other & ~flips, own | flips | (Bits{1} << bitOf(s)), -65, 65, false);
}

// Each value is computed once for all the tests.
int referenceValue(const TestPosition& p, Square s)
{
    // The map lives as long as the test program, so a position met by several tests, or under
    // several option settings, is searched once per move.
    static std::map<std::string, int> known;
    std::string key(reinterpret_cast<const char*>(p.board.data()), p.board.size());
    // The side to move and the square belong to the key along with the cells, since the same board
    // gives different values for another side or another move.
    key += static_cast<char>(p.colour);
    key += static_cast<char>(s);
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    return known[key] = computeReference(p, s);
}

// With the side to move given: its best final difference.
int referenceOf(const Position& board, int colour)
{
    // The given side may have no legal move. negamax then passes for it or scores the finished
    // game, so callers need not test for that first.
    return negamax(maskOf(board, colour), maskOf(board, opponent(colour)), -65, 65, false);
}

int referenceBest(const TestPosition& p) { return referenceOf(p.board, p.colour); }

int legalMoveCount(const Position& board, int x)
{
    // firstLegalMove returns 0 when no legal move remains, and s + 1 resumes the scan just past
    // the move found. The same loop shape walks the legal moves in the tests below.
    int count = 0;
    for (Square s = firstLegalMove(board, FIRST_SQUARE, x); s; s = firstLegalMove(board, s + 1, x))
        ++count;
    return count;
}

// ---- Positions -------------------------------------------------------------

int emptiesOf(const Position& board) { return 64 - countDiscs(board, BLACK) - countDiscs(board, WHITE); }

// 64 cells A1..H8 row by row: X black, O white, - empty; black to move.
TestPosition positionFromText(const char* cells)
{
    TestPosition p{};
    // Copying the starting position first fills the cells outside the 64 playable squares. The
    // loop overwrites just the playable ones.
    p.board = INITIAL_POSITION;
    for (int i = 0; i < 64; ++i)
        p.board[makeSquare(i % 8 + 1, i / 8 + 1)] =
            static_cast<std::int8_t>(cells[i] == 'X' ? BLACK : cells[i] == 'O' ? WHITE : EMPTY);
    p.colour = BLACK;
    // The starting position has 60 empty squares, so the move number is taken as 60 minus the
    // empties. The tests rely on this relation when they recover the empties as 60 - moveNumber.
    p.moveNumber = 60 - emptiesOf(p.board);
    return p;
}

// The three counters count random games, not positions, and a game can add to several of them. The
// set position appended at the end of sampling leaves them unchanged.
struct EndgameSample {
    std::vector<TestPosition> positions;
    int endsWithEmpties = 0;     // games over with squares left
    int passesNearTheEnd = 0;    // a pass within the sampled stretch
    int unplayableLastSquare = 0;
};

// Positions with minEmpties..maxEmpties empty squares from seeded games in
// which each side plays a random move, or now and then the move that turns
// the most discs (such games end early more often), plus set positions.
EndgameSample endgameSample(std::uint32_t seed, int games, int minEmpties, int maxEmpties)
{
    // The game loop fills the counters and adds at most one position a game. The set position then
    // joins whatever bounds were asked for: it has five empties, so a sample of 13 to 14 empties
    // contains it too.
    EndgameSample sample;
    std::uint32_t state = seed;
    // A small generator of its own makes the games depend on the seed alone. The low eight bits
    // are dropped because in a generator that wraps at a power of two the low bits repeat after
    // short periods.
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int g = 0; g < games; ++g) {
        std::vector<TestPosition> line;
        Position board = INITIAL_POSITION;
        int colour = BLACK;
        bool passed = false;
        for (;;) {
            // A blocked side hands the turn over, and if the other side is blocked as well the
            // game ends here. Past this point colour has a legal move, so moves cannot be empty
            // when next() % moves.size() is evaluated.
            if (mustPass(board, colour)) {
                colour = opponent(colour);
                if (mustPass(board, colour))
                    break;
                // Reached when one side passes and the other can still move. The pass is noted
                // from maxEmpties squares downwards, with no lower bound at minEmpties.
                passed |= emptiesOf(board) <= maxEmpties;
            }
            const int e = emptiesOf(board);
            // Recorded after any pass is settled, so a sampled position has its side to move able
            // to move, as the solvers are called for a root with moves to choose from.
            if (e <= maxEmpties && e >= minEmpties)
                line.push_back({board, colour, 60 - e});
            Square chosen = 0;
            int most = -1;
            // One ply in three, on average, takes the greedy move. The second random number is
            // drawn just for the other plies, so changing this choice changes the rest of the
            // games of the sample.
            const bool greedy = next() % 3 == 0;
            std::vector<Square> moves;
            for (Square s = firstLegalMove(board, FIRST_SQUARE, colour); s; s = firstLegalMove(board, s + 1, colour)) {
                moves.push_back(s);
                Position copy = board;
                playMove(copy, s, colour);
                // Comparing total discs ranks the moves as comparing turned discs would, since the
                // disc placed adds one to each. The strict comparison keeps the lowest square
                // among equals.
                if (const int discs = countDiscs(copy, colour); discs > most) {
                    most = discs;
                    chosen = s;
                }
            }
            playMove(board, greedy ? chosen : moves[next() % moves.size()], colour);
            colour = opponent(colour);
        }
        sample.endsWithEmpties += emptiesOf(board) > 0;
        sample.unplayableLastSquare += emptiesOf(board) == 1;
        sample.passesNearTheEnd += passed;
        // Taking one position a game keeps near-copies from the same line out of the sample. A
        // game that never stood within the bounds on a turn adds none.
        if (!line.empty())
            sample.positions.push_back(line[next() % line.size()]);
    }
    // White holds the top-left block; H8 and G8 stay empty to the end, and
    // white has no move at all.
    sample.positions.push_back(positionFromText("--OOXXXX"
                                                "O-OOXXXX"
                                                "OOOOXXXX"
                                                "OOOOXXXX"
                                                "XXXXXXXX"
                                                "XXXXXXXX"
                                                "XXXXXXXX"
                                                "XXXXXX--"));
    return sample;
}

// 4 to 12 empties: the small solver, the fast test alone, and the tree above it.
const EndgameSample& mixedSample()
{
    // Built on first use and then shared, so the tests read the same positions and the cached
    // reference values keep serving them.
    static const EndgameSample sample = endgameSample(20261218u, 70, 4, 12);
    return sample;
}

// 13 and 14 empties: new nodes grow below the stored ones.
const EndgameSample& deeperSample()
{
    static const EndgameSample sample = endgameSample(7u, 6, 13, 14);
    return sample;
}

// 8 to 16 empties, one position a game: the kernel and its list-walk twin.
const EndgameSample& twinSample()
{
    static const EndgameSample sample = endgameSample(2112u, 300, 8, 16);
    return sample;
}

// ---- Fixture ---------------------------------------------------------------

class EndgameSolverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The solvers read these globals, so each test starts from the same ones. Both depths
        // cover the largest sample of 16 empties, and an allotment of -1 keeps the clock from
        // stopping a solve; the stopping tests set 0 instead.
        savedOptions = options;
        savedHandicap = game.handicap;
        options.exact_depth = 20;
        options.wld_depth = 20;
        options.track = 0;
        allotment[WHITE] = allotment[BLACK] = -1;
    }
    void TearDown() override
    {
        // Restoring belongs here and not in the test bodies, because a failed ASSERT leaves a body
        // early while TearDown still runs. Without it the next test could inherit the list-walk
        // kernel, a throwing poll hook or a changed handicap.
        endgameKernel = EndgameKernel::Bounded;
        options = savedOptions;
        game.handicap = savedHandicap;
        engineHooks = defaultEngineHooks();
        resetArena();
        engineReport = EngineReport{};
    }

    static int exact(const TestPosition& p)
    {
        // The solver gets just a move number, so prepareSearch has to put the position in place
        // first. The value returned is an index into engineReport.candidates, neither a square nor
        // a rank.
        prepareSearch(p);
        return solveExact(p.moveNumber);
    }
    static int wld(const TestPosition& p)
    {
        prepareSearch(p);
        return solveWld(p.moveNumber);
    }

    Options savedOptions;
    int savedHandicap = 0;
};

std::string describe(const TestPosition& p, const CandidateMove& c)
{
    return "move " + std::to_string(p.moveNumber) + " square " + squareName(c.square);
}

// The reply is the opponent's legal move after the candidate, or 0 when it passes.
void expectLegalReply(const TestPosition& p, const CandidateMove& c)
{
    // A reply of 0 is accepted here without checking that the opponent really has to pass. The
    // test of the small solver's replies makes that check.
    Position child = p.board;
    playMove(child, c.square, p.colour);
    if (c.reply == 0)
        return;
    EXPECT_TRUE(isLegalMove(child, c.reply, opponent(p.colour))) << describe(p, c);
}

// order holds indexes into candidates by rank, so candidate(0) is the leading move. The reference
// points into the global report, and its contents change with the next solve.
const CandidateMove& candidate(int orderIndex) { return engineReport.candidates[engineReport.order[orderIndex]]; }

TEST_F(EndgameSolverTest, SampleHoldsEarlyEndsPassesAndUnplayableLastSquares)
{
    // The other tests would still pass on a sample that lacked these rare endings, and so prove
    // less than they claim. This one fails if a change of seed, generator or bounds loses them.
    const EndgameSample& sample = mixedSample();
    EXPECT_GT(sample.endsWithEmpties, 0);
    EXPECT_GT(sample.passesNearTheEnd, 0);
    EXPECT_GT(sample.unplayableLastSquare, 0);
    int small = 0, large = 0;
    // Seven empties divide the two groups. The conditional yields the counter itself, so += 1
    // raises whichever one was selected.
    for (const TestPosition& p : sample.positions)
        (60 - p.moveNumber <= 7 ? small : large) += 1;
    EXPECT_GT(small, 0);
    EXPECT_GT(large, 0);
}

TEST_F(EndgameSolverTest, EveryMoveScoresItsExactFinalDifference)
{
    options.best_move_only = 0;
    std::vector<TestPosition> positions = mixedSample().positions;
    positions.insert(positions.end(), deeperSample().positions.begin(), deeperSample().positions.end());
    for (const TestPosition& p : positions) {
        const int chosen = exact(p);
        ASSERT_GE(chosen, 0);
        // The count is asserted before the loop so that a skipped root move cannot go unnoticed:
        // the loop looks just at the candidates that were reported.
        ASSERT_EQ(engineReport.candidate_count, legalMoveCount(p.board, p.colour));
        EXPECT_EQ(engineReport.search_depth, 60 - p.moveNumber);
        EXPECT_EQ(chosen, engineReport.order[0]);
        for (int i = 0; i < engineReport.candidate_count; ++i) {
            const CandidateMove& c = candidate(i);
            EXPECT_EQ(c.value, referenceValue(p, c.square)) << describe(p, c);
            EXPECT_EQ(c.kind, KIND_EXACT);
            EXPECT_EQ(c.line, nullptr);
            expectLegalReply(p, c);
            if (i > 0) {
                EXPECT_GE(candidate(i - 1).value, c.value);
            }
        }
    }
}

TEST_F(EndgameSolverTest, SmallSolverRepliesWithTheOpponentsBestAnswer)
{
    options.best_move_only = 0;
    for (const TestPosition& p : mixedSample().positions) {
        // Only roots with at most seven empties are held to a best reply. For larger ones the
        // tests ask that the reply be legal, not that it be the best.
        if (60 - p.moveNumber > 7)
            continue;
        exact(p);
        for (int i = 0; i < engineReport.candidate_count; ++i) {
            const CandidateMove& c = engineReport.candidates[i];
            Position child = p.board;
            playMove(child, c.square, p.colour);
            if (c.reply == 0) {
                EXPECT_TRUE(mustPass(child, opponent(p.colour))) << describe(p, c);
                continue;
            }
            playMove(child, c.reply, opponent(p.colour));
            // After the reply the root side is to move again, so the reference already has the
            // sign of c.value. If the reply were weaker than the best answer, the root side would
            // reach more than the value reported.
            const int after = referenceOf(child, p.colour);
            EXPECT_EQ(after, c.value) << describe(p, c);
        }
    }
}

TEST_F(EndgameSolverTest, BestMoveOnlyProvesOnlyWhatBeatsTheBest)
{
    options.best_move_only = 1;
    int unscored = 0;
    for (const TestPosition& p : mixedSample().positions) {
        exact(p);
        const int best = referenceBest(p);
        EXPECT_EQ(candidate(0).value, best) << describe(p, candidate(0));
        for (int i = 0; i < engineReport.candidate_count; ++i) {
            const CandidateMove& c = candidate(i);
            EXPECT_EQ(c.kind, KIND_EXACT);
            // NO_VALUE marks a move that was not proved better than the best so far and got no
            // score. Its true value may equal the best, hence LE and not LT. The count at the end
            // makes sure such moves did occur.
            if (c.value == NO_VALUE) {
                ++unscored;
                EXPECT_LE(referenceValue(p, c.square), best) << describe(p, c);
            } else {
                EXPECT_EQ(c.value, referenceValue(p, c.square)) << describe(p, c);
            }
        }
    }
    EXPECT_GT(unscored, 0);
}

// Black everywhere but a lone white disc on D4 and eight empty squares:
// each of black's three moves (C3, C4, C5) takes the last white disc.
TestPosition wipeOutPosition(int extraEmpties)
{
    // Squares 30, 39 and 48 are C3, C4 and C5, and 40 is D4. The remaining entries of the list lie
    // where no black move turns anything, so they add empties without adding moves. The list has
    // ten entries, so extraEmpties may be at most 7.
    TestPosition p{};
    p.board = INITIAL_POSITION;
    // The range also runs over cells between the rows that are not squares of the board, so those
    // are skipped and keep the content copied from INITIAL_POSITION.
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s))
            p.board[s] = BLACK;
    p.board[40] = WHITE;
    const Square empties[] = {30, 39, 48, 10, 17, 73, 80, 13, 16, 74};
    for (int i = 0; i < 3 + extraEmpties; ++i)
        p.board[empties[i]] = EMPTY;
    p.colour = BLACK;
    p.moveNumber = 60 - (3 + extraEmpties);
    return p;
}

TEST_F(EndgameSolverTest, AMoveReachingSixtyFourEndsTheRoot)
{
    // These give 5, 8 and 10 empties. White is left without a disc after any of the three moves,
    // so the game ends at once and the empties go to black for a score of 64.
    for (int extra : {2, 5, 7}) {  // the small solver and the threshold tests
        const TestPosition p = wipeOutPosition(extra);
        options.best_move_only = 0;
        exact(p);
        ASSERT_EQ(engineReport.candidate_count, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(engineReport.candidates[i].value, 64);
        // Nothing can beat 64, so with best_move_only the first move settles the root and one
        // candidate remains. Without the option the other two are still scored.
        options.best_move_only = 1;
        exact(p);
        EXPECT_EQ(engineReport.candidate_count, 1) << extra;
        EXPECT_EQ(candidate(0).value, 64);
    }
}

TEST_F(EndgameSolverTest, ExactSolverStopsOnTimeOnlyAfterTheThirdMove)
{
    options.best_move_only = 0;
    for (const TestPosition& p : mixedSample().positions) {
        // At least five legal moves are needed for a stop after three to show. The first such
        // position is enough, and running out of positions is a failure, not a silent pass.
        if (legalMoveCount(p.board, p.colour) < 5)
            continue;
        allotment[p.colour] = 0;
        exact(p);
        EXPECT_EQ(engineReport.candidate_count, 3);
        for (int i = 0; i < 3; ++i) {
            // A stopped solve is expected to leave the order as 0, 1, 2, so the three values need
            // not descend. They must still be exact, as time is not allowed to cut a move's proof
            // short.
            EXPECT_EQ(engineReport.order[i], i);
            EXPECT_EQ(candidate(i).value, referenceValue(p, candidate(i).square));
        }
        allotment[p.colour] = -1;
        return;
    }
    FAIL() << "no position with five moves";
}

TEST_F(EndgameSolverTest, WinDrawLossSolverStopsOnTimeOnlyAfterTheThirdMove)
{
    options.best_move_only = 0;
    for (const TestPosition& p : mixedSample().positions) {
        if (legalMoveCount(p.board, p.colour) < 5)
            continue;
        allotment[p.colour] = 0;
        const int chosen = wld(p);
        // The allotment is reset before the assertions, because a failed ASSERT_EQ would return
        // from the test with the spent budget still in place.
        allotment[p.colour] = -1;
        ASSERT_EQ(engineReport.candidate_count, 3);
        EXPECT_LT(chosen, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(engineReport.order[i], i);
        return;
    }
    FAIL() << "no position with five moves";
}

// The kind a final difference has against handicap w.
int kindFor(int difference, int w) { return difference > w ? KIND_WIN : difference == w ? KIND_DRAW : KIND_LOSS; }

TEST_F(EndgameSolverTest, WinDrawLossKindsFollowTheExactValuesAndTheHandicap)
{
    int draws = 0;
    // Final differences are even, because the empties go to the winner and the two scores sum to
    // 64. The handicaps 2 and -2 are thus the nearest ones that can still be drawn: a difference
    // of 2 wins at handicap 0, draws at 2 and wins at -2.
    for (int w : {0, 2, -2}) {
        game.handicap = w;
        for (int bestOnly : {0, 1}) {
            options.best_move_only = bestOnly;
            options.draw_is_enough = 0;
            for (const TestPosition& p : mixedSample().positions) {
                const int chosen = wld(p);
                ASSERT_GE(chosen, 0);
                EXPECT_EQ(engineReport.search_depth, 60 - p.moveNumber);
                // Starting at KIND_LOSS and taking the minimum works only while the constants keep
                // the order win, draw, loss from low to high.
                int bestKind = KIND_LOSS;
                for (Square s = firstLegalMove(p.board, FIRST_SQUARE, p.colour); s;
                     s = firstLegalMove(p.board, s + 1, p.colour))
                    bestKind = std::min(bestKind, kindFor(referenceValue(p, s), w));
                EXPECT_EQ(kindFor(referenceValue(p, engineReport.candidates[chosen].square), w), bestKind)
                    << "handicap " << w << " move " << p.moveNumber;
                for (int i = 0; i < engineReport.candidate_count; ++i) {
                    const CandidateMove& c = engineReport.candidates[i];
                    const int v = referenceValue(p, c.square);
                    expectLegalReply(p, c);
                    if (c.kind == KIND_HEURISTIC) {  // tested for a win only, after a draw was secured
                        EXPECT_LE(v, w) << describe(p, c);
                    } else {
                        EXPECT_EQ(c.kind, kindFor(v, w)) << describe(p, c) << " handicap " << w;
                        // Draws are counted at handicap 2 alone, since a solver that ignored the
                        // handicap could still report draws at 0.
                        draws += c.kind == KIND_DRAW && w == 2;
                    }
                }
                // With best_move_only the root may stop once the result is settled, so the full
                // count is required just when the option is off.
                if (!bestOnly) {
                    EXPECT_EQ(engineReport.candidate_count, legalMoveCount(p.board, p.colour));
                }
            }
        }
    }
    EXPECT_GT(draws, 0);  // a difference of exactly the handicap 2 was met
}

TEST_F(EndgameSolverTest, DrawIsEnoughTakesTheFirstDrawEvenBeforeAWin)
{
    options.best_move_only = 1;
    options.draw_is_enough = 1;
    int seen = 0;
    for (const TestPosition& p : mixedSample().positions) {
        // The first solve, at handicap 0 with every move tested, shows which move leads the order.
        // Its exact difference then becomes the handicap: if the leader is worth 4 and a later
        // move 10, handicap 4 makes the leader a draw and the later move a win.
        game.handicap = 0;
        options.best_move_only = 0;
        wld(p);
        // A handicap that makes the first move in order a draw while a later one wins.
        const int first = referenceValue(p, candidate(0).square);
        bool laterWins = false;
        for (int i = 1; i < engineReport.candidate_count; ++i)
            laterWins |= referenceValue(p, candidate(i).square) > first;
        if (!laterWins)
            continue;
        ++seen;
        game.handicap = first;
        options.best_move_only = 1;
        const int chosen = wld(p);
        EXPECT_EQ(engineReport.candidate_count, 1);
        EXPECT_EQ(engineReport.candidates[chosen].kind, KIND_DRAW);
        EXPECT_EQ(referenceValue(p, engineReport.candidates[chosen].square), first);
        // The same root without the option has to go past the draw and find the win, which shows
        // that the early stop came from draw_is_enough. It is switched on again for the next
        // position.
        options.draw_is_enough = 0;
        const int winning = wld(p);
        EXPECT_EQ(engineReport.candidates[winning].kind, KIND_WIN);
        EXPECT_GT(referenceValue(p, engineReport.candidates[winning].square), first);
        options.draw_is_enough = 1;
    }
    EXPECT_GT(seen, 0);
}

TEST_F(EndgameSolverTest, TrackShowsEveryRootMoveUnlessABackgroundSearchRuns)
{
    // The hook lambdas capture nothing, so what they write and read is static. shown therefore has
    // to be cleared before each solve.
    static std::vector<Square> shown;
    static bool background = false;
    engineHooks.trackSquare = [](Square s) { shown.push_back(s); };
    engineHooks.backgroundSearch = [] { return background; };
    options.best_move_only = 0;
    const TestPosition& p = mixedSample().positions.front();
    for (bool track : {true, false}) {
        for (bool inBackground : {false, true}) {
            options.track = track;
            background = inBackground;
            shown.clear();
            exact(p);
            std::vector<Square> expected;
            if (track && !inBackground)
                for (int i = 0; i < engineReport.candidate_count; ++i)
                    expected.push_back(engineReport.candidates[i].square);
            // Sorting takes the search order out of the comparison but keeps duplicates, so a move
            // shown twice would still fail.
            std::sort(shown.begin(), shown.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(shown, expected);
        }
    }
}

TEST_F(EndgameSolverTest, ThePollHookRunsDuringTheProof)
{
    static int polls = 0;
    engineHooks.pollDuringSearch = [] { ++polls; };
    for (const TestPosition& p : mixedSample().positions) {
        polls = 0;
        exact(p);
        if (60 - p.moveNumber >= 3) {  // the small solver, or the tree's plain and new-node tests
            EXPECT_GT(polls, 0) << p.moveNumber;
        }
    }
}

TEST_F(EndgameSolverTest, TheEngineRootDispatchesToBothSolvers)
{
    ASSERT_EQ(newGame(), 0);
    options.level = 2;  // exact up to 12 empties, win/draw/loss up to 14
    // applyLevel replaces the depths of 20 from SetUp. The samples then fall on both sides of the
    // limit of 12, with 13 and 14 empties left to the win/draw/loss solver.
    applyLevel();
    int exactRoots = 0, wldRoots = 0;
    std::vector<TestPosition> positions = mixedSample().positions;
    positions.insert(positions.end(), deeperSample().positions.begin(), deeperSample().positions.end());
    for (const TestPosition& p : positions) {
        const int empties = 60 - p.moveNumber;
        // The last empty square belongs to another chooser that runs ahead of the solvers, so such
        // a root would not show their dispatch.
        if (empties <= 1)
            continue;
        game.move_count = p.moveNumber;
        const Square move = chooseMove(p.board, p.colour, p.moveNumber);
        const CandidateMove& chosen = engineReport.candidates[engineReport.chosen];
        EXPECT_EQ(move, chosen.square);
        EXPECT_EQ(engineReport.search_depth, empties);
        if (empties <= 12) {
            ++exactRoots;
            EXPECT_EQ(chosen.kind, KIND_EXACT);
            EXPECT_EQ(chosen.value, referenceBest(p));
        } else {
            ++wldRoots;
            EXPECT_TRUE(chosen.kind == KIND_WIN || chosen.kind == KIND_DRAW || chosen.kind == KIND_LOSS);
        }
    }
    EXPECT_GT(exactRoots, 0);
    EXPECT_GT(wldRoots, 0);
}

TEST_F(EndgameSolverTest, AnAbandonedProofLeavesNothingBehind)
{
    static int pollsLeft = 0;
    engineHooks.pollDuringSearch = [] {
        if (--pollsLeft == 0)
            throw std::runtime_error("abandoned");
    };
    options.best_move_only = 0;
    for (const TestPosition& p : deeperSample().positions) {
        // A countdown that starts at -1 moves away from 0, so the hook does not throw. Set to 5,
        // it throws on the fifth poll, in the middle of the proof.
        pollsLeft = -1;
        exact(p);
        // A copy is needed because the abandoned solve and the one after it write to the same
        // global report.
        const EngineReport clean = engineReport;
        pollsLeft = 5;
        EXPECT_THROW(exact(p), std::runtime_error);
        pollsLeft = -1;
        exact(p);
        for (int i = 0; i < clean.candidate_count; ++i) {
            EXPECT_EQ(engineReport.candidates[engineReport.order[i]].square, clean.candidates[clean.order[i]].square);
            EXPECT_EQ(engineReport.candidates[engineReport.order[i]].value, clean.candidates[clean.order[i]].value);
        }
    }
}

// What a root shows the user: the candidates in order with their squares,
// values, kinds and replies, and the choice.
struct RootAnswer {
    // Holds the chosen square, not its index, so two answers can be compared without the report
    // they came from. Each inner list is square, value, kind and reply in that order, and
    // describe() reads them by position.
    int chosen;
    std::vector<std::vector<int>> candidates;
    bool operator==(const RootAnswer&) const = default;
};

RootAnswer answerOf(int chosen)
{
    // chosen comes in as an index into candidates and is turned into a square while the report
    // still belongs to that solve.
    RootAnswer answer{engineReport.candidates[chosen].square, {}};
    for (int i = 0; i < engineReport.candidate_count; ++i) {
        const CandidateMove& c = candidate(i);
        answer.candidates.push_back({c.square, c.value, c.kind, c.reply});
    }
    return answer;
}

std::string describe(const RootAnswer& answer)
{
    std::string text = "chosen " + squareName(answer.chosen) + ":";
    for (const std::vector<int>& c : answer.candidates)
        text += " " + squareName(c[0]) + " " + std::to_string(c[1]) + " kind " + std::to_string(c[2]) + " reply " +
                std::to_string(c[3]);
    return text;
}

// The kernel changes how the tests below the tree are searched, never their
// answers: every root shows the same, down to the replies, as with the list
// walk, and the best value is the reference's where that is quick to get.
TEST_F(EndgameSolverTest, TheKernelSolvesEveryRootAsItsListWalkTwin)
{
    // Solves the same root once per kernel and returns the bounded answer at index 0 and the list
    // walk's at index 1. solve() finishes before answerOf reads the report, so each answer is
    // taken before the next solve overwrites it.
    const auto both = [](auto solve) {
        std::vector<RootAnswer> answers;
        for (EndgameKernel kernel : {EndgameKernel::Bounded, EndgameKernel::ListWalk}) {
            endgameKernel = kernel;
            answers.push_back(answerOf(solve()));
        }
        return answers;
    };
    int checked = 0;
    for (int bestOnly : {1, 0}) {
        options.best_move_only = bestOnly;
        for (const TestPosition& p : twinSample().positions) {
            const int empties = 60 - p.moveNumber;
            // Without best_move_only every root move needs a full score, which costs far more, so
            // this round keeps to 11 empties or fewer.
            if (!bestOnly && empties > 11)
                continue;
            if (empties <= 14) {  // deeper, the twin takes seconds a root
                const std::vector<RootAnswer> exactAnswers = both([&p] { return exact(p); });
                EXPECT_EQ(exactAnswers[0], exactAnswers[1]) << "move " << p.moveNumber << "\n"
                                                            << describe(exactAnswers[0]) << "\n"
                                                            << describe(exactAnswers[1]);
                if (empties <= 10) {
                    EXPECT_EQ(exactAnswers[0].candidates[0][1], referenceBest(p)) << "move " << p.moveNumber;
                }
            }
            // checked rises once per position, so the handicap alternates between 0 and 2 through
            // the sample. It is set before both() so that the two kernels face the same question.
            game.handicap = checked % 2 == 0 ? 0 : 2;
            const std::vector<RootAnswer> wldAnswers = both([&p] { return wld(p); });
            EXPECT_EQ(wldAnswers[0], wldAnswers[1]) << "move " << p.moveNumber << " handicap " << game.handicap << "\n"
                                                    << describe(wldAnswers[0]) << "\n"
                                                    << describe(wldAnswers[1]);
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}

}  // namespace

namespace {

// 16 to 18 empties: roots deep enough for the solver's workers.
const EndgameSample& sharedSample()
{
    static const EndgameSample sample = endgameSample(4242u, 3, 16, 17);
    return sample;
}

// For one scope, the shipped evaluation's weights or none (earlier tests of
// the same program may have loaded them); what was loaded before comes back
// after it.
struct WeightsScope {
    pattern_eval::PatternWeights saved = pattern_eval::patternWeights;
    explicit WeightsScope(bool shipped)
    {
        pattern_eval::patternWeights = {};
        if (!shipped)
            return;
        std::string bytes, error;
        EXPECT_TRUE(readRegularFile(MARZEL_WEIGHTS_FILE, bytes, 64u << 20));
        EXPECT_TRUE(pattern_eval::decodeWeights({bytes.begin(), bytes.end()}, pattern_eval::patternWeights, error))
            << error;
    }
    ~WeightsScope() { pattern_eval::patternWeights = saved; }
    WeightsScope(const WeightsScope&) = delete;
    WeightsScope& operator=(const WeightsScope&) = delete;
};

// Workers change how long a proof takes, never what it shows: every root
// shows the same with 1 and 3 threads, down to the replies, and the
// interface is polled from the calling thread only; with the replies'
// order and the ordering passes' tree, and with the shipped evaluation's
// order, which the workers compute too.
TEST_F(EndgameSolverTest, EveryNumberOfThreadsShowsTheSameRoots)
{
    static std::thread::id caller;
    static bool polledElsewhere = false;
    caller = std::this_thread::get_id();
    polledElsewhere = false;
    engineHooks.pollDuringSearch = [] { polledElsewhere |= std::this_thread::get_id() != caller; };
    const auto expectSameRoots = [] {
        for (int bestOnly : {1, 0}) {
            options.best_move_only = bestOnly;
            for (const TestPosition& p : sharedSample().positions) {
                if (60 - p.moveNumber < 16 || (!bestOnly && 60 - p.moveNumber > 16))
                    continue;
                std::vector<RootAnswer> exactAnswers, wldAnswers;
                for (int threads : {1, 3}) {
                    options.threads = threads;
                    exactAnswers.push_back(answerOf(exact(p)));
                    wldAnswers.push_back(answerOf(wld(p)));
                }
                for (std::size_t k = 1; k < exactAnswers.size(); ++k) {
                    EXPECT_EQ(exactAnswers[k], exactAnswers[0]) << "move " << p.moveNumber << "\n"
                                                                << describe(exactAnswers[k]) << "\n"
                                                                << describe(exactAnswers[0]);
                    EXPECT_EQ(wldAnswers[k], wldAnswers[0]) << "move " << p.moveNumber;
                }
            }
        }
    };
    for (bool shipped : {false, true}) {
        const WeightsScope weights(shipped);
        ASSERT_EQ(endgameKernelOrdersByEvaluation(), shipped);
        expectSameRoots();
    }
    EXPECT_FALSE(polledElsewhere);
}

// The learnt evaluation orders the kernel's upper plies when its weights are
// loaded; without them (a missing or damaged file leaves them unloaded) the
// solver falls back to the replies and the ordering passes' tree. Both show
// the same roots, down to the replies; only the nodes differ.
TEST_F(EndgameSolverTest, TheEvaluationsOrderShowsTheSameRootsAsTheFallback)
{
    pattern_eval::PatternWeights& weights = pattern_eval::patternWeights;
    const pattern_eval::PatternWeights saved = weights;
    std::string bytes, error;
    ASSERT_TRUE(readRegularFile(MARZEL_WEIGHTS_FILE, bytes, 64u << 20));
    ASSERT_TRUE(pattern_eval::decodeWeights({bytes.begin(), bytes.end()}, weights, error)) << error;
    std::vector<TestPosition> roots = sharedSample().positions;
    for (std::size_t i = 0; i < twinSample().positions.size(); i += 5)
        roots.push_back(twinSample().positions[i]);
    options.threads = 1;
    int differentNodes = 0, checked = 0;
    for (int bestOnly : {1, 0}) {
        options.best_move_only = bestOnly;
        for (const TestPosition& p : roots) {
            const int empties = 60 - p.moveNumber;
            if (empties < 12 || empties > (bestOnly ? 17 : 13))
                continue;
            std::vector<RootAnswer> answers;
            std::uint64_t nodes[2];
            for (bool loaded : {true, false}) {
                prepareSearch(p);
                weights.loaded = loaded;  // as a damaged file leaves them
                ASSERT_EQ(endgameKernelOrdersByEvaluation(), loaded);
                searchNodeCount = 0;
                answers.push_back(answerOf(solveExact(p.moveNumber)));
                nodes[answers.size() - 1] = searchNodeCount;
                weights.loaded = true;
            }
            EXPECT_EQ(answers[0], answers[1]) << "move " << p.moveNumber << "\n"
                                              << describe(answers[0]) << "\n"
                                              << describe(answers[1]);
            differentNodes += nodes[0] != nodes[1];
            ++checked;
        }
    }
    weights = saved;
    EXPECT_GT(checked, 15);
    EXPECT_GT(differentNodes, checked / 2);
}

// A poll that abandons a proof shared with workers stops them before the
// exception leaves the solver; the next proof shows what an undisturbed one
// shows, with either order.
TEST_F(EndgameSolverTest, AnAbandonedSharedProofStopsTheWorkers)
{
    static int pollsLeft = 0;
    engineHooks.pollDuringSearch = [] {
        if (--pollsLeft == 0)
            throw std::runtime_error("abandoned");
    };
    options.threads = 3;
    for (bool shipped : {false, true}) {
        const WeightsScope weights(shipped);
        for (const TestPosition& p : sharedSample().positions) {
            if (60 - p.moveNumber < 16)
                continue;
            pollsLeft = -1;
            const RootAnswer clean = answerOf(exact(p));
            pollsLeft = 20;
            EXPECT_THROW(exact(p), std::runtime_error);
            pollsLeft = -1;
            EXPECT_EQ(answerOf(exact(p)), clean) << "move " << p.moveNumber << (shipped ? ", evaluation's order" : "");
        }
    }
}

}  // namespace

namespace {

// The FFO positions that solve in a moment, with a worker, score their
// published values: #40 (20 empties) and #59 (34 empties, a wipe-out with
// three best moves). The others are the companion's benchmark (marzel-cli
// solve on ffo40-59.txt).
TEST_F(EndgameSolverTest, FastFfoPositionsScoreTheirPublishedValues)
{
    const struct {
        const char* cells;  // black to move
        int value;
        std::vector<std::string> best;
    } cases[] = {
        {"O--OOOOX-OOOOOOXOOXXOOOXOOXOOOXXOOOOOOXX---OOOOX----O--X--------", 38, {"A2"}},
        {"-----------------------O--OOOOO---OOOOOXOOOOXXXX--XXOOXX--XX-O-X", 64, {"H4", "G8", "E8"}},
    };
    options.best_move_only = 1;
    options.threads = 2;
    for (const auto& c : cases) {
        const int chosen = exact(positionFromText(c.cells));
        const std::string square = squareName(engineReport.candidates[chosen].square);
        EXPECT_NE(std::find(c.best.begin(), c.best.end(), square), c.best.end()) << c.cells << " " << square;
        EXPECT_EQ(engineReport.candidates[chosen].value, c.value) << c.cells;
    }
}

}  // namespace
