/*
 * Turns the text form of an opening library into the bytes of the library file and back, with a
 * tree of groups and answers in between. Building runs Parser over the source, Checker over the
 * tree, then Emitter, which appends records behind space kept for the header. Dumping runs Reader
 * over each section, then printGroups over the tree. Below the root, a Group is keyed by the
 * opponent's move, its Answers are the computer's moves, and an Answer's children lie two plies
 * deeper. Parser, Checker and Reader stop at their first error and name its line or record.
 */
#include "engine/library_source.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "board/position.h"
#include "board/rules.h"
#include "engine/library_format.h"

namespace {

// Answer and Group contain each other; a std::vector member may be declared while its element type
// is still incomplete, which makes this possible.
struct Group;

struct Answer {
    Square square = 0;
    int bits = -1;  // symmetric-choice bits, -1 for a plain answer
    std::vector<Group> children;
};

// The records of one (depth, key): a redirect, or one or more answers.
struct Group {
    Square key = 0;
    // A value of 0 or more marks a redirect, which has no answers; -1 marks a group with answers.
    int redirect = -1;
    std::vector<Answer> answers;
    // Source line for Checker's messages; it stays 0 in groups that Reader builds.
    int line = 0;
};

struct Tree {
    std::vector<Group> first;   // depth 0: the root
    std::vector<Group> second;  // depth 1
};

// ---- Squares and numbers ----------------------------------------------------

bool parseSquare(std::string_view text, Square& out)
{
    // Square 0 stands for no square. out is written only on success.
    const Square square = squareFromName(text);
    if (text.size() != 2 || square == 0)
        return false;
    out = square;
    return true;
}

// The whole text must be one number: for 12a from_chars stops at the a, so ptr differs from end
// and the result is false. out may change even on failure, since 300 is stored before the range
// test refuses it.
bool parseNumber(std::string_view text, int low, int high, int& out, int base = 10)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out, base);
    return ec == std::errc{} && ptr == end && out >= low && out <= high;
}

