/*
 * These tests check the printed listing of a game, which formatListing builds from the global game
 * and options and from texts fetched through listingTextLookup. SetUp installs a lookup over a map
 * of known texts and loads the sample game; a test then changes a setting or a text, formats the
 * listing again and compares single lines. One test compares the whole listing with a stored file,
 * and the last one checks that writeListing puts the same text on disk.
 */
#include "game/listing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/options.h"
#include "engine/report.h"
#include "game/sample_game.h"
#include "game/session.h"

namespace {

// The unchanged master copy, keyed by text number. Some texts hold conversions such as %d that the
// listing fills in.
const std::map<int, const char*> FIXTURE_TEXTS = {
    {48, "White"},
    {49, "Black"},
    {113, "File"},
    {114, "Tournament level"},
    {115, "Study level"},
    {116, "Level %d"},
    {117, ", against the computer"},
    {118, ", two players"},
    {119, ", game over"},
    {120, ", %d moves played"},
    {121, "Handicap: %+d discs"},
    {122, "Study depth %d"},
    {123, "The computer plays White"},
    {124, "The computer plays Black"},
    {126, " No  Colour   Move   Time  Depth Discs Front"},
    {127, "    Candidates Discs Front Class Mob Value  Reply"},
    {128, "Moves:"},
};

// The working copy that tests may overwrite. SetUp restores it, so a changed text does not reach
// the next test.
std::map<int, const char*> texts = FIXTURE_TEXTS;

// Searches the working map at each call, so a changed text counts from the next listing on without
// installing the lookup again.
const char* lookUp(int id)
{
    const auto it = texts.find(id);
    return it == texts.end() ? nullptr : it->second;
}

const std::string MARGIN(29, ' ');

// Splits at CR LF and leaves the line ends out; two in a row give an empty line. Text after the
// last CR LF is not returned but fails the check below, because start then stops short of the end.
std::vector<std::string> lines(const std::string& listing)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = listing.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(listing.substr(start, end - start));
    EXPECT_EQ(start, listing.size()) << "the listing ends with CR LF";
    return out;
}

// Compares whole lines, trailing blanks included, and returns the first match.
std::size_t indexOf(const std::vector<std::string>& all, const std::string& line)
{
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == line)
            return i;
    ADD_FAILURE() << "no line '" << line << "'";
    return all.size();
}

class ListingTest : public testing::Test {
protected:
    void SetUp() override
    {
        texts = FIXTURE_TEXTS;
        listingTextLookup = lookUp;
        newGame();
        setUpSampleGame();
    }
    void TearDown() override
    {
        // The lookup is global, so it is taken out again and tests outside this fixture do not get
        // these texts.
        listingTextLookup = nullptr;
        release();
    }
};

