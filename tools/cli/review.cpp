// review FILE.rev|GAME.ggf [--depth D] [--exact E] [--master] [--save OUT.rev] [--json]:
// every move of a game with its value, the best move's, the loss in discs
// and the best line; with --save the game is saved with the review in its record.
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/master_weights.h"
#include "files/regular_file.h"
#include "game/game_file.h"
#include "game/review.h"
#include "game/review_record.h"
#include "game/session.h"
#include "tools/cli/cli.h"
#include "tools/cli/game_ggf.h"
#include "tools/cli/ggf.h"

namespace cli {

namespace {

// 1 << 20 is 1,048,576 bytes; loadGame's message says "over 1 MB" in words, so the two change
// together.
constexpr std::size_t MAX_GGF_BYTES = 1 << 20;

// The length test has to come first: the subtraction is unsigned, so a text shorter than the tail
// would wrap to a huge offset and make compare throw.
bool endsWith(const std::string& text, std::string_view tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The game named by path, set up as the session's game; the reason when it cannot be.
std::string loadGame(const std::string& path)
{
    if (newGame() != 0)
        return "not enough memory for the engine";
    // Only these two spellings select the GGF reader; a name such as game.Ggf goes to readGame.
    if (!endsWith(path, ".ggf") && !endsWith(path, ".GGF")) {
        const int code = readGame(path.c_str());
        return code == 0 ? "" : "not a readable game file (error " + std::to_string(code) + ")";
    }
    std::string text;
    if (!readRegularFile(path, text, MAX_GGF_BYTES))
        return "cannot be read as a GGF record (missing, unreadable or over 1 MB)";
    GgfGame record;
    GgfError error;
    if (!parseGgf(text, record, error))
        return std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
    gameOfRecord(record);
    return "";
}

const char* colourName(int colour) { return colour == BLACK ? "black" : "white"; }

// Joins the squares up to the first zero: f5 and d6 give f5 d6 for the table and "f5","d6" for
// JSON. A line that starts with zero gives an empty text, which printRow shows as [] in JSON.
std::string lineText(const ReviewedMove& row, const char* separator, bool quoted)
{
    std::string out;
    for (Square s : row.line) {
        if (!s)
            break;
        out += out.empty() ? "" : separator;
        out += quoted ? jsonString(squareName(s)) : squareName(s);
    }
    return out;
}

const char* markOf(const ReviewedMove& row) { return isBlunder(row) ? "??" : isMistake(row) ? "?" : ""; }

void printRow(const ReviewedMove& row, bool json)
{
    if (json) {
        std::printf("{\"number\":%d,\"colour\":\"%s\",\"move\":\"%s\",\"value\":%d,\"best_move\":\"%s\","
                    "\"best_value\":%d,\"loss\":%d,\"exact\":%s,\"depth\":%d,\"mistake\":%s,\"blunder\":%s,"
                    "\"line\":[%s]}\n",
                    row.number, colourName(row.colour), squareName(row.move).c_str(), row.value,
                    squareName(row.best_move).c_str(), row.best_value, row.loss, row.exact ? "true" : "false",
                    row.depth, isMistake(row) ? "true" : "false", isBlunder(row) ? "true" : "false",
                    lineText(row, ",", true).c_str());
    } else {
        // The strings made here are temporaries that live until printf returns, so their c_str()
        // pointers stay valid, including the depth's inside the conditional.
        std::printf("%3d  %-5s  %s %-2s %+4d  %s %+4d  %3d  %-5s  %s\n", row.number, colourName(row.colour),
                    squareName(row.move).c_str(), markOf(row), row.value, squareName(row.best_move).c_str(),
                    row.best_value, row.loss, row.exact ? "exact" : std::to_string(row.depth).c_str(),
                    lineText(row, " ", false).c_str());
    }
    // Flushed row by row, so that a reader at the end of a pipe gets each move when it is printed
    // and not when the buffer fills.
    std::fflush(stdout);
}

// An absent flag counts as success and leaves out at its default; false means parseInt refused the
// text for low to high.
bool readSetting(const Args& args, const char* flag, int low, int high, int& out)
{
    const char* text = args.value(flag);
    return !text || parseInt(text, low, high, out);
}

}  // namespace

int runReview(const Args& args)
{
    const std::string path = args.positional(0);
    if (path.empty() || !args.positional(1).empty())
        return usageError(args.commandName, "review needs one game file (FILE.rev or GAME.ggf)");
    ReviewSettings settings;
    if (!readSetting(args, "--depth", 2, 19, settings.depth))
        return usageError(args.commandName, "the depth must be a whole number from 2 to 19");
    if (!readSetting(args, "--exact", 0, REVIEW_MAX_EXACT, settings.exact))
        return usageError(args.commandName, "the exact depth must be a whole number from 0 to 30 empties");
    if (const std::string reason = loadGame(path); !reason.empty()) {
        std::fprintf(stderr, "marzel-cli: %s: %s\n", path.c_str(), reason.c_str());
        return 1;
    }
    settings.master = args.has("--master");
    if (settings.master && !masterAvailable()) {
        std::fprintf(stderr, "marzel-cli: %s\n", masterUnavailableReason().c_str());
        release();
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    prepareReview(reviewInputOfGame(), settings);
    if (!args.json)
        std::printf("  #  side   move     value best  value loss depth  best line\n");
    // The index of the next row to ask for and, at the end, the number of rows shown.
    int printed = 0;
    ReviewedMove row;
    // Each step may finish any number of rows, none included; the inner loop prints those that are
    // ready, in order, and stops at the first that is not.
    while (reviewStep())
        for (; reviewedMove(printed, row); ++printed)
            printRow(row, args.json);
    // The loop above skips its body when reviewStep returns false, so rows finished by that last
    // call are printed here.
    for (; reviewedMove(printed, row); ++printed)
        printRow(row, args.json);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!args.json)
        std::printf("%d moves reviewed in %.2f s\n", printed, seconds);
    int status = 0;
    // The review goes into the record before the file is written, or the file would lack it. A
    // failed write only changes the exit status, as the rows are already out.
    if (const char* out = args.value("--save")) {
        storeReviewInRecord(reviewTable());
        if (writeGame(out) != 0) {
            std::fprintf(stderr, "marzel-cli: %s: the game file cannot be written\n", out);
            status = 1;
        }
    }
    release();
    return status;
}

}  // namespace cli