std::string lowerName(Square square)
{
    std::string name = squareName(square);
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

// The words are views into text, not copies, so they are valid only as long as the source buffer
// lives.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        std::size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])))
            ++j;
        // i equals j only when the text ends in spaces; without the test an empty word would be
        // added.
        if (j > i)
            out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// ---- Source to tree -----------------------------------------------------------

struct Header {
    LibraryHeader fields{};
    // Which fields the source gave. They refuse a field given twice, and all but reserved also
    // tell buildLibrary where a default is due.
    bool date = false, entries = false, reserved = false, order = false;
};

struct Parser {
    Tree tree;
    Header header;
    int lineNumber = 0;
    std::string error;

    bool fail(const std::string& message)
    {
        error = "line " + std::to_string(lineNumber) + ": " + message;
        return false;
    }

    // A field's flag is set only after its values pass, and a failure ends the whole parse, so a
    // half-filled field is not used.
    bool headerField(std::string_view name, const std::vector<std::string_view>& values)
    {
        LibraryHeader& h = header.fields;
        if (name == "date") {
            int v[4];
            if (header.date)
                return fail("date given twice");
            if (values.size() != 4)
                return fail("date needs four numbers: century, year, month, day");
            for (int i = 0; i < 4; ++i)
                if (!parseNumber(values[static_cast<std::size_t>(i)], 0, 255, v[i]))
                    return fail("date fields are numbers from 0 to 255");
            h.century = static_cast<std::uint8_t>(v[0]);
            h.year = static_cast<std::uint8_t>(v[1]);
            h.month = static_cast<std::uint8_t>(v[2]);
            h.day = static_cast<std::uint8_t>(v[3]);
            header.date = true;
        } else if (name == "entry_count") {
            // Wider than 32 bits, so that 4294967296 is read as a number and refused by the range
            // test instead of being cut off.
            long long count = 0;
            // The conversion runs before the number of values is tested, so a missing value
            // becomes an empty view, which from_chars rejects; values[0] would be out of bounds.
            const std::string_view text = values.empty() ? std::string_view{} : values[0];
            const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
            if (header.entries || values.size() != 1 || ec != std::errc{} || ptr != text.data() + text.size()
                || count < 0 || count > 0xffffffffLL)
                return fail("entry_count needs one number from 0 to 4294967295, once");
            h.entry_count = static_cast<std::uint32_t>(count);
            header.entries = true;
        } else if (name == "reserved") {
            if (header.reserved || values.size() != 8)
                return fail("reserved needs eight hex bytes, once");
            for (std::size_t i = 0; i < 8; ++i) {
                int byte = 0;
                if (!parseNumber(values[i], 0, 255, byte, 16))
                    return fail("reserved bytes are hex numbers 00 to ff");
                h.reserved[i] = static_cast<std::uint8_t>(byte);
            }
            header.reserved = true;
        } else if (name == "byte_order") {
            int order = 0;
            if (header.order || values.size() != 1 || !parseNumber(values[0], 0, 1, order))
                return fail("byte_order is 1 (little-endian) or 0 (big-endian), once");
            h.byte_order = static_cast<std::uint8_t>(order);
            header.order = true;
        } else {
            return fail("unknown field '" + std::string(name) + "'");
        }
        return true;
    }

    bool parseAnswers(const std::vector<std::string_view>& tokens, Group& group)
    {
        if (tokens.empty())
            return fail("no answer after ':'");
        for (std::string_view token : tokens) {
            Answer answer;
            // In f5~7 the tilde is at 2, which gives square f5 and bits 7. Without a tilde find
            // returns npos, substr takes the whole token and bits stays -1.
            const std::size_t tilde = token.find('~');
            if (!parseSquare(token.substr(0, tilde), answer.square))
                return fail("'" + std::string(token) + "' is not a square (a1..h8, or SQUARE~BITS)");
            // This accepts 0 to 63; Checker narrows it to 7 when checked is set.
            if (tilde != std::string_view::npos && !parseNumber(token.substr(tilde + 1), 0, 63, answer.bits))
                return fail("the symmetric-choice bits after '~' are a number from 0 to 63");
            group.answers.push_back(std::move(answer));
        }
        // The count is stored in a record as LIBRARY_ALTERNATIVES plus the number of answers, so
        // it has to stay bounded.
        if (group.answers.size() > 63)
            return fail("at most 63 alternatives");
        return true;
    }

    // The children list the path's last move goes into.
    bool findParent(const std::vector<Square>& path, bool first, std::vector<Group>*& list)
    {
        // Walks down from the top of a section, two moves a round: a key picks the group, an
        // answer picks the next list. The resulting pointer goes into the tree's vectors, so it
        // must be used before anything is added to them; treeLine looks it up afresh for each
        // line.
        list = first ? &tree.first : &tree.second;
        // Alternating keys and answers; the first section starts with the root's key.
        std::vector<Square> steps;
        // For the line f5 d6 : c3 the path arrives as f5, so steps is the root key and f5. One
        // round finds the root group and its answer f5, and list becomes that answer's children.
        // For the root line steps is the root key alone, no round runs and list stays tree.first.
        if (first)
            steps.push_back(LIBRARY_ROOT_KEY);
        steps.insert(steps.end(), path.begin(), path.end());
        for (std::size_t i = 0; i + 1 < steps.size(); i += 2) {
            Group* group = nullptr;
            // Redirect groups are passed over because they have no answers to descend into. At
            // most one group can match, since treeLine refuses a second answer line for a key.
            for (Group& g : *list)
                if (g.key == steps[i] && g.redirect < 0)
                    group = &g;
            const std::string shown = i == 0 && first ? "the root" : "'" + lowerName(steps[i]) + "'";
            if (!group)
                return fail("no line of the tree reaches " + shown + " (give its answer first)");
            Answer* answer = nullptr;
            // The first alternative that fits, as the lookup matches them.
            for (Answer& a : group->answers)
                if (!answer && a.square == steps[i + 1])
                    answer = &a;
            if (!answer)
                return fail("'" + lowerName(steps[i + 1]) + "' is not an answer given after " + shown);
            list = &answer->children;
        }
        return true;
    }

    bool treeLine(std::string_view text, std::size_t split)
    {
        std::vector<Square> path;
        for (std::string_view token : words(text.substr(0, split))) {
            Square s = 0;
            if (!parseSquare(token, s))
                return fail("'" + std::string(token) + "' is not a square (a1..h8)");
            path.push_back(s);
        }
        // A board has 60 empty squares at the start. The number of moves is also the depth written
        // in the records, so it stays well below LIBRARY_END_DEPTH in its single byte.
        if (path.size() > 60)
            return fail("a line has at most 60 moves");
        Group group;
        // The last move before the separator is the opponent's, which keys the group; the moves
        // before it lead to the parent.
        group.key = path.empty() ? LIBRARY_ROOT_KEY : path.back();
        group.line = lineNumber;
        const std::vector<std::string_view> rest = words(text.substr(split + 1));
        if (text[split] == '>') {
            if (rest.size() != 1 || !parseNumber(rest[0], 0, LIBRARY_LAST_REDIRECT, group.redirect))
                return fail("a redirect '>' takes one symmetry from 0 to 6");
        } else if (!parseAnswers(rest, group)) {
            return false;
        }
        // Must be taken before pop_back, which changes the parity: two moves, as in f5 d6, belong
        // to the first-player tree, one move to the second-player tree.
        const bool first = path.size() % 2 == 0;
        if (!path.empty())
            path.pop_back();
        std::vector<Group>* list = nullptr;
        if (!findParent(path, first, list))
            return false;
        // One redirect and one answer line may share a key; only two of the same kind clash.
        for (const Group& g : *list)
            if (g.key == group.key && (g.redirect < 0) == (group.redirect < 0))
                return fail(std::string(group.redirect < 0 ? "a second answer" : "a second redirect")
                            + " for this position (first on line " + std::to_string(g.line) + ")");
        list->push_back(std::move(group));
        return true;
    }

    bool parse(std::string_view source)
    {
        std::size_t start = 0;
        // With <= a last line without a newline is still read; start then becomes size + 1 and
        // ends the loop.
        while (start <= source.size()) {
            std::size_t end = source.find('\n', start);
            if (end == std::string_view::npos)
                end = source.size();
            // Blank and comment lines count too, so that messages match the numbers an editor
            // shows.
            ++lineNumber;
            std::string_view text = source.substr(start, end - start);
            start = end + 1;
            text = text.substr(0, text.find('#'));
            const std::vector<std::string_view> tokens = words(text);
            if (tokens.empty())
                continue;
            // A ':' or '>' makes it a tree line, and the first of them is the separator. Comments
            // are cut off before this, so these signs may appear in them.
            const std::size_t split = text.find_first_of(":>");
            if (split != std::string_view::npos) {
                if (!treeLine(text, split))
                    return false;
            } else if (!headerField(tokens[0], {tokens.begin() + 1, tokens.end()})) {
                return false;
            }
        }
        return true;
    }
};

// ---- Checks over the tree ----------------------------------------------------

int colourAtPly(int ply) { return ply % 2 == 0 ? BLACK : WHITE; }

// Replays the tree from the initial position. answer and list call each other, and the ply gives
// the colour: at depth d the key was played at ply d - 1 and the answer is played at ply d. With
// checked false, only the search for a redirect's target can fail.
struct Checker {
    bool checked;
    std::string error;

    bool fail(const Group& group, const std::string& message)
    {
        error = "line " + std::to_string(group.line) + ": " + message;
        return false;
    }

    bool answer(const Group& group, const Answer& a, int depth, const Position& board)
    {
        const int colour = colourAtPly(depth);
        if (checked) {
            if (!isLegalMove(board, a.square, colour))
                return fail(group, "'" + lowerName(a.square) + "' is not a legal move there");
            // Must come before the loop below, which tests only the bits listed in
            // LIBRARY_CHOICE_BITS.
            if (a.bits > 7)
                return fail(group, "symmetric-choice bits go up to 7 (1 diagonal, 2 anti-diagonal, 4 rotation)");
            // The a.bits > 0 test is needed because -1, a plain answer, has every bit set and
            // would match each symmetry.
            for (const auto& [bit, symmetry] : LIBRARY_CHOICE_BITS)
                if ((a.bits > 0 && (a.bits & bit)) && !isSymmetric(board, symmetry))
                    return fail(group, "the position before '" + lowerName(a.square) + "' is not symmetric under "
                                           + std::to_string(symmetry) + " (bits " + std::to_string(a.bits) + ")");
        }
        // Played on a copy, so that the next alternative starts from the same board.
        Position after = board;
        playMove(after, a.square, colour);
        return list(a.children, depth + 2, after);
    }

    bool list(const std::vector<Group>& groups, int depth, const Position& before)
    {
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const Group& g = groups[i];
            if (g.redirect >= 0) {
                // The opponent's move as the symmetry maps it; the line that continues the game
                // must be keyed by this square.
                const Square target = transformSquare(g.key, g.redirect);
                bool found = false;
                // Only later groups count, so a redirect leads forward in the list and cannot form
                // a loop. This makes the order of the source lines matter.
                for (std::size_t j = i + 1; j < groups.size(); ++j)
                    found = found || groups[j].key == target;
                if (!found)
                    return fail(g, "the redirect finds no later line for '" + lowerName(target) + "' beside it");
                // Tested on the board before the opponent's move, because the symmetry maps one
                // possible move there to another.
                if (checked && !isSymmetric(before, g.redirect))
                    return fail(g, "the position is not symmetric under " + std::to_string(g.redirect));
            }
            Position board = before;
            // At depth 0 no move has been made yet and the key is only the root marker, so nothing
            // is played.
            if (depth > 0) {
                if (checked && !isLegalMove(before, g.key, colourAtPly(depth - 1)))
                    return fail(g, "'" + lowerName(g.key) + "' is not a legal move there");
                playMove(board, g.key, colourAtPly(depth - 1));
            }
            for (const Answer& a : g.answers)
                if (!answer(g, a, depth, board))
                    return false;
        }
        return true;
    }
};

