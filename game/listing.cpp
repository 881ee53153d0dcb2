/*
 * Builds the whole listing as one string and then writes it to a file in a single step. Each
 * section function appends to that string, reading the global game and options and changing
 * neither. Words come from the language module through a lookup, and those that carry a number or
 * a letter pass through a restricted formatter instead of going straight to printf. The conditions
 * line can also be had on its own.
 */
#include "game/listing.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/options.h"
#include "engine/report.h"
#include "game/game_file.h"
#include "game/review_record.h"
#include "game/session.h"
#include "lang/ids.h"

TextLookup listingTextLookup = nullptr;

namespace {

constexpr char CRLF[] = "\r\n";
constexpr char PRINTER[] = "prn";
constexpr char DIAGRAM_MARGIN[] = "                             ";
static_assert(sizeof DIAGRAM_MARGIN - 1 == 29);
// Compared with the level number, so the tournament, study and master levels, numbered above 4,
// get the move list too.
constexpr int MOVE_LIST_LEVEL = 4;

const char* text(int id)
{
    // Callers append the result or hand it to "%s" unchecked, so it must not be null.
    const char* t = listingTextLookup ? listingTextLookup(id) : nullptr;
    return t ? t : "";
}

// Formats twice: the first pass only measures, the second writes into the string grown to fit. The
// first pass uses up args, hence the copy. The extra byte takes the terminator and is cut off
// again; an empty result or a formatting error leaves out as it was.
void appendv(std::string& out, const char* format, va_list args)
{
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    if (n > 0) {
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data() + at, static_cast<std::size_t>(n) + 1, format, again);
        out.resize(at + static_cast<std::size_t>(n));
    }
    va_end(again);
}

[[gnu::format(printf, 2, 3)]] void appendf(std::string& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    appendv(out, format, args);
    va_end(args);
}

// For a conversion taken from a language text, checked by formatOne.
void appendConversion(std::string& out, const char* conversion, ...)
{
    va_list args;
    va_start(args, conversion);
    appendv(out, conversion, args);
    va_end(args);
}

// The length of a printf conversion at the start of `s` ("%-3d") whose
// letter is one of `letters`, or 0.
std::size_t conversionLength(std::string_view s, std::string_view letters)
{
    // Starts behind the percent sign, which the caller has already seen. "%-3d" passes the flag
    // and one digit, finds d and gives 4. A precision, a length modifier, a star or a fourth width
    // digit gives 0, so the text is kept literally.
    std::size_t i = 1;
    while (i < s.size() && std::strchr("-+ #0", s[i]))
        ++i;
    for (int digits = 0; i < s.size() && s[i] >= '0' && s[i] <= '9' && digits < 3; ++digits)
        ++i;
    return i < s.size() && letters.find(s[i]) != std::string_view::npos ? i + 1 : 0;
}

// A language text used as a printf format with one argument. The first
// conversion of the expected kind takes `value`; "%%" is a percent sign;
// any other percent sign is kept as it stands, so no text can make the
// formatting read an argument that is not there.
std::string formatOne(std::string_view format, std::string_view letters, int value)
{
    std::string out;
    bool used = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // After the first match every later conversion counts as plain text: "%d of %d" with 5
        // becomes "5 of %d".
        const std::size_t length = used ? 0 : conversionLength(format.substr(i), letters);
        if (length == 0) {
            out += '%';
            continue;
        }
        // The piece is copied to a string of its own because printf needs a terminator right after
        // the conversion letter.
        appendConversion(out, std::string(format.substr(i, length)).c_str(), value);
        used = true;
        i += length - 1;
    }
    return out;
}

std::string formatInt(std::string_view format, int value) { return formatOne(format, "di", value); }

// Stops at the array's end as well, so a field filled to its last byte needs no terminator.
template <std::size_t N>
std::string_view fieldText(const char (&field)[N])
{
    std::size_t n = 0;
    while (n < N && field[n] != '\0')
        ++n;
    return {field, n};
}

