/*
 * Reads an Othello game from GGF text, replays it on a board, and writes a game back as one line.
 * A Reader carries a single place through the text: it takes a property name, unescapes the
 * bracketed value and applies it to the caller's game. Moves go through playGgfMove, which keeps
 * the board, the side to move and the end of the game in step with the move list. A board clears
 * that list, so it has to come before the first move. Writing uses the start position and the
 * moves, not the current board.
 */
#include "tools/cli/ggf.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "board/rules.h"

namespace cli {

namespace {

const char* colourName(int colour) { return colour == BLACK ? "Black" : "White"; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The -1 for an unknown sign lets board() test validity and content with the same function.
int cellValue(char c)
{
    switch (c) {
    case '*': case 'X': case 'x': return BLACK;
    case 'O': case 'o': return WHITE;
    case '-': case '.': return EMPTY;
    default: return -1;
    }
}

// Setting bit 0x20 maps 'A' to 'a' and leaves small letters alone. It also merges some pairs of
// other signs, but the words compared against here are all letters, and a letter is matched only
// by its own two cases.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20))
            return false;
    return true;
}


// A record being read: the text, the place reached, and the first fault.
class Reader {
public:
    // Keeps a view of the text and a reference to the game, so both must outlive the Reader. It
    // serves one read: the place, the names seen and the error are not reset.
    Reader(std::string_view text, GgfGame& game) : text_(text), game_(game) {}

    bool read(GgfError& error);

private:
    bool fail(std::size_t at, std::string message);
    void skipSpace();
    bool expect(char c, const char* what);
    bool property();
    bool readValue(std::string& value);
    bool apply(std::string_view name, const std::string& value, std::size_t at);
    bool board(const std::string& value, std::size_t at);
    bool move(int colour, const std::string& value, std::size_t at);
    bool seconds(const std::string& value, std::size_t at);

