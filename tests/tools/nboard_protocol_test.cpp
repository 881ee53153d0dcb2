// marzel-cli nboard driven through pipes as a GUI or the match tool drives it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/rules.h"
#include "game/review.h"
#include "engine_pipe.h"
#include "tools/cli/engine_position.h"
#include "tools/command_runner.h"

namespace {

using namespace std::chrono_literals;

const std::string NBOARD_START = "---------------------------O*------*O---------------------------";
// FFO #40 (black to move wins by 38 with A2); after A2 and white's best
// answer B1 black still wins by 38, now with 18 empty squares.
const std::string FFO_40 = "O--OOOOX-OOOOOOXOOXXOOOXOOXOOOXXOOOOOOXX---OOOOX----O--X--------";
// FFO #45: a level-5 hint of ten moves searches for many seconds.
const std::string FFO_45 = "---XXXX-X-XXXO--XXOXOO--XXXOXO--XXOXXO---OXXXOO-O-OOOO------OO--";

std::string withStars(std::string cells)
{
    for (char& c : cells)
        if (c == 'X')
            c = '*';
    return cells;
}

std::string setGame(const std::string& cells, char side, const std::string& moves = "")
{
    return "set game (;GM[Othello]PC[test]PB[black]PW[white]TY[8]BO[8 " + withStars(cells) + " " + side + "]" + moves
        + ";)\n";
}

bool contains(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (const std::string& line : lines)
        if (line.starts_with(prefix))
            return true;
    return false;
}

struct Engine : EnginePipe {
    Engine() : EnginePipe({MARZEL_CLI, "nboard"}) {}

    // Sends the lines and the hint, and returns the lines of its answer.
    std::vector<std::string> hint(const std::string& lines, int moves)
    {
        send(lines + "hint " + std::to_string(moves) + "\n");
        return linesUntil("status Marzel is ready");
    }

    // Sends the lines and a ping, and returns what came before its pong.
    std::vector<std::string> exchange(const std::string& lines, int ping, std::chrono::milliseconds wait = 30s)
    {
        send(lines + "ping " + std::to_string(ping) + "\n");
        return linesUntil("pong " + std::to_string(ping), wait);
    }
};

TEST(NboardProtocol, PlaysFromTheStartAndFromASetUpPosition)
{
    Engine engine;
    ASSERT_TRUE(engine.started());
    EXPECT_EQ(engine.exchange("nboard 2\n", 1), (std::vector<std::string>{"set myname Marzel", "pong 1"}));

    // Depth 1 is the greedy level: the first square flipping most, D3.
    engine.send("set depth 1\n" + setGame(NBOARD_START, '*') + "go\n");
    const auto start = engine.linesUntil("=== ");
    ASSERT_FALSE(start.empty());
    EXPECT_TRUE(start.back().starts_with("=== D3/")) << start.back();

    // The same game after a move and a move given by "move" with its time.
    engine.send(setGame(NBOARD_START, '*', "B[F5//1.5]") + "move D6/-1.00/2.5\ngo\n");
    const auto later = engine.linesUntil("=== ");
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(later.front(), "status Marzel is thinking");
    EXPECT_TRUE(later.back().starts_with("=== C3/") || later.back().starts_with("=== C5/")
                || later.back().starts_with("=== E3/")) << later.back();
}

TEST(NboardProtocol, ReadsPassesAndPassesItself)
{
    // Black everywhere but a white disc on D4, with C3, C4 and C5 empty:
    // white has no move, black takes D4 back from any of the three.
    std::string cells(64, 'X');
    cells[3 * 8 + 3] = 'O';
    for (int row : {2, 3, 4})
        cells[row * 8 + 2] = '-';
    Engine engine;
    ASSERT_TRUE(engine.started());
    engine.send("nboard 2\nset depth 1\n" + setGame(cells, 'O') + "go\n");
    auto lines = engine.linesUntil("=== ");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "=== PA");

