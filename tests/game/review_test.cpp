// The review of a game: its solved part against a plain minimax, a planted
// mistake, an abandoned review resumed, and the review kept in the game file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/rules.h"
#include "engine/engine.h"
#include "engine/engine_hooks.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/game_file.h"
#include "game/review.h"
#include "game/review_record.h"
#include "game/session.h"
#include "pattern_eval/pattern_eval.h"
#include "pattern_eval/weights_file.h"
#include "sample_game.h"

namespace {

// A tournament game (WTHOR 2019, its first record).
constexpr char REAL_GAME[] = "f5d6c3g5f6f4f3d3e6e3g4e7h6g6f7h3h4f8d7h5h2c8c5c4e2c6c2d2c1b3a4a2h7f1d1g3f2g2a3e1a1b4b5b6a7a5"
                             "a6b7a8c7b8d8e8g8b2b1h8g7g1h1";

// Empty squares count for the winner: 40 discs against 20 with 4 empty gives 40 + 4 - 20 = 24, and
// the loser sees -24. Equal counts give 0 whatever is left empty.
int finalDifference(const Position& board, int colour)
{
    const int own = countDiscs(board, colour), other = countDiscs(board, opponent(colour));
    const int left = 64 - own - other;
    return own > other ? own + left - other : own < other ? own - other - left : 0;
}

// Plain alpha-beta to the end: the final difference for colour.
int minimax(const Position& board, int colour, int alpha, int beta)
{
    // Separates a side that has no legal move from one whose moves merely failed to raise alpha;
    // the two need different returns below.
    bool moved = false;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s) {
        if (!isPlayableSquare(s) || !isLegalMove(board, s, colour))
            continue;
        moved = true;
        Position next = board;
        playMove(next, s, colour);
        // Scores are from the side to move, so the child is searched with the negated, swapped
        // window and its result is negated.
        alpha = std::max(alpha, -minimax(next, opponent(colour), -beta, -alpha));
        if (alpha >= beta)
            return alpha;
    }
    if (moved)
        return alpha;
    // Reached when colour has no move. If the opponent has none either, the game is over;
    // otherwise the same board is searched with the opponent to move, which is how a pass is
    // played.
    if (mustPass(board, opponent(colour)))
        return finalDifference(board, colour);
    return -minimax(board, opponent(colour), -beta, -alpha);
}

// A final difference lies within -64..64, so a window of -65..65 cuts off no result and the value
// is exact.
int solved(const Position& board, int colour) { return minimax(board, colour, -65, 65); }

// The moves of a move list with their colours, passes implied.
ReviewInput inputOf(const std::string& moves)
{
    ReviewInput input;
    Position board = INITIAL_POSITION;
    int colour = BLACK;
    for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
        const Square s = squareFromName(moves.substr(i, 2));
        // A move that is illegal for the expected side means that side passed, so the other side
        // is taken as the mover. The list itself must be a legal game, since the other colour is
        // not tested.
        if (!isLegalMove(board, s, colour))
            colour = opponent(colour);
        playMove(board, s, colour);
        input.moves.push_back({s, colour});
        colour = opponent(colour);
    }
    return input;
}

// The same game from the position after its first `from` moves.
ReviewInput tailOf(const ReviewInput& whole, int from)
{
    // Relies on a new ReviewInput starting from the initial position. The moves before `from` are
    // played into start and the rest are copied with their colours, so a pass at the cut needs no
    // special care.
    ReviewInput tail;
    for (int i = 0; i < from; ++i)
        playMove(tail.start, whole.moves[i].square, whole.moves[i].colour);
    tail.moves.assign(whole.moves.begin() + from, whole.moves.end());
    return tail;
}

// Runs a review from nothing to its end. Clearing first matters because a prepared review of the
// same game would otherwise keep earlier results.
std::vector<ReviewedMove> reviewed(const ReviewInput& input, const ReviewSettings& settings)
{
    clearReview();
    prepareReview(input, settings);
    while (reviewStep()) {
    }
    return reviewTable();
}