    std::string_view text_;
    GgfGame& game_;
    std::size_t pos_ = 0;
    bool sawBoard_ = false;
    std::vector<std::string> seen_;  // header properties met so far
    GgfError error_;
};

// Returns false in every case, so callers can write "return fail(...)" or "ok || fail(...)".
bool Reader::fail(std::size_t at, std::string message)
{
    // The first fault stays; a later one would describe a consequence of it.
    if (!error_.message.empty())
        return false;
    error_.line = 1;
    error_.column = 1;
    for (std::size_t i = 0; i < at && i < text_.size(); ++i) {
        if (text_[i] == '\n') {
            ++error_.line;
            error_.column = 1;
        } else {
            ++error_.column;
        }
    }
    error_.message = std::move(message);
    return false;
}

void Reader::skipSpace()
{
    while (pos_ < text_.size() && isSpace(text_[pos_]))
        ++pos_;
}

// Skips white space, then takes exactly the sign c. On a mismatch the place stays at the offending
// sign, which is where the error points.
bool Reader::expect(char c, const char* what)
{
    skipSpace();
    if (pos_ >= text_.size())
        return fail(pos_, std::string("the record ends where ") + what + " should come");
    if (text_[pos_] != c)
        return fail(pos_, std::string("expected ") + what + ", found '" + text_[pos_] + "'");
    ++pos_;
    return true;
}

bool Reader::read(GgfError& error)
{
    // Values left from an earlier game must not survive, since properties missing from the record
    // are not written.
    game_ = GgfGame{};
    bool ok = expect('(', "'(' opening the record") && expect(';', "';' after '('");
    while (ok) {
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == ';') {
            // GM is looked for at the closing ';', so it may stand anywhere among the properties.
            if (std::find(seen_.begin(), seen_.end(), "GM") == seen_.end()) {
                ok = fail(pos_, "the record does not say GM[Othello]");
                break;
            }
            ++pos_;
            ok = expect(')', "')' closing the record");
            break;
        }
        ok = property();
    }
    if (ok) {
        skipSpace();
        if (pos_ < text_.size())
            ok = fail(pos_, "text after the end of the record");
    }
    error = error_;
    return ok;
}

bool Reader::property()
{
    const std::size_t at = pos_;
    while (pos_ < text_.size() && text_[pos_] >= 'A' && text_[pos_] <= 'Z')
        ++pos_;
    // No capital letter was taken. The end of the text is tested first because the other message
    // quotes the sign found there.
    if (pos_ == at) {
        if (pos_ >= text_.size())
            return fail(pos_, "the record ends before ';)'");
        return fail(pos_, std::string("expected a property name (capital letters), found '") + text_[pos_] + "'");
    }
    const std::string_view name = text_.substr(at, pos_ - at);
    skipSpace();
    if (pos_ >= text_.size() || text_[pos_] != '[')
        return fail(pos_, "property " + std::string(name) + " has no value in [ ]");
    ++pos_;
    // Remembers the place just after '[', so that faults in the value are reported there and not
    // after the closing bracket.
    const std::size_t valueAt = pos_;
    std::string value;
    return readValue(value) && apply(name, value, valueAt);
}

bool Reader::readValue(std::string& value)
{
    while (pos_ < text_.size()) {
        const char c = text_[pos_++];
        if (c == ']')
            return true;
        // A backslash makes the next sign literal, so an escaped ']' does not close the value. A
        // backslash as the last sign of the text is kept, and the loop then ends in the failure
        // below.
        if (c == '\\' && pos_ < text_.size())
            value += text_[pos_++];
        else
            value += c;
    }
    return fail(pos_, "a value is not closed by ']'");
}

bool Reader::apply(std::string_view name, const std::string& value, std::size_t at)
{
    // Moves are handled before the check for repeats, because B and W naturally recur.
    if (name == "B" || name == "W")
        return move(name == "B" ? BLACK : WHITE, value, at);
    if (std::find(seen_.begin(), seen_.end(), name) != seen_.end())
        return fail(at, "property " + std::string(name) + " is given twice");
    seen_.emplace_back(name);
    if (name == "GM" && !equalsIgnoringCase(value, "othello"))
        return fail(at, "the game is " + quoted(value) + ", not Othello");
    if (name == "TY") {
        int size = 0;
        // Parses the leading number and leaves the rest for the variant letters: "8" passes, "10"
        // fails on size, and "8a" passes the size test but is refused for its "a".
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        const std::string_view rest(end, static_cast<std::size_t>(value.data() + value.size() - end));
        if (ec != std::errc() || size != 8)
            return fail(at, "the board of type " + quoted(value) + " is not 8 by 8");
        if (rest.find_first_of("asAS") != std::string_view::npos)
            return fail(at, "anti and synchro games (type " + quoted(value) + ") are not supported");
    }
    if (name == "KB" || name == "KW" || name == "KM")
        return fail(at, "komi games are not supported");
    if (name == "BO")
        return board(value, at);
    if (name == "TI")
        return seconds(value, at);
    // Properties with no field here are accepted and dropped, so a record may carry extra
    // information without being refused.
    std::string* field = name == "PB" ? &game_.black : name == "PW" ? &game_.white : name == "PC" ? &game_.place
                       : name == "DT" ? &game_.date : name == "RE" ? &game_.result : nullptr;
    if (field)
        *field = value;
    return true;
}

bool Reader::board(const std::string& value, std::size_t at)
{
    // Setting a board restarts the game, which would discard moves already replayed.
    if (!game_.moves.empty())
        return fail(at, "the board BO comes after the first move");
    std::size_t i = 0;
    while (i < value.size() && isSpace(value[i]))
        ++i;
    // White space must follow the 8, so "80" is not taken for size 8. An empty value fails here
    // too, as compare at the very end sees no sign.
    if (value.compare(i, 1, "8") != 0 || i + 1 >= value.size() || !isSpace(value[i + 1]))
        return fail(at + i, "the board must begin with its size 8");
    std::string cells;
    for (i += 1; i < value.size(); ++i) {
        if (isSpace(value[i]))
            continue;
        // Signs 1 to 64 are squares and the 65th is the side to move; a 66th is refused as soon as
        // it is met.
        if (cellValue(value[i]) < 0 || cells.size() > 64)
            return fail(at + i, cells.size() > 64 ? "the board has more than 64 squares and a side to move"
                                                  : std::string("'") + value[i] + "' is not a square's content (*, O or -)");
        cells += value[i];
    }
    if (cells.size() != 65)
        return fail(at, "the board needs 64 squares and the side to move, it has " + std::to_string(cells.size()) + " signs");
    // Cells run along each row, from row 1 to row 8: k = 10 is column 3, row 2. formatGgf writes
    // them in the same order.
    for (int k = 0; k < 64; ++k)
        game_.start[makeSquare(k % 8 + 1, k / 8 + 1)] = static_cast<std::int8_t>(cellValue(cells[static_cast<std::size_t>(k)]));
    const int side = cellValue(cells[64]);
    if (side == EMPTY)
        return fail(at, "the side to move must be * (black) or O (white)");
    // Discs are turned but never taken off, so a position reached by play has no empty centre
    // square.
    for (Square centre : {40, 41, 49, 50})
        if (game_.start[centre] == EMPTY)
            return fail(at, "the four centre squares D4, E4, D5 and E5 must hold discs");
    game_.firstColour = side;
    sawBoard_ = true;
    // The current board and side to move must follow the new start before any move is checked
    // against them.
    restartGgf(game_);
    return true;
}

bool Reader::move(int colour, const std::string& value, std::size_t at)
{
    const std::size_t slash = value.find('/');
    // Without a slash, find gives npos and substr takes the whole value.
    const std::string_view square = std::string_view(value).substr(0, slash);
    // Stays 0 for a pass, the value playGgfMove expects for one.
    Square s = 0;
    if (!equalsIgnoringCase(square, "pa") && !equalsIgnoringCase(square, "pass")) {
        s = squareFromName(square);
        if (square.size() != 2 || s == 0)
            return fail(at, quoted(square) + " is neither a square (a1 to h8) nor a pass (PA)");
    }
    int tenths = -1;
    if (slash != std::string::npos) {
        // The time follows the second slash: "f5//1.5" gives 15 tenths. What stands between the
        // slashes is not read. "f5/2" and "f5//" leave the time at -1.
        const std::size_t second = value.find('/', slash + 1);
        if (second != std::string::npos && second + 1 < value.size()) {
            tenths = parseGgfSeconds(std::string_view(value).substr(second + 1));
            if (tenths < 0)
                return fail(at + second + 1, "the time " + quoted(value.substr(second + 1)) + " is not a number of seconds");
        }
    }
    const std::string reason = playGgfMove(game_, colour, s, tenths);
    return reason.empty() || fail(at, "move " + std::to_string(game_.moves.size() + 1) + ": " + reason);
}

bool Reader::seconds(const std::string& value, std::size_t at)
{
    // Takes the part before the first slash: "15:00//02:00" gives "15:00", stored as 9000 tenths.
    // An empty part is refused.
    const std::string_view main = std::string_view(value).substr(0, value.find('/'));
    game_.timeAllowed = parseGgfSeconds(main);
    return game_.timeAllowed >= 0 || fail(at, "the time " + quoted(value) + " is not minutes:seconds");
}

// The reverse of readValue: a bare ']' would end the value early and a bare backslash would
// swallow the sign after it.
std::string escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == ']' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// Expects tenths of 0 or more: 15 gives "1.5".
std::string tenthsText(int tenths)
{
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Whole seconds only, with minutes running past 59: 9005 tenths give "15:00" and 36000 give
// "60:00".
std::string clockText(int tenths)
{
    const int seconds = tenths / 10;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace

void restartGgf(GgfGame& game)
{
    game.moves.clear();
    game.board = game.start;
    game.toMove = game.firstColour;
    // A start position may already leave both sides without a move, so this is computed and not
    // assumed false.
    game.over = mustPass(game.board, BLACK) && mustPass(game.board, WHITE);
}

std::string playGgfMove(GgfGame& game, int colour, Square square, int tenths)
{
    if (game.over)
        return "the game is over";
    // A move out of turn is possible only when the side to move has none. That side's pass is then
    // entered without a time, so the list shows whose turn was skipped.
    if (colour != game.toMove) {
        if (!mustPass(game.board, game.toMove))
            return std::string("it is ") + colourName(game.toMove) + "'s turn, not " + colourName(colour) + "'s";
        game.moves.push_back({0, game.toMove, -1});
        game.toMove = colour;
    }
    if (square == 0) {
        if (!mustPass(game.board, colour))
            return std::string(colourName(colour)) + " passes but has a legal move";
    } else if (!isLegalMove(game.board, square, colour)) {
        return squareName(square) + " is not a legal move for " + colourName(colour);
    } else {
        playMove(game.board, square, colour);
    }
    game.moves.push_back({square, colour, tenths});
    game.toMove = opponent(colour);
    // Checked for both colours, since one side without a move merely passes.
    game.over = mustPass(game.board, BLACK) && mustPass(game.board, WHITE);
    return "";
}

bool parseGgf(std::string_view text, GgfGame& game, GgfError& error) { return Reader(text, game).read(error); }

std::string excerpt(std::string_view text)
{
    if (text.size() <= INPUT_EXCERPT_BYTES)
        return std::string(text);
    std::size_t end = INPUT_EXCERPT_BYTES;
    // Reading text[end] is within bounds because the text is longer than the limit. A two-byte
    // character on bytes 39 and 40 moves the cut back to 39.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;  // not inside a UTF-8 character
    return std::string(text.substr(0, end)) + "...";
}

std::string quoted(std::string_view text) { return '\'' + excerpt(text) + '\''; }

std::string formatGgf(const GgfGame& game)
{
    std::string out = "(;GM[Othello]PC[" + escaped(game.place) + "]";
    if (!game.date.empty())
        out += "DT[" + escaped(game.date) + "]";
    out += "PB[" + escaped(game.black) + "]PW[" + escaped(game.white) + "]RE[" + escaped(game.result) + "]";
    if (game.timeAllowed >= 0)
        out += "TI[" + clockText(game.timeAllowed) + "]";
    out += "TY[8]BO[8 ";
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column) {
            const int cell = game.start[makeSquare(column, row)];
            out += cell == BLACK ? '*' : cell == WHITE ? 'O' : '-';
        }
    out += game.firstColour == BLACK ? " *]" : " O]";
    for (const GgfMove& m : game.moves) {
        out += m.colour == BLACK ? "B[" : "W[";
        out += m.square ? squareName(m.square) : "PA";
        // "%+d.00" always shows a sign, as in "+3.00"; 16 bytes hold the longest int with it.
        if (m.eval != GgfMove::NO_EVAL) {
            char eval[16];
            std::snprintf(eval, sizeof eval, "%+d.00", m.eval);
            out += std::string("/") + eval;
        }
        if (m.tenths >= 0)
            out += (m.eval != GgfMove::NO_EVAL ? "/" : "//") + tenthsText(m.tenths);
        out += "]";
    }
    return out + ";)";
}

// Each further field multiplies the total by 60: "1:02:03" goes 1, 62, 3723 seconds and returns
// 37230.
int parseGgfSeconds(std::string_view text)
{
    // Up to three fields separated by ':' (hours, minutes, seconds); the last
    // may have a fraction.
    double total = 0;
    int fields = 0;
    while (true) {
        const std::size_t colon = text.find(':');
        const std::string_view field = text.substr(0, colon);
        double value = 0;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
        // The whole field must be a number, so "12x" and an empty field fail. Writing !(value >=
        // 0) also refuses NaN, which value < 0 would let through.
        if (field.empty() || ec != std::errc() || end != field.data() + field.size() || !(value >= 0)
            || (colon != std::string_view::npos && field.find('.') != std::string_view::npos))
            return -1;
        total = total * 60 + value;
        if (++fields > 3)
            return -1;
        if (colon == std::string_view::npos)
            break;
        text.remove_prefix(colon + 1);
    }
    // Keeps the result within int, also turning away infinity. Adding 0.5 then rounds to the
    // nearest tenth: 1.25 seconds become 13.
    if (!(total * 10 <= 2e9))
        return -1;
    return static_cast<int>(total * 10 + 0.5);
}

}  // namespace cli
