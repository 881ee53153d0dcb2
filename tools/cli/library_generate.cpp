// library generate: walks the named opening lines, the opponent's
// reasonable deviations and, with --games, the lines a WTHOR collection's
// games play often, asks the engine for each answer and writes the
// library's text source. The searches are independent of one another, so
// each ply's positions may be shared among forked worker processes; the
// output is the same for any number of them.
#include "tools/cli/library_generate.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "board/position.h"
#include "board/rules.h"
#include "engine/engine.h"
#include "game/levels.h"
#include "engine/library_format.h"
#include "engine/opening_book.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"
#include "tools/cli/engine_position.h"
#include "tools/cli/played_lines.h"

namespace cli {

namespace {

constexpr const char* COMMAND = "library";
constexpr int MAX_ALTERNATIVES = 4;
// A named line's move scoring at least this close to the engine's best may
// be drawn at variety 2; one scoring worse is kept only for the walk.
constexpr int LINE_MOVE_MARGIN = 1;

struct Settings {
    int level = 4;
    int depth = 0;  // 0: the level's midgame depth
    int plies = 10;
    int width = 3;
    int margin = 4;
    int jobs = 1;
    int date[4] = {};
    int min_games = 50;   // --games: a move played by at least this many games is followed
    int game_plies = 14;  // ... up to this many plies
    const PlayedLines* played = nullptr;
};

using Path = std::vector<Square>;

struct Reply {
    Square square;
    int value;
};

// How a stored answer came about.
enum ChoiceRole : int {
    ENGINE_ANSWER = 0,  // one of the engine's equally scored best moves
    LINE_MOVE = 1,      // a named line's move the engine does not prefer
    REPEAT = 2,         // the engine's answer again, with no tree of its own
    PLAYED_MOVE = 3,    // a move the games play often, scored near the engine's best
};

struct Choice {
    Square square;
    int bits;  // symmetric-choice bits, -1 for none
    int value;
    int role = ENGINE_ANSWER;
    bool ranked = false;  // replies holds the opponent's moves, best first
    std::vector<Reply> replies;
};

struct NodeResult {
    std::vector<Choice> choices;
};

// One line of a parent's children: a position the computer answers, or a
// redirect to one.
struct Entry {
    Square key;
    int redirect;  // -1 for the position itself
    int child;     // the node answered (the redirect's target for a redirect)
};

struct Node {
    Path path;
    NodeResult result;
    std::vector<std::vector<Entry>> children;  // per choice
};

int colourAt(int ply) { return ply % 2 == 0 ? BLACK : WHITE; }

bool contains(const std::vector<Square>& list, Square s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

bool replay(const Path& path, Position& board)
{
    board = INITIAL_POSITION;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (!isLegalMove(board, path[i], colourAt(static_cast<int>(i))))
            return false;
        playMove(board, path[i], colourAt(static_cast<int>(i)));
    }
    return true;
}

int lineLength(int line)
{
    int n = 0;
    while (OPENING_LINES[line].moves[n])
        ++n;
    return n;
}

// The named lines' next moves after the path, in line order, without repeats.
std::vector<Square> lineMovesAfter(const Path& path)
{
    std::vector<Square> moves;
    for (int line = 1; line < OPENING_COUNT; ++line) {
        const int n = lineLength(line);
        if (n <= static_cast<int>(path.size()))
            continue;
        if (std::equal(path.begin(), path.end(), OPENING_LINES[line].moves.begin())
            && !contains(moves, OPENING_LINES[line].moves[path.size()]))
            moves.push_back(OPENING_LINES[line].moves[path.size()]);
    }
    return moves;
}

// The moves after the path that at least min_games of the games play (up
// to the symmetries of the position), most played first.
std::vector<Square> playedMovesAfter(const Path& path, const Settings& s)
{
    std::vector<std::pair<int, Square>> counted;
    Position board;
    const int colour = colourAt(static_cast<int>(path.size()));
    if (!s.played || static_cast<int>(path.size()) >= s.game_plies || !replay(path, board))
        return {};
    for (Square m = FIRST_SQUARE; m <= LAST_SQUARE; ++m) {
        if (!isPlayableSquare(m) || !isLegalMove(board, m, colour))
            continue;
        Position after = board;
        playMove(after, m, colour);
        const int times = timesPlayed(*s.played, after);
        if (times >= s.min_games)
            counted.push_back({-times, m});
    }
    std::sort(counted.begin(), counted.end());
    std::vector<Square> moves;
    for (const auto& c : counted)
        moves.push_back(c.second);
    return moves;
}

std::string pathText(const Path& path)
{
    std::string text;
    for (Square s : path) {
        std::string name = squareName(s);
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        text += name + " ";
    }
    return text;
}

std::string moveText(Square s) { return pathText({s}).substr(0, 2); }

// ---- The engine's view of one position ------------------------------------------

void configureEngine(const Settings& s)
{
    options.level = s.level;
    applyLevel();
    options.use_library = 0;
    options.variety = 0;
    options.best_move_only = 1;
    if (s.depth)
        options.midgame_depth = s.depth;
    game.opening = 0;
    game.first_to_move = BLACK;
}

// The engine's moves for colour, best first; with allValues every move is
// scored, otherwise only those that reach the best.
std::vector<Reply> rankedMoves(const Position& board, int colour, int ply, bool allValues)
{
    options.best_move_only = allValues ? 0 : 1;
    game.move_count = ply;
    chooseMove(board, colour, ply);
    options.best_move_only = 1;
    std::vector<Reply> moves;
    for (int i = 0; i < engineReport.candidate_count; ++i) {
        const CandidateMove& c = engineReport.candidates[engineReport.order[i]];
        moves.push_back({c.square, c.value});
    }
    return moves;
}

// A named line's move stays in the tree after the engine's own answers, so
// that a game along the line (the imposed opening, say) is still answered
// once it has been played. Variety 2 draws from the first two answers: a
// line move scoring clearly worse than the engine's best comes third or
// later, behind the engine's answer repeated when it stands alone. A move
// the games play often joins the answers only when it scores as near the
// best, and while there is room; otherwise the engine's answers stand alone.
void addLineMoves(const Position& board, int colour, int ply, const std::vector<Square>& preferred,
                  const std::vector<Square>& played, std::vector<Square>& used, std::vector<Choice>& choices)
{
    std::vector<Square> extra;
    for (const std::vector<Square>* list : {&preferred, &played})
        for (Square s : *list)
            if (!contains(used, s) && !contains(extra, s))
                extra.push_back(s);
    if (extra.empty())
        return;
    const std::vector<Reply> scored = rankedMoves(board, colour, ply, true);
    const auto valueOf = [&](Square s) {
        for (const Reply& r : scored)
            if (r.square == s)
                return r.value;
        return NO_VALUE;
    };
    const auto near = [&](Square s) {
        return valueOf(s) != NO_VALUE && valueOf(s) >= scored[0].value - LINE_MOVE_MARGIN;
    };
    for (bool nearPass : {true, false})
        for (Square s : extra) {
            const bool named = contains(preferred, s);
            if (near(s) != nearPass || contains(used, s)
                || (!named && (!nearPass || choices.size() >= MAX_ALTERNATIVES)))
                continue;
            if (!nearPass && choices.size() == 1)
                choices.push_back({choices[0].square, choices[0].bits, choices[0].value, REPEAT, false, {}});
            choices.push_back({s, -1, valueOf(s), named ? LINE_MOVE : PLAYED_MOVE, false, {}});
            used.push_back(s);
            for (Symmetry y = ROTATE_180; y <= ROTATE_RIGHT; ++y)
                if (isSymmetric(board, y))
                    used.push_back(transformSquare(s, y));
        }
}

// The equally scored best moves, grouped by the position's symmetries into
// one stored answer each, a named line's move preferred as the one stored.
std::vector<Choice> answers(const Path& path, const Position& board, int colour, int ply, const Settings& s)
{
    const std::vector<Reply> ranked = rankedMoves(board, colour, ply, false);
    std::vector<Square> tied;
    for (const Reply& r : ranked)
        if (r.value != NO_VALUE && r.value == ranked[0].value)
            tied.push_back(r.square);
    const std::vector<Square> preferred = lineMovesAfter(path);
    std::vector<Choice> choices;
    std::vector<Square> used;
    for (Square t : tied) {
        if (contains(used, t))
            continue;
        std::vector<Square> images = {t};
        for (const LibraryChoiceBit& b : LIBRARY_CHOICE_BITS)
            if (isSymmetric(board, b.symmetry) && contains(tied, transformSquare(t, b.symmetry)))
                images.push_back(transformSquare(t, b.symmetry));
        Square stored = t;
        for (Square image : images)
            if (contains(preferred, image)) {
                stored = image;
                break;
            }
        int bits = 0;
        for (const LibraryChoiceBit& b : LIBRARY_CHOICE_BITS) {
            const Square image = transformSquare(stored, b.symmetry);
            if (isSymmetric(board, b.symmetry) && image != stored && contains(tied, image))
                bits |= b.bit;
        }
        used.insert(used.end(), images.begin(), images.end());
        choices.push_back({stored, bits ? bits : -1, ranked[0].value, ENGINE_ANSWER, false, {}});
        if (choices.size() == MAX_ALTERNATIVES)
            break;
    }
    addLineMoves(board, colour, ply, preferred, playedMovesAfter(path, s), used, choices);
    return choices;
}

NodeResult evaluateNode(const Path& path, const Settings& s)
{
    const int ply = static_cast<int>(path.size());
    const int colour = colourAt(ply);
    Position board;
    NodeResult result;
    if (!replay(path, board) || mustPass(board, colour))
        return result;
    result.choices = answers(path, board, colour, ply, s);
    // A played move's tree holds only the games' own replies: the engine's
    // deviations after it would multiply the searches for lines the engine
    // itself does not choose.
    for (Choice& choice : result.choices) {
        if (choice.role == REPEAT || choice.role == PLAYED_MOVE)
            continue;
        Position after = board;
        playMove(after, choice.square, colour);
        if (ply + 2 <= s.plies - 1 && !mustPass(after, opponent(colour))) {
            choice.replies = rankedMoves(after, opponent(colour), ply + 1, true);
            choice.ranked = true;
        }
    }
    return result;
}

// ---- Worker processes --------------------------------------------------------

void writeResult(std::FILE* out, std::size_t index, const NodeResult& r)
{
    std::fprintf(out, "%zu %zu", index, r.choices.size());
    for (const Choice& c : r.choices) {
        std::fprintf(out, " %d %d %d %d %d %zu", c.square, c.bits, c.value, c.role, c.ranked ? 1 : 0,
                     c.replies.size());
        for (const Reply& reply : c.replies)
            std::fprintf(out, " %d %d", reply.square, reply.value);
    }
    std::fputc('\n', out);
}

// One worker's line; false at the end of its file or on a damaged line.
bool readResult(std::FILE* in, std::vector<NodeResult>& results, std::size_t& index)
{
    std::size_t count = 0;
    if (std::fscanf(in, "%zu %zu", &index, &count) != 2 || index >= results.size())
        return false;
    NodeResult& r = results[index];
    r.choices.resize(count);
    for (Choice& c : r.choices) {
        int ranked = 0;
        std::size_t replies = 0;
        if (std::fscanf(in, "%d %d %d %d %d %zu", &c.square, &c.bits, &c.value, &c.role, &ranked, &replies) != 6)
            return false;
        c.ranked = ranked != 0;
        c.replies.resize(replies);
        for (Reply& reply : c.replies)
            if (std::fscanf(in, "%d %d", &reply.square, &reply.value) != 2)
                return false;
    }
    return true;
}

// The workers take the positions one at a time from a counter they share,
// so that none stays idle while another still has a queue of searches.
bool evaluateAll(const std::vector<Path>& paths, const Settings& s, std::vector<NodeResult>& results)
{
    results.assign(paths.size(), {});
    const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(s.jobs), paths.size());
    void* shared = workers > 1 ? mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE,
                                      MAP_SHARED | MAP_ANONYMOUS, -1, 0)
                               : MAP_FAILED;
    if (shared == MAP_FAILED) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            results[i] = evaluateNode(paths[i], s);
        return true;
    }
    auto* next = new (shared) std::atomic<std::size_t>(0);
    std::vector<std::FILE*> files;
    std::vector<pid_t> pids;
    std::fflush(stdout);
    std::fflush(stderr);
    bool ok = true;
    for (std::size_t w = 0; w < workers && ok; ++w) {
        std::FILE* file = std::tmpfile();
        const pid_t pid = file ? fork() : -1;
        if (pid == 0) {
            for (std::size_t i = next->fetch_add(1); i < paths.size(); i = next->fetch_add(1))
                writeResult(file, i, evaluateNode(paths[i], s));
            _exit(std::fflush(file) == 0 ? 0 : 1);
        }
        if (pid < 0) {
            if (file)
                std::fclose(file);
            ok = false;
            break;
        }
        files.push_back(file);
        pids.push_back(pid);
    }
    for (pid_t pid : pids) {
        int status = 0;
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    std::vector<bool> seen(paths.size(), false);
    std::size_t read = 0;
    for (std::FILE* file : files) {
        std::rewind(file);
        std::size_t index = 0;
        while (ok && readResult(file, results, index)) {
            ok = !seen[index];
            seen[index] = true;
            ++read;
        }
        std::fclose(file);
    }
    munmap(shared, sizeof(std::atomic<std::size_t>));
    return ok && read == paths.size();
}

