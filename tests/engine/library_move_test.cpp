#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "board/evaluation.h"
#include "board/rules.h"
#include "board/search_board.h"
#include "engine/book_test_support.h"
#include "engine/engine.h"
#include "engine/library.h"
#include "engine/library_format.h"
#include "engine/library_test_support.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"

namespace {

// Root: F5, also as E6 (diagonal) or C4 (rotation), never D3 (bits 1 + 4).
constexpr const char* SOURCE = R"(
date 20 26 12 18
: f5~5
f5 d6 : c4 c5 c3
f5 d6 c4 d3 : c5
f5 f6 : e6
f5 : d6
f5 d6 c3 : d3
)";

// The second-player F5 is stored as its column mirror C5.
constexpr const char* MIRRORED = R"(
f5 > 4
c5 : e6
c5 e6 f3 : e3
)";

class LibraryMoveTest : public LibraryFileTest {
protected:
    // The library's answer through the engine's dispatch; "--" when the
    // library had nothing to say and the search played.
    std::string libraryAnswer(const char* moves, int first = BLACK)
    {
        EXPECT_TRUE(playGame(first, squares(moves))) << moves;
        const Square move = computerMove(2);
        const CandidateMove& chosen = engineReport.candidates[engineReport.chosen];
        if (chosen.kind != KIND_LIBRARY)
            return "--";
        EXPECT_EQ(engineReport.candidate_count, 1);
        EXPECT_EQ(engineReport.search_depth, 1);
        EXPECT_EQ(engineReport.order[0], 0);
        EXPECT_TRUE(isLegalMove(game.position, move, game.side_to_move));
        return squareName(move);
    }

    std::string reply() const
    {
        const Square r = engineReport.candidates[engineReport.chosen].reply;
        return r ? squareName(r) : "--";
    }

    // The answers seen over many seeds of the generator.
    std::set<std::string> answersSeen(const char* moves, int variety)
    {
        options.variety = variety;
        std::set<std::string> seen;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            EXPECT_TRUE(playGame(BLACK, squares(moves)));
            std::srand(seed);  // after newGame, which seeds from the clock
            computerMove(2);
            const CandidateMove& chosen = engineReport.candidates[engineReport.chosen];
            seen.insert(chosen.kind == KIND_LIBRARY ? squareName(chosen.square) : "--");
        }
        return seen;
    }
};

TEST_F(LibraryMoveTest, TheRootRecordAnswersTheFirstMove)
{
    const std::vector<std::uint8_t> bytes = writeLibrary(SOURCE);
    LibraryHeader header{};
    ASSERT_TRUE(readLibraryHeader(bytes, header));
    const std::uint8_t* root = bytes.data() + header.first_offset;
    EXPECT_EQ(root[0], 0);
    EXPECT_EQ(root[1], LIBRARY_ROOT_KEY);
    EXPECT_EQ(root[2], LIBRARY_SYMMETRIC + 5);
    EXPECT_EQ(root[5], sq("F5"));
    EXPECT_EQ(bytes[header.second_offset], 1);

    EXPECT_EQ(libraryAnswer(""), "F5");
    EXPECT_EQ(reply(), "D6");  // the first reply stored after it
    EXPECT_EQ(libraryAnswer("", WHITE), "C5");  // columns mirrored
    EXPECT_EQ(reply(), "E6");
    EXPECT_EQ(libraryAnswer("F5"), "D6");
    EXPECT_EQ(libraryAnswer("F5 D6 C3"), "D3");
    EXPECT_EQ(libraryAnswer("F5 F6"), "E6");
    EXPECT_EQ(libraryAnswer("F5 F4"), "--");  // not in the tree
    EXPECT_EQ(libraryAnswer("F5 D6 C5"), "--");
}