// Options, hooks and the review table are global. They are reset before and after each test, which
// matters most for the test that installs a throwing hook.
class Review : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(newGame(), 0);
        options = Options{};
        engineHooks = defaultEngineHooks();
    }
    void TearDown() override
    {
        engineHooks = defaultEngineHooks();
        clearReview();
        release();
    }
};

// Turns a table into one string, so that two reviews can be compared at once and a difference is
// readable in the failure message. Zero squares in the line of play are left out.
std::string tableText(const std::vector<ReviewedMove>& rows)
{
    std::string out;
    for (const ReviewedMove& r : rows) {
        out += std::to_string(r.number) + " " + squareName(r.move) + " " + std::to_string(r.value) + " "
            + squareName(r.best_move) + " " + std::to_string(r.best_value) + " " + std::to_string(r.loss)
            + (r.exact ? " exact" : "");
        for (Square s : r.line)
            out += s ? " " + squareName(s) : "";
        out += "\n";
    }
    return out;
}

}  // namespace

TEST_F(Review, SolvedValuesAgreeWithPlainMinimax)
{
    // The last 11 moves, solved from 11 empties; the first two of them
    // searched at depth 2 when the reach is 9.
    const ReviewInput input = tailOf(inputOf(REAL_GAME), 49);
    // With a reach of 11 all rows are solved. With 9, the rows at 11 and 10 empties come from the
    // depth search, and their values are not held against minimax.
    for (const int exact : {11, 9}) {
        const std::vector<ReviewedMove> rows = reviewed(input, {2, exact});
        ASSERT_EQ(rows.size(), 11u) << exact;
        Position board = input.start;
        for (const ReviewedMove& row : rows) {
            const int empties = 64 - countDiscs(board, BLACK) - countDiscs(board, WHITE);
            Position after = board;
            playMove(after, row.move, row.colour);
            // After the move the same side is to move again if the opponent must pass. This also
            // covers the end of the game, where solved simply counts the discs.
            const int next = mustPass(after, opponent(row.colour)) ? row.colour : opponent(row.colour);
            // solved speaks for the side to move, so the sign changes only when the turn has
            // passed to the opponent.
            const int played = next == row.colour ? solved(after, next) : -solved(after, next);
            ASSERT_EQ(row.exact, empties <= exact) << row.number;
            if (row.exact) {
                EXPECT_EQ(row.best_value, solved(board, row.colour)) << row.number;
                EXPECT_EQ(row.value, played) << row.number;
                // Plays the proposed best move and solves what follows, so several equally good
                // moves are all accepted as long as the value is right.
                Position best = board;
                playMove(best, row.best_move, row.colour);
                const int bestNext = mustPass(best, opponent(row.colour)) ? row.colour : opponent(row.colour);
                EXPECT_EQ(bestNext == row.colour ? solved(best, bestNext) : -solved(best, bestNext), row.best_value);
            }
            EXPECT_EQ(row.loss, row.best_value - row.value) << row.number;
            EXPECT_EQ(row.line[0], row.best_move);
            // Follows the move actually played, not the best one, because the next row describes
            // the real game.
            board = after;
        }
    }
}

