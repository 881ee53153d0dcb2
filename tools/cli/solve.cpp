// solve FILE [--json]: every position of an endgame file solved exactly, as
// the engine does at level 4 (best move only), with its time and nodes.
//
// One position a line: 64 cells A1..H8 (X black, O white, - empty), the side
// to move (X or O), optionally the expected best difference for that side;
// '#' starts a comment. A malformed line is named and skipped.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include "board/rules.h"
#include "engine/engine.h"
#include "files/regular_file.h"
#include "game/levels.h"
#include "engine/midgame_search.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"
#include "tools/cli/cli.h"

namespace cli {

namespace {

// One parsed line. expected is from the point of view of colour and stays empty when the line
// gives no score, which is different from an expected 0.
struct FilePosition {
    Position board;
    int colour;
    std::optional<int> expected;
};

// The value is for the side to move named on the line, even when that side passes and the search
// ran for its opponent. A finished game has no search, so its move, seconds and nodes stay 0.
struct Solution {
    int empties;
    Square move;  // 0 when the side to move passes or the game is over
    bool finished;
    int value;
    double seconds;
    std::uint64_t nodes;
};

// Takes lower case, '*' for black and '.' for empty as well. -1 marks any other character, and
// parseLine's test for a negative value relies on the three real values not being negative.
int cellValue(char c)
{
    switch (c) {
    case 'X': case 'x': case '*': return BLACK;
    case 'O': case 'o': return WHITE;
    case '-': case '.': return EMPTY;
    default: return -1;
    }
}

// The numbers follow makeSquare's numbering and would have to change with it.
bool isCentre(Square s) { return s == 40 || s == 41 || s == 49 || s == 50; }

// The position of one line, or the reason it is not one.
std::optional<FilePosition> parseLine(const std::string& line, std::string& error)
{
    // Without a '#', find gives npos and substr keeps the whole line. Missing words stay empty and
    // are caught by the tests below, and a carriage return at the end counts as white space.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string cells, side, score, extra;
    words >> cells >> side >> score >> extra;
    if (cells.size() != 64) {
        error = "the board must have 64 cells";
        return std::nullopt;
    }
    FilePosition position{};
    // Only the 64 cells are overwritten below; any other entry of the Position keeps its value
    // from the initial position.
    position.board = INITIAL_POSITION;
    for (int i = 0; i < 64; ++i) {
        // Cells run along the rows: i = 0 is column 1, row 1 (A1), and i = 10 is column 3, row 2
        // (C2).
        const Square s = makeSquare(i % 8 + 1, i / 8 + 1);
        const int value = cellValue(cells[static_cast<std::size_t>(i)]);
        if (value < 0) {
            error = "cell " + squareName(s) + " is not X, O or -";
            return std::nullopt;
        }
        // The centre is filled at the start and discs are turned but never taken away, so no game
        // reaches such a board. The test also keeps the empties at 60 or fewer, which solve's move
        // count and the exact depth rely on.
        if (value == EMPTY && isCentre(s)) {
            error = "centre square " + squareName(s) + " is empty";
            return std::nullopt;
        }
        position.board[s] = static_cast<std::int8_t>(value);
    }
    if (side != "X" && side != "O") {
        error = "the side to move must be X or O";
        return std::nullopt;
    }
    position.colour = side == "X" ? BLACK : WHITE;
    if (!score.empty()) {
        int expected = 0;
        // The plus sign is stripped before parsing, so "+12" is read as 12. "+-3" needs its own
        // test, because the rest, "-3", would pass as a number.
        const bool plus = score[0] == '+';
        const char* digits = score.c_str() + (plus ? 1 : 0);
        if ((plus && digits[0] == '-') || !parseInt(digits, -64, 64, expected)) {
            error = "the expected score must be a whole number from -64 to 64";
            return std::nullopt;
        }
        position.expected = expected;
    }
    if (!extra.empty()) {
        error = "unexpected text after the score";
        return std::nullopt;
    }
    return position;
}

int empties(const Position& board) { return 64 - countDiscs(board, BLACK) - countDiscs(board, WHITE); }

// The final difference for colour when nobody can move: the empties go to
// the side with more discs.
int finalDifference(const Position& board, int colour)
{
    const int own = countDiscs(board, colour);
    const int other = countDiscs(board, opponent(colour));
    const int left = 64 - own - other;
    // With 40 discs against 20 and 4 empties the result is 40 + 4 - 20 = 24, and -24 seen from the
    // other side. Equal counts give 0, whatever is left empty.
    return own > other ? own + left - other : own < other ? own - other - left : 0;
}

// Solves for the side that can move. When the line's side has to pass, its opponent is searched
// and the result is turned round: a best value of +6 for the opponent becomes -6, with move 0.
Solution solve(const FilePosition& position)
{
    Solution solution{empties(position.board), 0, false, 0, 0, 0};
    int mover = position.colour;
    const bool passes = mustPass(position.board, mover);
    // With no move for either side there is nothing to search, so the discs are counted instead.
    if (passes && mustPass(position.board, opponent(mover))) {
        solution.finished = true;
        solution.value = finalDifference(position.board, mover);
        return solution;
    }
    if (passes)
        mover = opponent(mover);
    // A game starts with four discs and each move adds one, so 14 empties mean 60 - 14 = 46 moves
    // played. The session gets the same number as chooseMove.
    game.move_count = 60 - solution.empties;
    const auto start = std::chrono::steady_clock::now();
    const Square move = chooseMove(position.board, mover, game.move_count);
    solution.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    solution.nodes = searchNodeCount;
    // Read before another search replaces the report; the value is the searched side's, hence the
    // change of sign below.
    const int value = engineReport.candidates[engineReport.chosen].value;
    solution.move = passes ? 0 : move;
    solution.value = passes ? -value : value;
    return solution;
}

// finished is tested first because a finished game also has move 0 and would otherwise read as a
// pass.
std::string moveText(const Solution& solution)
{
    return solution.finished ? "" : solution.move == 0 ? "pass" : squareName(solution.move);
}

void printSolution(int line, const Solution& solution, const FilePosition& position, bool json)
{
    const bool mismatch = position.expected && *position.expected != solution.value;
    if (json) {
        // The object is left open here, since up to three optional members may follow before the
        // closing brace. PRIu64 supplies the right length for a 64-bit count on each platform.
        std::printf("{\"line\":%d,\"empties\":%d,\"move\":%s,\"value\":%d,\"seconds\":%.3f,\"nodes\":%" PRIu64, line,
                    solution.empties, jsonString(moveText(solution)).c_str(), solution.value, solution.seconds,
                    solution.nodes);
        if (solution.finished)
            std::printf(",\"finished\":true");
        if (position.expected)
            std::printf(",\"expected\":%d", *position.expected);
        if (mismatch)
            std::printf(",\"mismatch\":true");
        std::printf("}\n");
    } else {
        const std::string move = solution.finished ? "finished" : moveText(solution);
        std::printf("line %d: %2d empties  %-8s %+3d  %8.3f s  %12" PRIu64 " nodes", line, solution.empties,
                    move.c_str(), solution.value, solution.seconds, solution.nodes);
        if (mismatch)
            std::printf("  MISMATCH: expected %+d", *position.expected);
        std::printf("\n");
    }
    std::fflush(stdout);
}

void printMalformed(int line, const std::string& error, bool json)
{
    if (json)
        std::printf("{\"line\":%d,\"error\":%s}\n", line, jsonString(error).c_str());
    else
        std::printf("line %d: malformed: %s\n", line, error.c_str());
    std::fflush(stdout);
}

// The carriage return is in the set so that the empty lines of a file with Windows line ends are
// blank too.
bool isBlank(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// The exact solver for every position, with the best move only, as at level 4.
int prepareEngine()
{
    if (const int code = newGame(); code != 0)
        return code;
    // The single options are set after applyLevel, so that the level's settings cannot replace
    // them. An exact depth of 60 covers every board parseLine lets through.
    options.level = 4;
    applyLevel();
    options.exact_depth = 60;
    options.best_move_only = 1;
    options.track = 0;
    return 0;
}

}  // namespace

int runSolve(const Args& args)
{
    const std::string path = args.positional(0);
    if (path.empty())
        return usageError(args.commandName, "solve needs a file of positions");
    if (!args.positional(1).empty())
        return usageError(args.commandName, "unknown argument");
    // A mistyped flag is refused here instead of being passed over in silence.
    for (char* word : args.words)
        if (std::string_view(word).starts_with("--") && std::string_view(word) != "--json" &&
            std::string_view(word) != "--threads")
            return usageError(args.commandName, "unknown argument");
    std::string content;
    // The whole file is read before the engine starts, so an unreadable path ends the command with
    // nothing to release.
    if (!readRegularFile(path, content, MAX_TEXT_INPUT_BYTES)) {
        std::fprintf(stderr, "marzel-cli: cannot read %s: not a readable file of positions\n", path.c_str());
        return 1;
    }
    std::istringstream file(content);
    if (const int code = prepareEngine(); code != 0) {
        std::fprintf(stderr, "marzel-cli: the engine could not start (code %d)\n", code);
        return 1;
    }
    int failures = 0;
    std::string text;
    // The count goes up in the loop header, so skipped lines are counted too and the printed
    // numbers match those of the file.
    for (int line = 1; std::getline(file, text); ++line) {
        if (isBlank(text))
            continue;
        std::string error;
        const std::optional<FilePosition> position = parseLine(text, error);
        if (!position) {
            printMalformed(line, error, args.json);
            ++failures;
            continue;
        }
        const Solution solution = solve(*position);
        printSolution(line, solution, *position, args.json);
        // The condition adds 1 for a mismatch and 0 otherwise; a line without an expected score
        // cannot fail here. Malformed lines share the count, and a single failure of either sort
        // makes the exit status 1.
        failures += position->expected && *position->expected != solution.value;
    }
    release();
    return failures == 0 ? 0 : 1;
}

}  // namespace cli
