// fit_inner_edge: chooses the inner-edge rule's parameters (tools/gen_inner_edge)
// whose table makes the midgame search's values predict the final disc
// difference of real games best (docs/edge-patterns.md).
//
//   fit_inner_edge [--samples N] [--check N] [--depth D] [--jobs J] [--seed S] [--sweeps K] WTHOR_FOLDER
//
// From HAND_RULE, each parameter in turn takes the value of the priority scale
// that gives the largest R² on the fit set; sweeps repeat until nothing
// improves. The held-out check set measures the result.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <type_traits>
#include <string>
#include <vector>

#include "tools/fit_inner_edge/evaluate.h"
#include "tools/fit_inner_edge/samples.h"
#include "tools/fit_inner_edge/table_install.h"

namespace {

using inner_edge::Rule;

struct Settings {
    int samples = 20000;
    int check = 10000;
    int depth = 4;
    int jobs = 1;
    unsigned seed = 20260;
    int sweeps = 3;
    std::string folder;
};

// One adjustable number of a Rule. Either `field` points to a plain member and `capture` is -1, or
// `field` is null and `capture` is the array index; valueOf relies on this to avoid using a null
// member pointer.
struct Parameter {
    const char* name;
    int Rule::*field;
    int capture;  // index into capture, or -1
};

// The order matters to the result: fit adjusts the parameters in this sequence, each one starting
// from what the earlier ones settled on. capture[0] is not tuned, and text prints it as a fixed 0.
constexpr Parameter PARAMETERS[] = {
    {"cornerGift", &Rule::cornerGift, -1}, {"cSquare", &Rule::cSquare, -1}, {"capture[1]", nullptr, 1},
    {"capture[2]", nullptr, 2},            {"capture[3]", nullptr, 3},      {"capture[4]", nullptr, 4},
    {"tactical", &Rule::tactical, -1},     {"hole", &Rule::hole, -1},       {"deny", &Rule::deny, -1},
    {"quiet", &Rule::quiet, -1},
};

int& valueOf(Rule& rule, const Parameter& p)
{
    return p.capture >= 0 ? rule.capture[static_cast<std::size_t>(p.capture)] : rule.*p.field;
}

// Writes the rule as a brace initialiser, and fit also uses it as its cache key. Any parameter
// added to PARAMETERS must appear here too, or different rules would share one key and one cached
// R².
std::string text(const Rule& rule)
{
    const auto& c = rule.capture;
    char line[200];
    std::snprintf(line, sizeof line, "{%d, %d, %d, {0, %d, %d, %d, %d}, %d, %d, %d}", rule.cornerGift, rule.cSquare,
                  rule.tactical, c[1], c[2], c[3], c[4], rule.hole, rule.deny, rule.quiet);
    return line;
}

// Installs the rule's table before evaluating, because the child processes inherit the tables at
// the fork. The table stays installed afterwards, so later evaluations use it until another rule
// is measured.
FitFigures measure(const Rule& rule, const std::vector<Sample>& samples, int jobs)
{
    if (!installInnerEdgeRows(inner_edge::tableRows(rule))) {
        std::fprintf(stderr, "fit_inner_edge: the loaded inner-edge trie lacks a row\n");
        std::exit(1);
    }
    return fitFigures(samples, evaluate(samples, jobs));
}

void print(const char* what, const Rule& rule, const FitFigures& f)
{
    std::printf("%-24s R2 %.5f  RMSE %.3f  sign %.4f  %s\n", what, f.r2, f.rmse, f.signAgrees, text(rule).c_str());
    std::fflush(stdout);
}

Rule fit(const std::vector<Sample>& samples, const Settings& s)
{
    std::map<std::string, double> seen;
    // Measuring a rule means searching the whole fit set, so results are remembered by the rule's
    // text. The value a parameter already has, and candidates repeated in a later sweep, cost
    // nothing.
    const auto r2 = [&](const Rule& rule) {
        const std::string key = text(rule);
        if (!seen.count(key))
            seen[key] = measure(rule, samples, s.jobs).r2;
        return seen[key];
    };
    Rule best = inner_edge::HAND_RULE;
    double bestR2 = r2(best);
    for (int sweep = 1; sweep <= s.sweeps; ++sweep) {
        bool improved = false;
        for (const Parameter& p : PARAMETERS) {
            for (int v : inner_edge::PRIORITY_SCALE) {
                // Candidates start from the current best, not from the rule at the start of the
                // sweep, so a gain is kept while the next values and parameters are tried.
                Rule candidate = best;
                valueOf(candidate, p) = v;
                // The comparison is strict: on a tie the earlier rule stays, and a sweep without
                // real gain leaves `improved` false.
                if (r2(candidate) > bestR2) {
                    best = candidate;
                    bestR2 = seen[text(candidate)];
                    improved = true;
                }
            }
            std::printf("sweep %d %-12s -> %3d  R2 %.5f\n", sweep, p.name, valueOf(best, p), bestR2);
            std::fflush(stdout);
        }
        // With `best` unchanged over a whole sweep, another one would try exactly the same
        // candidates, so the search has settled. This is a best rule with respect to changing one
        // parameter at a time, not over all combinations.
        if (!improved)
            break;
    }
    return best;
}

bool parse(int argc, char** argv, Settings& s)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Consumes the argument after the option by advancing `i`, and fails if there is none.
        // strtol turns text without digits into 0, which the range check at the end rejects for
        // --samples, --depth and --jobs.
        const auto number = [&](auto& field) {
            if (i + 1 >= argc)
                return false;
            field = static_cast<std::remove_reference_t<decltype(field)>>(std::strtol(argv[++i], nullptr, 10));
            return true;
        };
        bool ok = true;
        if (a == "--samples") ok = number(s.samples);
        else if (a == "--check") ok = number(s.check);
        else if (a == "--depth") ok = number(s.depth);
        else if (a == "--jobs") ok = number(s.jobs);
        else if (a == "--seed") ok = number(s.seed);
        else if (a == "--sweeps") ok = number(s.sweeps);
        else if (s.folder.empty() && a.rfind("--", 0) != 0) s.folder = a;
        else ok = false;
        if (!ok)
            return false;
    }
    // --check may be 0, in which case main skips the check set. A second folder or an unknown
    // option has already failed in the loop.
    return !s.folder.empty() && s.samples > 0 && s.check >= 0 && s.depth >= 2 && s.jobs >= 1;
}

}  // namespace