TEST_F(Review, APlantedMistakeIsMarkedWithItsLoss)
{
    // From 10 empties: the side to move plays its worst move, then both sides
    // play their best to the end.
    const ReviewInput real = tailOf(inputOf(REAL_GAME), 50);
    ReviewInput planted;
    planted.start = real.start;
    Position board = real.start;
    int colour = real.moves[0].colour;
    // Both start outside the possible range of -64..64, so the first legal move replaces them.
    int worst = 65, best = -65;
    Square worstMove = 0;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s) {
        if (!isPlayableSquare(s) || !isLegalMove(board, s, colour))
            continue;
        Position next = board;
        playMove(next, s, colour);
        const int v = mustPass(next, opponent(colour)) ? solved(next, colour) : -solved(next, opponent(colour));
        best = std::max(best, v);
        if (v < worst)
            worst = v, worstMove = s;
    }
    // Without a clear gap between the best and the worst move there would be no mistake to find,
    // and the checks on the marks would mean nothing.
    ASSERT_GE(best - worst, 4) << "the fixture needs a move that loses discs";
    // Move 0 ends the loop. The search below leaves it at 0 only when the side to move has no
    // legal move, and as passes are already resolved, that means the game is over.
    for (Square move = worstMove; move;) {
        planted.moves.push_back({move, colour});
        playMove(board, move, colour);
        colour = mustPass(board, opponent(colour)) ? colour : opponent(colour);
        move = 0;
        // target is the best value the side can reach, so some legal move attains it; the first
        // one in board order is taken.
        for (Square s = FIRST_SQUARE, target = solved(board, colour); s <= LAST_SQUARE && !move; ++s) {
            if (!isPlayableSquare(s) || !isLegalMove(board, s, colour))
                continue;
            Position next = board;
            playMove(next, s, colour);
            const int v = mustPass(next, opponent(colour)) ? solved(next, colour) : -solved(next, opponent(colour));
            if (v == target)
                move = s;
        }
    }
    // The game starts at 10 empties and the reach is 10, so every row is solved and the loss must
    // match minimax exactly.
    const std::vector<ReviewedMove> rows = reviewed(planted, {2, 10});
    ASSERT_EQ(rows.size(), planted.moves.size());
    EXPECT_EQ(rows[0].loss, best - worst);
    EXPECT_EQ(rows[0].value, worst);
    EXPECT_NE(rows[0].best_move, worstMove);
    EXPECT_TRUE(isMistake(rows[0]));
    EXPECT_EQ(isBlunder(rows[0]), best - worst >= 10);
    // Both sides play best moves after the planted one, so no later row may show a loss.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].loss, 0) << rows[i].number;
}

namespace {
// Kept at namespace scope so that the hook's lambda can count it down without a capture.
int pollsLeft = 0;
// A type of its own, so that the catch in the test takes this interruption and lets other
// exceptions through.
struct Abandoned {};
}  // namespace

TEST_F(Review, AnAbandonedReviewResumesToTheSameTable)
{
    // Thirteen moves remain, so with a reach of 9 the interruptions can fall in both depth
    // searches and solved positions.
    const ReviewInput input = tailOf(inputOf(REAL_GAME), 47);
    const ReviewSettings settings{4, 9};
    const std::string whole = tableText(reviewed(input, settings));
    ASSERT_FALSE(whole.empty());

    // Drops the finished table first; otherwise the second run could reuse it and nothing would be
    // interrupted.
    clearReview();
    prepareReview(input, settings);
    // Throws when the count reaches exactly 0. Once it is negative, further polls pass, so a
    // refill causes at most one interruption.
    engineHooks.pollDuringSearch = [] {
        if (--pollsLeft == 0)
            throw Abandoned{};
    };
    int abandoned = 0;
    // The budget grows as 1, 4, 7 and so on, so a position too long for one round gets more polls
    // in a later one, until the review completes.
    for (int budget = 1; !reviewComplete(); budget += 3) {
        pollsLeft = budget;
        try {
            while (reviewStep()) {
            }
        } catch (const Abandoned&) {
            ++abandoned;
            // An interrupted search must not leave half-finished candidates in the shared report.
            EXPECT_EQ(engineReport.candidate_count, 0);
        }
        // A second review of the same game keeps what the first found.
        prepareReview(input, settings);
    }
    // Several interruptions are required, or the equal table at the end would say nothing about
    // resuming.
    EXPECT_GT(abandoned, 2);
    // The level in the global options must be back at its default even though searches were left
    // by an exception.
    EXPECT_EQ(options.level, Options{}.level);
    EXPECT_EQ(tableText(reviewTable()), whole);
}