// Squares are numbered nine to a row with columns from 1: square 10 is A1 and square 80 is H8.
char columnLetter(Square square) { return static_cast<char>('A' + square % 9 - 1); }
char rowDigit(Square square) { return static_cast<char>('0' + square / 9); }

char cellChar(int cell) { return cell == WHITE ? 'o' : cell == BLACK ? 'x' : '.'; }

void appendHeader(std::string& out, const char* path)
{
    out += CRLF;
    appendf(out, "%24c%s V %d.%d      %s", ' ', "Marzel", game.version_major, game.version_minor, AUTHOR_CREDIT);
    out += CRLF;
    out += CRLF;
    if (game.title[0] != '\0') {
        out += fieldText(game.title);
        out += CRLF;
    }
    if (std::strcmp(path, PRINTER) != 0)
        appendf(out, "%s %s, ", text(TEXT_LISTING_FILE), path);
    // The stored date keeps the newline of its ctime form: one line end, not two.
    std::string_view date = fieldText(game.date);
    while (!date.empty() && (date.back() == '\n' || date.back() == '\r'))
        date.remove_suffix(1);
    out += date;
    out += CRLF;
}

void appendConditions(std::string& out)
{
    const int level = options.level;
    out += conditionsLine();
    out += CRLF;

    if (game.handicap != 0) {
        out += formatInt(text(TEXT_HANDICAP), game.handicap);
        out += CRLF;
    }
    if (level == LEVEL_STUDY) {
        out += formatInt(text(TEXT_STUDY_DEPTH), options.midgame_depth);
        out += CRLF;
    } else if (!game.two_players) {
        const bool white = game.computer_colour == WHITE;
        // The disc letter goes to the first "%c" of the joined string, so the language text itself
        // should not contain one.
        const std::string format = std::string(text(white ? TEXT_COMPUTER_WHITE : TEXT_COMPUTER_BLACK)) + " (%c)";
        out += formatOne(format, "c", cellChar(white ? WHITE : BLACK));
        out += CRLF;
    }
    out += CRLF;
}

// Each form is at least four characters wide to keep the column straight: an exact 6 reads "# +6",
// a searched -12 reads " -12".
std::string valueText(const CandidateMove& c)
{
    char buffer[16];
    switch (c.kind) {
    case KIND_WIN: return " +++";
    case KIND_DRAW: return " ===";
    case KIND_LOSS: return " ---";
    case KIND_LIBRARY: return " lib";
    case KIND_EXACT: std::snprintf(buffer, sizeof buffer, "#%+3d", c.value); return buffer;
    default: std::snprintf(buffer, sizeof buffer, "%+4d", c.value); return buffer;
    }
}

void appendCandidates(std::string& out, const MoveRecord& entry)
{
    // The first candidate without a value ends the list, even if candidate_count goes further.
    for (int k = 0; k < entry.candidate_count && entry.candidates[k].value != NO_VALUE; ++k) {
        const CandidateMove& c = entry.candidates[k];
        appendf(out, "           %c %c%c                %2d   %2d ", k == entry.played_index ? '*' : ' ',
                columnLetter(c.square), rowDigit(c.square), c.discs_after, c.frontier_after);
        appendf(out, " %3d  %2d   %4s", orderClassValue(c), c.mobility, valueText(c).c_str());
        if (c.reply != 0)
            appendf(out, "     %c%c  %2d", columnLetter(c.reply), rowDigit(c.reply), c.reply_info);
        out += CRLF;
    }
}

// Beside a move the review found a mistake: its mark, the loss and the best move.
void appendReviewMark(std::string& out, const MoveRecord& entry)
{
    // Without a review of this entry, or with a loss below MISTAKE_LOSS, the move's line gets
    // nothing added.
    EntryReview review;
    if (!entryReview(entry, review) || review.loss < MISTAKE_LOSS)
        return;
    appendf(out, "%-2s %s %d, %s %c%c", review.loss >= BLUNDER_LOSS ? "??" : "?", text(TEXT_LISTING_LOSS),
            review.loss, text(TEXT_LISTING_BEST), columnLetter(review.best), rowDigit(review.best));
}

