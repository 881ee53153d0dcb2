// train_eval: fits the learnt evaluation's weights to every complete game of
// a WTHOR collection and writes the weights file (docs/evaluation.md).
//
//   train_eval [--jobs J] [--iterations N] [--ridge R] [--window W] [--exact E] [--rounds R]
//              [--search-depth D] [--blend B] [--varied-depth D] [--varied-count K] [--self-play G]
//              [--self-play-rounds R] [--self-play-depth D] [--self-play-exact E] [--self-play-random P]
//              [--self-play-near N] [--self-play-blend B] [--out FILE] WTHOR_FOLDER
//
// One game in ten is held out; the table of each stage's held-out error and
// sign agreement goes to standard output as Markdown.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "pattern_eval/weights_file.h"
#include "tools/train_eval/exact_labels.h"
#include "tools/train_eval/fit.h"
#include "tools/train_eval/search_labels.h"
#include "tools/train_eval/self_play.h"
#include "tools/train_eval/varied_positions.h"

namespace {

constexpr int FIRST_YEAR = 1977;
constexpr int LAST_YEAR = 2021;
constexpr int HELD_OUT_EVERY = 10;
constexpr int THEORETICAL_FROM = 24;  // the collection's perfect-play depth

// What the command line can set; a default stands when its option is left out. The relabel and
// self_play parts hold job counts of their own, which parse fills from jobs.
struct Settings {
    int jobs = 4;
    FitSettings fit;
    RelabelSettings relabel;
    // Relabelling rounds after the first fit; at 0 the weights come from the fits on the
    // collected, varied and self-play positions alone.
    int rounds = 0;
    int exact_below = 0;   // positions with this many empties or fewer are labelled by the exact solver
    int varied_depth = 0;  // plies of the search that labels the positions off the games; 0: none
    int varied_count = 1;  // positions off the games per position of a game
    SelfPlaySettings self_play;
    std::string out = "Marzel.eval";
    std::string folder;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: train_eval [--jobs J] [--iterations N] [--ridge R] [--window W] [--exact E] [--rounds R]\n"
                 "                  [--search-depth D] [--blend B] [--varied-depth D] [--varied-count K]\n"
                 "                  [--self-play G] [--self-play-rounds R] [--self-play-depth D] [--self-play-exact E]\n"
                 "                  [--self-play-random P] [--self-play-near N] [--self-play-blend B] [--out FILE]\n"
                 "                  WTHOR_FOLDER\n");
    std::exit(2);
}

// Reads options and the folder in any order. An option without its value matches no branch and,
// starting with a dash, ends in usage; so do an unknown option and a second folder.
Settings parse(int argc, char** argv)
{
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        // Numbers go through atoi or atof and are then brought into range: text that is no number
        // reads as 0, so --jobs x gives 1 thread.
        if (a == "--jobs" && hasValue)
            s.jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--iterations" && hasValue)
            s.fit.iterations = std::max(1, std::atoi(argv[++i]));
        else if (a == "--ridge" && hasValue)
            s.fit.ridge = std::atof(argv[++i]);
        else if (a == "--window" && hasValue)
            s.fit.window = std::max(0, std::atoi(argv[++i]));
        else if (a == "--rounds" && hasValue)
            s.rounds = std::max(0, std::atoi(argv[++i]));
        else if (a == "--search-depth" && hasValue)
            s.relabel.depth = std::max(0, std::atoi(argv[++i]));
        else if (a == "--blend" && hasValue)
            s.relabel.blend = std::clamp(std::atof(argv[++i]), 0.0, 1.0);
        else if (a == "--varied-depth" && hasValue)
            s.varied_depth = std::max(0, std::atoi(argv[++i]));
        else if (a == "--varied-count" && hasValue)
            s.varied_count = std::max(1, std::atoi(argv[++i]));
        else if (a == "--exact" && hasValue)
            s.exact_below = std::clamp(std::atoi(argv[++i]), 0, 20);
        else if (a == "--self-play" && hasValue)
            s.self_play.games = std::max(0, std::atoi(argv[++i]));
        else if (a == "--self-play-rounds" && hasValue)
            s.self_play.rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--self-play-depth" && hasValue)
            s.self_play.depth = std::clamp(std::atoi(argv[++i]), 1, 20);
        else if (a == "--self-play-exact" && hasValue)
            s.self_play.exact_from = std::clamp(std::atoi(argv[++i]), 0, 24);
        else if (a == "--self-play-random" && hasValue)
            s.self_play.random_share = std::clamp(std::atof(argv[++i]), 0.0, 1.0);
        else if (a == "--self-play-near" && hasValue)
            s.self_play.near = std::max(0.0, std::atof(argv[++i]));
        else if (a == "--self-play-blend" && hasValue)
            s.self_play.blend = std::clamp(std::atof(argv[++i]), 0.0, 1.0);
        else if (a == "--out" && hasValue)
            s.out = argv[++i];
        else if (!a.empty() && a[0] != '-' && s.folder.empty())
            s.folder = a;
        else
            usage();
    }
    // The folder is the one argument without a default.
    if (s.folder.empty())
        usage();
    // Copied after the loop, so --jobs takes effect wherever it stands on the command line.
    s.relabel.jobs = s.jobs;
    s.self_play.jobs = s.jobs;
    return s;
}

