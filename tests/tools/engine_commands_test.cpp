/*
 * Tests the analyse, selfplay, bench and nboard commands through their exit status and printed
 * text, and the move list parser by calling it directly. Bad arguments must give the usage status,
 * and for analyse also a telling message and no normal output. Good runs are checked for parts of
 * their reports, not for complete texts. The parser also serves to rebuild a position as board
 * text, so that both ways of entering a position can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_runner.h"
#include "tools/cli/engine_position.h"

namespace {

Outcome run(const char* name, std::vector<std::string> words) { return runCommand(name, std::move(words)); }

// Squares run row by row from A1, so character (row - 1) * 8 + (column - 1) is the square: the O
// at index 27 is D4 and the X at index 28 is E4.
const std::string START_BOARD = "---------------------------OX------XO---------------------------";

TEST(EngineCommands, AnalyseRefusesBadInputWithUsageErrors)
{
    // Each message is only a fragment to look for. In the move lists, c9 lies off the board, the
    // second f5 is already occupied, and "f5d" has an odd number of characters. The boards of 4
    // and 65 characters miss the required 64, and the Q replaces the first character, so the error
    // has to name A1.
    const struct {
        std::vector<std::string> words;
        const char* message;
    } cases[] = {
        {{"--moves", "f5"}, "--level"},
        {{"--level", "8", "--moves", "f5"}, "0 to 7"},
        {{"--level", "-1", "--moves", "f5"}, "0 to 7"},
        {{"--level", "two", "--moves", "f5"}, "0 to 7"},
        {{"--level", "2", "--moves", "f5d6c9"}, "not a square"},
        {{"--level", "2", "--moves", "f5f5"}, "not legal"},
        {{"--level", "2", "--moves", "f5d"}, "pairs"},
        {{"--level", "2"}, "either"},
        {{"--level", "2", "--moves", "f5", "--board", START_BOARD, "--side", "X"}, "either"},
        {{"--level", "2", "--board", START_BOARD}, "--side"},
        {{"--level", "2", "--board", "XO--", "--side", "X"}, "64 squares"},
        {{"--level", "2", "--board", START_BOARD + "-", "--side", "X"}, "64 squares"},
        {{"--level", "2", "--board", START_BOARD, "--side", "B"}, "X or O"},
        {{"--level", "2", "--board", "Q" + START_BOARD.substr(1), "--side", "X"}, "A1"},
        // Only white discs: X has no move.
        {{"--level", "2", "--board", "---------------------------OO------OO---------------------------", "--side", "X"},
         "no legal move"},
        {{"--level", "2", "--moves", "f5", "extra"}, "unexpected"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run("analyse", c.words);
        EXPECT_EQ(outcome.status, cli::EXIT_USAGE) << c.message;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        // A refused command must leave standard output empty, so a script reading it never takes
        // an error for a report.
        EXPECT_TRUE(outcome.out.empty());
    }
}

TEST(EngineCommands, AnalysePrintsTheReportInOrder)
{
    const Outcome json = run("analyse", {"--level", "2", "--moves", "f5d6", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    // Searching backwards from position 0 can match only at the very start, so this is a "begins
    // with" test.
    EXPECT_EQ(json.out.rfind("{\"move\":\"", 0), 0u) << json.out;
    for (const char* key : {"\"search_depth\":4", "\"nodes\":", "\"candidates\":[{\"square\":", "\"reply_info\":",
                            "\"order_class\":", "\"mobility\":"})
        EXPECT_NE(json.out.find(key), std::string::npos) << key;

    // The same position typed as a board gives the same analysis.
    const Outcome fromMoves = run("analyse", {"--level", "3", "--moves", "f5d6c3d3c4"});
    cli::EnginePosition position{};
    std::string error;
    // Black starts, so after these five moves white is to play, which is why the board run below
    // passes side O.
    ASSERT_TRUE(cli::positionFromMoves("f5d6c3d3c4", position, error));
    std::string board;
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column) {
            // Rows are the outer loop and columns the inner one, matching the order in which
            // --board is read.
            const int cell = position.board[makeSquare(column, row)];
            board += cell == BLACK ? 'X' : cell == WHITE ? 'O' : '-';
        }
    const Outcome fromBoard = run("analyse", {"--level", "3", "--board", board, "--side", "O"});
    ASSERT_EQ(fromBoard.status, 0) << fromBoard.err;
    // Drops the first line and compares the rest. The text must contain a newline, since substr
    // throws when find returns npos.
    const auto withoutTime = [](const std::string& text) { return text.substr(text.find('\n')); };
    EXPECT_EQ(withoutTime(fromMoves.out), withoutTime(fromBoard.out));
}

TEST(EngineCommands, MoveListsStartFromTheInitialPosition)
{
    // The same object is filled twice: the second call must start again from the initial position,
    // not play on from what is there. An empty list is valid, and capital letters are accepted in
    // squares.
    cli::EnginePosition position{};
    std::string error;
    ASSERT_TRUE(cli::positionFromMoves("", position, error));
    EXPECT_EQ(position.colour, BLACK);
    EXPECT_EQ(position.moveNumber, 0);
    ASSERT_TRUE(cli::positionFromMoves("F5d6C3", position, error));
    EXPECT_EQ(position.colour, WHITE);
    EXPECT_EQ(position.moveNumber, 3);
    // Black plays the first and third moves, so the disc just placed on c3 is black.
    EXPECT_EQ(position.board[makeSquare(3, 3)], BLACK);
}

TEST(EngineCommands, SelfplayAndBenchCheckTheirArguments)
{
    EXPECT_EQ(run("selfplay", {"--black", "1"}).status, cli::EXIT_USAGE);
    EXPECT_EQ(run("selfplay", {"--black", "1", "--white", "8"}).status, cli::EXIT_USAGE);
    EXPECT_EQ(run("bench", {"more"}).status, cli::EXIT_USAGE);
    // Depth 1 is refused here, although the data folder tests run it successfully together with
    // --master.
    EXPECT_EQ(run("bench", {"--depth", "1"}).status, cli::EXIT_USAGE);
    EXPECT_EQ(run("bench", {"--depth", "20"}).status, cli::EXIT_USAGE);
    EXPECT_EQ(run("bench", {"--confidence", "100"}).status, cli::EXIT_USAGE);
    EXPECT_EQ(run("bench", {"--confidence", "x"}).status, cli::EXIT_USAGE);
    EXPECT_EQ(run("nboard", {"--confidence", "-1"}).status, cli::EXIT_USAGE);
    EXPECT_EQ(run("nboard", {"--move-time-ms", "0"}).status, cli::EXIT_USAGE);
    EXPECT_EQ(run("nboard", {"--move-time-ms", "x"}).status, cli::EXIT_USAGE);

    const Outcome game = run("selfplay", {"--black", "0", "--white", "1", "--json"});
    ASSERT_EQ(game.status, 0) << game.err;
    EXPECT_EQ(game.out.rfind("{\"moves\":\"", 0), 0u);
    EXPECT_NE(game.out.find("\"black\":"), std::string::npos);
    EXPECT_NE(game.out.find("\"seconds\":["), std::string::npos);
    // Black moves first, so the first depth belongs to level 0 and the second to level 1.
    EXPECT_NE(game.out.find("\"depths\":[1,2,"), std::string::npos) << "greedy, then the beginner chooser";
    EXPECT_NE(game.out.find("\"clock_left\":{"), std::string::npos);

    // One game at level 2 on both sides must pass through all three choosers named below.
    const Outcome solved = run("selfplay", {"--black", "2", "--white", "2", "--json"});
    ASSERT_EQ(solved.status, 0) << solved.err;
    for (const char* chooser : {"\"search\"", "\"wld\"", "\"exact\""})
        EXPECT_NE(solved.out.find(chooser), std::string::npos) << chooser;
}

}  // namespace
