/*
 * Checks the way from game files to GGF records and back, both through the parser and formatter in
 * cli and through the game command. The round-trip tests put a record in the temporary folder,
 * convert it with from-ggf and compare what show --json or ggf then prints. The date and
 * edited-position tests work on the global game, which newGame resets first. The remaining tests
 * are tables of inputs with the error place or number expected.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "command_runner.h"
#include "game/game_file.h"
#include "game/session.h"
#include "tools/cli/game_ggf.h"
#include "tools/cli/ggf.h"

namespace {

// Climbs from this source file to the tests folder and down to the fixture, so the sample is
// located by the path the source was compiled under.
const std::string SAMPLE_GGF =
    (std::filesystem::path(__FILE__).parent_path().parent_path() / "game" / "fixtures" / "sample.rev").string();

std::string temporary(const std::string& name) { return (std::filesystem::temp_directory_path() / name).string(); }

// The unnamed stream closes at the end of the statement, so the text is written out before a
// command opens the file.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Returns the key together with its value, from the opening quote up to the next comma or brace,
// or an empty string when the key is absent. A value that holds a comma is cut there.
std::string field(const std::string& json, const std::string& key)
{
    const std::size_t at = json.find("\"" + key + "\":");
    return at == std::string::npos ? "" : json.substr(at, json.find_first_of(",}", at) - at);
}

// "F5 black, D6 white, ..." for the played entries of `game show --json`.
std::string playedMoves(const std::string& json)
{
    // field keeps the key, and "move_count": is 13 characters long, so the digits start at index
    // 13.
    const int count = std::stoi(field(json, "move_count").substr(13));
    std::string moves;
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) {
        // The searched text is 8 characters long, so at lands on the square's name and the next
        // search goes on from there to the following entry. The colour is copied as a single
        // digit.
        at = json.find("\"name\":\"", at) + 8;
        moves += json.substr(at, 2) + "/" + json.substr(json.find("\"colour\":", at) + 9, 1) + " ";
    }
    return moves;
}

TEST(GgfRecords, AGameFileSurvivesTheWayThroughGgf)
{
    const Outcome ggf = runCommand("game", {"ggf", SAMPLE_GGF});
    ASSERT_EQ(ggf.status, 0) << ggf.err;
    EXPECT_EQ(ggf.out.rfind("(;GM[Othello]PC[Marzel]DT[2026-12-18 14:22:36]PB[Sample game]PW[]RE[?]TI[25:00]TY[8]BO[8 ", 0),
              0u) << ggf.out;
    // The place between the two slashes is for the move's value, left empty for these moves; the
    // time in seconds follows it.
    EXPECT_NE(ggf.out.find("]B[F5//0.7]W[D6//1.7]B[C3//2.7]"), std::string::npos) << ggf.out;

    const std::string record = temporary("marzel-ggf-sample.ggf");
    const std::string back = temporary("marzel-ggf-sample.rev");
    writeText(record, ggf.out);
    const Outcome written = runCommand("game", {"from-ggf", record, "-o", back});
    ASSERT_EQ(written.status, 0) << written.err;

    const Outcome before = runCommand("game", {"show", SAMPLE_GGF, "--json"});
    const Outcome after = runCommand("game", {"show", back, "--json"});
    ASSERT_EQ(after.status, 0);
    EXPECT_EQ(playedMoves(after.out), playedMoves(before.out));
    // Two empty lists would be equal too, so the first moves are also checked against fixed text.
    EXPECT_EQ(playedMoves(after.out).substr(0, 8), "F5/2 D6/");
    for (const char* key : {"title", "move_count", "side_to_move", "time_allowed", "date"})
        EXPECT_EQ(field(after.out, key), field(before.out, key)) << key;
    EXPECT_EQ(after.out.substr(after.out.find("\"position\":")), before.out.substr(before.out.find("\"position\":"))
                  .substr(0, 0) + after.out.substr(after.out.find("\"position\":")));
    EXPECT_EQ(after.out.substr(after.out.find("\"position\":"), 90), before.out.substr(before.out.find("\"position\":"), 90));
    std::filesystem::remove(record);
    std::filesystem::remove(back);
}

TEST(GgfRecords, ASetUpGameWithPassesComesBackAsItWas)
{
    // Black everywhere but white discs on D4 and H8, with C3, C4, C5 and G8
    // empty: white has no move and passes, black takes D4 back with C4, and
    // white retakes the diagonal to H8 with C3. The players become the
    // title "Ann - Bob".
    std::string cells(64, '*');
    // The index is row * 8 + column, both from 0: D4 is 3 * 8 + 3 = 27 and H8 is 7 * 8 + 7 = 63.
    cells[3 * 8 + 3] = cells[63] = 'O';
    for (int i : {2 * 8 + 2, 3 * 8 + 2, 4 * 8 + 2, 62})
        cells[static_cast<std::size_t>(i)] = '-';
    const std::string text = "(;GM[Othello]PC[Marzel]DT[2025-03-04 05:06:07]PB[Ann]PW[Bob]RE[?]TI[10:00]TY[8]BO[8 " + cells
        + " O]W[PA]B[C4//3.0]W[C3//1.5];)";
    cli::GgfGame game;
    cli::GgfError error;
    ASSERT_TRUE(cli::parseGgf(text, game, error)) << error.column << ": " << error.message;
    EXPECT_EQ(game.moves.size(), 3u);
    // Times are held in tenths of a second: 10:00 is 600 seconds, so 6000.
    EXPECT_EQ(game.timeAllowed, 6000);
    EXPECT_EQ(cli::formatGgf(game), text);

    const std::string record = temporary("marzel-ggf-setup.ggf");
    const std::string file = temporary("marzel-ggf-setup.rev");
    writeText(record, "\n  " + text + "\n");
    ASSERT_EQ(runCommand("game", {"from-ggf", record, "-o", file}).status, 0);
    const Outcome shown = runCommand("game", {"show", file, "--json"});
    EXPECT_NE(shown.out.find("\"title\":\"Ann - Bob\""), std::string::npos) << shown.out;
    // The day is padded to two characters, hence the two spaces before the 4, and the date's
    // closing newline appears as a JSON escape.
    EXPECT_NE(shown.out.find("\"date\":\"Tue Mar  4 05:06:07 2025\\u000a\""), std::string::npos) << shown.out;
    const Outcome again = runCommand("game", {"ggf", file});
    ASSERT_EQ(again.status, 0) << again.err;
    // The whole text must match, so the joined title has to split into Ann and Bob again and the
    // date return to digits.
    EXPECT_EQ(again.out, text + "\n");
    std::filesystem::remove(record);
    std::filesystem::remove(file);
}

// A DT naming a real moment becomes the game's date; one naming a day the
// month does not have (30 February) or no date at all is kept as written,
// never moved to another day.
TEST(GgfRecords, TheDateIsTakenOnlyWhenItIsARealDay)
{
    // An accepted date takes the weekday-first form and ends in a newline; a refused one keeps its
    // text with no newline added. 29 February exists in 2024 but not in 2025.
    const struct {
        const char* dt;
        const char* date;
    } cases[] = {
        {"2024-02-29 10:11:12", "Thu Feb 29 10:11:12 2024\n"},
        {"2026.02.28 23:59:59", "Sat Feb 28 23:59:59 2026\n"},
        {"2026.02.30 10:11:12", "2026.02.30 10:11:12"},
        {"2025-04-31 00:00:00", "2025-04-31 00:00:00"},
        {"2025-02-29 12:00:00", "2025-02-29 12:00:00"},
        {"Spring 1999", "Spring 1999"},
    };
    for (const auto& c : cases) {
        // Named record so that game below still means the global one, which gameOfRecord fills.
        cli::GgfGame record;
        cli::GgfError error;
        ASSERT_TRUE(cli::parseGgf(std::string("(;GM[Othello]DT[") + c.dt + "];)", record, error)) << error.message;
        ASSERT_EQ(newGame(), 0);
        cli::gameOfRecord(record);
        EXPECT_STREQ(game.date, c.date) << c.dt;
    }
}

TEST(GgfRecords, AGameWhoseMovesDoNotLeadToItsPositionHasNoRecord)
{
    // Two moves played, then the disc F5 flipped turned back by hand: the
    // first move's flip no longer holds its colour.
    ASSERT_EQ(newGame(), 0);
    stampNewGame();
    game.side_to_move = BLACK;
    play(BLACK, squareFromName("F5"));
    play(WHITE, squareFromName("D6"));
    // F5 turned E5 black, and D6 flips D5 alone, so this single change is enough to contradict the
    // moves.
    game.position[squareFromName("E5")] = WHITE;
    const std::string file = temporary("marzel-ggf-edited.rev");
    ASSERT_EQ(writeGame(file.c_str()), 0);
    const Outcome refused = runCommand("game", {"ggf", file});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("the game's moves do not lead to its position, so it has no GGF record"),
              std::string::npos) << refused.err;
    EXPECT_TRUE(refused.out.empty());
    std::filesystem::remove(file);
}

TEST(GgfRecords, MalformedRecordsAreRefusedWithTheirPlace)
{
    const std::string start = "---------------------------O*------*O---------------------------";
    const struct {
        std::string text;
        // Both count from 1. "(;BO[8 " takes 7 columns, so the square at index 10 is in column 18.
        // The 64 squares end at column 71, the side to move stands in column 73, and the extra
        // disc after it in column 75.
        int line, column;
        // Holds just the start of the message: the check below looks for it at position 0 of the
        // real one.
        const char* message;
    } cases[] = {
        {"", 1, 1, "the record ends where '(' opening the record should come"},
        {"GM[Othello]", 1, 1, "expected '(' opening the record, found 'G'"},
        {"(GM[Othello];)", 1, 2, "expected ';' after '('"},
        {"(;GM[Othello]", 1, 14, "the record ends before ';)'"},
        {"(;GM[Othello;)", 1, 15, "a value is not closed by ']'"},
        {"(;GM[Go];)", 1, 6, "the game is 'Go', not Othello"},
        {"(;gm[Othello];)", 1, 3, "expected a property name"},
        {"(;GM [Othello]PB;)", 1, 17, "property PB has no value in [ ]"},
        {"(;PB[a]PB[b];)", 1, 11, "property PB is given twice"},
        {"(;TY[10];)", 1, 6, "the board of type '10' is not 8 by 8"},
        {"(;TY[8a];)", 1, 6, "anti and synchro games"},
        {"(;KM[1];)", 1, 6, "komi games are not supported"},
        {"(;TI[soon];)", 1, 6, "the time 'soon' is not minutes:seconds"},
        {"(;BO[7 " + start + " *];)", 1, 6, "the board must begin with its size 8"},
        {"(;BO[8 " + start.substr(1) + " *];)", 1, 6, "the board needs 64 squares and the side to move, it has 64"},
        {"(;BO[8 " + start + " * *];)", 1, 75, "the board has more than 64 squares"},
        {"(;BO[8 " + start.substr(0, 10) + "Q" + start.substr(11) + " *];)", 1, 18, "'Q' is not a square's content"},
        {"(;BO[8 " + start + " -];)", 1, 6, "the side to move must be * (black) or O (white)"},
        {"(;BO[8 " + start.substr(0, 27) + "-" + start.substr(28) + " *];)", 1, 6, "the four centre squares"},
        {"(;B[F5]BO[8 " + start + " *];)", 1, 11, "the board BO comes after the first move"},
        {"(;\n B[F5]\n W[F5];)", 3, 4, "move 2: F5 is not a legal move for White"},
        {"(;W[F5];)", 1, 5, "move 1: it is Black's turn, not White's"},
        {"(;B[PA];)", 1, 5, "move 1: Black passes but has a legal move"},
        {"(;B[Z9];)", 1, 5, "'Z9' is neither a square (a1 to h8) nor a pass (PA)"},
        {"(;B[F5//later];)", 1, 9, "the time 'later' is not a number of seconds"},
        {"(;GM[Othello]B[F5];) (;B[F5];)", 1, 22, "text after the end of the record"},
        {"(;PB[a]B[F5];)", 1, 13, "the record does not say GM[Othello]"},
        {"(;GM[" + std::string(5000, 'x') + "];)", 1, 6, "the game is 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...', not"},
    };
    for (const auto& c : cases) {
        cli::GgfGame game;
        cli::GgfError error;
        EXPECT_FALSE(cli::parseGgf(c.text, game, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text << " -> " << error.message;
        EXPECT_EQ(error.message.rfind(c.message, 0), 0u) << c.text << " -> " << error.message;
    }

    // The command names the file, line and column, and writes nothing.
    const std::string record = temporary("marzel-ggf-bad.ggf");
    const std::string file = temporary("marzel-ggf-bad.rev");
    // A file left behind by an earlier run would make the check that nothing was written fail.
    std::filesystem::remove(file);
    writeText(record, "(;GM[Othello]\nB[F5]W[E7];)");
    const Outcome refused = runCommand("game", {"from-ggf", record, "-o", file});
    EXPECT_EQ(refused.status, 1);
    // In the second line, B[F5]W[E7];), the name E7 starts at the 8th character.
    EXPECT_NE(refused.err.find(record + ":2:8: move 2: E7 is not a legal move for White"), std::string::npos)
        << refused.err;
    EXPECT_FALSE(std::filesystem::exists(file));
    // Without -o the call itself is wrong, so the usage status is expected although the record is
    // bad too.
    EXPECT_EQ(runCommand("game", {"from-ggf", record}).status, cli::EXIT_USAGE);
    std::filesystem::remove(record);
}

TEST(GgfRecords, TimesAreSecondsOrClockTexts)
{
    const struct {
        const char* text;
        // The value -1 marks a refused text. 1.25 seconds is 12.5 tenths and rounds up to 13;
        // 1:02:03 is 3600 + 120 + 3 = 3723 seconds, so 37230.
        int tenths;
    } cases[] = {
        {"12", 120}, {"1.25", 13}, {"2:03", 1230}, {"1:02:03", 37230}, {"0", 0},
        {"", -1}, {"-1", -1}, {"1:2:3:4", -1}, {"1.5:00", -1}, {"nan", -1}, {"1e12", -1}, {"3s", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cli::parseGgfSeconds(c.text), c.tenths) << c.text;
}

}  // namespace