TEST_F(ListingTest, SampleGameMatchesTheCommittedFixture)
{
    std::ifstream in(fixturePath("sample.lst"), std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    const std::string fixture((std::istreambuf_iterator<char>(in)), {});
    // A fixture that cannot be opened reads as empty and is reported here, before the comparison.
    ASSERT_FALSE(fixture.empty());
    EXPECT_EQ(formatListing("partie.lst", true), fixture);
}

namespace {
// sizeof counts the terminating zero as well, so taking off 2 removes the newline and that zero.
const std::string SAMPLE_DATE_LINE(SAMPLE_DATE, sizeof SAMPLE_DATE - 2);
}  // namespace

TEST_F(ListingTest, HeaderLines)
{
    auto all = lines(formatListing("partie.lst", false));
    ASSERT_GE(all.size(), 5u);
    EXPECT_EQ(all[0], "");
    EXPECT_EQ(all[1], std::string(24, ' ') + "Marzel V 3.5      Marzel developers");
    EXPECT_EQ(all[2], "");
    EXPECT_EQ(all[3], "Sample game");
    // The stored date's own newline is dropped: one line end after it.
    EXPECT_EQ(all[4], std::string("File partie.lst, ") + SAMPLE_DATE_LINE);

    // An empty title drops its line altogether, so the date line moves up from index 4 to 3.
    game.title[0] = '\0';
    all = lines(formatListing("partie.lst", false));
    EXPECT_EQ(all[2], "");
    EXPECT_EQ(all[3], std::string("File partie.lst, ") + SAMPLE_DATE_LINE);

    // For the name "prn" the file part is left out and the date stands alone.
    all = lines(formatListing("prn", false));
    EXPECT_EQ(all[3], SAMPLE_DATE_LINE);

    // A path of 5 + 300 + 4 = 309 characters must appear uncut.
    const std::string longPath = "/tmp/" + std::string(300, 'p') + ".lst";
    all = lines(formatListing(longPath.c_str(), false));
    EXPECT_EQ(all[3], "File " + longPath + ", " + SAMPLE_DATE_LINE);
}

TEST_F(ListingTest, ConditionLines)
{
    struct Case {
        const char* what;
        int level;
        int twoPlayers;
        int gameOver;
        int computer;
        int handicap;
        std::vector<std::string> expected;  // the lines after the date, up to the empty line
    };
    // Level 5 is named as tournament and level 6 as study. Study shows neither an opponent nor the
    // computer's colour, though one is set. The handicap line appears only when the handicap is
    // not 0, and a finished game gives no move count.
    const Case cases[] = {
        {"unfinished", 4, 0, 0, WHITE, 0,
         {"Level 4, against the computer, 8 moves played", "The computer plays White (o)"}},
        {"finished", 2, 0, 1, BLACK, -2,
         {"Level 2, against the computer, game over", "Handicap: -2 discs", "The computer plays Black (x)"}},
        {"tournament", 5, 0, 0, WHITE, 4,
         {"Tournament level, against the computer, 8 moves played", "Handicap: +4 discs",
          "The computer plays White (o)"}},
        {"study", 6, 0, 0, WHITE, 0, {"Study level, 8 moves played", "Study depth 10"}},
        {"two players", 3, 1, 0, 0, 0, {"Level 3, two players, 8 moves played"}},
    };
    for (const Case& c : cases) {
        options.level = c.level;
        game.two_players = c.twoPlayers;
        game.game_over = c.gameOver;
        game.computer_colour = c.computer;
        game.handicap = c.handicap;
        const auto all = lines(formatListing("partie.lst", false));
        // Index 5 is the first line after the date. One line more than expected is taken, so the
        // empty line proves that the block ends there.
        std::vector<std::string> conditions(all.begin() + 5, all.begin() + 5 + static_cast<long>(c.expected.size()) + 1);
        std::vector<std::string> expected = c.expected;
        expected.push_back("");
        EXPECT_EQ(conditions, expected) << c.what;
    }
}

TEST_F(ListingTest, FinishedGameLineIsNotUsedAsAFormat)
{
    // The text is put in as it stands: its %d must come out unchanged and not take a number.
    texts[119] = ", over at %d";
    game.game_over = 1;
    EXPECT_EQ(lines(formatListing("prn", false))[5], "Level 4, against the computer, over at %d");
}

TEST_F(ListingTest, TextsCannotMisuseTheFormats)
{
    // The first pass turns this into "%s%n Level     4 %d%", with the level padded to five places.
    // The second pass puts the move count 8 into the %d that is left, while %s and %n stay plain
    // text.
    texts[116] = "%s%n Level %5d %d%%";
    texts[120] = " %x%";
    texts[123] = "%s%d";
    const auto all = lines(formatListing("prn", false));
    // The level is formatted first ("%%" becomes "%"), then the whole line
    // with the move count, which the first conversion left takes.
    EXPECT_EQ(all[5], "%s%n Level     4 8%, against the computer %x%");
    // Index 6 is the sample game's handicap line, so the computer's colour comes at 7.
    EXPECT_EQ(all[7], "%s%d (o)");

    // With no lookup at all the condition line comes out empty.
    listingTextLookup = nullptr;
    EXPECT_EQ(lines(formatListing("prn", false))[5], "");
}

TEST_F(ListingTest, MovesWithoutCandidatesTakeOneLineEach)
{
    const auto all = lines(formatListing("prn", false));
    const std::size_t headings = indexOf(all, FIXTURE_TEXTS.at(126));
    EXPECT_EQ(all[headings + 1], "");
    // The first two columns hold the move number, counted from 1; stoi skips the leading blank of
    // one-digit numbers.
    for (int i = 0; i < game.move_count; ++i)
        EXPECT_EQ(std::stoi(all[headings + 2 + i].substr(0, 2)), i + 1);
    EXPECT_EQ(all[headings + 2 + game.move_count], "");
    EXPECT_EQ(all[headings + 3 + game.move_count], MARGIN + "   A B C D E F G H ");
    EXPECT_EQ(all[headings + 3], " 2   White   D6      1    5     3    3  ");
}

TEST_F(ListingTest, CandidateListStopsAtTheFirstUnvaluedCandidate)
{
    MoveRecord& entry = game.record[3];  // D3 by WHITE
    resizeCandidates(entry, 5);
    // The fourth candidate has no value, the fifth has 0. Neither may be listed, which shows that
    // the list stops there and does not just skip one.
    const int values[] = {5, 4, 1, NO_VALUE, 0};
    for (int k = 0; k < 5; ++k)
        entry.candidates[k] = CandidateMove{30 + k, 6, 0, 4, 2, values[k], KIND_HEURISTIC, 0, 0, nullptr};
    // Candidate 1 is square 31, D3, the move played, and gets the star.
    entry.played_index = 1;
    const auto all = lines(formatListing("prn", true));
    const std::size_t move = indexOf(all, " 4   White   D3      3    0     4    4  ");
    const std::string counts = std::string(16, ' ') + " 6    2    0   4   ";
    EXPECT_EQ(all[move + 1], std::string(11, ' ') + "  C3" + counts + "  +5");
    EXPECT_EQ(all[move + 2], std::string(11, ' ') + "* D3" + counts + "  +4");
    EXPECT_EQ(all[move + 3], std::string(11, ' ') + "  E3" + counts + "  +1");
    // An empty line closes the candidates, and move 5 follows directly.
    EXPECT_EQ(all[move + 4], "");
    EXPECT_EQ(all[move + 5].substr(0, 2), " 5");
}

TEST_F(ListingTest, InitialPositionDiagram)
{
    newGame();
    stampNewGame();
    options.level = 2;
    const auto all = lines(formatListing("prn", false));
    // The upper frame line serves as the anchor: board row n is at top + n, and the disc counts
    // follow the lower frame.
    const std::size_t top = indexOf(all, MARGIN + "  +---------------+");
    EXPECT_EQ(all[top - 1], MARGIN + "   A B C D E F G H ");
    EXPECT_EQ(all[top + 1], MARGIN + "1 |. . . . . . . .|");
    EXPECT_EQ(all[top + 4], MARGIN + "4 |. . . o x . . .|");
    EXPECT_EQ(all[top + 5], MARGIN + "5 |. . . x o . . .|");
    EXPECT_EQ(all[top + 8], MARGIN + "8 |. . . . . . . .|");
    EXPECT_EQ(all[top + 9], MARGIN + "  +---------------+");
    EXPECT_EQ(all[top + 10], MARGIN + "      2 o    2 x");
}

TEST_F(ListingTest, MoveListOnlyFromLevelFour)
{
    for (int level = 0; level <= 6; ++level) {
        options.level = level;
        const auto all = lines(formatListing("prn", false));
        // The eight moves on the board and the four starting discs make the 12 discs counted here.
        const std::size_t counts = indexOf(all, MARGIN + "      6 o    6 x");
        if (level < 4) {
            EXPECT_EQ(counts + 1, all.size()) << level;
        } else {
            // Stops the test before the two lines after the counts are read if they are not there.
            ASSERT_EQ(counts + 3, all.size()) << level;
            EXPECT_EQ(all[counts + 1], "Moves:");
            // Only the moves on the board are listed; the two taken back are left out.
            EXPECT_EQ(all[counts + 2], "F5D6C3D3C4F4F6F3");
        }
    }
}

TEST_F(ListingTest, WriteListingWritesTheFile)
{
    TemporaryDirectory dir;
    const auto path = dir / "partie.lst";
    ASSERT_EQ(writeListing(path.c_str(), true), 0);
    std::ifstream in(path, std::ios::binary);
    // The same path is passed to formatListing, because the listing's header contains it.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), formatListing(path.c_str(), true));
    EXPECT_EQ(writeListing((dir / "no-such-folder" / "x.lst").c_str(), false), 2);
}

}  // namespace