// ---- Tree to records ----------------------------------------------------------

struct Emitter {
    std::vector<std::uint8_t> bytes;
    LibraryBuildStats stats;

    void record(int depth, int key, int value)
    {
        bytes.push_back(static_cast<std::uint8_t>(depth));
        bytes.push_back(static_cast<std::uint8_t>(key));
        bytes.push_back(static_cast<std::uint8_t>(value));
        ++stats.records;
    }

    void answer(const Answer& a, int depth, Square key)
    {
        // The symmetric choice goes directly before its answer, with the same depth and key;
        // Reader::answer expects this order.
        if (a.bits >= 0)
            record(depth, key, LIBRARY_SYMMETRIC + a.bits);
        record(depth, key, a.square);
        for (const Group& child : a.children)
            group(child, depth + 2);
    }

    void group(const Group& g, int depth)
    {
        if (g.redirect >= 0) {
            record(depth, g.key, g.redirect);
            ++stats.redirects;
            return;
        }
        ++stats.answered;
        // Two answers c3 and c5 to d6 at depth 2 give (2, d6, LIBRARY_ALTERNATIVES + 2), then c3
        // with its subtree, then c5 with its subtree. A single answer has no count record.
        if (g.answers.size() > 1)
            record(depth, g.key, LIBRARY_ALTERNATIVES + static_cast<int>(g.answers.size()));
        for (const Answer& a : g.answers)
            answer(a, depth, g.key);
    }