// ---- The tree ----------------------------------------------------------------

struct Generator {
    Settings settings;
    std::vector<Node> nodes;
    std::vector<Entry> secondRoot;
    std::vector<std::string> notes;

    int addNode(const Path& path)
    {
        nodes.push_back({path, {}, {}});
        return static_cast<int>(nodes.size()) - 1;
    }

    // The replies the tree answers after path (the computer's move last):
    // the best few within the margin, the named lines' moves, and the moves
    // the games play often while the computer still answers after them.
    std::vector<Square> pickReplies(const Path& path, const Choice& choice) const
    {
        std::vector<Square> picked;
        if (choice.ranked) {
            const bool firstReply = path.size() == 1;
            const int best = choice.replies.empty() ? 0 : choice.replies[0].value;
            for (const Reply& r : choice.replies) {
                const bool near = r.value != NO_VALUE && r.value >= best - settings.margin;
                if (firstReply || (near && static_cast<int>(picked.size()) < settings.width))
                    picked.push_back(r.square);
            }
        }
        std::vector<Square> extra = lineMovesAfter(path);
        if (static_cast<int>(path.size()) + 1 < settings.game_plies)
            for (Square s : playedMovesAfter(path, settings))
                extra.push_back(s);
        for (Square s : extra)
            if (!contains(picked, s))
                picked.push_back(s);
        return picked;
    }

