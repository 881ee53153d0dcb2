/*
 * Values every sample with the midgame search in forked processes, then measures how well a
 * straight line through those values predicts the game results. startEvaluation sets the global
 * options first, and the children forked by evaluate inherit them together with the loaded tables.
 * Each child sends its values back as raw ints through a pipe, and evaluate puts them in sample
 * order. fitFigures relies on that order, pairing values[i] with samples[i].
 */
#include "tools/fit_inner_edge/evaluate.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/session_state.h"
#include "game/levels.h"
#include "game/session.h"

namespace {

int valueOf(const Sample& s)
{
    game.move_count = s.moveNumber;
    chooseMove(s.board, s.colour, s.moveNumber);
    return engineReport.candidates[engineReport.chosen].value;
}

// A child process: the values of samples [first, last) written to `out`.
[[noreturn]] void evaluateShard(const std::vector<Sample>& samples, std::size_t first, std::size_t last, int out)
{
    std::vector<int> values;
    for (std::size_t i = first; i < last; ++i)
        values.push_back(valueOf(samples[i]));
    const char* bytes = reinterpret_cast<const char*>(values.data());
    std::size_t left = values.size() * sizeof(int);
    // write may accept fewer bytes than asked, so the loop continues from where it stopped.
    while (left > 0) {
        const ssize_t n = write(out, bytes, left);
        if (n <= 0)
            _exit(1);
        bytes += n;
        left -= static_cast<std::size_t>(n);
    }
    _exit(0);
}

// Succeeds only when exactly count ints have arrived; an earlier end of file gives false. With
// count 0 it returns true without reading.
bool readAll(int in, int* values, std::size_t count)
{
    char* bytes = reinterpret_cast<char*>(values);
    std::size_t left = count * sizeof(int);
    while (left > 0) {
        const ssize_t n = read(in, bytes, left);
        if (n <= 0)
            return false;
        bytes += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Running totals for a least-squares line, x being the engine's value and y the disc difference.
struct Sums {
    double n = 0, x = 0, y = 0, xx = 0, xy = 0, yy = 0;
};

}  // namespace

bool startEvaluation(int depth)
{
    if (newGame() != 0)
        return false;
    options.level = 2;
    applyLevel();
    // These follow applyLevel so that the depth asked for and the zeros replace the level's own
    // settings.
    options.midgame_depth = depth;
    options.exact_depth = 0;
    options.wld_depth = 0;
    options.use_library = 0;
    options.variety = 0;
    return true;
}

std::vector<int> evaluate(const std::vector<Sample>& samples, int jobs)
{
    std::vector<int> values(samples.size());
    std::vector<int> pipes;
    std::vector<pid_t> children;
    for (int j = 0; j < jobs; ++j) {
        // Multiplying before dividing makes the shares contiguous and nearly equal: 10 samples in
        // 4 jobs split at 0, 2, 5, 7 and 10. The reading loop below must compute the same bounds.
        const std::size_t first = samples.size() * static_cast<std::size_t>(j) / static_cast<std::size_t>(jobs);
        const std::size_t last = samples.size() * static_cast<std::size_t>(j + 1) / static_cast<std::size_t>(jobs);
        int fds[2];
        if (pipe(fds) != 0) {
            std::perror("fit_inner_edge: pipe");
            std::exit(1);
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            evaluateShard(samples, first, last, fds[1]);
        }
        close(fds[1]);
        if (pid < 0) {
            std::perror("fit_inner_edge: fork");
            std::exit(1);
        }
        pipes.push_back(fds[0]);
        children.push_back(pid);
    }
    bool ok = true;
    for (int j = 0; j < jobs; ++j) {
        const std::size_t first = samples.size() * static_cast<std::size_t>(j) / static_cast<std::size_t>(jobs);
        const std::size_t last = samples.size() * static_cast<std::size_t>(j + 1) / static_cast<std::size_t>(jobs);
        // readAll stands left of && so that every pipe is still read and every child waited for
        // after one has failed.
        ok = readAll(pipes[static_cast<std::size_t>(j)], values.data() + first, last - first) && ok;
        close(pipes[static_cast<std::size_t>(j)]);
        int status = 0;
        waitpid(children[static_cast<std::size_t>(j)], &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (!ok) {
        std::fprintf(stderr, "fit_inner_edge: an evaluation process failed\n");
        std::exit(1);
    }
    return values;
}

FitFigures fitFigures(const std::vector<Sample>& samples, const std::vector<int>& values)
{
    Sums phase[2];
    Sums all;
    double decided = 0, agrees = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = values[i], y = samples[i].discDiff;
        for (Sums* s : {&phase[samples[i].moveNumber >= 32 ? 1 : 0], &all}) {
            s->n += 1;
            s->x += x;
            s->y += y;
            s->xx += x * x;
            s->xy += x * y;
            s->yy += y * y;
        }
        if (y != 0) {
            decided += 1;
            // A value of 0 never agrees: with x = 0 and y = -4 both comparisons are false and so
            // equal, but x != 0 rejects it.
            agrees += (x > 0) == (y > 0) && x != 0;
        }
    }
    double residual = 0;
    for (const Sums& s : phase) {
        // A line passes exactly through a single point, so such a phase adds no residual.
        if (s.n < 2)
            continue;
        // Sums about the means, from the raw totals. For values 1, 2, 3 and results 2, 4, 7, sxx =
        // 2, sxy = 5 and syy = 12.67, leaving 12.67 - 25 / 2 = 0.17. When all values are equal sxx
        // is 0, and the whole of syy remains.
        const double sxx = s.xx - s.x * s.x / s.n, sxy = s.xy - s.x * s.y / s.n, syy = s.yy - s.y * s.y / s.n;
        residual += sxx > 0 ? syy - sxy * sxy / sxx : syy;
    }
    // Taken about the mean of both phases together, so a difference between the phases' mean
    // results counts as explained. The results must not all be equal, since total is a divisor.
    const double total = all.yy - all.y * all.y / all.n;
    return {1 - residual / total, std::sqrt(residual / all.n), decided > 0 ? agrees / decided : 0};
}
