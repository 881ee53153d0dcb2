// The learnt evaluation, its weights file and the master level's search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "board/bitboard.h"
#include "board/position.h"
#include "files/regular_file.h"
#include "board/rules.h"
#include "engine/engine.h"
#include "engine/engine_hooks.h"
#include "engine/engine_test_support.h"
#include "engine/master_tree.h"
#include "engine/master_weights.h"
#include "engine/midgame_search.h"
#include "engine/midgame_table.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/time_allocation.h"
#include "game/levels.h"
#include "game/session.h"
#include "pattern_eval/pattern_eval.h"
#include "pattern_eval/pattern_indices.h"
#include "pattern_eval/pattern_indices_wide.h"
#include "pattern_eval/weights_file.h"

namespace {

using bitboard::Bits;
using namespace pattern_eval;

// Reads at most 64 MiB (64 << 20 bytes). A failed read is not reported here: bytes that do not
// decode leave the weights unloaded, and the check in SetUp then fails.
std::vector<std::uint8_t> committedFile()
{
    std::string bytes;
    readRegularFile(MARZEL_WEIGHTS_FILE, bytes, 64u << 20);
    return {bytes.begin(), bytes.end()};
}

// Decoded once, on the first call, and shared by the later ones. Tests work on the copy in
// patternWeights, so that clearing its loaded flag leaves this one as it is.
const PatternWeights& committedWeights()
{
    static const PatternWeights weights = [] {
        PatternWeights w;
        std::string error;
        decodeWeights(committedFile(), w, error);
        return w;
    }();
    return weights;
}

// One bit per square for the side to move and for the other side. Colour is gone: a move or a pass
// swaps the two.
struct Masks {
    Bits mover, opponent;
};

// Each game offers four positions, so 200 asks for 50 games and 16 for four. The result is shorter
// when a game ends before one of the listed moves.
std::vector<Masks> randomPositions(int count)
{
    std::vector<Masks> out;
    for (const TestPosition& p : randomGamePositions(7u, count / 4, {12, 25, 38, 50}))
        out.push_back({bitboard::packColour(p.board, p.colour), bitboard::packColour(p.board, opponent(p.colour))});
    return out;
}

// The image of a set of squares under one of the board's symmetries.
Bits transformed(Bits bits, Symmetry symmetry)
{
    Bits out = 0;
    // bits & (bits - 1) clears the lowest set bit, so the loop runs once for each square in the
    // set.
    for (; bits != 0; bits &= bits - 1)
        out |= bitboard::SQUARE_BIT[static_cast<std::size_t>(transformSquare(bitboard::lowestSquare(bits), symmetry))];
    return out;
}

// Plain negamax: the value the master's search must find at any window.
int negamax(Bits mover, Bits opponent, int depth)
{
    if (depth == 0)
        return evaluatePosition(mover, opponent);
    const Bits moves = bitboard::legalMoveBits(mover, opponent);
    // A pass swaps the sides but keeps the depth, so it costs no ply. This cannot recurse for
    // ever, because a position where neither side can move returns its final value.
    if (moves == 0)
        return bitboard::legalMoveBits(opponent, mover) == 0 ? finalValue(mover, opponent)
                                                             : -negamax(opponent, mover, depth);
    int best = -MASTER_INFINITY;
    for (Bits m = moves; m != 0; m &= m - 1) {
        // Isolates the lowest set bit: for 0b0110 it gives 0b0010.
        const Bits bit = m & (0 - m);
        const Bits flips = bitboard::flipBits(mover, opponent, bitboard::lowestSquare(bit));
        // The other side moves next, so it goes first, without the discs it lost; the mover gains
        // the new disc and the flipped ones. The minus sign turns its value back into the mover's.
        best = std::max(best, -negamax(opponent & ~flips, mover | bit | flips, depth - 1));
    }
    return best;
}

// The options, the weights and the report are globals that the engine reads directly, so each test
// works on them in place and the fixture puts them back. The saving comes first because TearDown
// also runs when an ASSERT ends SetUp early.
class MasterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = options;
        savedWeights = patternWeights;
        ASSERT_EQ(newGame(), 0);
        patternWeights = committedWeights();
        ASSERT_TRUE(patternWeights.loaded);
    }
    void TearDown() override
    {
        options = saved;
        patternWeights = savedWeights;
        engineReport = EngineReport{};
    }
    Options saved;
    PatternWeights savedWeights;
};