int main(int argc, char** argv)
{
    Settings s;
    if (!parse(argc, argv, s)) {
        std::fprintf(stderr, "usage: fit_inner_edge [--samples N] [--check N] [--depth D] [--jobs J] [--seed S] "
                             "[--sweeps K] WTHOR_FOLDER\n");
        return 2;
    }
    // Both sets come from one draw, and since each position is from a different game, no game is
    // in both. With the defaults 30000 positions are drawn: the first 20000 for fitting, the last
    // 10000 for checking.
    std::vector<Sample> samples = samplePositions(s.folder, s.samples + s.check, s.seed);
    if (static_cast<int>(samples.size()) < s.samples + s.check) {
        std::fprintf(stderr, "fit_inner_edge: only %zu positions found\n", samples.size());
        return 1;
    }
    // Copied before the resize, which discards these positions from `samples`.
    const std::vector<Sample> check(samples.begin() + s.samples, samples.end());
    samples.resize(static_cast<std::size_t>(s.samples));
    if (!startEvaluation(s.depth)) {
        std::fprintf(stderr, "fit_inner_edge: not enough memory for the engine\n");
        return 1;
    }
    std::printf("%d fit positions, %d check positions, depth %d, seed %u\n", s.samples, s.check, s.depth, s.seed);
    // This has to come before fit: it evaluates with the table the program started with, which the
    // first call of measure overwrites.
    print("fit set, compiled table", inner_edge::RULE, fitFigures(samples, evaluate(samples, s.jobs)));
    const Rule fitted = fit(samples, s);
    print("fit set, hand rule", inner_edge::HAND_RULE, measure(inner_edge::HAND_RULE, samples, s.jobs));
    print("fit set, fitted rule", fitted, measure(fitted, samples, s.jobs));
    if (!check.empty()) {
        print("check set, hand rule", inner_edge::HAND_RULE, measure(inner_edge::HAND_RULE, check, s.jobs));
        print("check set, fitted rule", fitted, measure(fitted, check, s.jobs));
    }
    std::printf("RULE = %s\n", text(fitted).c_str());
    return 0;
}
