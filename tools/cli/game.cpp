// game show FILE.rev [--json] | game listing FILE.rev [--candidates]
// [--strings TABLE]: what a game file holds as the reader loads it, and the
// listing the program would write for it.
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/option_table.h"
#include "engine/options.h"
#include "engine/report.h"
#include "files/regular_file.h"
#include "game/game_file.h"
#include "game/listing.h"
#include "game/session.h"
#include "lang/ids.h"
#include "tools/cli/cli.h"
#include "tools/cli/game_ggf.h"

namespace cli {

namespace {

constexpr const char* COMMAND = "game";

// Turns a load or setup code into the text that refuse prints. Codes without a case of their own,
// such as another failure from newGame, get the default text.
const char* errorMessage(int code)
{
    switch (code) {
    case GAME_FILE_IO_ERROR: return "the file cannot be opened or is shorter than a game file";
    case GAME_FILE_NO_MEMORY: return "not enough memory";
    case GAME_FILE_DAMAGED: return "the file is damaged: its checksum or one of its fields is wrong";
    default: return "the game cannot be set up";
    }
}

// Reports a failed load and returns the exit status 1, so callers can return its result directly.
// With json the error object goes to standard output, where a reader of the normal JSON expects
// it, and carries no path; otherwise the message goes to standard error.
int refuse(const std::string& path, int code, bool json)
{
    if (json)
        std::printf("{\"error\":%d,\"message\":%s}\n", code, jsonString(errorMessage(code)).c_str());
    else
        std::fprintf(stderr, "marzel-cli: %s: %s (error %d)\n", path.c_str(), errorMessage(code), code);
    return 1;
}

// newGame, then the file, as the program opens one.
int load(const std::string& path)
{
    if (const int code = newGame())
        return code;
    // Zero means success for both calls: each caller treats any other code as a refusal and stops
    // before it reads the game.
    return readGame(path.c_str());
}

// Draws one board row, columns A to H, for both the JSON and the text output. White is o, black x
// and empty a dot; any other cell value shows as #, so an unexpected one stays visible.
std::string cellsOfRow(int row)
{
    std::string cells;
    for (int column = 1; column <= 8; ++column) {
        const int cell = game.position[makeSquare(column, row)];
        cells += cell == WHITE ? 'o' : cell == BLACK ? 'x' : cell == EMPTY ? '.' : '#';
    }
    return cells;
}

// A record slot counts as unused only when both its colour and its square are zero. The outputs
// test this for each slot, since entries may also lie beyond move_count.
bool used(const MoveRecord& entry) { return entry.colour != 0 || entry.square != 0; }

// Finds the candidate that was actually played, or null when the entry has no candidates or its
// played_index lies outside them. Callers must test for null. The pointer leads into the entry's
// own candidate array, so it is good only while that game stays loaded.
const CandidateMove* analysis(const MoveRecord& entry)
{
    return entry.candidate_count > 0 && entry.candidates && entry.played_index >= 0 && entry.played_index < entry.candidate_count
        ? &entry.candidates[entry.played_index]
        : nullptr;
}

// NO_VALUE is a marker, not a score, so JSON readers get null instead of a number they might
// compute with.
std::string valueJson(std::int32_t value) { return value == NO_VALUE ? "null" : std::to_string(value); }

// Builds one entry as a JSON object. The index counts from 0, while showEntry prints it from 1,
// and squares appear as numbers with the played one also named. An entry at or past move_count is
// marked as taken back: with move_count 10, index 9 is still played and index 10 is not.
std::string entryJson(int index, const MoveRecord& e)
{
    std::string out = "{\"index\":" + std::to_string(index) + ",\"square\":" + std::to_string(e.square)
        + ",\"name\":\"" + squareName(e.square) + "\",\"colour\":" + std::to_string(e.colour)
        + ",\"search_depth\":" + std::to_string(e.search_depth) + ",\"time_used\":" + std::to_string(e.time_used)
        + ",\"discs\":" + std::to_string(e.discs) + ",\"frontier\":" + std::to_string(e.frontier)
        + ",\"taken_back\":" + (index >= game.move_count ? "true" : "false") + ",\"flips\":[";
    for (int k = 0; k < e.flip_count; ++k) {
        out += k ? "," : "";
        out += std::to_string(e.flips[k]);
    }
    out += "],\"analysis\":";
    if (const CandidateMove* c = analysis(e))
        out += "{\"order_class\":" + std::to_string(orderClassValue(*c)) + ",\"mobility\":" + std::to_string(c->mobility)
            + ",\"value\":" + valueJson(c->value) + ",\"kind\":" + std::to_string(c->kind) + ",\"reply\":"
            + std::to_string(c->reply) + ",\"reply_info\":" + std::to_string(c->reply_info) + "}";
    else
        out += "null";
    return out + "}";
}

// Writes the loaded game and its options as a single line of JSON. It reads the globals game and
// options, so load must have succeeded first. The title and date go through jsonString because
// they are free text from the file.
void showJson()
{
    std::string out = "{\"title\":" + jsonString(game.title) + ",\"date\":" + jsonString(game.date)
        + ",\"version_major\":" + std::to_string(game.version_major)
        + ",\"version_minor\":" + std::to_string(game.version_minor) + ",\"level\":" + std::to_string(options.level)
        + ",\"exact_depth\":" + std::to_string(options.exact_depth) + ",\"wld_depth\":"
        + std::to_string(options.wld_depth) + ",\"midgame_depth\":" + std::to_string(options.midgame_depth)
        + ",\"two_players\":" + std::to_string(game.two_players) + ",\"computer_colour\":"
        + std::to_string(game.computer_colour) + ",\"first_to_move\":" + std::to_string(game.first_to_move)
        + ",\"handicap\":" + std::to_string(game.handicap) + ",\"opening\":" + std::to_string(game.opening)
        + ",\"time_allowed\":" + std::to_string(game.time_allowed) + ",\"options\":{";
    for (int i = 0; i < OPTION_FLAG_COUNT; ++i)
        out += std::string(i ? "," : "") + "\"" + optionFlagRow(i)->name + "\":" + std::to_string(*optionFlag(options, i));
    out += "},\"move_count\":" + std::to_string(game.move_count) + ",\"side_to_move\":"
        + std::to_string(game.side_to_move) + ",\"game_over\":" + std::to_string(game.game_over)
        + ",\"in_progress\":" + std::to_string(game.in_progress) + ",\"clock\":{\"white\":"
        + std::to_string(game.clock[WHITE]) + ",\"black\":" + std::to_string(game.clock[BLACK])
        + "},\"position\":[";
    for (int row = 1; row <= 8; ++row)
        out += std::string(row > 1 ? "," : "") + "\"" + cellsOfRow(row) + "\"";
    out += "],\"entries\":[";
    bool first = true;
    // The loop covers the whole record rather than move_count entries, so moves that were taken
    // back are listed too. Unused slots are skipped, which is why the comma depends on first and
    // not on i.
    for (int i = 0; i < RECORD_SIZE; ++i) {
        if (!used(game.record[i]))
            continue;
        out += first ? "" : ",";
        out += entryJson(i, game.record[i]);
        first = false;
    }
    std::printf("%s]}\n", out.c_str());
}

const char* colourName(int colour) { return colour == WHITE ? "white" : colour == BLACK ? "black" : "none"; }

// Puts a candidate's value into words according to its kind. A missing value is tested first,
// whatever the kind. For the kinds from KIND_WIN to KIND_LIBRARY the word replaces the number, and
// any kind outside them prints the bare number.
std::string valueText(const CandidateMove& c)
{
    // Indexed by the kind itself, so the words must stay in step with the KIND_ constants;
    // KIND_EXACT has already returned before the lookup.
    static constexpr const char* PROVEN[] = {"", "win", "draw", "loss", "", "library"};
    if (c.value == NO_VALUE)
        return "none";
    if (c.kind == KIND_EXACT)
        return "exact " + std::to_string(c.value);
    if (c.kind >= KIND_WIN && c.kind <= KIND_LIBRARY)
        return PROVEN[c.kind];
    return std::to_string(c.value);
}

void showEntry(int i, const MoveRecord& e)
{
    std::printf("  %2d %-5s %s  time %d  depth %d  discs %d  frontier %d  flips", i + 1, colourName(e.colour),
                squareName(e.square).c_str(), e.time_used, e.search_depth, e.discs, e.frontier);
    for (int k = 0; k < e.flip_count; ++k)
        std::printf(" %s", squareName(e.flips[k]).c_str());
    // The analysis part is left out when the entry has none. A reply of 0 means no square and
    // prints as none.
    if (const CandidateMove* c = analysis(e))
        std::printf("  | value %s  class %d  mobility %d  reply %s (%d)", valueText(*c).c_str(), orderClassValue(*c),
                    c->mobility, c->reply ? squareName(c->reply).c_str() : "none", c->reply_info);
    std::printf("%s\n", i >= game.move_count ? "  (taken back)" : "");
}

void showText(const std::string& path)
{
    std::printf("file           %s\ntitle          %s\ndate           %s", path.c_str(), game.title, game.date);
    // A date in ctime form brings its own line end, so one is added only when it is missing. The
    // empty date is tested first because length minus 1 would wrap round and index far outside the
    // text.
    if (!*game.date || game.date[std::char_traits<char>::length(game.date) - 1] != '\n')
        std::printf("\n");
    std::printf("version        %d.%d\n", game.version_major, game.version_minor);
    std::printf("level          %d  (exact_depth %d, wld_depth %d, midgame_depth %d)\n", options.level,
                options.exact_depth, options.wld_depth, options.midgame_depth);
    std::printf("players        %s, computer %s, first to move %s\n", game.two_players ? "two players" : "against the computer",
                colourName(game.computer_colour), colourName(game.first_to_move));
    std::printf("handicap       %d  opening %d  time_allowed %d\n", game.handicap, game.opening, game.time_allowed);
    std::printf("options       ");
    for (int i = 0; i < OPTION_FLAG_COUNT; ++i)
        std::printf(" %s=%d", optionFlagRow(i)->name, *optionFlag(options, i));
    std::printf("\nmove_count     %d  side_to_move %s  game_over %d  in_progress %d\n", game.move_count,
                colourName(game.side_to_move), game.game_over, game.in_progress);
    std::printf("clock          white %d  black %d (tenths)\nentries\n", game.clock[WHITE], game.clock[BLACK]);
    // As in the JSON output, the whole record is walked so that entries taken back are shown as
    // well.
    for (int i = 0; i < RECORD_SIZE; ++i)
        if (used(game.record[i]))
            showEntry(i, game.record[i]);
    std::printf("position\n    A B C D E F G H\n");
    for (int row = 1; row <= 8; ++row) {
        std::printf("  %d", row);
        for (const char cell : cellsOfRow(row))
            std::printf(" %c", cell);
        std::printf("\n");
    }
    std::printf("  white %d  black %d\n", countDiscs(game.position, WHITE), countDiscs(game.position, BLACK));
}

// ---------------------------------------------------------------------------
// The listing's texts, read from a string table ("id<TAB>text" lines with C
// escapes); by default the English table of the source tree.

std::map<int, std::string> listingTexts;

// Serves as the listing's text source through listingTextLookup. The pointer belongs to the string
// held in listingTexts, so the map must keep that entry unchanged while the listing is being
// formatted. An id the table does not hold gives null.
const char* listingLookup(int id)
{
    const auto it = listingTexts.find(id);
    return it == listingTexts.end() ? nullptr : it->second.c_str();
}

// Gives 0 to 15 for a hex digit in either case and -1 for anything else, which unescape uses as
// its validity test.
int hexDigit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Resolves \n, \t and \x with two hex digits; any other escaped character stands for itself, so a
// doubled backslash gives one. A lone backslash at the end of the text is kept.
std::string unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        if (c == 'n')
            out += '\n';
        else if (c == 't')
            out += '\t';
        else if (c == 'x' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            // For \x41 the digits give 4 * 16 + 1 = 65, the letter A. The index then moves to the
            // last digit and the loop's own step goes past it. With fewer than two valid digits
            // this branch is not taken and the x is kept as a plain letter.
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else
            out += c;
    }
    return out;
}

// Adds the table's lines to listingTexts. False means that the file could not be read within the
// size limit; lines that are empty, start with # or have no tab are skipped without a message. If
// an id occurs twice, the later text replaces the earlier one.
bool readStringTable(const std::filesystem::path& path)
{
    std::string content;
    if (!readRegularFile(path.string(), content, MAX_TEXT_INPUT_BYTES))
        return false;
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        int id = 0;
        // Only the part before the first tab is the id, so the text itself may contain tabs. A
        // line whose id does not parse is ignored.
        if (parseInt(line.substr(0, tab).c_str(), 0, 0xFFFF, id))
            listingTexts[id] = unescape(line.substr(tab + 1));
    }
    return true;
}

