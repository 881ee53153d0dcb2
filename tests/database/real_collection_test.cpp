// The reader and the tree on the federation's real collection, checked
// against counts made here straight from the file bytes. Skipped when the
// collection is not beside the project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "database/follow_game.h"
#include "database/wthor_header.h"
#include "wthor_fixture.h"

namespace {

// The path is set when the tests are built. An empty or absent one makes the tests of this suite
// skip.
const std::string COLLECTION = MARZEL_WTHOR_COLLECTION;

// One game record as the file holds it, read without the project's reader.
struct RawGame {
    // Taken from the file's header, not from its name.
    int year;
    // Black's discs, 0 to 64. White's are 64 minus these.
    int black_real, black_theoretical;
    std::vector<int> codes;  // 60 raw move codes
};

// Repeats the file layout by hand so that an error in the project's reader cannot hide in the
// expected counts. A file is a 16-byte header followed by records of 68 bytes: 8 of game data,
// then 60 move codes.
std::vector<RawGame> readRawGames()
{
    std::vector<RawGame> games;
    for (const auto& entry : std::filesystem::directory_iterator(COLLECTION)) {
        const std::string name = entry.path().filename().string();
        // A name such as wth_1985.wtb has 12 characters. This leaves out the player and tournament
        // files.
        if (name.size() != 12 || (name.rfind("WTH_", 0) != 0 && name.rfind("wth_", 0) != 0))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
        // The year is stored low byte first.
        const int year = bytes[10] | bytes[11] << 8;
        // A last record with fewer than 68 bytes is not taken.
        for (std::size_t at = 16; at + 68 <= bytes.size(); at += 68) {
            RawGame game{year, bytes[at + 6], bytes[at + 7], {}};
            game.codes.assign(bytes.begin() + static_cast<long>(at) + 8, bytes.begin() + static_cast<long>(at) + 68);
            games.push_back(std::move(game));
        }
    }
    return games;
}

// The same figures an OpeningNode keeps, in a form that can be compared field by field.
struct Tally {
    int games = 0, wins_real = 0, wins_theoretical = 0, sum_real = 0, sum_theoretical = 0;
};

// The games whose first moves are the line, from the mover of its last move.
Tally tallyLine(const std::vector<RawGame>& games, const std::vector<Square>& line, int mover)
{
    Tally tally;
    for (const RawGame& game : games) {
        bool through = true;
        // A raw code is 10 * row + column while a Square is 9 * row + column, so F5 is 56 in the
        // file and 51 here. The loop stops at the first difference, and an empty line matches each
        // game.
        for (std::size_t i = 0; i < line.size() && through; ++i)
            through = game.codes[i] == 10 * (line[i] / 9) + line[i] % 9;
        if (!through)
            continue;
        const int real = mover == BLACK ? game.black_real : 64 - game.black_real;
        const int theoretical = mover == BLACK ? game.black_theoretical : 64 - game.black_theoretical;
        ++tally.games;
        // Black wins with 32 or more, so a draw is Black's and White needs Black below 32.
        tally.wins_real += mover == BLACK ? game.black_real >= 32 : game.black_real < 32;
        tally.wins_theoretical += mover == BLACK ? game.black_theoretical >= 32 : game.black_theoretical < 32;
        tally.sum_real += real;
        tally.sum_theoretical += theoretical;
    }
    return tally;
}

// Holds the raw games and the loaded collection for the whole suite, since both are too large to
// read again for each test. The tests share them and must not change them; a test that needs a
// tree makes its own.
class RealCollection : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Leaves state null, which is what SetUp looks at to skip.
        if (COLLECTION.empty() || !std::filesystem::exists(COLLECTION))
            return;
        raw = new std::vector<RawGame>(readRawGames());
        state = new SelectionState;
        ASSERT_EQ(openCollection(COLLECTION, *state), 0);
        // Twenty kept moves are enough: the longest line followed below has ten.
        ASSERT_EQ(loadSelectedYears(COLLECTION, *state, 20), 0);
    }
    static void TearDownTestSuite()
    {
        delete raw;
        delete state;
        raw = nullptr;
        state = nullptr;
    }
    void SetUp() override
    {
        // Runs before each test, so a skip here keeps the bodies from using the null pointers.
        if (!state)
            GTEST_SKIP() << "no WTHOR collection at '" << COLLECTION << "'";
    }
    static std::vector<RawGame>* raw;
    static SelectionState* state;
};