    // Returns the size in bytes with the end record, so an empty tree still gives 3.
    std::uint32_t section(const std::vector<Group>& groups, int depth)
    {
        const std::size_t start = bytes.size();
        for (const Group& g : groups)
            group(g, depth);
        record(LIBRARY_END_DEPTH, 0, 0);
        return static_cast<std::uint32_t>(bytes.size() - start);
    }
};

// Splits the year as the header does: 2026 becomes century 20 and year 26. If the local time
// cannot be had, the fields keep their values. A source without a date line therefore builds
// different bytes on different days.
void today(LibraryHeader& h)
{
    const std::time_t now = std::time(nullptr);
    const std::tm* t = std::localtime(&now);
    if (!t)
        return;
    const int year = t->tm_year + 1900;
    h.century = static_cast<std::uint8_t>(year / 100);
    h.year = static_cast<std::uint8_t>(year % 100);
    h.month = static_cast<std::uint8_t>(t->tm_mon + 1);
    h.day = static_cast<std::uint8_t>(t->tm_mday);
}

// ---- Records to text -----------------------------------------------------------

struct Reader {
    std::span<const std::uint8_t> section;
    std::int64_t index = 0;
    std::string error;

    LibraryRecord at() const { return libraryRecordAt(section, index); }

    bool fail(const std::string& message)
    {
        error = "record " + std::to_string(index) + ": " + message;
        return false;
    }