TEST_F(MasterTest, TheCommittedFileLoadsAndADamagedOneIsRefusedUntouched)
{
    const std::vector<std::uint8_t> good = committedFile();
    // The offsets below reach into the header and up to the last byte, so the file has to be
    // longer than the header.
    ASSERT_GT(good.size(), static_cast<std::size_t>(WEIGHTS_HEADER_SIZE));
    const struct {
        const char* what;
        std::size_t at;  // byte changed
    } changes[] = {
        {"format name", 3}, {"pattern signature", 9}, {"stages", 12}, {"checksum", 21},
        {"compressed size", 25}, {"compressed data", good.size() / 2}, {"last byte", good.size() - 1},
    };
    for (const auto& c : changes) {
        std::vector<std::uint8_t> bad = good;
        // Flipping one bit always changes the byte, whatever it held; storing a fixed value might
        // not.
        bad[c.at] ^= 0x20;
        PatternWeights kept;
        // Marker values: a refused file must leave the caller's weights exactly as they were, not
        // half overwritten.
        kept.values = {1, 2, 3};
        std::string error;
        EXPECT_FALSE(decodeWeights(bad, kept, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_FALSE(kept.loaded) << c.what;
        EXPECT_EQ(kept.values, (std::vector<std::int16_t>{1, 2, 3})) << c.what;
    }
    // An empty file, one that ends inside the header and one that lacks only its last byte.
    for (std::size_t length : {std::size_t{0}, std::size_t{10}, good.size() - 1}) {
        PatternWeights w;
        std::string error;
        EXPECT_FALSE(decodeWeights(std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(length)), w, error))
            << length;
    }
    PatternWeights w;
    std::string error;
    EXPECT_FALSE(readWeightsFile("no such folder/Marzel.eval", w, error));
    EXPECT_FALSE(error.empty());
    // Encoding and decoding must return the same values. The encoded bytes are not compared with
    // the committed file, so a different compression of the same weights passes.
    ASSERT_TRUE(decodeWeights(encodeWeights(committedWeights()), w, error)) << error;
    EXPECT_EQ(w.values, committedWeights().values);
}

TEST_F(MasterTest, PatternsCoverTheBoardAndTheKernelsAgree)
{
    const auto instances = patternInstances();
    ASSERT_EQ(instances.size(), static_cast<std::size_t>(INSTANCE_COUNT));
    Bits covered = 0;
    for (const PatternInstance& p : instances) {
        // The counts agree only if no square appears twice in an instance.
        EXPECT_EQ(bitboard::countBits(p.mask), p.size);
        covered |= p.mask;
    }
    EXPECT_EQ(covered, ~0ULL);
    for (const Masks& m : randomPositions(200)) {
        Features fast, plain;
        featuresOf(m.mover, m.opponent, fast);
        featuresOfPlain(m.mover, m.opponent, plain);
        EXPECT_EQ(fast, plain);
        // The evaluation's own summing loop reads the same weights.
        EXPECT_EQ(evaluatePosition(m.mover, m.opponent), evaluateFeatures(patternWeights, m.mover, m.opponent));
    }
}

// The search's build for AVX2 (taken where the processor has it) and its
// plain twin visit the same nodes and find the same values.
TEST_F(MasterTest, BothBuildsOfTheSearchAgree)
{
    sizeMidgameTable(1);
    for (const Masks& m : randomPositions(16)) {
        for (const int depth : {3, 6}) {
            MasterSearch fast, plain;
            // Both searches need the same margin, or they would cut at different places and their
            // node counts could not match.
            fast.cut_margin = plain.cut_margin = 1.6f;
            newTableSearch();
            newTablePass();
            const int value = masterValue(fast, m.mover, m.opponent, depth, -MASTER_INFINITY, MASTER_INFINITY);
            // The table is global. Without a fresh start the second search could use the bounds
            // stored by the first and visit fewer nodes.
            newTableSearch();
            newTablePass();
            EXPECT_EQ(masterValueBaseline(plain, m.mover, m.opponent, depth, -MASTER_INFINITY, MASTER_INFINITY), value);
            EXPECT_EQ(plain.nodes, fast.nodes);
            EXPECT_EQ(plain.reply, fast.reply);
        }
    }
    // Gives the shared table the size from the options again for the tests that follow.
    sizeMidgameTable(options.table_size);
}

// The indices kept up move by move (passes included) along random games are
// those of the position itself, and read the plain evaluation's value; a
// leaf's mover view alone is that of the whole update, and the gathering
// evaluation of the search's AVX2 build reads the same value.
TEST_F(MasterTest, TheIncrementalIndicesFollowRandomGames)
{
    // A fixed seed, and mt19937 gives the same sequence on every platform, so a failing game and
    // ply can be reproduced.
    std::mt19937 random(20270103u);
    for (int game = 0; game < 40; ++game) {
        // The four centre squares, two for each side on the diagonals.
        Bits mover = (1ULL << 28) | (1ULL << 35), opponent = (1ULL << 27) | (1ULL << 36);
        PatternIndices kept;
        indicesOf(mover, opponent, kept);
        // At most 60 squares can be filled; the rest leaves room for passes. A game normally
        // leaves through the break below.
        for (int ply = 0; ply < 70; ++ply) {
            PatternIndices fresh;
            // Computed from nothing at each ply, so an error in an update shows at the ply where
            // it arises and not many moves later.
            indicesOf(mover, opponent, fresh);
            ASSERT_TRUE(std::equal(std::begin(kept.mover), std::end(kept.mover), std::begin(fresh.mover)))
                << game << " " << ply;
            ASSERT_TRUE(std::equal(std::begin(kept.opponent), std::end(kept.opponent), std::begin(fresh.opponent)))
                << game << " " << ply;
            Bits legal = bitboard::legalMoveBits(mover, opponent);
            const Bits replies = bitboard::legalMoveBits(opponent, mover);
            const int empties = 64 - bitboard::countBits(mover | opponent);
            EXPECT_EQ(evaluateIndices(kept, empties, bitboard::countBits(legal), bitboard::countBits(replies)),
                      evaluateFeatures(patternWeights, mover, opponent))
                << game << " " << ply;
#if defined(__x86_64__)
            if (bitboard::cpuHasWideInstructions())
                EXPECT_EQ(pattern_eval::evaluateIndicesWideOutOfLine(kept, empties, bitboard::countBits(legal),
                                                                     bitboard::countBits(replies)),
                          evaluateFeatures(patternWeights, mover, opponent))
                    << game << " " << ply;
#endif
            if (legal == 0 && replies == 0)
                break;
            PatternIndices next;
            if (legal == 0) {
                indicesAfterPass(kept, next);
                std::swap(mover, opponent);
            } else {
                // Clearing a random number of low bits picks the move: with three legal moves and
                // a remainder of 2, two bits go and the highest of the three is played.
                for (unsigned skip = random() % static_cast<unsigned>(bitboard::countBits(legal)); skip > 0; --skip)
                    legal &= legal - 1;
                const int bit = std::countr_zero(legal);
                const Bits flips = bitboard::flipBits(mover, opponent, bitboard::SQUARE_AT_BIT[static_cast<std::size_t>(bit)]);
                indicesAfterMove(kept, bit, flips, next);
                // Only the mover half of leaf is compared, as moverIndicesAfterMove is checked for
                // that view alone.
                PatternIndices leaf;
                pattern_eval::moverIndicesAfterMove(kept, bit, flips, leaf);
                ASSERT_TRUE(std::equal(std::begin(leaf.mover), std::end(leaf.mover), std::begin(next.mover)))
                    << game << " " << ply;
                // The side that moved becomes the opponent, so its discs are gathered before mover
                // is overwritten.
                const Bits own = mover | (1ULL << bit) | flips;
                mover = opponent & ~flips;
                opponent = own;
            }
            kept = next;
        }
    }
}

// The instances of a kind are images of each other, so the value of a
// position is that of its eight images.
TEST_F(MasterTest, TheValueIsTheSameUnderTheBoardSymmetries)
{
    for (const Masks& m : randomPositions(40)) {
        // The images must give exactly this value, with no tolerance. Both masks go through the
        // same symmetry, so the position stays the same game seen from another side.
        const int value = evaluatePosition(m.mover, m.opponent);
        for (int symmetry = 1; symmetry < 8; ++symmetry)
            EXPECT_EQ(evaluatePosition(transformed(m.mover, symmetry), transformed(m.opponent, symmetry)), value)
                << symmetry;
    }
}

// With and without the shared table, whose bounds carry from one window to
// the next within a search.
TEST_F(MasterTest, TheSearchFindsTheNegamaxValueInsideAndOutsideItsWindow)
{
    for (const int megabytes : {1, 0}) {
        sizeMidgameTable(megabytes);
        for (const Masks& m : randomPositions(12)) {
            // One search per position, not per depth: entries left by the shallower depths are
            // still there for the deeper ones, and must not change their values.
            newTableSearch();
            newTablePass();
            for (int depth = 1; depth <= 4; ++depth) {
                const int exact = negamax(m.mover, m.opponent, depth);
                MasterSearch search;
                EXPECT_EQ(masterValue(search, m.mover, m.opponent, depth, -MASTER_INFINITY, MASTER_INFINITY), exact);
                MasterSearch above, below;
                // The window lies wholly above the value, so the search may return only an upper
                // bound. With an exact value of 100 and a window of 101 to 102, the result must be
                // at most 101.
                EXPECT_LE(masterValue(above, m.mover, m.opponent, depth, exact + 1, exact + 2), exact + 1);
                // The opposite case: for 100 the window is 98 to 99, and the result must be at
                // least 99.
                EXPECT_GE(masterValue(below, m.mover, m.opponent, depth, exact - 2, exact - 1), exact - 1);
                MasterSearch again;
                // The narrowest window with the value strictly inside, 99 to 101 for 100, has to
                // return it exactly, even after the earlier windows have stored their bounds in
                // the table.
                EXPECT_EQ(masterValue(again, m.mover, m.opponent, depth, exact - 1, exact + 1), exact) << megabytes;
            }
        }
    }
    sizeMidgameTable(options.table_size);
}

// A hint or pondering starts no budget: the time counts from the search's own start.
TEST_F(MasterTest, ABackgroundSearchHasItsWholeTime)
{
    const TestPosition p = randomGamePositions(11u, 1, {24})[0];
    options.level = LEVEL_MASTER;
    applyLevel();
    // Set after applyLevel, so that nothing it sets from the level can replace the limits of this
    // test.
    options.move_time = 600;
    options.midgame_depth = 3;
    // The limit is a minute, so a search that counted from this start would already be out of time
    // and could not be relied on to reach depth 3.
    budgetStart = tickNow() - 3600 * 1000;  // a budget started an hour ago
    engineHooks.backgroundSearch = [] { return true; };
    game.move_count = p.moveNumber;
    chooseMove(p.board, p.colour, p.moveNumber);
    // The hooks are global and TearDown does not restore them, so they go back to the defaults as
    // soon as the search is done.
    engineHooks = defaultEngineHooks();
    EXPECT_EQ(engineReport.search_depth, 3);
}

// The table of a search carries to the search two plies later in the same
// game; a search of any other position starts afresh, as on its own.
TEST_F(MasterTest, ASearchTwoPliesLaterKeepsTheTableAndAnyOtherStartsAfresh)
{
    options.level = LEVEL_MASTER;
    applyLevel();
    options.move_time = 6000;
    options.midgame_depth = 7;
    options.exact_depth = options.wld_depth = 0;
    // With the library off, each move comes from a search and has a node count to compare.
    options.use_library = 0;
    sizeMidgameTable(options.table_size);
    const auto search = [](const TestPosition& p) {
        game.move_count = p.moveNumber;
        const Square square = chooseMove(p.board, p.colour, p.moveNumber);
        // The node count goes with the move because it shows whether the table was reused even
        // when the move is the same.
        return std::pair{square, searchNodeCount};
    };
    const auto fresh = [&](const TestPosition& p) {
        newTableSearch();  // as if another level had searched in between
        return search(p);
    };
    const TestPosition p = randomGamePositions(5u, 1, {20})[0];
    TestPosition later = p;
    // search(p) also fills engineReport, from which the expected reply is read next. The engine's
    // move and that reply make the two plies.
    playMove(later.board, search(p).first, p.colour);
    const Square reply = engineReport.candidates[engineReport.chosen].reply;
    ASSERT_TRUE(isLegalMove(later.board, reply, opponent(p.colour)));
    playMove(later.board, reply, opponent(p.colour));
    later.moveNumber += 2;
    // later keeps p's colour as the side to move, which holds only if that side has a move there.
    ASSERT_FALSE(mustPass(later.board, p.colour));
    const auto alone = fresh(later);
    // The fresh search of later has replaced the table, so p is searched again to make it the
    // position searched just before.
    search(p);
    // Fewer nodes than the search on its own show that the entries from p were used.
    EXPECT_LT(search(later).second, alone.second);

    const TestPosition other = randomGamePositions(9u, 1, {30})[0];
    const auto otherAlone = fresh(other);
    search(p);
    // Move and node count must both equal those of the search on its own; entries carried over
    // from p could change the count.
    EXPECT_EQ(search(other), otherAlone);
    search(p);
    // The two arguments may be evaluated in either order. Both ways search(p) comes straight after
    // another search of p, which is the case meant here.
    EXPECT_EQ(search(p), fresh(p)) << "the same position again is no later position";
}

// A lopsided position (a game where black threw its moves away) that the
// evaluation values past 64 discs for white at 8 plies: the report never
// says more.
TEST_F(MasterTest, NoReportedValueGoesPastEveryDisc)
{
    // Squares are numbered from a1 = 10 with nine to a row, so f5 is 10 + 9 * 4 + 5 = 51.
    const auto sq = [](const char* name) { return static_cast<Square>(10 + 9 * (name[1] - '1') + (name[0] - 'a')); };
    std::vector<Square> moves;
    for (const char* m : {"f5", "d6", "c3", "d3", "c4", "f4", "c6", "e3", "f3", "e2", "f6", "e6", "d2", "c5",
                          "b5", "c2", "c7", "d7", "e7", "f2", "d1", "c1", "e1"})
        moves.push_back(sq(m));
    const TestPosition p = positionAfter(moves);
    // The 23 moves have to leave white to move; otherwise the position would not be the one
    // described above.
    ASSERT_EQ(p.colour, WHITE);
    options.level = LEVEL_MASTER;
    applyLevel();
    // More than one candidate must get a value, so that the limit is tested on the other moves as
    // well as the best one.
    options.best_move_only = 0;
    options.move_time = 600;
    options.midgame_depth = 8;
    game.move_count = p.moveNumber;
    chooseMove(p.board, p.colour, p.moveNumber);
    ASSERT_GT(engineReport.candidate_count, 1);
    // Guards the test itself: were the position no longer so lopsided, the limit of 64 would hold
    // without being put to use.
    EXPECT_GE(engineReport.candidates[engineReport.order[0]].value, 60);
    for (int i = 0; i < engineReport.candidate_count; ++i)
        EXPECT_LE(std::abs(engineReport.candidates[i].value), 64) << i;
}

TEST_F(MasterTest, TheMasterLevelPlaysWithItsWeightsAndTodaysSearchWithout)
{
    const TestPosition p = randomGamePositions(11u, 1, {24})[0];
    for (const bool loaded : {true, false}) {
        // Only the flag changes; the values stay in memory. masterAvailable has to follow the
        // flag, and TearDown restores the weights.
        patternWeights.loaded = loaded;
        options.level = LEVEL_MASTER;
        applyLevel();
        // A minute: the depth, not the clock, ends the search (a 0.1 s budget missed depth 4 on a loaded machine).
        options.move_time = 600;
        options.midgame_depth = 4;
        game.move_count = p.moveNumber;
        const Square square = chooseMove(p.board, p.colour, p.moveNumber);
        // A legal move is required in both cases. The depth is checked only with the weights
        // loaded, where the master search has to complete all four plies.
        EXPECT_TRUE(isLegalMove(p.board, square, p.colour)) << loaded;
        EXPECT_EQ(masterAvailable(), loaded);
        if (loaded)
            EXPECT_EQ(engineReport.search_depth, 4);
    }
}

}  // namespace