TEST_F(LibraryMoveTest, VarietyChoosesAmongTheAlternatives)
{
    writeLibrary(SOURCE);
    const struct {
        int variety;
        std::set<std::string> answers;
    } cases[] = {
        {0, {"C4"}},
        {1, {"C4"}},
        {2, {"C4", "C5"}},
        {3, {"C4", "C5", "C3"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answersSeen("F5 D6", c.variety), c.answers) << "variety " << c.variety;

    options.variety = 0;
    EXPECT_EQ(libraryAnswer("F5 D6"), "C4");
    EXPECT_EQ(reply(), "D3");
    EXPECT_EQ(libraryAnswer("F5 D6 C4 D3"), "C5");
    EXPECT_NE(reply(), "--");  // from the short search: the tree has none
    // The computer's own move must be one of the alternatives.
    EXPECT_EQ(libraryAnswer("F5 D6 C5 F4"), "--");
}

// A repeated answer keeps a third alternative out of reach of variety 2; the
// lines after the answer belong to its first place, where the lookup finds it.
TEST_F(LibraryMoveTest, ARepeatedAnswerKeepsTheThirdForVarietyThreeAndItsLinesAfterTheFirst)
{
    writeLibrary(R"(
: f5
f5 d6 : c4 c4 c3
f5 d6 c4 d3 : c5
f5 d6 c3 d3 : c4
)");
    EXPECT_EQ(answersSeen("F5 D6", 2), (std::set<std::string>{"C4"}));
    EXPECT_EQ(answersSeen("F5 D6", 3), (std::set<std::string>{"C4", "C3"}));
    options.variety = 0;
    EXPECT_EQ(libraryAnswer("F5 D6"), "C4");
    EXPECT_EQ(reply(), "D3");
    EXPECT_EQ(libraryAnswer("F5 D6 C4 D3"), "C5");
    EXPECT_EQ(libraryAnswer("F5 D6 C3 D3"), "C4");
}

TEST_F(LibraryMoveTest, ASymmetricChoiceIsPlayedInThreeWaysAndFollowedAfterwards)
{
    writeLibrary(SOURCE);
    EXPECT_EQ(answersSeen("", 0), (std::set<std::string>{"F5"}));
    EXPECT_EQ(answersSeen("", 1), (std::set<std::string>{"F5", "E6", "C4"}));

    // Played as E6 (diagonal) and C4 (rotation): the tree is read through them.
    options.variety = 0;
    EXPECT_EQ(libraryAnswer("E6 F4"), "D3");
    EXPECT_EQ(reply(), "C4");
    EXPECT_EQ(libraryAnswer("C4 E3"), "F5");
    EXPECT_EQ(reply(), "E6");
    EXPECT_EQ(libraryAnswer("C4 E3 F5 E6"), "F4");  // C5 rotated
    // D3 is the anti-diagonal image, which the code does not allow.
    EXPECT_EQ(libraryAnswer("D3 C5"), "--");
}

TEST_F(LibraryMoveTest, ARedirectReadsTheRestThroughTheComposedOrientation)
{
    writeLibrary(MIRRORED, false);
    EXPECT_EQ(libraryAnswer("F5"), "D6");
    EXPECT_EQ(libraryAnswer("F5 D6 C3"), "D3");
    EXPECT_EQ(libraryAnswer("F5 D6 C5"), "--");
}

TEST_F(LibraryMoveTest, APassAnywhereLeavesTheLibrary)
{
    writeLibrary(SOURCE);
    ASSERT_TRUE(playGame(BLACK, squares("F5 D6")));
    const auto ask = [] {
        engineReport = EngineReport{};
        engineReport.me = game.side_to_move;
        searchBoard = game.position;
        return libraryMove(game.move_count);
    };
    game.side_to_move = BLACK;
    EXPECT_EQ(ask(), 0);
    // White passed after F5 and Black played D6 (ply 1 shows the same colour twice).
    game.record[1].colour = BLACK;
    EXPECT_EQ(ask(), -1);
    // Black to move after its own last move: White passed just now.
    game.record[1].colour = WHITE;
    game.side_to_move = WHITE;
    game.record[2] = game.record[1];
    game.move_count = 3;
    game.side_to_move = WHITE;
    engineReport.me = WHITE;
    EXPECT_EQ(ask(), -1);
}

TEST_F(LibraryMoveTest, TheOtherParityReloadsTheOtherSection)
{
    writeLibrary(SOURCE);
    EXPECT_EQ(libraryAnswer(""), "F5");
    ASSERT_TRUE(librarySection.loaded);
    EXPECT_EQ(librarySection.bytes[0], 0);
    EXPECT_EQ(libraryAnswer("F5"), "D6");
    EXPECT_EQ(librarySection.bytes[0], 1);

    // The same parity uses the loaded section; the other one needs the file.
    std::filesystem::remove(LIBRARY_FILE_NAME);
    EXPECT_EQ(libraryAnswer("F5 D6 C3"), "D3");
    EXPECT_EQ(libraryAnswer("F5 D6"), "--");
    EXPECT_FALSE(librarySection.loaded);
}

// A game started outside its folder reads the library installed beside it;
// one in the current folder comes first.
TEST_F(LibraryMoveTest, TheFallbackFolderServesWhenTheCurrentFolderHasNoLibrary)
{
    const std::filesystem::path beside = scratch / "program";
    std::filesystem::create_directories(beside);
    writeLibrary(SOURCE);
    std::filesystem::rename(LIBRARY_FILE_NAME, beside / LIBRARY_FILE_NAME);
    EXPECT_EQ(libraryAnswer(""), "--");
    library_fallback_folders = {(scratch / "elsewhere").string(), beside.string()};
    releaseLibrarySection();
    EXPECT_EQ(libraryAnswer(""), "F5");
    releaseLibrarySection();
    std::ofstream(LIBRARY_FILE_NAME, std::ios::binary) << "not a library";
    EXPECT_EQ(libraryAnswer(""), "--");
    library_fallback_folders.clear();
}

TEST_F(LibraryMoveTest, AFileWrittenInTheOtherByteOrderReadsTheSame)
{
    const std::vector<std::uint8_t> big = writeLibrary(std::string(SOURCE) + "byte_order 0\n");
    EXPECT_EQ(big[32], 0);
    EXPECT_EQ(big[20], 0);
    EXPECT_EQ(big[23], LIBRARY_HEADER_SIZE);  // first_offset, big-endian
    EXPECT_EQ(libraryAnswer(""), "F5");
    EXPECT_EQ(libraryAnswer("F5 D6 C3"), "D3");
}

TEST_F(LibraryMoveTest, PhaseThreeReleasesTheSection)
{
    writeLibrary(SOURCE);
    EXPECT_EQ(libraryAnswer(""), "F5");
    ASSERT_TRUE(librarySection.loaded);
    engineReport.phase = 3;
    EXPECT_EQ(libraryMove(0), -1);
    EXPECT_FALSE(librarySection.loaded);
    EXPECT_TRUE(librarySection.bytes.empty());
}

}  // namespace