std::filesystem::path defaultStringTable()
{
    // __FILE__ is the path given when this was compiled. Three parent steps lead from
    // tools/cli/game.cpp to the top of the source tree, so the default works only while that tree
    // is still in place; elsewhere --strings has to name a table.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "lang" / "en" / "strings.txt";
}

int runShow(const Args& args, const std::string& path)
{
    if (const int code = load(path))
        return refuse(path, code, args.json);
    if (args.json)
        showJson();
    else
        showText(path);
    return 0;
}

// Reads the texts before the game, so a bad table is reported without loading anything. The game
// must then be loaded and the lookup installed before formatListing runs, since that call receives
// neither of them.
int runListing(const Args& args, const std::string& path)
{
    const char* table = args.value("--strings");
    const std::filesystem::path tablePath = table ? std::filesystem::path(table) : defaultStringTable();
    if (!readStringTable(tablePath))
        return usageError(COMMAND, "cannot read the string table " + tablePath.string());
    if (const int code = load(path))
        return refuse(path, code, false);
    listingTextLookup = listingLookup;
    // The listing goes to standard output, so it has no file line, as when printed.
    const std::string listing = formatListing("prn", args.has("--candidates"));
    // Written by length and not as a format string, so percent signs in a title or text come out
    // unchanged.
    std::fwrite(listing.data(), 1, listing.size(), stdout);
    return 0;
}