    engine.send(setGame(cells, 'O', "W[PA]") + "go\n");
    lines = engine.linesUntil("=== ");
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("=== C3/")) << lines.back();

    // After black's move nobody can move, whether white's pass is written
    // out or left implied: "go" is refused and the engine goes on.
    for (const std::string moves : {"W[PA]B[C4]", "B[C4]"}) {
        const auto over = engine.exchange(setGame(cells, 'O', moves) + "go\n", 2);
        ASSERT_EQ(over.size(), 2u) << moves;
        EXPECT_TRUE(over[0].starts_with("error the game is over")) << over[0];
    }
}

TEST(NboardProtocol, HintsGiveSolvedValuesWithTheirKinds)
{
    Engine engine;
    ASSERT_TRUE(engine.started());
    // Depth 10 is level 4: 18 empties are solved exactly, 20 for win, draw or loss.
    const auto exact = engine.hint("nboard 2\nset depth 10\n" + setGame(FFO_40, '*', "B[A2]W[B1]"), 1);
    EXPECT_TRUE(contains(exact, "search C1 38.00 0 100%")) << exact.size();

    // Three moves, every one solved: the best one first.
    const auto three = engine.hint("", 3);
    std::vector<std::string> searches;
    for (const std::string& line : three) {
        if (line.starts_with("search "))
            searches.push_back(line);
    }
    ASSERT_EQ(searches.size(), 3u);
    EXPECT_TRUE(searches[0].starts_with("search C1 38.00 0 100%"));
    for (const std::string& line : searches)
        EXPECT_TRUE(line.ends_with(" 0 100%")) << line;

    const auto wld = engine.hint(setGame(FFO_40, '*'), 1);
    ASSERT_TRUE(contains(wld, "search ")) << wld.size();
    for (const std::string& line : wld) {
        if (line.starts_with("search ")) {
            EXPECT_TRUE(line.ends_with(" 1.00 0 100%W")) << line;
        }
    }
}

// Cells and side as the solve command reads them, after `move` by `side`.
std::string solveLine(const std::string& cells, char side, Square move, int& mover_sign)
{
    cli::EnginePosition position;
    std::string error;
    EXPECT_TRUE(cli::positionFromBoard(cells, std::string(1, side), position, error)) << error;
    playMove(position.board, move, position.colour);
    const int next = mustPass(position.board, opponent(position.colour)) ? position.colour : opponent(position.colour);
    mover_sign = next == position.colour ? 1 : -1;
    std::string line;
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column) {
            const int cell = position.board[makeSquare(column, row)];
            line += cell == BLACK ? 'X' : cell == WHITE ? 'O' : '-';
        }
    return line + (next == BLACK ? " X" : " O");
}

// A game from 2005 at 20 empties where three moves draw: a hint of three
// moves in the win/draw/loss range gives each its value as the exact solver
// finds it (once the draw was proved, the others kept their ordering values
// labelled with the solver's depth, F1 showing +14).
TEST(NboardProtocol, AHintOfSeveralMovesInTheWinDrawLossRangeIsSolvedForEachMove)
{
    const std::string cells = "----X------XXO-O-XXXXXXOXXXOXOXOXXOOOOOOXOXOOOOO--OOOO-----OOOO-";
    Engine engine;
    ASSERT_TRUE(engine.started());
    const auto lines = engine.hint("nboard 2\nset depth 10\n" + setGame(cells, '*'), 3);
    std::string file;
    std::vector<int> shown, signs;
    for (const std::string& line : lines) {
        if (!line.starts_with("search "))
            continue;
        SCOPED_TRACE(line);
        ASSERT_TRUE(line.ends_with(" 0 100%"));
        shown.push_back(std::stoi(line.substr(line.find(' ', 7) + 1)));
        signs.push_back(0);
        file += solveLine(cells, 'X', squareFromName(line.substr(7, 2)), signs.back()) + "\n";
    }
    ASSERT_EQ(shown.size(), 3u);
    const std::string positions = testing::TempDir() + "hint_moves.txt";
    std::ofstream(positions) << file;
    const Outcome solved = runCommand("solve", {positions, "--json"});
    ASSERT_EQ(solved.status, 0) << solved.err;
    std::istringstream out(solved.out);
    std::string json;
    for (std::size_t i = 0; i < shown.size() && std::getline(out, json); ++i) {
        const std::size_t value = json.find("\"value\":");
        ASSERT_NE(value, std::string::npos) << json;
        EXPECT_EQ(shown[i], signs[i] * std::stoi(json.substr(value + 8))) << i;
    }
}

