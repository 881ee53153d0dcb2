/*
 * Runs the solve command on small position files and checks its exit status, its text and its
 * JSON. Each test writes a file into the temporary directory, passes the path to the command and
 * searches the captured output for fragments. Boards are 64 characters, row by row from A1, so a
 * square's index is row * 8 + column, both counted from zero. They are simple enough for their
 * scores to be worked out by hand.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tools/cli/cli.h"
#include "tools/command_runner.h"

namespace {

Outcome runSolveWith(std::vector<std::string> words) { return runCommand("solve", std::move(words)); }

std::string writeFile(const std::string& name, const std::string& text)
{
    // TempDir() ends with a path separator, so the name is appended as it is. Each test uses a
    // file name of its own, so no test overwrites another's input.
    const std::string path = testing::TempDir() + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command opens it.
    std::ofstream(path) << text;
    return path;
}

// Black everywhere but a white disc on D4, with C3, C4 and C5 empty: each
// black move takes the last white disc (+64); white to move must pass.
std::string wipeOut()
{
    std::string cells(64, 'X');
    // D4 is row 3, column 3, so index 27.
    cells[3 * 8 + 3] = 'O';
    // Indices 18, 26 and 34. Each of these squares has D4 as its neighbour with a black disc right
    // behind it, so each move flips D4.
    for (int row : {2, 3, 4})
        cells[row * 8 + 2] = '-';
    return cells;
}

std::string lines(const std::vector<std::string>& all)
{
    std::string text;
    for (const std::string& line : all)
        text += line + "\n";
    return text;
}

}  // namespace

TEST(SolveCommand, SolvesReportsMismatchesAndGoesOnAfterMalformedLines)
{
    const std::string full = std::string(40, 'X') + std::string(24, 'O');
    std::string stuck(64, 'X');
    // With only black discs on the board neither side can flip anything, so the game is over with
    // two empties. They count for the winner: white's score is -62 - 2 = -64.
    stuck[0] = stuck[63] = '-';
    const std::string path = writeFile("solve_mixed.txt", lines({
                                                              "# a comment, then a blank line",
                                                              "",
                                                              wipeOut() + " X +64  # every move wins all",
                                                              wipeOut() + " X +10",
                                                              "XXXX X",
                                                              full + " X",
                                                              stuck + " O -64",
                                                              wipeOut() + " O",
                                                              wipeOut() + " Z",
                                                          }));
    const Outcome text = runSolveWith({path});
    EXPECT_EQ(text.status, 1);
    // Only the column is checked, because C3, C4 and C5 all score +64 and the solver may choose
    // any of them.
    EXPECT_NE(text.out.find("line 3:  3 empties  C"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("+64"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("MISMATCH: expected +10"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("line 5: malformed: the board must have 64 cells"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("line 6:  0 empties  finished +16"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("line 7:  2 empties  finished -64"), std::string::npos) << text.out;
    // The score is seen from the side to move: white passes, black then takes everything, hence
    // -64.
    EXPECT_NE(text.out.find("line 8:  3 empties  pass     -64"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("line 9: malformed: the side to move must be X or O"), std::string::npos) << text.out;

    const Outcome json = runSolveWith({path, "--json"});
    EXPECT_EQ(json.status, 1);
    EXPECT_NE(json.out.find("{\"line\":3,\"empties\":3,\"move\":\"C"), std::string::npos) << json.out;
    // The match stops before the seconds, which differ from run to run.
    EXPECT_NE(json.out.find("\"value\":64,\"seconds\":"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"expected\":10,\"mismatch\":true}"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("{\"line\":5,\"error\":\"the board must have 64 cells\"}"), std::string::npos)
        << json.out;
    // A finished position reports zero time and zero nodes, so its whole object can be compared.
    EXPECT_NE(json.out.find("{\"line\":6,\"empties\":0,\"move\":\"\",\"value\":16,\"seconds\":0.000,\"nodes\":0,"
                            "\"finished\":true}"),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("{\"line\":8,\"empties\":3,\"move\":\"pass\",\"value\":-64"), std::string::npos)
        << json.out;
}

TEST(SolveCommand, MatchingScoresExitZero)
{
    // One board with both signs: +64 for black to move is -64 for white.
    const std::string path = writeFile("solve_good.txt", lines({wipeOut() + " X +64", wipeOut() + " O -64"}));
    EXPECT_EQ(runSolveWith({path}).status, 0);
    EXPECT_EQ(runSolveWith({path, "--threads", "2"}).status, 0);
}

TEST(SolveCommand, BadArguments)
{
    EXPECT_EQ(runSolveWith({}).status, cli::EXIT_USAGE);
    EXPECT_EQ(runSolveWith({"a.txt", "b.txt"}).status, cli::EXIT_USAGE);
    EXPECT_EQ(runSolveWith({"a.txt", "--fast"}).status, cli::EXIT_USAGE);
    // A file that can't be opened is a failure of the run, status 1, not a usage error.
    EXPECT_EQ(runSolveWith({testing::TempDir() + "no_such_file.txt"}).status, 1);
    const Outcome folder = runSolveWith({testing::TempDir()});
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find("not a readable file of positions"), std::string::npos) << folder.err;
}

TEST(SolveCommand, CellsAndScoresAreChecked)
{
    std::string centre = wipeOut();
    centre[4 * 8 + 4] = '-';  // E5
    std::string letter = wipeOut();
    letter[0] = 'Q';
    // 70 is more than the 64 discs of a board, and +-64 carries two signs; both must be refused as
    // scores.
    const std::string path = writeFile("solve_bad.txt", lines({centre + " X", letter + " X", wipeOut() + " X 70",
                                                               wipeOut() + " X +64 extra", wipeOut() + " X +-64"}));
    const Outcome text = runSolveWith({path});
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("line 1: malformed: centre square E5 is empty"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("line 2: malformed: cell A1 is not X, O or -"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("line 3: malformed: the expected score must be"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("line 4: malformed: unexpected text after the score"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("line 5: malformed: the expected score must be"), std::string::npos) << text.out;
}