    // Children entries for the replies: each class of symmetric replies is
    // answered once, the others redirected to it just before it.
    std::vector<Entry> entriesFor(const Path& path, const std::vector<Square>& picked)
    {
        Position board;
        replay(path, board);
        const std::vector<Square> preferred = lineMovesAfter(path);
        std::vector<Entry> entries;
        std::vector<Square> used;
        for (Square r : picked) {
            if (contains(used, r))
                continue;
            std::vector<Square> images = {r};
            for (Symmetry y = ROTATE_180; y <= ROTATE_RIGHT; ++y)
                if (isSymmetric(board, y) && !contains(images, transformSquare(r, y)))
                    images.push_back(transformSquare(r, y));
            Square target = r;
            for (Square image : images)
                if (contains(preferred, image)) {
                    target = image;
                    break;
                }
            Path childPath = path;
            childPath.push_back(target);
            const int child = addNode(childPath);
            for (Square image : images) {
                if (image == target)
                    continue;
                for (Symmetry y = ROTATE_180; y <= LIBRARY_LAST_REDIRECT; ++y)
                    if (isSymmetric(board, y) && transformSquare(image, y) == target) {
                        entries.push_back({image, y, child});
                        break;
                    }
            }
            entries.push_back({target, -1, child});
            used.insert(used.end(), images.begin(), images.end());
        }
        return entries;
    }

