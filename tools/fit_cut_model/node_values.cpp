/*
 * Runs the engine's searches on single positions, returns the values they give, and spreads such
 * work over forked processes. startEngineAtLevel4 has to succeed before the value functions are
 * called. These pass their settings through the global options, game and report, which keep what
 * the last call wrote. Tasks given to runJobs can therefore use them side by side: each child
 * process changes its own copy of those globals.
 */
#include "tools/fit_cut_model/node_values.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "board/evaluation.h"
#include "engine/engine.h"
#include "engine/engine_hooks.h"
#include "engine/master_search.h"
#include "engine/master_tree.h"
#include "engine/midgame_search.h"
#include "engine/midgame_table.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/levels.h"
#include "game/session.h"

bool startEngineAtLevel4()
{
    if (newGame() != 0)
        return false;
    options.level = 4;
    applyLevel();
    // Set after applyLevel, so these two hold whatever the level itself sets up.
    options.use_library = 0;
    options.variety = 0;
    return true;
}

int nodeValue(const GamePosition& p, int depth, int tablesDepth)
{
    prepareReport(p.board, p.colour, p.moveNumber);
    fillMobilityWeights(p.moveNumber, tablesDepth);
    searchPassType = PASS_RESCORE;
    sizeMidgameTable(options.table_size);
    newTableSearch();
    newTablePass();
    return midgameNodeValue(p.colour, 0, depth);
}

int masterNodeValue(const GamePosition& p, int depth, float cutMargin, bitboard::Bits* best)
{
    const bitboard::Bits mover = bitboard::packColour(p.board, p.colour);
    const bitboard::Bits other = bitboard::packColour(p.board, opponent(p.colour));
    sizeMidgameTable(options.table_size);
    newTableSearch();
    newTablePass();
    MasterSearch search;
    search.cut_margin = cutMargin;
    // The window spans both infinities, so no bound cuts the value short; search.reply is read
    // only after this call.
    const int value = masterValue(search, mover, other, depth, -MASTER_INFINITY, MASTER_INFINITY);
    if (best)
        *best = search.reply;
    return value;
}

int masterPlayedValue(const GamePosition& p, int depth, int confidence, bitboard::Bits* best)
{
    prepareReport(p.board, p.colour, p.moveNumber);
    engineReport.elapsed = static_cast<std::int32_t>(tickNow());
    options.midgame_depth = depth;
    options.confidence = confidence;
    options.best_move_only = 1;
    // The unit is a tenth of a second: 36000 / 10 = 3600 seconds.
    options.move_time = 36000;  // an hour: the depth decides
    // A negative index means no move was chosen: *best becomes 0 and the value 0. An even position
    // can also give 0, so *best tells the two apart. Unlike in masterNodeValue, best must not be
    // null.
    const int index = masterSearch(p.moveNumber);
    *best = index >= 0 ? bitboard::SQUARE_BIT[engineReport.candidates[index].square] : 0;
    return index >= 0 ? engineReport.candidates[index].value : 0;
}

int searchValue(const GamePosition& p, int depth, int confidence, bool scoreAll)
{
    // The study level searches as level 4 does at a fixed depth, without
    // level 4's own schedule (12 plies early, no narrow ply when selective),
    // so that both searches compared run at the depth given.
    options.level = LEVEL_STUDY;
    // applyLevel is not called again, so the options set here stay in force for later calls in the
    // same process.
    options.midgame_depth = depth;
    options.confidence = confidence;
    options.best_move_only = scoreAll ? 0 : 1;
    game.move_count = p.moveNumber;
    chooseMove(p.board, p.colour, p.moveNumber);
    return engineReport.candidates[engineReport.chosen].value;
}

namespace {

std::string readAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

}  // namespace

// Child j takes tasks j, j + jobs, j + 2 * jobs and so on: with count 10 and jobs 4, child 1 runs
// 1, 5 and 9. Each result travels as one line, so a task's text must not contain a newline. An
// index for which no line arrives keeps an empty string.
std::vector<std::string> runJobs(int count, int jobs, const std::function<std::string(int)>& task)
{
    std::vector<std::string> results(static_cast<std::size_t>(count));
    std::vector<int> pipes;
    std::vector<pid_t> children;
    for (int j = 0; j < jobs; ++j) {
        int fds[2];
        if (pipe(fds) != 0) {
            std::perror("fit_cut_model: pipe");
            std::exit(1);
        }
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("fit_cut_model: fork");
            std::exit(1);
        }
        if (pid == 0) {
            close(fds[0]);
            std::string out;
            for (int i = j; i < count; i += jobs) {
                const std::string line = task(i);
                out += std::to_string(i) + " " + line + "\n";
            }
            for (std::size_t done = 0; done < out.size();) {
                const ssize_t n = write(fds[1], out.data() + done, out.size() - done);
                if (n <= 0)
                    _exit(1);
                done += static_cast<std::size_t>(n);
            }
            // _exit skips the exit handlers and stdio buffers inherited from the parent, which
            // would otherwise run or be flushed once per child.
            _exit(0);
        }
        // readAll stops at end of file, which comes only when every write end is closed. Closing
        // before the next fork also keeps later children from inheriting this one.
        close(fds[1]);
        pipes.push_back(fds[0]);
        children.push_back(pid);
    }
    for (std::size_t j = 0; j < pipes.size(); ++j) {
        const std::string text = readAll(pipes[j]);
        close(pipes[j]);
        waitpid(children[j], nullptr, 0);
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            const std::string line = text.substr(start, end - start);
            // Only the first space separates: "12 -3 5" gives index 12 and text "-3 5".
            const std::size_t space = line.find(' ');
            const int index = std::atoi(line.substr(0, space).c_str());
            if (index >= 0 && index < count)
                results[static_cast<std::size_t>(index)] = line.substr(space + 1);
            start = end == std::string::npos ? text.size() : end + 1;
        }
    }
    return results;
}
