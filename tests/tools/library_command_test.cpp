/*
 * Tests the library command's build, dump and generate forms, and the use of a built library by
 * analyse. Source text is turned into a binary file and back, and generated sources are passed to
 * the builder to show that they are accepted. The last test first generates a plain tree, picks
 * moves which that tree lacks, writes a small game collection with them and generates again with
 * the collection. Files live in one directory per process, made before each test and deleted after
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "board/position.h"
#include "board/rules.h"
#include "database/wthor_writer.h"
#include "engine/library_source.h"
#include "tools/cli/cli.h"
#include "tools/command_runner.h"

namespace {

Outcome runLibraryWith(std::vector<std::string> words) { return runCommand("library", std::move(words)); }

// Binary mode keeps the bytes as they are, so two library files can be compared exactly.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LibraryCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps test programs running at the same time out of each other's
        // files.
        dir = std::filesystem::temp_directory_path() / ("marzel-library-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string write(const char* name, const std::string& text)
    {
        // The stream closes at the end of the statement, so the text is complete on disk when the
        // returned path is used.
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }

    std::filesystem::path dir;
};

TEST_F(LibraryCommand, BuildDumpAndBuildAgainGiveTheSameFile)
{
    const std::string source = write("source.txt", "date 20 26 12 18\n: f5~7\nf5 d6 : c3 c5\nd3 > 3\nf5 : d6\n");
    const std::string lib = (dir / "Marzel.lib").string();
    const Outcome built = runLibraryWith({"build", source, "-o", lib});
    ASSERT_EQ(built.status, 0) << built.err;
    // The size fits the 33-byte header plus 9 records of 3 bytes. The three lines with a colon are
    // the answered positions, and "d3 > 3" is the redirect.
    EXPECT_EQ(built.out, lib + ": 60 bytes, 3 positions answered, 1 redirects, 9 records\n");

    const Outcome dumped = runLibraryWith({"dump", lib});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    EXPECT_EQ(dumped.err, "");
    EXPECT_NE(dumped.out.find("\nentry_count 3\n"), std::string::npos) << dumped.out;
    EXPECT_NE(dumped.out.find("\n: f5~7\nf5 d6 : c3 c5\n"), std::string::npos) << dumped.out;
    const std::string again = (dir / "again.lib").string();
    // A dump is itself valid source, and building it must give the same bytes, so nothing in the
    // file is lost in the text.
    ASSERT_EQ(runLibraryWith({"build", write("dump.txt", dumped.out), "-o", again}).status, 0);
    EXPECT_EQ(readFile(lib), readFile(again));

    const Outcome json = runLibraryWith({"build", source, "-o", lib, "--json"});
    EXPECT_EQ(json.out, "{\"file\":\"" + lib + "\",\"bytes\":60,\"answered\":3,\"redirects\":1,\"records\":9}\n");
}

TEST_F(LibraryCommand, RefusalsLeaveTheOldFileAlone)
{
    // These three bytes serve twice: as the old content that a failed build must keep, and below
    // as a file too short to dump.
    const std::string lib = write("Marzel.lib", "old");
    const Outcome bad = runLibraryWith({"build", write("bad.txt", ": f5\nf5 d6 : d3\n"), "-o", lib});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("line 2: 'd3' is not a legal move there"), std::string::npos) << bad.err;
    EXPECT_EQ(readFile(lib), "old");

    const Outcome dump = runLibraryWith({"dump", lib});
    EXPECT_EQ(dump.status, 1);
    EXPECT_NE(dump.err.find("shorter than the 33-byte header"), std::string::npos);
    EXPECT_EQ(runLibraryWith({"dump", (dir / "missing.lib").string()}).status, 1);

    // Wrong arguments must give the usage status, unlike the status 1 of a bad source or file. The
    // dates include days that their month lacks: 2025 is no leap year, and neither is 1900, as a
    // century year not divisible by 400.
    const std::vector<std::vector<std::string>> usage = {
        {}, {"make"}, {"build", "x.txt"}, {"build", "-o", lib}, {"dump"}, {"build", "a", "b", "-o", lib},
        {"generate", "--plies", "1"}, {"generate", "--level", "5"}, {"generate", "--date", "2026-13-01"},
        {"generate", "--date", "2026-02-30"}, {"generate", "--date", "2025-02-29"}, {"generate", "--date", "2026-04-31"},
        {"generate", "--date", "1900-02-29"},
    };
    for (const auto& words : usage)
        EXPECT_EQ(runLibraryWith(words).status, cli::EXIT_USAGE) << (words.empty() ? "" : words[0]);
}

TEST_F(LibraryCommand, AnalyseAnswersFromTheLibraryInTheCurrentDirectory)
{
    const std::string source = write("source.txt", ": f5\nf5 d6 : c3\nf5 : d6\nf5 d6 c3 : d3\n");
    ASSERT_EQ(runLibraryWith({"build", source, "-o", (dir / "Marzel.lib").string()}).status, 0);
    const std::filesystem::path previous = std::filesystem::current_path();
    // The library is looked for in the current directory, so the test moves there for this one
    // command. It goes back before the checks, and so before the directory is deleted.
    std::filesystem::current_path(dir);
    const Outcome analysed = runCommand("analyse", {"--level", "4", "--moves", "f5d6c3", "--json"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(analysed.status, 0);
    // The source answers f5 d6 c3 with d3, so D3 at depth 1 with kind 5 marks a reply taken from
    // the library.
    EXPECT_EQ(analysed.out.rfind("{\"move\":\"D3\",\"search_depth\":1,", 0), 0u) << analysed.out;
    EXPECT_NE(analysed.out.find("\"kind\":5"), std::string::npos) << analysed.out;
}

TEST_F(LibraryCommand, GenerateWritesASourceTheBuilderAccepts)
{
    const Outcome generated = runLibraryWith({"generate", "--plies", "2", "--jobs", "2", "--date", "2026-12-18"});
    ASSERT_EQ(generated.status, 0) << generated.err;
    const std::string& text = generated.out;
    // The year is split into two numbers, 20 and 26, followed by month and day.
    EXPECT_NE(text.find("date 20 26 12 18\n"), std::string::npos);
    EXPECT_NE(text.find("\n: f5~7 "), std::string::npos) << text;  // the four first moves score the same
    EXPECT_NE(text.find("\nd3 > 3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nf5 d6 c3 d3 c4 f4 "), std::string::npos) << text;  // named lines followed
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(buildLibrary(text, true, bytes, error)) << error;

    // A named line's move the engine scores clearly worse is never one of the
    // first two answers, the ones variety 2 draws from.
    const std::regex note(R"(# note: after '([a-h1-8 ]*)' the engine answers [a-h][1-8] \((-?\d+)\); )"
                          R"(the named line's ([a-h][1-8]) \((-?\d+)\))");
    int worse = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), note), end; it != end; ++it) {
        const std::smatch& m = *it;
        // A named move one point behind still counts as equal: with an engine score of 3, a 2 is
        // passed over and a 1 is checked.
        if (std::stoi(m[4]) >= std::stoi(m[2]) - 1)
            continue;
        ++worse;
        // The captured path ends in a space, or is empty for the starting position, so adding a
        // colon gives the start of its answer line.
        const std::size_t at = text.find("\n" + m[1].str() + ": ");
        ASSERT_NE(at, std::string::npos) << m[1];
        // Skips the line break, the path, the colon and the space, hence the 3, and stops before
        // the trailing note.
        std::istringstream answers(text.substr(at + m[1].length() + 3, text.find('#', at) - at - m[1].length() - 3));
        std::string first, second;
        answers >> first >> second;
        // Cutting to two characters drops a suffix such as "~7" and leaves the square.
        EXPECT_NE(first.substr(0, 2), m[3].str()) << m[0];
        EXPECT_NE(second.substr(0, 2), m[3].str()) << m[0];
    }
    // Makes sure the loop has really checked some moves and did not pass for lack of notes.
    EXPECT_GT(worse, 0) << text;  // the named lines hold such moves at this depth
}

// The answer the source gives after a path ("f5 d6 " -> "c4").
std::string answerAfter(const std::string& text, const std::string& path)
{
    // The path must end in a space, as source lines put one before the colon. An unknown path
    // gives an empty string, which the caller notices by the length of the line it builds.
    const std::size_t at = text.find("\n" + path + ": ");
    return at == std::string::npos ? "" : text.substr(at + path.size() + 3, 2);
}

// Matches the start of a line, so a path ending in a space is also found when the tree merely goes
// on through it; adding a colon asks for an answer at that very position.
bool holdsLine(const std::string& text, const std::string& path) { return text.find("\n" + path) != std::string::npos; }

// Two moves after the path that the tree does not hold yet and that are not
// images of each other.
std::vector<std::string> freshMoves(const std::string& text, const std::string& path)
{
    Position board = INITIAL_POSITION;
    int colour = BLACK;
    // Each move takes three characters, two for the square and a space. The colours simply
    // alternate from black, so the path must contain no pass.
    for (std::size_t i = 0; i + 1 < path.size(); i += 3, colour = opponent(colour))
        playMove(board, squareFromName(path.substr(i, 2)), colour);
    std::vector<Square> picked;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE && picked.size() < 2; ++s) {
        if (!isPlayableSquare(s) || !isLegalMove(board, s, colour))
            continue;
        std::string name = squareName(s);
        // The board code names squares in capitals, while the source text uses small letters.
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        bool image = false;
        // On a symmetric board two different squares can lead to the same position turned or
        // mirrored, and the games of one move could not be told from those of the other. Comparing
        // with the first pick is enough, because the loop stops at two.
        for (Symmetry y = ROTATE_180; y <= ROTATE_RIGHT; ++y)
            image = image || (!picked.empty() && isSymmetric(board, y) && transformSquare(s, y) == picked[0]);
        if (!image && !holdsLine(text, path + name + " "))
            picked.push_back(s);
    }
    std::vector<std::string> names;
    for (Square s : picked) {
        std::string name = squareName(s);
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        names.push_back(name);
    }
    return names;
}

TEST_F(LibraryCommand, GenerateFollowsTheLinesTheGamesPlayOften)
{
    const std::vector<std::string> plain = {"generate", "--plies", "2", "--date", "2026-12-18"};
    const Outcome before = runLibraryWith(plain);
    ASSERT_EQ(before.status, 0) << before.err;
    // Taking the engine's own answers from the first run keeps the test valid when its evaluation
    // changes.
    const std::string second = "f5 " + answerAfter(before.out, "f5 ") + " ";  // the computer moves second
    const std::string first = "f5 d6 " + answerAfter(before.out, "f5 d6 ") + " ";
    // A found answer gives 3 + 2 + 1 = 6 characters here and 6 + 2 + 1 = 9 below; a missing one
    // would leave the line two short.
    ASSERT_EQ(second.size(), 6u) << before.out;
    ASSERT_EQ(first.size(), 9u) << before.out;
    const std::vector<std::string> shallow = freshMoves(before.out, second);
    const std::vector<std::string> deep = freshMoves(before.out, first);
    ASSERT_EQ(shallow.size(), 2u);
    ASSERT_FALSE(deep.empty());

    // Three games play the shallow line and the deep one, two the other
    // shallow move; the deep line's answer would be its fifth move.
    const auto squares = [](const std::string& path) {
        std::vector<Square> moves;
        for (std::size_t i = 0; i + 1 < path.size(); i += 3)
            moves.push_back(squareFromName(path.substr(i, 2)));
        return moves;
    };
    // With a minimum of 3 games and a limit of 4 plies, the first shallow line has enough games
    // and its answer is the fourth move. The second has one game too few, and the deep line has
    // enough games but goes past the limit.
    WthorYear year{2020, {}};
    for (const auto& [path, times] : {std::pair{second + shallow[0] + " ", 3}, std::pair{second + shallow[1] + " ", 2},
                                      std::pair{first + deep[0] + " ", 3}})
        for (int i = 0; i < times; ++i)
            year.games.push_back(gameRecord(1, 1, 2, 32, 32, squares(path)));
    const std::string games = (dir / "wthor").string();
    std::filesystem::create_directories(games);
    ASSERT_EQ(writeCollection(games, {"Club"}, {"A", "B", "C"}, {year}, FileHeader{20, 26, 12, 18}), 0);

    std::vector<std::string> words = plain;
    for (const char* w : {"--min-games", "3", "--game-plies", "4", "--jobs", "2"})
        words.push_back(w);
    words.push_back("--games");
    // The directory has to stay the last word, because the end of the test swaps it for another
    // one.
    words.push_back(games);
    const Outcome after = runLibraryWith(words);
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_TRUE(holdsLine(after.out, second + shallow[0] + " : ")) << after.out;
    EXPECT_FALSE(holdsLine(after.out, second + shallow[1] + " ")) << after.out;  // too few games
    EXPECT_FALSE(holdsLine(after.out, first + deep[0] + " ")) << after.out;      // deeper than 4 plies
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The lines added from the games must leave a source that the builder still accepts.
    EXPECT_TRUE(buildLibrary(after.out, true, bytes, error)) << error;

    words.back() = (dir / "nothing").string();
    // A games directory that does not exist is a failure of the run with status 1, not a usage
    // error.
    EXPECT_EQ(runLibraryWith(words).status, 1);
}

}  // namespace