    bool answer(int depth, Square key, Answer& a)
    {
        LibraryRecord r = at();
        // Checked for each alternative: once the subtree of one answer is read, the next record
        // has to return to this group's depth and key.
        if (r.depth != depth || r.key != key)
            return fail("an answer for this position is missing");
        if (isSymmetricChoice(r.value)) {
            a.bits = r.value - LIBRARY_SYMMETRIC;
            ++index;
            r = at();
            if (r.depth != depth || r.key != key)
                return fail("a symmetric choice without its answer");
        }
        if (!isAnswer(r.value) || !isPlayableSquare(r.value))
            return fail("value " + std::to_string(r.value) + " is not a square");
        a.square = r.value;
        ++index;
        return list(depth + 2, a.children);
    }

    bool list(int depth, std::vector<Group>& out)
    {
        for (;;) {
            const LibraryRecord r = at();
            // The record is left unread, so that the shallower lists up the call chain see it in
            // turn; one end record closes every open level.
            if (r.depth == LIBRARY_END_DEPTH || r.depth < depth)
                return true;
            // Children are read inside answer, two plies deeper, so a deeper record met here has
            // no answer to belong to.
            if (r.depth > depth)
                return fail("depth " + std::to_string(r.depth) + " follows no answer at depth "
                            + std::to_string(r.depth - 2));
            Group g;
            g.key = r.key;
            // The root list may hold one group, hence the test that out is still empty; at other
            // depths the key must be a square.
            if (depth == 0 ? r.key != LIBRARY_ROOT_KEY || !out.empty() : !isPlayableSquare(r.key))
                return fail(depth == 0 ? std::string("the first-player section holds one root record, key E5")
                                       : "key " + std::to_string(r.key) + " is not a square");
            if (isRedirect(r.value)) {
                g.redirect = r.value;
                ++index;
            } else if (isAlternatives(r.value)) {
                const int n = r.value - LIBRARY_ALTERNATIVES;
                if (n == 0)
                    return fail("an empty list of alternatives");
                ++index;
                g.answers.resize(static_cast<std::size_t>(n));
                for (Answer& a : g.answers)
                    if (!answer(depth, g.key, a))
                        return false;
            } else {
                // No count record came first, so index stays on this record and answer reads it
                // again as the symmetric choice or the answer itself.
                g.answers.resize(1);
                if (!answer(depth, g.key, g.answers[0]))
                    return false;
            }
            out.push_back(std::move(g));
        }
    }
};

// Prints a group before its children, since the parser wants a parent's line first. path holds the
// moves so far, each followed by a space.
void printGroups(const std::vector<Group>& groups, int depth, const std::string& path, std::ostringstream& out)
{
    for (const Group& g : groups) {
        // The root line starts with the separator itself, so its key is not printed.
        const std::string here = depth == 0 ? "" : path + lowerName(g.key) + " ";
        if (g.redirect >= 0) {
            out << here << "> " << g.redirect << '\n';
            continue;
        }
        out << here << ':';
        for (const Answer& a : g.answers) {
            out << ' ' << lowerName(a.square);
            if (a.bits >= 0)
                out << '~' << a.bits;
        }
        out << '\n';
        for (const Answer& a : g.answers)
            printGroups(a.children, depth + 2, here + lowerName(a.square) + " ", out);
    }
}

bool readSection(std::span<const std::uint8_t> file, std::uint32_t offset, std::uint32_t size, int depth,
                 std::vector<Group>& out, std::string& error, const char* name)
{
    // Added in 64 bits: offset 4294967295 with size 2 would wrap to 1 in 32 bits and pass. The
    // test must precede subspan, whose behaviour is undefined outside the file.
    if (static_cast<std::uint64_t>(offset) + size > file.size()) {
        error = std::string("the ") + name + " section lies outside the file";
        return false;
    }
    if (size > LIBRARY_MAX_SECTION_SIZE) {
        error = std::string("the ") + name + " section is larger than the program reads";
        return false;
    }
    Reader reader{file.subspan(offset, size), 0, {}};
    if (!reader.list(depth, out)) {
        error = std::string("the ") + name + " section, " + reader.error;
        return false;
    }
    return true;
}

}  // namespace

