// wthor info DIR | wthor tree DIR [--moves LINE] [--real|--theoretical]
// [--sort N] [--length L] [--json]: what a WTHOR collection holds, and the
// opening tree's statistics for one line as the database window lists them.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "board/rules.h"
#include "database/follow_game.h"
#include "database/statistics_text.h"
#include "database/wthor_games.h"
#include "database/wthor_header.h"
#include "database/wthor_names.h"
#include "tools/cli/cli.h"

namespace cli {

namespace {

constexpr const char* COMMAND = "wthor";

// The header holds the century and the year apart: 20 and 5 with month 3 and day 7 give
// 2005-03-07. snprintf cuts the text at the buffer's end if the header holds odd values.
std::string dateText(const FileHeader& header)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d-%02d-%02d", header.century, header.year, header.month,
                  header.day);
    return text;
}

struct FileInfo {
    std::string name;
    long long size = 0;  // 0: missing or shorter than a header
    FileHeader header;
    long long records = 0;  // what the header counts
    int record_size = 0;
    // Ten records of 20 bytes need 200 bytes after the header. A longer file still counts as
    // complete, and a size of 0 never does, even with no records.
    bool complete() const { return size > 0 && size >= WTHOR_HEADER_SIZE + records * record_size; }
};

// The games flag picks which of the header's two counters is the record count: games for a year
// file, names for players and tournaments.
FileInfo fileInfo(const std::string& directory, const std::string& name, int record_size, bool games)
{
    FileInfo info{name, 0, {}, 0, record_size};
    info.size = readHeader(directory, name, info.header);
    info.records = games ? info.header.game_count : info.header.name_count;
    return info;
}

// what serves as the JSON key and as the noun of the text line, so it has to be a plain word. A
// size of 0 is handled first, as there is then no header to take a date or count from.
void printNameFile(const FileInfo& info, const char* what, bool json)
{
    if (json) {
        if (info.size == 0)
            std::printf("{\"file\":%s,\"missing\":true}\n", jsonString(info.name).c_str());
        else
            std::printf("{\"file\":%s,\"date\":\"%s\",\"%s\":%lld,\"complete\":%s}\n",
                        jsonString(info.name).c_str(), dateText(info.header).c_str(), what, info.records,
                        info.complete() ? "true" : "false");
    } else if (info.size == 0) {
        std::printf("%-14s missing or shorter than its header\n", info.name.c_str());
    } else {
        std::printf("%-14s written %s  %lld %s%s\n", info.name.c_str(), dateText(info.header).c_str(),
                    info.records, what, info.complete() ? "" : "  (file shorter than its count)");
    }
}

// The year comes from the caller and is compared with the one in the header. JSON folds a wrong
// year and a short file into "complete": false, while the text names each on its own.
void printYearFile(const FileInfo& info, int year, bool json)
{
    const bool labelled = info.header.games_year == year;
    if (json) {
        std::printf("{\"file\":%s,\"year\":%d,\"date\":\"%s\",\"games\":%lld,\"header_year\":%d,"
                    "\"complete\":%s}\n",
                    jsonString(info.name).c_str(), year, dateText(info.header).c_str(), info.records,
                    info.header.games_year, info.complete() && labelled ? "true" : "false");
        return;
    }
    std::printf("%-14s written %s  %d: %lld games", info.name.c_str(), dateText(info.header).c_str(), year,
                info.records);
    if (!labelled)
        std::printf("  (header says %d)", info.header.games_year);
    if (!info.complete())
        std::printf("  (file shorter than its count)");
    std::printf("\n");
}

int runInfo(const Args& args, const std::string& directory)
{
    const FileInfo tournaments = fileInfo(directory, "wthor.trn", TOURNAMENT_RECORD_SIZE, false);
    const FileInfo players = fileInfo(directory, "wthor.jou", PLAYER_RECORD_SIZE, false);
    if (!args.json)
        std::printf("collection %s\n", directory.c_str());
    printNameFile(tournaments, "tournaments", args.json);
    printNameFile(players, "players", args.json);
    // scanYears fills this fixed array and returns how many entries are in use; only those are
    // read.
    YearEntry years[MAX_YEARS];
    const int count = scanYears(directory, years);
    long long games = 0;
    for (int i = 0; i < count; ++i) {
        const FileInfo info = fileInfo(directory, yearFileName(years[i].year), WTHOR_GAME_RECORD_SIZE, true);
        printYearFile(info, years[i].year, args.json);
        // This adds up the headers' counts and not games actually read, so a file cut short still
        // adds its full count.
        games += info.records;
    }
    // Usable exactly when the database window could open it.
    SelectionState state;
    const bool usable = openCollection(directory, state) == 0;
    if (args.json)
        std::printf("{\"years\":%d,\"games\":%lld,\"usable\":%s}\n", count, games, usable ? "true" : "false");
    else
        std::printf("%d years, %lld games\n", count, games);
    // The summary is already on standard output by now; the error goes to standard error, so the
    // JSON lines stay readable, and the exit status tells a script.
    if (!usable) {
        std::fprintf(stderr, "marzel-cli: database files missing or malformed (error 9)\n");
        return 1;
    }
    return 0;
}

