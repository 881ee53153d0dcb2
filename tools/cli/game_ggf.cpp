/*
 * Converts between the loaded game, held in the globals game and options, and a GGF record. Going
 * out, the played entries are replayed from the start position and must reach the current board
 * before the players, date and result are added. Coming in, the settings are reset and the
 * record's moves are played one by one, after which turn, title and date are filled in. The title
 * and date helpers work in pairs, one for each direction.
 */
#include "tools/cli/game_ggf.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "board/rules.h"
#include "engine/options.h"
#include "game/review_record.h"
#include "game/session.h"

namespace cli {

namespace {

constexpr const char* PLAYER_SEPARATOR = " - ";

// The result is seen from Black: 40 discs to 24 gives +16.00 and the reverse -16.00. A draw is
// written apart because the format would put a plus sign before the zero. An unfinished game gives
// a question mark.
std::string resultText()
{
    if (!game.game_over)
        return "?";
    const FinalScore score = finalScore();
    char text[16];
    std::snprintf(text, sizeof text, "%+d.00", score.black - score.white);
    return score.black == score.white ? "0.00" : text;
}

// Reads six groups of digits in the order year to second and treats everything between them as
// separators, so a date without a time fails. The day is checked only against 31; ctimeOfGgfDate
// finds out whether the month has it.
bool readDate(const std::string& text, std::tm& when)
{
    int fields[6] = {};
    std::size_t i = 0;
    for (int& field : fields) {
        while (i < text.size() && (text[i] < '0' || text[i] > '9'))
            ++i;
        if (i == text.size())
            return false;
        // The limit stops a long run of digits before the int can overflow; a field that reaches
        // it fails the range checks below.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && field < 100000; ++i)
            field = field * 10 + (text[i] - '0');
    }
    when = {};
    when.tm_year = fields[0] - 1900;
    when.tm_mon = fields[1] - 1;
    when.tm_mday = fields[2];
    when.tm_hour = fields[3];
    when.tm_min = fields[4];
    when.tm_sec = fields[5];
    // Lets mktime decide whether summer time applies on that date.
    when.tm_isdst = -1;
    return fields[0] >= 1900 && fields[0] <= 9999 && fields[1] >= 1 && fields[1] <= 12 && fields[2] >= 1
        && fields[2] <= 31 && fields[3] <= 23 && fields[4] <= 59 && fields[5] <= 60;
}

// Replays the played entries on the record from its start and first colour.
std::string replayEntries(GgfGame& record)
{
    restartGgf(record);
    // Only the first move_count entries are replayed; those after them were taken back.
    for (int i = 0; i < game.move_count; ++i) {
        const MoveRecord& entry = game.record[i];
        const std::string reason = playGgfMove(record, entry.colour, entry.square, entry.time_used);
        if (!reason.empty())
            return "move " + std::to_string(i + 1) + " does not replay: " + reason;
    }
    // A review row is matched by square and colour, not by its place in the list, because passes
    // in the record would shift the numbering. Rows beyond move_count are ignored.
    for (const ReviewedMove& row : reviewRowsOfRecord())
        for (GgfMove& move : record.moves)
            if (row.number <= game.move_count && move.square == row.move && move.colour == row.colour)
                move.eval = row.value;
    return record.board == game.position ? "" : "the game's moves do not lead to its position";
}

}  // namespace

std::string recordOfGame(GgfGame& record)
{
    record = GgfGame{};
    if (!startOfRecord(record.start))
        return "the game's moves do not lead to its position";
    // The first colour passes when the first entry is the other colour's;
    // a game whose first mover was not kept starts with its first entry.
    const bool firstKept = game.first_to_move == BLACK || game.first_to_move == WHITE;
    record.firstColour = firstKept ? game.first_to_move : BLACK;
    std::string reason = replayEntries(record);
    // A second attempt is worth making only if the first entry's colour differs from the one just
    // tried; otherwise it would fail in the same way.
    if (!reason.empty() && game.move_count > 0 && game.record[0].colour != record.firstColour) {
        record.firstColour = game.record[0].colour;
        reason = replayEntries(record);
    }
    if (!reason.empty())
        return reason;
    record.place = "Marzel";
    record.date = ggfDateOfCtime(game.date);
    playersOfTitle(game.title, record.black, record.white);
    record.result = resultText();
    if (game.time_allowed > 0)
        record.timeAllowed = game.time_allowed;
    return "";
}

void gameOfRecord(const GgfGame& record)
{
    // The settings are those of a new game; only what the record says changes.
    options = Options{};
    game.handicap = 0;
    game.opening = 0;
    game.time_allowed = 0;
    stampNewGame();
    game.position = record.start;
    game.first_to_move = record.firstColour;
    game.side_to_move = record.firstColour;
    game.two_players = 1;
    game.computer_colour = 0;
    for (const GgfMove& move : record.moves) {
        // A pass has square 0: it makes no entry in the game but still hands the turn over below.
        if (move.square) {
            play(move.colour, move.square);
            game.record[game.move_count - 1].time_used = move.tenths > 0 ? move.tenths : 0;
        }
        game.side_to_move = opponent(move.colour);
    }
    // If the record stops where the side to move has no legal move, the turn goes to the other
    // side, unless the game is over.
    if (!record.over && mustPass(game.position, game.side_to_move))
        game.side_to_move = opponent(game.side_to_move);
    game.game_over = record.over || game.move_count >= RECORD_SIZE;
    game.in_progress = game.move_count > 0 && !game.game_over;
    const std::string title = titleOfPlayers(record.black, record.white);
    std::strncpy(game.title, title.c_str(), sizeof game.title - 1);
    if (record.timeAllowed >= 0)
        game.time_allowed = record.timeAllowed;
    // A DT that is no real date is kept as the record gives it.
    const std::string date = ctimeOfGgfDate(record.date);
    const std::string& shown = date.empty() ? record.date : date;
    if (!shown.empty()) {
        // Clearing the field first keeps its last byte zero, so a text cut to fit still ends
        // properly.
        std::memset(game.date, 0, sizeof game.date);
        std::strncpy(game.date, shown.c_str(), sizeof game.date - 1);
    }
}

std::string titleOfPlayers(const std::string& black, const std::string& white)
{
    return white.empty() ? black : black + PLAYER_SEPARATOR + white;
}

// Splits at the first separator, so "A - B - C" gives Black "A" and White "B - C". Without a
// separator the whole title is Black's name.
void playersOfTitle(const std::string& title, std::string& black, std::string& white)
{
    const std::size_t at = title.find(PLAYER_SEPARATOR);
    black = title.substr(0, at);
    white = at == std::string::npos ? "" : title.substr(at + std::strlen(PLAYER_SEPARATOR));
}

// Turns "Wed May  1 14:05:09 2024" into "2024-05-01 14:05:09". The weekday is read but not stored,
// so six conversions mean a full match. Month names must be the English ones.
std::string ggfDateOfCtime(const std::string& text)
{
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char month[4] = {};
    int day = 0, hour = 0, minute = 0, second = 0, year = 0;
    if (std::sscanf(text.c_str(), "%*3s %3s %d %d:%d:%d %d", month, &day, &hour, &minute, &second, &year) != 6)
        return "";
    for (int m = 0; m < 12; ++m)
        if (std::strcmp(month, MONTHS[m]) == 0) {
            char out[40];
            std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", year, m + 1, day, hour, minute, second);
            return out;
        }
    return "";
}

std::string ctimeOfGgfDate(const std::string& text)
{
    std::tm when{};
    if (!readDate(text, when))
        return "";
    std::tm normalised = when;
    if (std::mktime(&normalised) == static_cast<std::time_t>(-1))
        return "";
    // mktime turns 30 February into 2 March: a day the month does not have
    // is no date.
    if (normalised.tm_mday != when.tm_mday || normalised.tm_mon != when.tm_mon || normalised.tm_year != when.tm_year)
        return "";
    // mktime settles the day of the week; the clock time stays as written.
    normalised.tm_hour = when.tm_hour;
    // Restoring the time matters when mktime has moved it, as it may for an hour skipped by the
    // change to summer time.
    normalised.tm_min = when.tm_min;
    normalised.tm_sec = when.tm_sec;
    char out[32];
    // %e pads the day with a space, as ctime does, and the line end belongs to the form too.
    std::strftime(out, sizeof out, "%a %b %e %H:%M:%S %Y\n", &normalised);
    return out;
}

}  // namespace cli