// A midgame hint's line is four plies, as the review's best line: the move,
// its reply, and the best move and reply of the review's shorter search after them.
TEST(NboardProtocol, AHintsLineIsTheReviewsLine)
{
    const std::string moves = "f5d6c3d3c4f4f6f3e6e7";
    std::string record;
    for (std::size_t i = 0; i < moves.size(); i += 2)
        record += std::string(i / 2 % 2 ? "W[" : "B[") + moves.substr(i, 2) + "]";
    Engine engine;
    ASSERT_TRUE(engine.started());
    const auto lines = engine.hint("nboard 2\nset depth 6\n" + setGame(NBOARD_START, '*', record), 2);
    std::vector<std::string> searches;
    for (const std::string& line : lines)
        if (line.starts_with("search "))
            searches.push_back(line);
    ASSERT_EQ(searches.size(), 2u);
    cli::EnginePosition position;
    std::string error;
    ASSERT_TRUE(cli::positionFromMoves(moves, position, error)) << error;
    ASSERT_TRUE(cli::startEngine(3));
    for (const std::string& line : searches) {
        SCOPED_TRACE(line);
        const std::string pv = line.substr(7, line.find(' ', 7) - 7);
        ASSERT_EQ(pv.size(), 8u);
        Square expected[REVIEW_LINE_LENGTH] = {squareFromName(pv.substr(0, 2)), squareFromName(pv.substr(2, 2))};
        continueReviewLine(position.board, position.colour, false, expected);
        EXPECT_EQ(pv.substr(4), squareName(expected[2]) + squareName(expected[3]));
    }
}

TEST(NboardProtocol, TheDepthPicksTheLevel)
{
    // The hint's depth column is the level's midgame depth (level 0's greedy
    // choice and level 1's beginner choice report 1 and 2), with the
    // selective search's confidence from level 4 on; level 4 searches 12
    // plies this early in the game.
    const struct {
        int depth;
        const char* shown;
    } cases[] = {{1, " 0 1"}, {3, " 0 2"}, {5, " 0 4"}, {9, " 0 6"}, {10, " 0 12@95%"}};
    Engine engine;
    ASSERT_TRUE(engine.started());
    for (const auto& c : cases) {
        const auto lines = engine.hint("set depth " + std::to_string(c.depth) + "\n"
                                           + setGame(NBOARD_START, '*', "B[F5]W[D6]B[C3]W[D3]B[C4]W[F4]"), 1);
        ASSERT_GE(lines.size(), 2u) << c.depth;
        EXPECT_TRUE(lines[lines.size() - 2].ends_with(c.shown)) << c.depth << ": " << lines[lines.size() - 2];
    }
}