// The words that are neither options nor their values.
std::vector<std::string> operands(const Args& args)
{
    // The value after -o or --strings is skipped together with its option. For "from-ggf a.ggf -o
    // b.rev" this leaves from-ggf and a.ggf. A new option of this command that takes a value must
    // be added to the test below, or its value would be counted as an operand.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < args.words.size(); ++i) {
        const std::string_view word = args.words[i];
        if (word == "-o" || word == "--strings")
            ++i;
        else if (!word.starts_with("--"))
            out.emplace_back(word);
    }
    return out;
}

// Prints the loaded game as a GGF record. A game whose moves do not replay to its position has
// none: recordOfGame gives the reason, which goes to standard error, and nothing is written to
// standard output.
int runToGgf(const std::string& path)
{
    if (const int code = load(path))
        return refuse(path, code, false);
    GgfGame record;
    if (const std::string reason = recordOfGame(record); !reason.empty()) {
        std::fprintf(stderr, "marzel-cli: %s: %s, so it has no GGF record\n", path.c_str(), reason.c_str());
        return 1;
    }
    std::printf("%s\n", formatGgf(record).c_str());
    return 0;
}

// A GGF file is a few hundred bytes; anything far larger is not one.
constexpr std::size_t MAX_GGF_BYTES = 1 << 20;