bool buildLibrary(std::string_view source, bool checked, std::vector<std::uint8_t>& out, std::string& error,
                  LibraryBuildStats* stats)
{
    Parser parser;
    if (!parser.parse(source)) {
        error = parser.error;
        return false;
    }
    Checker checker{checked, {}};
    // The trees start at depth 0 and 1 because the computer answers at ply 0 when it moves first
    // and at ply 1 when it moves second.
    if (!checker.list(parser.tree.first, 0, INITIAL_POSITION)
        || !checker.list(parser.tree.second, 1, INITIAL_POSITION)) {
        error = checker.error;
        return false;
    }
    LibraryHeader header = parser.header.fields;
    if (!parser.header.date)
        today(header);
    // 0 is a valid order, big-endian, so the flag and not the value tells whether the source gave
    // one.
    if (!parser.header.order)
        header.byte_order = 1;

    Emitter emitter;
    // Keeps room for the header, which is written last because it needs the section sizes and the
    // count of answers. Sections are appended, so they must be emitted in the order of their
    // offsets.
    emitter.bytes.resize(LIBRARY_HEADER_SIZE);
    header.first_offset = LIBRARY_HEADER_SIZE;
    header.first_size = emitter.section(parser.tree.first, 0);
    header.second_offset = header.first_offset + header.first_size;
    header.second_size = emitter.section(parser.tree.second, 1);
    if (header.first_size > LIBRARY_MAX_SECTION_SIZE || header.second_size > LIBRARY_MAX_SECTION_SIZE) {
        error = "a section would be larger than the " + std::to_string(LIBRARY_MAX_SECTION_SIZE) +
                " bytes the program reads";
        return false;
    }
    if (!parser.header.entries)
        header.entry_count = static_cast<std::uint32_t>(emitter.stats.answered);
    writeLibraryHeader(header, std::span<std::uint8_t, LIBRARY_HEADER_SIZE>(emitter.bytes.data(), LIBRARY_HEADER_SIZE));
    // Reached only when everything has passed; on failure out and stats are left as they were.
    out = std::move(emitter.bytes);
    if (stats)
        *stats = emitter.stats;
    return true;
}

bool dumpLibrary(std::span<const std::uint8_t> file, std::string& text, std::string& error)
{
    LibraryHeader h{};
    if (!readLibraryHeader(file, h)) {
        error = file.size() < LIBRARY_HEADER_SIZE ? "shorter than the 33-byte header"
                                                  : "the byte-order field is neither 0 nor 1";
        return false;
    }
    Tree tree;
    if (!readSection(file, h.first_offset, h.first_size, 0, tree.first, error, "first-player")
        || !readSection(file, h.second_offset, h.second_size, 1, tree.second, error, "second-player"))
        return false;

    std::ostringstream out;
    // Eight times a space and two hex digits, plus the final null. Each snprintf writes 4 bytes
    // with its null, which the next one overwrites.
    char reserved[3 * 8 + 1];
    for (int i = 0; i < 8; ++i)
        std::snprintf(reserved + 3 * i, 4, " %02x", h.reserved[static_cast<std::size_t>(i)]);
    // Every header field is written out, so that a rebuild takes these values and not the
    // defaults. The int{} turns byte fields into numbers; a stream would print them as characters.
    out << "# Marzel.lib opening library\n"
        << "date " << int{h.century} << ' ' << int{h.year} << ' ' << int{h.month} << ' ' << int{h.day} << '\n'
        << "entry_count " << h.entry_count << '\n'
        << "reserved" << reserved << '\n'
        << "byte_order " << int{h.byte_order} << '\n'
        << "\n# computer moves first\n";
    printGroups(tree.first, 0, "", out);
    out << "\n# computer moves second\n";
    printGroups(tree.second, 1, "", out);
    text = out.str();
    return true;
}
