/*
 * Runs the review command on a complete tournament game and checks its JSON rows, text table,
 * saved file and refusals. ggfOfGame turns the move list into a record, and Files writes it to a
 * folder that lasts as long as the test. The first test feeds the saved game back to the game
 * command and to a second review. The last one changes the global pattern weights that the command
 * uses, so it keeps a copy and puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command_runner.h"
#include "pattern_eval/pattern_eval.h"
#include "pattern_eval/weights_file.h"

namespace {

// A tournament game (WTHOR 2019, its first record) as a GGF record.
constexpr char REAL_GAME[] = "f5d6c3g5f6f4f3d3e6e3g4e7h6g6f7h3h4f8d7h5h2c8c5c4e2c6c2d2c1b3a4a2h7f1d1g3f2g2a3e1a1b4b5b6a7a5"
                             "a6b7a8c7b8d8e8g8b2b1h8g7g1h1";

std::string ggfOfGame()
{
    // Black and White alternate throughout this game: it has no pass.
    std::string out = "(;GM[Othello]PB[Black]PW[White]TY[8]";
    // The - 1 leaves out the terminating null. A move takes two characters, so i / 2 is its number
    // from 0 and odd numbers are White's: i = 0 gives B[f5], i = 2 gives W[d6].
    for (std::size_t i = 0; i < sizeof REAL_GAME - 1; i += 2)
        out += std::string(i / 2 % 2 ? "W[" : "B[") + std::string(REAL_GAME + i, 2) + "]";
    return out + ";)";
}

// A folder of the test's own (the tests may run at the same time).
struct Files {
    std::filesystem::path dir;
    explicit Files(const char* name) : dir(std::filesystem::temp_directory_path() / name)
    {
        std::filesystem::create_directories(dir);
    }
    // Runs as well when a failed ASSERT leaves the test early. A copy of the object would remove
    // the same folder, so pass it by reference.
    ~Files() { std::filesystem::remove_all(dir); }
    std::string write(const char* name, const std::string& text) const
    {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    // The newline that ends the last row adds no empty string, so the size of the result is the
    // number of rows.
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(ReviewCommand, PrintsOneObjectPerMoveAndKeepsTheReviewInTheFile)
{
    const Files files("marzel-review-command-table");
    const std::string ggf = files.write("game.ggf", ggfOfGame());
    const std::string out = (files.dir / "reviewed.rev").string();
    const Outcome json = runCommand("review", {ggf, "--depth", "2", "--exact", "8", "--json", "--save", out});
    ASSERT_EQ(json.status, 0) << json.err;
    const std::vector<std::string> rows = lines(json.out);
    ASSERT_EQ(rows.size(), 60u);
    EXPECT_TRUE(rows[0].starts_with("{\"number\":1,\"colour\":\"black\",\"move\":\"F5\",\"value\":")) << rows[0];
    for (const char* field : {"\"best_move\":", "\"best_value\":", "\"loss\":", "\"exact\":false", "\"line\":[\""})
        EXPECT_TRUE(contains(rows[0], field)) << field << " " << rows[0];
    // With no pass in the game, 52 moves leave 60 - 52 = 8 empty squares before move 53, which is
    // the first that --exact 8 covers.
    EXPECT_TRUE(contains(rows[52], "\"exact\":true")) << rows[52];
    EXPECT_TRUE(contains(rows[59], "\"number\":60,\"colour\":\"white\",\"move\":\"H1\"")) << rows[59];

    // The saved game carries the values into its GGF record.
    const Outcome record = runCommand("game", {"ggf", out});
    ASSERT_EQ(record.status, 0) << record.err;
    // Move 1 is searched to depth 2, so just the sign of its value is checked; the last move is
    // solved exactly, so its full number is.
    EXPECT_TRUE(contains(record.out, "B[F5/+")) << record.out;
    EXPECT_TRUE(contains(record.out, "W[H1/-26.00/")) << record.out;

    // The text table of the saved game, read as a game file.
    const Outcome text = runCommand("review", {out, "--depth", "2", "--exact", "8"});
    ASSERT_EQ(text.status, 0) << text.err;
    // One square is empty before move 60, so H1 is both the move played and the best one, and the
    // loss is 0.
    EXPECT_TRUE(contains(text.out, " 60  white  H1     -26  H1  -26    0  exact  H1")) << text.out;
    EXPECT_TRUE(contains(text.out, "60 moves reviewed")) << text.out;
}

TEST(ReviewCommand, RefusesBadArgumentsAndFiles)
{
    const Files files("marzel-review-command-refusals");
    const std::string ggf = files.write("game.ggf", ggfOfGame());
    // Status 2 stands for wrong arguments, here no file and two numbers out of range; status 1
    // below is for files that are missing or hold an illegal move.
    EXPECT_EQ(runCommand("review", {}).status, 2);
    EXPECT_EQ(runCommand("review", {ggf, "--depth", "40"}).status, 2);
    EXPECT_EQ(runCommand("review", {ggf, "--exact", "-1"}).status, 2);
    const Outcome missing = runCommand("review", {(files.dir / "none.rev").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(contains(missing.err, "none.rev")) << missing.err;
    const Outcome bad = runCommand("review", {files.write("bad.ggf", "(;GM[Othello]B[a1];)")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(contains(bad.err, "1:")) << bad.err;
}

// --master reviews with the master search when its weights are loaded, and
// says why it cannot without them.
TEST(ReviewCommand, MasterNeedsTheWeights)
{
    using pattern_eval::patternWeights;
    // Copies the whole weights, since the test first clears the loaded flag and then reads the
    // weights file over them; later tests in the same process see the same global.
    const pattern_eval::PatternWeights saved = patternWeights;
    const Files files("marzel-review-command-master");
    const std::string ggf = files.write("game.ggf", ggfOfGame());
    patternWeights.loaded = false;
    const Outcome missing = runCommand("review", {ggf, "--depth", "2", "--exact", "8", "--master"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(contains(missing.err, "Marzel.eval")) << missing.err;
    EXPECT_TRUE(missing.out.empty());

    std::string error;
    ASSERT_TRUE(pattern_eval::readWeightsFile(MARZEL_WEIGHTS_FILE, patternWeights, error)) << error;
    const Outcome master = runCommand("review", {ggf, "--depth", "2", "--exact", "8", "--master", "--json"});
    ASSERT_EQ(master.status, 0) << master.err;
    const std::vector<std::string> rows = lines(master.out);
    ASSERT_EQ(rows.size(), 60u);
    EXPECT_TRUE(contains(rows[0], "\"depth\":2")) << rows[0];
    EXPECT_TRUE(contains(rows[59], "\"exact\":true")) << rows[59];
    patternWeights = saved;
}