// The steady clock does not jump when the system time is changed, so the times logged stay
// comparable.
double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Fits every stage on `jobs` threads into `weights`.
std::vector<StageFigures> fitAll(const std::vector<LabelledPosition>& positions, const Settings& settings,
                                 pattern_eval::PatternWeights& weights)
{
    using namespace pattern_eval;
    const auto perStage = static_cast<std::size_t>(weightLayout().per_stage);
    // Sized before the threads start: they hold pointers into this array, and a later resize could
    // move it. Stage s fills the perStage entries from s * perStage.
    weights.values.assign(STAGE_COUNT * perStage, 0);
    std::vector<StageFigures> figures(STAGE_COUNT);
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int j = 0; j < settings.jobs; ++j)
        threads.emplace_back([&] {
            // The atomic counter hands each stage to one thread. Threads write separate slices of
            // weights and separate elements of figures, and only read the positions, so no lock is
            // needed. With more jobs than stages the surplus threads find nothing and end.
            for (int stage; (stage = next++) < STAGE_COUNT;)
                figures[static_cast<std::size_t>(stage)] =
                    fitStage(positions, stage, settings.fit, weights.values.data() + static_cast<std::size_t>(stage) * perStage);
        });
    // The lambdas refer to locals of this function, so every thread must end before it returns.
    for (std::thread& t : threads)
        t.join();
    // Set once the threads are done, when every stage's slice is filled.
    weights.loaded = true;
    return figures;
}

// Progress goes to standard error, which leaves standard output to the Markdown table alone.
void logRound(int round, const std::vector<StageFigures>& figures, double seconds)
{
    std::fprintf(stderr, "train_eval: round %d (%.1f s), held-out MSE by stage:", round, seconds);
    for (const StageFigures& f : figures)
        std::fprintf(stderr, " %.1f", f.held_mse);
    std::fprintf(stderr, "\n");
}

}  // namespace

