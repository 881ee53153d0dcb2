/*
 * Checks the sources of training labels against slow, plain code that is easy to verify by eye.
 * Seeded random games supply the positions, and a full minimax gives the reference values for the
 * exact solver and the depth-limited search. Those two functions then serve to check the labels of
 * varied positions and of self-play games. Boards are pairs of bitboards seen from the side to
 * move, so a position and its child have their roles swapped and their values negated.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pattern_eval/pattern_eval.h"
#include "tools/train_eval/exact_labels.h"
#include "tools/train_eval/search_labels.h"
#include "tools/train_eval/self_play.h"
#include "tools/train_eval/varied_positions.h"

namespace {

using bitboard::Bits;
using pattern_eval::PatternWeights;

// The colour of the side to move isn't kept; play() swaps the two fields after every move.
struct Board {
    Bits mover, opponent;
};

// A linear congruential generator that advances the caller's state. The low bits of such a
// generator repeat after short periods, so only the top 31 are returned.
std::uint64_t nextRandom(std::uint64_t& state)
{
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 33;
}

// The bit must be a legal move for the mover. The flipped discs leave the opponent and join the
// mover, and the result is seen from the other side.
Board play(Board b, int bit)
{
    const Bits flips = bitboard::flipBits(b.mover, b.opponent, bitboard::SQUARE_AT_BIT[static_cast<std::size_t>(bit)]);
    return {b.opponent & ~flips, b.mover | flips | (1ULL << bit)};
}

// A position of a random game with `empties` empty squares left (passes
// taken as they come); false when the game ends before.
bool randomPosition(std::uint64_t seed, int empties, Board& out)
{
    Board b{(1ULL << 28) | (1ULL << 35), (1ULL << 27) | (1ULL << 36)};
    while (64 - bitboard::countBits(b.mover | b.opponent) > empties) {
        Bits moves = bitboard::legalMoveBits(b.mover, b.opponent);
        if (moves == 0) {
            // Neither side can move, so the game ended with too many empties; `out` is left as it
            // was.
            if (bitboard::legalMoveBits(b.opponent, b.mover) == 0)
                return false;
            // A pass only swaps the sides. The number of empties stays the same, so the loop goes
            // on with the other side's moves.
            b = {b.opponent, b.mover};
            continue;
        }
        // Clears the lowest set bit `skip` times, so the move left lowest is the chosen one. With
        // moves 0b10110 and a skip of 1, bit 1 goes and bit 2 is played.
        for (auto skip = nextRandom(seed) % static_cast<std::uint64_t>(bitboard::countBits(moves)); skip > 0; --skip)
            moves &= moves - 1;
        b = play(b, std::countr_zero(moves));
    }
    out = b;
    return true;
}

// Empty squares count for the winner: 40 discs against 20 with 4 empties gives 24. A tie stays 0
// whatever is empty.
int finalDifference(Board b)
{
    const int mine = bitboard::countBits(b.mover), theirs = bitboard::countBits(b.opponent);
    const int empties = 64 - mine - theirs;
    return mine > theirs ? mine - theirs + empties : mine < theirs ? mine - theirs - empties : 0;
}

// Minimax over every move, no pruning: in evaluation units `depth` plies
// deep (a negative depth: to the end, in discs).
int plainMinimax(const PatternWeights& w, Board b, int depth)
{
    // This comes before the test for a finished game, so at depth 0 a finished position is
    // evaluated like any other. A negative depth is passed on unchanged and never gets here.
    if (depth == 0)
        return pattern_eval::evaluatePosition(w, b.mover, b.opponent);
    Bits moves = bitboard::legalMoveBits(b.mover, b.opponent);
    if (moves == 0) {
        // Within a depth-limited search the disc difference is scaled, so that it can be compared
        // with evaluations.
        if (bitboard::legalMoveBits(b.opponent, b.mover) == 0)
            return depth < 0 ? finalDifference(b) : finalDifference(b) * pattern_eval::EVAL_SCALE;
        // A pass uses up no depth; the reply is searched with the same number of plies.
        return -plainMinimax(w, {b.opponent, b.mover}, depth);
    }
    int best = -1 << 20;
    for (; moves != 0; moves &= moves - 1)
        best = std::max(best, -plainMinimax(w, play(b, std::countr_zero(moves)), depth < 0 ? depth : depth - 1));
    return best;
}

// Weights of every size and sign, so that the searches' orderings and cuts
// meet ties and large swings.
PatternWeights scrambledWeights()
{
    PatternWeights w;
    w.values.resize(static_cast<std::size_t>(pattern_eval::STAGE_COUNT) * pattern_eval::weightLayout().per_stage);
    std::uint64_t state = 12345;
    // The fixed seed makes a failure repeatable. The remainder 0 to 800 becomes a weight from -400
    // to 400.
    for (std::int16_t& v : w.values)
        v = static_cast<std::int16_t>(static_cast<int>(nextRandom(state) % 801) - 400);
    w.loaded = true;
    return w;
}

}  // namespace

TEST(TrainEvalLabels, ExactSolverAgreesWithPlainMinimax)
{
    // The weights can stay empty, because a search to the end never evaluates a position.
    const PatternWeights none;
    int checked = 0;
    // Some seeds give no position, so the loop counts the positions checked, not the seeds. 4 +
    // seed % 6 leaves 4 to 9 empties, few enough for minimax without pruning.
    for (std::uint64_t seed = 1; checked < 40; ++seed) {
        Board b;
        if (!randomPosition(seed, 4 + static_cast<int>(seed % 6), b))
            continue;
        ASSERT_EQ(exactValue(b.mover, b.opponent), plainMinimax(none, b, -1)) << "seed " << seed;
        ++checked;
    }
}

TEST(TrainEvalLabels, SearchValueIsTheMinimaxOfTheWeights)
{
    const PatternWeights w = scrambledWeights();
    for (int depth : {0, 1, 2, 3}) {
        int checked = 0;
        for (std::uint64_t seed = 100; checked < 12; ++seed) {
            Board b;
            if (!randomPosition(seed, static_cast<int>(8 + seed % 40), b))
                continue;
            // The search answers in discs and minimax in evaluation units, hence the division.
            ASSERT_DOUBLE_EQ(searchValue(w, b.mover, b.opponent, depth),
                             plainMinimax(w, b, depth) / static_cast<double>(pattern_eval::EVAL_SCALE))
                << "depth " << depth << " seed " << seed;
            ++checked;
        }
    }
}

// The positions off the games are children of the given positions, and
// the same with any number of threads.
TEST(TrainEvalLabels, VariedPositionsAreLegalChildrenAndIndependentOfThreads)
{
    std::vector<LabelledPosition> positions;
    for (std::uint64_t seed = 7; positions.size() < 60; ++seed) {
        Board b;
        // Every fifth seed gives a held-out position, whose children must not appear in the
        // result.
        if (randomPosition(seed, static_cast<int>(10 + seed % 45), b))
            positions.push_back({b.mover, b.opponent, 0, 0,
                                 static_cast<std::uint8_t>(64 - bitboard::countBits(b.mover | b.opponent)), seed % 5 == 0});
    }
    const PatternWeights w = scrambledWeights();
    // The two calls differ only in the last argument, the number of threads.
    const std::vector<LabelledPosition> one = variedPositions(positions, w, 2, 2, 1);
    const std::vector<LabelledPosition> three = variedPositions(positions, w, 2, 2, 3);
    // The loop below reads both lists with one index, so unequal sizes must stop the test here.
    // The order must agree too, not just the contents.
    ASSERT_EQ(one.size(), three.size());
    ASSERT_FALSE(one.empty());
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].mover, three[i].mover);
        EXPECT_EQ(one[i].opponent, three[i].opponent);
        EXPECT_EQ(one[i].label, three[i].label);
        EXPECT_FALSE(one[i].held_out);
        EXPECT_FLOAT_EQ(one[i].label, static_cast<float>(searchValue(w, one[i].mover, one[i].opponent, 2)));
        const bool isChild = std::any_of(positions.begin(), positions.end(), [&](const LabelledPosition& p) {
            if (p.held_out)
                return false;
            for (Bits m = bitboard::legalMoveBits(p.mover, p.opponent); m != 0; m &= m - 1) {
                const Board c = play({p.mover, p.opponent}, std::countr_zero(m));
                // play() returns the child from the next mover's side, which is how the result
                // must store it.
                if (c.mover == one[i].mover && c.opponent == one[i].opponent)
                    return one[i].empties == p.empties - 1;
            }
            return false;
        });
        EXPECT_TRUE(isChild) << "position " << i;
    }
}

// The master's games: the same for any number of processes; each game a
// line of legal moves (passes included) from a given opening position to
// one solved exactly, every position labelled by that result for its mover.
TEST(TrainEvalLabels, SelfPlayGamesAreLegalLinesLabelledByTheSolvedResult)
{
    std::vector<LabelledPosition> openings;
    for (std::uint64_t seed = 3; openings.size() < 8; ++seed) {
        Board b;
        if (randomPosition(seed, static_cast<int>(40 + seed % 11), b))
            openings.push_back({b.mover, b.opponent, 0, 0,
                                static_cast<std::uint8_t>(64 - bitboard::countBits(b.mover | b.opponent)), false});
    }
    SelfPlaySettings settings;
    settings.games = 5;
    settings.depth = 2;
    settings.exact_from = 9;
    settings.random_share = 0.5;
    const PatternWeights w = scrambledWeights();
    SelfPlayFigures figures;
    std::string error;
    // The same settings serve both runs, and only the number of jobs changes in between.
    settings.jobs = 1;
    const std::vector<LabelledPosition> one = selfPlayPositions(openings, w, settings, 0, figures, error);
    ASSERT_TRUE(error.empty()) << error;
    settings.jobs = 3;
    const std::vector<LabelledPosition> three = selfPlayPositions(openings, w, settings, 0, figures, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(one.size(), three.size());
    // `figures` was passed to both runs, so each must set its counts afresh: adding them up would
    // give 10 games.
    EXPECT_EQ(figures.games, 5);
    EXPECT_EQ(figures.positions, static_cast<long>(one.size()));
    int games = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        const LabelledPosition& p = one[i];
        EXPECT_EQ(p.mover, three[i].mover);
        EXPECT_EQ(p.opponent, three[i].opponent);
        EXPECT_EQ(p.label, three[i].label);
        EXPECT_EQ(p.label, p.result);
        EXPECT_FALSE(p.held_out);
        EXPECT_EQ(p.empties, 64 - bitboard::countBits(p.mover | p.opponent));
        // The games follow one another in a single list, and a position equal to an opening marks
        // the start of the next.
        const bool opening = std::any_of(openings.begin(), openings.end(), [&](const LabelledPosition& o) {
            return o.mover == p.mover && o.opponent == p.opponent;
        });
        if (opening) {
            ++games;
            continue;
        }
        // The list must begin with an opening, otherwise there would be no position before this
        // one to compare with.
        ASSERT_GT(i, 0u);
        // A child of the position before, after a pass or not, and its result seen from the other side.
        const LabelledPosition& before = one[i - 1];
        bool child = false;
        for (Bits m = bitboard::legalMoveBits(before.mover, before.opponent); m != 0 && !child; m &= m - 1) {
            const Board c = play({before.mover, before.opponent}, std::countr_zero(m));
            // Normally the child's mover is the other player, so a result of 6 becomes -6. If that
            // player has to pass, the same player moves again and the position is stored with the
            // sides swapped: the result stays 6, and the child must have no legal move.
            if (c.mover == p.mover && c.opponent == p.opponent)
                child = p.result == -before.result;
            else if (c.mover == p.opponent && c.opponent == p.mover)
                child = p.result == before.result && bitboard::legalMoveBits(c.mover, c.opponent) == 0;
        }
        EXPECT_TRUE(child) << "position " << i;
        // Empties fall with each move of a game, so a count that doesn't fall belongs to the next
        // game. Only that last position is compared with the exact solver, and only with at most 9
        // empties.
        const bool last = i + 1 == one.size() || one[i + 1].empties >= p.empties;
        if (last && p.empties <= settings.exact_from) {
            EXPECT_EQ(p.result, exactValue(p.mover, p.opponent)) << "position " << i;
        }
    }
    EXPECT_EQ(games, 5);
}