    void expand(int index)
    {
        // A copy: entriesFor adds nodes, which may move the vector's contents.
        const Node node = nodes[static_cast<std::size_t>(index)];
        const Choice& best = node.result.choices[0];
        for (const Choice& c : node.result.choices)
            if (c.role == LINE_MOVE)
                notes.push_back("after '" + pathText(node.path) + "' the engine answers " + moveText(best.square) + " ("
                                + std::to_string(best.value) + "); the named line's " + moveText(c.square) + " ("
                                + std::to_string(c.value) + ") follows as an alternative");
        std::vector<std::vector<Entry>> children;
        for (const Choice& choice : node.result.choices) {
            if (choice.role == REPEAT) {
                children.emplace_back();
                continue;
            }
            Path path = node.path;
            path.push_back(choice.square);
            children.push_back(entriesFor(path, pickReplies(path, choice)));
        }
        nodes[static_cast<std::size_t>(index)].children = std::move(children);
    }

    bool run()
    {
        addNode({});
        secondRoot = entriesFor({}, {OPENING_LINES[1].moves[0]});
        std::size_t done = 0;
        while (done < nodes.size()) {
            const std::size_t end = nodes.size();
            std::vector<Path> paths;
            for (std::size_t i = done; i < end; ++i)
                paths.push_back(nodes[i].path);
            std::vector<NodeResult> results;
            if (!evaluateAll(paths, settings, results))
                return false;
            for (std::size_t i = done; i < end; ++i) {
                nodes[i].result = std::move(results[i - done]);
                expand(static_cast<int>(i));
            }
            std::fprintf(stderr, "marzel-cli: %zu positions searched\n", end);
            done = end;
        }
        return true;
    }