// "f5d6c3" as played moves, passes found by the rules; false on a bad line.
bool parseLine(const std::string& text, std::vector<PlayedMove>& moves, std::string& error)
{
    // The even length guarantees that text[i + 1] exists for each pair in the loop below.
    if (text.size() % 2 != 0) {
        error = "a line is pairs of a column letter and a row digit";
        return false;
    }
    Position position = INITIAL_POSITION;
    int colour = BLACK;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // tolower is undefined for negative values, hence the cast for bytes above 127. 'F' and
        // 'f' both give column 6, and '5' gives row 5.
        const int column = std::tolower(static_cast<unsigned char>(text[i])) - 'a' + 1;
        const int row = text[i + 1] - '0';
        const std::string name = text.substr(i, 2);
        if (column < 1 || column > 8 || row < 1 || row > 8) {
            error = "'" + name + "' is not a square";
            return false;
        }
        const Square square = makeSquare(column, row);
        // A line does not write passes, so one is assumed exactly when the side to move has no
        // move. If the other side has none either, the legality test refuses the square.
        if (mustPass(position, colour))
            colour = opponent(colour);
        if (!isLegalMove(position, square, colour)) {
            // Moves are numbered from 1 by pairs: the pair at i = 4 is move 3.
            error = "move " + std::to_string(i / 2 + 1) + " (" + name + ") is not legal";
            return false;
        }
        playMove(position, square, colour);
        // The colour is stored with the square because after a pass the same side plays twice
        // running, so it cannot be told from the index.
        moves.push_back({square, colour});
        colour = opponent(colour);
    }
    return true;
}

// The games text goes in without quotes and must therefore be a plain number; the other columns
// are formatted text and are quoted by jsonString.
std::string nodeJson(const OpeningNode& node, bool real)
{
    const StatisticsRow row = formatStatistics(node, real);
    return "{\"move\":" + jsonString(row.move) + ",\"games\":" + row.games +
           ",\"win_rate\":" + jsonString(row.win_rate) + ",\"mean\":" + jsonString(row.mean) +
           ",\"value\":" + jsonString(row.value) + ",\"text\":" + jsonString(node.text) + "}";
}

// Pads to `width` characters, counting UTF-8 sequences as one.
std::string padded(const std::string& text, std::size_t width)
{
    std::size_t characters = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a two-byte
    // letter counts once. The width of a printf format would count bytes and shift the columns.
    for (const char ch : text)
        characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    // At least one space is added: 3 characters in a width of 6 get 3 spaces, and 7 characters
    // still get 1, so neighbouring columns never touch.
    return text + std::string(width > characters ? width - characters : 1, ' ');
}

// The indent is part of the first column's width of 6, so a child's row is set in by two spaces
// while its other columns stay in line with the parent's.
void printRow(const OpeningNode& node, bool real, const std::string& indent)
{
    const StatisticsRow row = formatStatistics(node, real);
    std::printf("%s%s%s%s%s  %s\n", padded(indent + row.move, 6).c_str(), padded(row.games, 8).c_str(),
                padded(row.win_rate, 10).c_str(), padded(row.mean, 14).c_str(), padded(row.value, 6).c_str(),
                node.text.c_str());
}

// The initial values are the defaults, kept for each flag that is not given.
struct TreeRequest {
    std::vector<PlayedMove> moves;
    bool real = false;
    int sort_key = SORT_BY_GAMES;
    int moves_kept = DEFAULT_MOVES_KEPT;
};

// Returns 0, or usageError's code at the first bad argument, which runTree passes on. The request
// may then be half filled and is not used.
int parseTreeRequest(const Args& args, TreeRequest& request)
{
    std::string error;
    if (const char* line = args.value("--moves"); line && !parseLine(line, request.moves, error))
        return usageError(COMMAND, error);
    if (args.has("--real") && args.has("--theoretical"))
        return usageError(COMMAND, "--real and --theoretical exclude each other");
    // Theoretical scores are the default, so --theoretical changes nothing by itself and matters
    // only in the conflict test above.
    request.real = args.has("--real");
    if (const char* key = args.value("--sort"); key && !parseInt(key, 0, 3, request.sort_key))
        return usageError(COMMAND, "--sort takes 0 (games), 1 (wins), 2 (mean) or 3 (value)");
    if (const char* length = args.value("--length");
        length && !parseInt(length, MIN_MOVES_KEPT, MAX_MOVES_KEPT, request.moves_kept))
        return usageError(COMMAND, "--length takes 10..60");
    return 0;
}