std::vector<RawGame>* RealCollection::raw = nullptr;
SelectionState* RealCollection::state = nullptr;

TEST_F(RealCollection, EveryYearIsReadWhole)
{
    // Fixed figures for one particular state of the collection. Adding a year to it changes them.
    ASSERT_EQ(state->year_count, 45);
    EXPECT_EQ(state->years[0].year, 1977);
    EXPECT_EQ(state->years[44].year, 2021);
    std::map<int, int> expected, loaded;
    for (const RawGame& game : *raw)
        ++expected[game.year];
    for (DatabaseGame game : state->games.games)
        ++loaded[gameHeader(game).year];
    // Comparing the maps checks each year's count, so games lost in one year cannot be balanced by
    // extra ones in another.
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(gameCount(state->games), 127475);
    EXPECT_EQ(loaded[1977], 12);
    EXPECT_EQ(loaded[2004], 9113);
    EXPECT_GT(state->players.count, 3800);
    EXPECT_GT(state->tournaments.count, 400);
}

TEST_F(RealCollection, TheTreeCountsEqualACountOfTheFileBytes)
{
    const char* lines[] = {"f5", "f5d6", "f5f6", "f5f4", "f5d6c3d3c4", "f5d6c3d3c4f4f6f3e6e7", "f5f6e6f4e3c5c4"};
    for (const char* text : lines) {
        OpeningTree tree;
        tree.data = state;
        std::vector<PlayedMove> moves;
        Position position = INITIAL_POSITION;
        int colour = BLACK;
        for (Square square : squares(text)) {
            // If the side to move cannot play the square, the other side does. This gives the
            // right colour after a pass.
            if (!isLegalMove(position, square, colour))
                colour = opponent(colour);
            playMove(position, square, colour);
            moves.push_back({square, colour});
            colour = opponent(colour);
        }
        // The return value must be the full length. A shorter match would leave a parent selected
        // and its figures compared with the wrong line.
        ASSERT_EQ(followGame(tree, BLACK, moves), static_cast<int>(moves.size())) << text;
        const OpeningNode& node = *tree.selected;
        // The tally compares squares as the files store them, so it only fits a tree that has not
        // been turned.
        ASSERT_EQ(node.symmetry, IDENTITY) << text;
        const Tally tally = tallyLine(*raw, squares(text), node.mover);
        // Keeps the comparisons below from passing on a line that few or no games follow.
        EXPECT_GT(tally.games, 10) << text;
        EXPECT_EQ(nodeGameCount(node), tally.games) << text;
        EXPECT_EQ(node.wins_real, tally.wins_real) << text;
        EXPECT_EQ(node.wins_theoretical, tally.wins_theoretical) << text;
        EXPECT_EQ(node.sum_real, tally.sum_real) << text;
        EXPECT_EQ(node.sum_theoretical, tally.sum_theoretical) << text;
    }
}

TEST_F(RealCollection, EveryOpenedChildHoldsExactlyItsGames)
{
    OpeningTree tree;
    tree.data = state;
    // With no moves the tree takes its default root, F5, whose square is the 51 used below.
    followGame(tree, BLACK, {});
    OpeningNode& root = *tree.root;
    ASSERT_TRUE(expandNode(tree, root));
    int sum = 0;
    for (const auto& child : root.children) {
        sum += nodeGameCount(*child);
        // Checks each child against its own line, which catches a game put under the wrong reply
        // even when the total is right.
        EXPECT_EQ(nodeGameCount(*child), tallyLine(*raw, {51, child->square}, WHITE).games)
            << squareName(child->square);
    }
    // Games that end after F5 (a second code of 0 or no square) form no child.
    int continued = 0;
    // A code is a square when both digits lie between 1 and 8. The first code is not looked at, so
    // the equality below also relies on the games starting with F5.
    for (const RawGame& game : *raw)
        continued += game.codes[1] / 10 >= 1 && game.codes[1] / 10 <= 8 && game.codes[1] % 10 >= 1 &&
                     game.codes[1] % 10 <= 8;
    EXPECT_EQ(sum, continued);
}

}  // namespace