    bool answered(int child) const { return !nodes[static_cast<std::size_t>(child)].result.choices.empty(); }

    void printEntries(const std::vector<Entry>& entries, const Path& parent) const
    {
        for (const Entry& e : entries) {
            if (!answered(e.child))
                continue;
            if (e.redirect >= 0)
                std::printf("%s%s > %d\n", pathText(parent).c_str(), moveText(e.key).c_str(), e.redirect);
            else
                printNode(e.child);
        }
    }

    void printNode(int index) const
    {
        const Node& node = nodes[static_cast<std::size_t>(index)];
        std::string line = pathText(node.path) + ":";
        for (const Choice& c : node.result.choices) {
            line += " " + moveText(c.square);
            if (c.bits >= 0)
                line += "~" + std::to_string(c.bits);
        }
        const auto has = [&](int role) {
            return std::any_of(node.result.choices.begin(), node.result.choices.end(),
                               [&](const Choice& c) { return c.role == role; });
        };
        std::printf("%-40s # %d%s%s\n", line.c_str(), node.result.choices[0].value,
                    has(PLAYED_MOVE) ? ", then played moves" : "",
                    node.result.choices.back().role == LINE_MOVE ? ", then named lines" : "");
        for (std::size_t i = 0; i < node.result.choices.size(); ++i) {
            Path path = node.path;
            path.push_back(node.result.choices[i].square);
            printEntries(node.children[i], path);
        }
    }