int runTree(const Args& args, const std::string& directory)
{
    TreeRequest request;
    // The arguments are checked before the collection is opened, so a mistake in them is reported
    // without reading its files.
    if (const int code = parseTreeRequest(args, request); code != 0)
        return code;
    SelectionState state;
    if (openCollection(directory, state) != 0) {
        std::fprintf(stderr, "marzel-cli: database files missing or malformed (error 9)\n");
        return 1;
    }
    // Running out of memory is not the end: the years loaded so far are used, and only a
    // collection without games stops the command below.
    if (const int code = loadSelectedYears(directory, state, request.moves_kept); code != 0)
        std::fprintf(stderr, "marzel-cli: not enough memory for every year (error %d); the games before it are kept\n", code);
    // Skipped years are warnings on standard error, so the statistics on standard output stay in
    // one form while the user learns why games are absent.
    for (const SkippedYear& skipped : state.skipped)
        if (skipped.reason == SkipReason::OTHER_YEAR)
            std::fprintf(stderr, "marzel-cli: warning: %s skipped: its header says its games are of %d\n",
                         skipped.file.c_str(), skipped.header_year);
        else
            std::fprintf(stderr, "marzel-cli: warning: %s skipped: it cannot be read whole (damaged or cut short)\n",
                         skipped.file.c_str());
    if (gameCount(state.games) == 0) {
        std::fprintf(stderr, "marzel-cli: no games in %s\n", directory.c_str());
        return 1;
    }
    OpeningTree tree;
    // The tree keeps a pointer to state and does not copy it. state is declared first and so
    // outlives the tree.
    tree.data = &state;
    tree.real = request.real;
    tree.sort_key = request.sort_key;
    // matched can be smaller than the number of moves asked for; both outputs show it, so a line
    // the games leave early can be recognised.
    const int matched = followGame(tree, BLACK, request.moves);
    // Without a selected node there is nothing to list; tree.error tells a lack of memory from a
    // lack of games.
    if (!tree.selected) {
        std::fprintf(stderr, "marzel-cli: %s\n", tree.error ? "not enough memory (error 4)" : "no games");
        return 1;
    }
    // The selected node may not have its children yet; they are made here so that statisticsRows
    // can list them.
    if (!tree.selected->expanded && tree.selected->can_have_children)
        expandNode(tree, *tree.selected);
    // Row 0 is the selected node itself and its children follow, which is why the loops below
    // start at 1. The pointers lead into the tree and are valid only while it lives.
    const std::vector<const OpeningNode*> rows = statisticsRows(tree);
    if (args.json) {
        std::string children;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (i > 1)
                children += ',';
            children += nodeJson(*rows[i], request.real);
        }
        std::printf("{\"games\":%d,\"matched\":%d,\"node\":%s,\"children\":[%s]}\n", gameCount(state.games),
                    matched, nodeJson(*rows[0], request.real).c_str(), children.c_str());
        return 0;
    }
    std::printf("%d games, %s scores; %d of %zu moves found\n", gameCount(state.games),
                request.real ? "real" : "theoretical", matched, request.moves.size());
    // The widths 6, 8, 10, 14 and 6 are those of printRow; a change in one place needs the same in
    // the other.
    std::printf("%s%s%s%s%s  text\n", padded("move", 6).c_str(), padded("games", 8).c_str(),
                padded("win rate", 10).c_str(), padded("mean", 14).c_str(), padded("value", 6).c_str());
    printRow(*rows[0], request.real, "");
    for (std::size_t i = 1; i < rows.size(); ++i)
        printRow(*rows[i], request.real, "  ");
    return 0;
}

}  // namespace

// The action is checked before the directory, so a call with no arguments is told to say info or
// tree first. Past both tests the action can only be one of the two.
int runWthor(const Args& args)
{
    const std::string action = args.positional(0);
    const std::string directory = args.positional(1);
    if (action != "info" && action != "tree")
        return usageError(COMMAND, action.empty() ? "say info or tree" : "unknown action '" + action + "'");
    if (directory.empty())
        return usageError(COMMAND, "the collection's directory is missing");
    return action == "info" ? runInfo(args, directory) : runTree(args, directory);
}

}  // namespace cli