TEST(NboardProtocol, APingAbandonsTheSearch)
{
    Engine engine;
    ASSERT_TRUE(engine.started());
    engine.exchange("nboard 2\nset depth 20\n", 1);

    // A ping that arrives in the middle of a search of many seconds is
    // answered at once, and the search's answer never comes.
    engine.send(setGame(FFO_45, '*') + "hint 10\n");
    ASSERT_EQ(engine.line(), "status Marzel is thinking");
    engine.send("ping 2\n");
    const auto pong = engine.linesUntil("pong 2", 5s);
    ASSERT_FALSE(pong.empty()) << "no pong within 5 s";
    EXPECT_FALSE(contains(pong, "search ")) << pong.front();

    // So does a new game, and a ping queued behind the command.
    engine.send(setGame(FFO_45, '*') + "hint 10\n" + setGame(NBOARD_START, '*') + "go\nping 3\n");
    const auto next = engine.linesUntil("pong 3", 5s);
    ASSERT_FALSE(next.empty());
    EXPECT_FALSE(contains(next, "search ") || contains(next, "=== "));

    // The engine then answers as if nothing had happened.
    engine.send("set depth 1\ngo\n");
    const auto answer = engine.linesUntil("=== ");
    ASSERT_FALSE(answer.empty());
    EXPECT_TRUE(answer.back().starts_with("=== D3/"));
}

TEST(NboardProtocol, BadLinesGetAnErrorAndTheEngineGoesOn)
{
    Engine engine;
    ASSERT_TRUE(engine.started());
    engine.exchange("nboard 2\nset depth 1\n" + setGame(NBOARD_START, '*'), 1);
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"bogus 1", "error unknown command 'bogus'"},
        {"set depth x", "error set depth needs a whole number"},
        {"set depth 0", "error set depth needs a whole number"},
        {"set colour 3", "error unknown setting 'colour'"},
        {"set game (;GM[Chess];)", "error set game: column 6: the game is 'Chess'"},
        {"set game (;GM[Othello]B[F5]W[F5];)", "error set game: column 21: move 2: F5 is not a legal move"},
        {"set game garbage", "error set game: column 1: expected '('"},
        {"set game (;GM[Othello]", "error set game: column 14: the record ends before ';)'"},
        {"move z9", "error move needs a square"},
        {"move A1", "error move A1: A1 is not a legal move for Black"},
        {"move PA", "error move PA: Black passes but has a legal move"},
        {"move D3/0/soon", "error the move's time 'soon'"},
        {"hint 0", "error hint needs a number"},
        {"ping x", "error ping needs a whole number"},
        {"set contempt lots", "error set contempt needs a whole number"},
        {"set contempt 6401", "error set contempt needs a whole number from -6400 to 6400, not '6401'"},
        {"set game (;PB[x];)", "error set game: column 8: the record does not say GM[Othello]"},
    };
    int ping = 2;
    for (const auto& c : cases) {
        const auto lines = engine.exchange(std::string(c.line) + "\n", ping++);
        ASSERT_EQ(lines.size(), 2u) << c.line;
        EXPECT_TRUE(lines[0].starts_with(c.error)) << c.line << " -> " << lines[0];
    }
    // A bad line of 100,000 bytes is named by its first few dozen only.
    const auto huge = engine.exchange("frobnicate" + std::string(100000, 'x') + "\n", ping++);
    ASSERT_EQ(huge.size(), 2u);
    EXPECT_EQ(huge[0], "error unknown command 'frobnicate" + std::string(30, 'x') + "...'");
    // Nothing of that changed the game or the depth: still the greedy D3 at the start.
    engine.send("learn\nset contempt 100\ngo\n");
    const auto answer = engine.linesUntil("=== ");
    ASSERT_GE(answer.size(), 2u);
    EXPECT_EQ(answer.front(), "learned");
    EXPECT_TRUE(answer.back().starts_with("=== D3/"));

    engine.send("quit\n");
    EXPECT_EQ(engine.wait(), 0);
}

TEST(NboardProtocol, TheEndOfTheInputEndsTheEngineAfterItsAnswers)
{
    Engine engine;
    ASSERT_TRUE(engine.started());
    engine.send("nboard 2\nset depth 4\n" + setGame(NBOARD_START, '*', "B[F5]W[D6]") + "go");
    engine.closeInput();  // the last line has no newline
    const auto lines = engine.linesUntil("=== ");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(engine.wait(), 0);
}

}  // namespace