bool readText(const std::string& path, std::string& text)
{
    return readRegularFile(path, text, MAX_GGF_BYTES);
}

// Converts in an order that leaves the output file alone until the input has proved good: the -o
// option, the reading, the parsing, and only then the new game, the record's moves and the
// writing.
int runFromGgf(const Args& args, const std::string& path)
{
    const char* out = args.value("-o");
    if (!out)
        return usageError(COMMAND, "from-ggf needs -o FILE.rev");
    std::string text;
    if (!readText(path, text)) {
        std::fprintf(stderr, "marzel-cli: %s: cannot be read as a GGF record (missing, unreadable or over 1 MB)\n",
                     path.c_str());
        return 1;
    }
    GgfGame record;
    GgfError error;
    if (!parseGgf(text, record, error)) {
        std::fprintf(stderr, "marzel-cli: %s:%d:%d: %s\n", path.c_str(), error.line, error.column,
                     error.message.c_str());
        return 1;
    }
    // gameOfRecord needs a game already set up by newGame. A failure here is reported under the
    // output's name, as the input has been parsed by then.
    if (const int code = newGame())
        return refuse(out, code, false);
    gameOfRecord(record);
    if (writeGame(out) != 0) {
        std::fprintf(stderr, "marzel-cli: %s: the game file cannot be written\n", out);
        return 1;
    }
    // The count comes from the game, where a pass makes no entry, so it can be lower than the
    // number of moves in the GGF record.
    std::printf("%s: %d moves, %s\n", out, game.move_count, game.title);
    return 0;
}

}  // namespace

int runGame(const Args& args)
{
    const std::vector<std::string> words = operands(args);
    // Exactly two operands are accepted, the action and the file. This also guarantees that
    // words[0] and words[1] exist below.
    if (words.size() != 2)
        return usageError(COMMAND, "expected an action and one game file");
    const std::string& action = words[0];
    const std::string& path = words[1];
    if (action == "show")
        return runShow(args, path);
    if (action == "listing")
        return runListing(args, path);
    if (action == "ggf")
        return runToGgf(path);
    if (action == "from-ggf")
        return runFromGgf(args, path);
    return usageError(COMMAND, "unknown action '" + action + "'");
}

}  // namespace cli