TEST_F(Review, TheGameFileKeepsTheReview)
{
    for (const ReviewMoveInput& m : inputOf(REAL_GAME).moves)
        play(m.colour, m.square);
    // Stepped back, the moves ahead are reviewed too.
    for (int i = 0; i < 12; ++i)
        undoOne(false);
    const ReviewInput fromGame = reviewInputOfGame();
    // Twelve moves have been stepped back, yet all 60 are expected, because the record still holds
    // them.
    ASSERT_EQ(fromGame.moves.size(), 60u);
    EXPECT_EQ(fromGame.start, INITIAL_POSITION);
    const std::vector<ReviewedMove> rows = reviewed(fromGame, {2, 10});
    ASSERT_EQ(rows.size(), 60u);
    // Must come before writeGame: the file carries the game record, and the review table on its
    // own is not part of it.
    storeReviewInRecord(rows);

    TemporaryDirectory dir;
    const std::string path = (dir / "reviewed.rev").string();
    ASSERT_EQ(writeGame(path.c_str()), 0);
    // Wipes the record, and the check below confirms that no rows are left, so whatever is
    // restored later was read from the file.
    ASSERT_EQ(newGame(), 0);
    EXPECT_TRUE(reviewRowsOfRecord().empty());
    ASSERT_EQ(readGame(path.c_str()), 0);
    // Uses the same settings as the original review. The table must be complete at once, with no
    // call to reviewStep.
    restoreReviewOfGame({2, 10});
    EXPECT_TRUE(reviewComplete());
    const std::vector<ReviewedMove> back = reviewTable();
    ASSERT_EQ(back.size(), 60u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReviewedMove& a = rows[i];
        const ReviewedMove& b = back[i];
        EXPECT_EQ(b.move, a.move);
        EXPECT_EQ(b.value, a.value);
        EXPECT_EQ(b.best_move, a.best_move);
        EXPECT_EQ(b.best_value, a.best_value);
        EXPECT_EQ(b.loss, a.loss);
        EXPECT_EQ(b.exact, a.exact);
        EXPECT_EQ(b.depth, a.depth);
    }
}

// With the master search on, the midgame positions take its values, in discs,
// as the master level gives them at the review's depth; without its weights
// the review is the study level's.
TEST_F(Review, TheMasterSearchValuesTheMidgameInDiscs)
{
    using pattern_eval::patternWeights;
    // Keeps a copy of the global weights, because this test loads a set and later switches it off.
    const pattern_eval::PatternWeights saved = patternWeights;
    std::string error;
    ASSERT_TRUE(pattern_eval::readWeightsFile(MARZEL_WEIGHTS_FILE, patternWeights, error)) << error;
    ReviewInput input = tailOf(inputOf(REAL_GAME), 30);
    // Five moves from 30 empties are enough to cover midgame positions and keep the searches
    // short.
    input.moves.resize(5);
    // Depth 3, no solved endings, and the master search switched on.
    const ReviewSettings master{3, 0, true};
    const std::vector<ReviewedMove> rows = reviewed(input, master);
    ASSERT_EQ(rows.size(), 5u);
    Position board = input.start;
    for (const ReviewedMove& row : rows) {
        SCOPED_TRACE(row.number);
        // Set again for each row, so that the direct search runs with exactly these options
        // whatever the one before it left behind.
        options = Options{};
        options.level = LEVEL_MASTER;
        options.midgame_depth = 3;
        // Solving is switched off to match the reach of 0 in the review; otherwise the two
        // searches would not be comparable.
        options.exact_depth = options.wld_depth = 0;
        options.use_library = options.best_move_only = options.variety = 0;
        options.threads = 1;
        options.move_time = 36000;
        // The last argument is the number of moves played, derived from the discs: 34 discs leave
        // 30 empties, and 60 - 30 = 30.
        chooseMove(board, row.colour, 60 - (64 - countDiscs(board, BLACK) - countDiscs(board, WHITE)));
        const CandidateMove& best = engineReport.candidates[engineReport.chosen];
        EXPECT_FALSE(row.exact);
        EXPECT_EQ(row.depth, 3);
        EXPECT_EQ(row.best_move, best.square);
        EXPECT_EQ(row.best_value, best.value);
        // The played move need not be the best one, so its value is looked up by square among the
        // candidates.
        for (int i = 0; i < engineReport.candidate_count; ++i)
            if (engineReport.candidates[i].square == row.move)
                EXPECT_EQ(row.value, engineReport.candidates[i].value);
        playMove(board, row.move, row.colour);
    }
    options = Options{};
    // Marks the weights as absent without touching their contents. The review asked for with the
    // master search must then equal one asked for without it.
    patternWeights.loaded = false;
    EXPECT_EQ(tableText(reviewed(input, master)), tableText(reviewed(input, {3, 0, false})));
    // Puts the global weights back as they were, so that later tests do not see this change.
    patternWeights = saved;
}