    void print(const std::string& command) const
    {
        std::printf("# Marzel opening library, written by\n#   %s\n", command.c_str());
        std::printf("# The first answer of each line is the engine's choice, with its value after '#';\n"
                    "# equally scored answers follow it, then the named lines' moves there; a line\n"
                    "# move scoring more than %d below the engine's comes third or later (the\n"
                    "# engine's answer repeated), out of reach of variety 2. With --games, the\n"
                    "# moves the games play often are followed, and join the answers when they\n"
                    "# score within %d of the engine's best.\n",
                    LINE_MOVE_MARGIN, LINE_MOVE_MARGIN);
        for (const std::string& note : notes)
            std::printf("# note: %s\n", note.c_str());
        std::printf("date %d %d %d %d\n", settings.date[0], settings.date[1], settings.date[2], settings.date[3]);
        std::printf("\n# computer moves first\n");
        if (answered(0))
            printNode(0);
        std::printf("\n# computer moves second\n");
        printEntries(secondRoot, {});
    }
};

int daysInMonth(int year, int month)
{
    constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

// A real calendar date written YYYY-MM-DD, in the years the header can hold.
bool parseDate(const char* text, int date[4])
{
    int year = 0, month = 0, day = 0;
    char extra = 0;
    if (std::sscanf(text, "%4d-%2d-%2d%c", &year, &month, &day, &extra) != 3 || year < 1900 || year > 2555
        || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return false;
    date[0] = year / 100;
    date[1] = year % 100;
    date[2] = month;
    date[3] = day;
    return true;
}

void today(int date[4])
{
    const std::time_t now = std::time(nullptr);
    const std::tm* t = std::localtime(&now);
    const int year = t ? t->tm_year + 1900 : 2000;
    date[0] = year / 100;
    date[1] = year % 100;
    date[2] = t ? t->tm_mon + 1 : 1;
    date[3] = t ? t->tm_mday : 1;
}

}  // namespace

int runLibraryGenerate(const Args& args)
{
    Settings s;
    const struct {
        const char* flag;
        int low, high;
        int* out;
    } numbers[] = {
        {"--level", 4, 6, &s.level},   {"--depth", 10, 19, &s.depth}, {"--plies", 2, 20, &s.plies},
        {"--width", 1, 10, &s.width},  {"--margin", 0, 100, &s.margin}, {"--jobs", 1, 64, &s.jobs},
        {"--min-games", 1, 1000000, &s.min_games}, {"--game-plies", 2, 20, &s.game_plies},
    };
    std::string command = "marzel-cli library generate";
    for (const auto& n : numbers)
        if (const char* text = args.value(n.flag)) {
            if (!parseInt(text, n.low, n.high, *n.out))
                return usageError(COMMAND, std::string(n.flag) + " takes a whole number from " + std::to_string(n.low)
                                               + " to " + std::to_string(n.high));
            if (std::string_view(n.flag) != "--jobs")
                command += std::string(" ") + n.flag + " " + text;
        }
    if (s.level == LEVEL_TOURNAMENT)
        return usageError(COMMAND, "level 5 plays against the clock; use 4 or 6");
    if (const char* date = args.value("--date")) {
        if (!parseDate(date, s.date))
            return usageError(COMMAND, "--date takes a real date YYYY-MM-DD");
        command += std::string(" --date ") + date;
    } else {
        today(s.date);
    }
    if (!args.positional(1).empty())
        return usageError(COMMAND, "unexpected argument '" + args.positional(1) + "'");
    PlayedLines played;
    if (const char* games = args.value("--games")) {
        if (!loadPlayedLines(games, s.game_plies, played)) {
            std::fprintf(stderr, "marzel-cli: %s holds no readable WTHOR game file\n", games);
            return 1;
        }
        std::fprintf(stderr, "marzel-cli: %lld games read\n", played.games);
        s.played = &played;
        command += std::string(" --games ") + games;
    }

    if (!startEngine(s.level)) {
        std::fprintf(stderr, "marzel-cli: not enough memory for the engine\n");
        return 1;
    }
    configureEngine(s);
    Generator generator{s, {}, {}, {}};
    if (!generator.run()) {
        std::fprintf(stderr, "marzel-cli: a worker process failed\n");
        return 1;
    }
    generator.print(command);
    return 0;
}

}  // namespace cli