void appendMoves(std::string& out, bool withCandidates)
{
    out += text(TEXT_LISTING_HEADINGS);
    if (withCandidates)
        out += text(TEXT_LISTING_CANDIDATE_HEADINGS);
    out += CRLF;
    out += CRLF;
    for (int i = 0; game.record && i < game.move_count; ++i) {
        const MoveRecord& entry = game.record[i];
        // A skipped entry still uses up its number, since the printed number is the index plus
        // one.
        if (entry.square == 0)
            continue;
        const char* colour = text(entry.colour == WHITE ? TEXT_COLOUR_WHITE : TEXT_COLOUR_BLACK);
        // The division drops the remainder: a time_used of 37 prints as 3.
        appendf(out, "%2d   %-6s  %c%c %6d   %2d    %2d   %2d  ", i + 1, colour, columnLetter(entry.square),
                rowDigit(entry.square), entry.time_used / 10, shownSearchDepth(entry), entry.discs, entry.frontier);
        if (options.listing_review)
            appendReviewMark(out, entry);
        // The line end here closes the move's own line; as each candidate closes its line too, the
        // one after this block leaves a blank line before the next move.
        if (withCandidates && entry.candidate_count > 0 && entry.candidates) {
            out += CRLF;
            appendCandidates(out, entry);
        }
        out += CRLF;
    }
    out += CRLF;
}

void appendDiagram(std::string& out)
{
    const auto line = [&out](std::string_view s) {
        out += DIAGRAM_MARGIN;
        out += s;
        out += CRLF;
    };
    line("   A B C D E F G H ");
    line("  +---------------+");
    for (int row = 1; row <= 8; ++row) {
        // Cells sit at every second character behind the left bar: column 1 at index 3, column 8
        // at index 17. The stars are all overwritten.
        std::string cells = "* |* * * * * * * *|";
        cells[0] = static_cast<char>('0' + row);
        for (int column = 1; column <= 8; ++column)
            cells[1 + 2 * column] = cellChar(game.position[makeSquare(column, row)]);
        line(cells);
    }
    line("  +---------------+");
    std::string counts;
    appendf(counts, "     %2d %c   %2d %c", countDiscs(game.position, WHITE), 'o', countDiscs(game.position, BLACK),
            'x');
    line(counts);
}

}  // namespace

std::string conditionsLine()
{
    const int level = options.level;
    std::string line = level == LEVEL_TOURNAMENT ? text(TEXT_LEVEL_TOURNAMENT)
        : level == LEVEL_STUDY                   ? text(TEXT_LEVEL_STUDY)
                                                 : formatInt(text(TEXT_LEVEL_N), level);
    if (level != LEVEL_STUDY)
        line += text(game.two_players ? TEXT_TWO_PLAYERS : TEXT_AGAINST_COMPUTER);
    if (game.game_over) {
        line += text(TEXT_GAME_FINISHED);
    } else {
        line += text(TEXT_MOVES_PLAYED);
        // The whole line is formatted, not just the last text, so the move count goes to the first
        // "%d" or "%i" still in it. The level number has been filled in before this.
        line = formatInt(line, game.move_count);
    }
    return line;
}

std::string formatListing(const char* path, bool withCandidates)
{
    std::string out;
    appendHeader(out, path);
    appendConditions(out);
    appendMoves(out, withCandidates);
    appendDiagram(out);
    if (options.level >= MOVE_LIST_LEVEL) {
        out += text(TEXT_LISTING_MOVE_LIST);
        out += CRLF;
        out += moveListText();
        out += CRLF;
    }
    return out;
}

int writeListing(const char* path, bool withCandidates)
{
    // Binary mode keeps the CR LF pairs as they are on systems that translate line ends in text
    // mode.
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return ERROR_FILE;
    const std::string listing = formatListing(path, withCandidates);
    const bool written = std::fwrite(listing.data(), 1, listing.size(), file) == listing.size();
    // The file is closed even after a short write. Buffered bytes may reach the disk only now, so
    // a failed close counts as a failed listing.
    if (std::fclose(file) != 0 || !written)
        return ERROR_FILE;
    return 0;
}
