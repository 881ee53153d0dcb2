/*
 * Runs the play command and checks the whole game it prints. The JSON output is replayed line by
 * line on a separate board, so the moves, passes, boards and result are judged by the rules and
 * not by the command's own word. The text output is compared with fixed excerpts, and unknown
 * words must give a usage error with nothing on standard output.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "board/rules.h"
#include "command_runner.h"

namespace {

Outcome runPlayWith(std::vector<std::string> words) { return runCommand("play", std::move(words)); }

// Rows form the outer loop, so the text runs A1 to H1, then A2, and so on to H8, the same order as
// the 64-cell board in the JSON lines.
std::string boardText(const Position& p)
{
    std::string text;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            const int v = p[makeSquare(col, row)];
            text += v == BLACK ? 'X' : v == WHITE ? 'O' : '-';
        }
    return text;
}

// Replays the JSON lines with the general rules: every move legal for the
// side to move, every pass forced, every board as printed, then the result.
TEST(PlayCommand, JsonLinesDescribeALegalCompleteGame)
{
    const Outcome run = runPlayWith({"--json"});
    ASSERT_EQ(run.status, 0) << run.err;

    // The raw strings need the delimiter "re" because the patterns themselves contain )" which
    // would end a plain raw string.
    const std::regex moveLine(R"re(\{"move":(\d+),"colour":"(black|white)","square":"([A-H][1-8])","board":"([XO-]{64})"\})re");
    const std::regex passLine(R"re(\{"colour":"(black|white)","pass":true\})re");
    const std::regex resultLine(R"re(\{"result":"(black|white|draw)","black":(\d+),"white":(\d+),"moves":(\d+)\})re");

    Position p = INITIAL_POSITION;
    int side = BLACK, moves = 0;
    std::istringstream lines(run.out);
    std::string line;
    std::smatch m;
    bool finished = false;
    while (std::getline(lines, line)) {
        ASSERT_FALSE(finished) << "line after the result: " << line;
        const char* sideName = side == BLACK ? "black" : "white";
        if (std::regex_match(line, m, moveLine)) {
            const Square s = squareFromName(m[3].str());
            EXPECT_EQ(m[2], sideName) << line;
            // This must stop the test at once: playing an illegal move would make every later
            // board comparison meaningless.
            ASSERT_TRUE(isLegalMove(p, s, side)) << line;
            playMove(p, s, side);
            // Only placed discs are numbered; a pass leaves the counter alone.
            EXPECT_EQ(std::stoi(m[1]), ++moves);
            EXPECT_EQ(m[4], boardText(p)) << line;
        } else if (std::regex_match(line, m, passLine)) {
            EXPECT_EQ(m[1], sideName) << line;
            EXPECT_TRUE(mustPass(p, side)) << line;
        } else if (std::regex_match(line, m, resultLine)) {
            EXPECT_TRUE(mustPass(p, BLACK) && mustPass(p, WHITE));
            EXPECT_EQ(std::stoi(m[4]), moves);
            const int black = std::stoi(m[2]), white = std::stoi(m[3]);
            // A game of 60 moves fills the board: 4 starting discs + 60 = 64.
            EXPECT_EQ(black + white, 64);
            EXPECT_EQ(m[1], black > white ? "black" : white > black ? "white" : "draw");
            finished = true;
            // Reading goes on without a change of side, so that any line after the result trips
            // the check at the top of the loop.
            continue;
        } else {
            FAIL() << "unexpected line: " << line;
        }
        side = opponent(side);
    }
    // Output cut off before its result line would otherwise pass.
    EXPECT_TRUE(finished);
}

TEST(PlayCommand, TextShowsTheBoardsAndTheResult)
{
    const Outcome run = runPlayWith({});
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("1. Black plays D3\n    A B C D E F G H\n  1 . . . . . . . .\n"), std::string::npos);
    // D3 turns the white disc on D4, which leaves two black discs side by side in row 4.
    EXPECT_NE(run.out.find("  4 . . . X X . . .\n"), std::string::npos);
    EXPECT_NE(run.out.find("Black passes"), std::string::npos);
    EXPECT_NE(run.out.find("Result after 60 moves: Black 19, White 45: White wins\n"), std::string::npos) << run.out;
}

TEST(PlayCommand, RejectsUnknownArguments)
{
    for (const char* word : {"--jsonx", "3", "--black"}) {
        const Outcome run = runPlayWith({word});
        EXPECT_EQ(run.status, cli::EXIT_USAGE) << word;
        EXPECT_NE(run.err.find("usage: marzel-cli play"), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
}

}  // namespace