// Collects the positions, improves their labels, fits, adds further positions with a new fit after
// each addition, relabels by search, and last writes the file and prints the table. The exit
// status is 2 for a bad command line and 1 when no complete game was found, self-play reports an
// error or the file cannot be written.
int main(int argc, char** argv)
{
    using namespace pattern_eval;
    const Settings settings = parse(argc, argv);
    const auto start = std::chrono::steady_clock::now();
    CollectionFigures collection;
    std::vector<LabelledPosition> positions =
        collectPositions(settings.folder, FIRST_YEAR, LAST_YEAR, HELD_OUT_EVERY, THEORETICAL_FROM, collection);
    std::fprintf(stderr, "train_eval: %d games, %d complete (%d held out), %zu positions, %.1f s\n", collection.games,
                 collection.complete, collection.held_out, positions.size(), secondsSince(start));
    // Without a complete game there is nothing to fit, so no weights file is written.
    if (collection.complete == 0)
        return 1;
    // Done before the first fit so that it already trains on the exact values. The relabelling
    // rounds further down leave these positions out, so a search value does not replace an exact
    // one.
    if (settings.exact_below > 0) {
        labelExactly(positions, settings.exact_below, settings.jobs);
        std::fprintf(stderr, "train_eval: exact labels to %d empties, %.1f s\n", settings.exact_below, secondsSince(start));
    }

    // Round 0 fits the game results; each later round goes from the last
    // stage to the first, labelling a stage's positions by the search on the
    // weights fitted so far (the later stages' of this round) and fitting it.
    PatternWeights weights;
    // Needed even when varied positions or self-play follow, since both are given the weights of
    // this fit.
    std::vector<StageFigures> figures = fitAll(positions, settings, weights);
    logRound(0, figures, secondsSince(start));
    if (settings.varied_depth > 0) {
        const std::vector<LabelledPosition> varied =
            variedPositions(positions, weights, settings.varied_depth, settings.varied_count, settings.jobs);
        // Appended, so the collected positions keep their places at the front.
        positions.insert(positions.end(), varied.begin(), varied.end());
        std::fprintf(stderr, "train_eval: %zu positions off the games (%.1f s)\n", varied.size(), secondsSince(start));
        // A full refit of all stages, since the new positions can fall into any band; it starts
        // from zero and replaces the earlier weights.
        figures = fitAll(positions, settings, weights);
        logRound(0, figures, secondsSince(start));
    }
    if (settings.self_play.games > 0) {
        // Each round's games are played on the last fit and join the training positions.
        const std::size_t gamesPositions = positions.size();
        for (int round = 0; round < settings.self_play.rounds; ++round) {
            SelfPlayFigures played;
            std::string error;
            // The span is built anew each round because the insert below can move the vector's
            // storage and leave an older span dangling. The product round * games shifts the
            // number passed on: with 1000 games a round it is 0, then 1000, then 2000.
            const std::vector<LabelledPosition> own =
                selfPlayPositions(std::span<const LabelledPosition>(positions.data(), gamesPositions), weights,
                                  settings.self_play, round * settings.self_play.games, played, error);
            // The message is tested before the positions are used; on failure the run ends without
            // writing a weights file.
            if (!error.empty()) {
                std::fprintf(stderr, "train_eval: %s\n", error.c_str());
                return 1;
            }
            positions.insert(positions.end(), own.begin(), own.end());
            std::fprintf(stderr, "train_eval: %d self-play games, %ld positions (%.1f s)\n", played.games,
                         played.positions, secondsSince(start));
            figures = fitAll(positions, settings, weights);
            // Logged as round 0 like the earlier fits, because the numbers from 1 belong to the
            // relabelling rounds.
            logRound(0, figures, secondsSince(start));
        }
    }
    const auto perStage = static_cast<std::size_t>(weightLayout().per_stage);
    for (int round = 1; round <= settings.rounds; ++round) {
        // One stage at a time, unlike fitAll: each relabelling reads the weights that the stage
        // before it in this loop has just written, so the stages cannot be shared among threads.
        for (int stage = STAGE_COUNT - 1; stage >= 0; --stage) {
            // The lower bound skips positions solved exactly. With --exact 14, a band of 13 to 16
            // empties is passed as 15 to 16, and a band of 9 to 12 becomes 15 to 12, an empty
            // range.
            relabel(positions, weights, settings.relabel, std::max(lowEmpties(stage), settings.exact_below + 1),
                    highEmpties(stage));
            // Overwrites only this stage's slice and its figures; the earlier stages keep the
            // previous round's weights until their turn.
            figures[static_cast<std::size_t>(stage)] =
                fitStage(positions, stage, settings.fit, weights.values.data() + static_cast<std::size_t>(stage) * perStage);
        }
        logRound(round, figures, secondsSince(start));
    }
    // Written before the table is printed, so a failed write leaves no table on standard output.
    if (!writeWeightsFile(settings.out, weights)) {
        std::fprintf(stderr, "train_eval: cannot write %s\n", settings.out.c_str());
        return 1;
    }

    // The column against the exact values only when the held-out positions were solved.
    const bool solved = settings.exact_below > 0;
    // The last column is added to this heading, the rule below and each row under the same
    // condition, so the number of columns agrees.
    std::printf("| stage | empties | training positions | held-out positions | held-out MSE | MSE of 0 | sign agreement |%s\n",
                solved ? " held-out MSE against the exact value |" : "");
    std::printf("|---|---|---|---|---|---|---|%s\n", solved ? "---|" : "");
    for (const StageFigures& f : figures) {
        // The figures are those of each stage's latest fit. The sign agreement is kept as a share
        // from 0 to 1 and printed as a percentage, 0.75 as 75.0.
        std::printf("| %d | %d–%d | %ld | %ld | %.1f | %.1f | %.1f %% |", f.stage, lowEmpties(f.stage), highEmpties(f.stage),
                    f.train, f.held_out, f.held_mse, f.zero_mse, 100 * f.sign_agreement);
        // Each branch ends the row begun above. The exact-value error is shown only when the whole
        // band was solved: with --exact 14 a band of 9 to 12 empties gets a figure, while one of
        // 13 to 16 gets a dash because its positions with 15 and 16 empties were not solved.
        if (!solved)
            std::printf("\n");
        else if (highEmpties(f.stage) <= settings.exact_below)
            std::printf(" %.1f |\n", f.held_label_mse);
        else
            std::printf(" – |\n");
    }
    std::fprintf(stderr, "train_eval: wrote %s in %.1f s\n", settings.out.c_str(), secondsSince(start));
    return 0;
}
