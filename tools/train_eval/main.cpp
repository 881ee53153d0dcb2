// train_eval: fits the learnt evaluation's weights to every complete game of
// a WTHOR collection and writes the weights file (docs/evaluation.md).
//
//   train_eval [--jobs J] [--iterations N] [--ridge R] [--window W] [--out FILE] WTHOR_FOLDER
//
// One game in ten is held out; the table of each stage's held-out error and
// sign agreement goes to standard output as Markdown.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "pattern_eval/weights_file.h"
#include "tools/train_eval/fit.h"

namespace {

constexpr int FIRST_YEAR = 1977;
constexpr int LAST_YEAR = 2021;
constexpr int HELD_OUT_EVERY = 10;
constexpr int THEORETICAL_FROM = 24;  // the collection's perfect-play depth

struct Settings {
    int jobs = 4;
    FitSettings fit;
    std::string out = "Marzel.eval";
    std::string folder;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: train_eval [--jobs J] [--iterations N] [--ridge R] [--window W] [--out FILE] WTHOR_FOLDER\n");
    std::exit(2);
}

Settings parse(int argc, char** argv)
{
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--jobs" && hasValue)
            s.jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--iterations" && hasValue)
            s.fit.iterations = std::max(1, std::atoi(argv[++i]));
        else if (a == "--ridge" && hasValue)
            s.fit.ridge = std::atof(argv[++i]);
        else if (a == "--window" && hasValue)
            s.fit.window = std::max(0, std::atoi(argv[++i]));
        else if (a == "--out" && hasValue)
            s.out = argv[++i];
        else if (!a.empty() && a[0] != '-' && s.folder.empty())
            s.folder = a;
        else
            usage();
    }
    if (s.folder.empty())
        usage();
    return s;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace pattern_eval;
    const Settings settings = parse(argc, argv);
    const auto start = std::chrono::steady_clock::now();
    CollectionFigures collection;
    const std::vector<LabelledPosition> positions =
        collectPositions(settings.folder, FIRST_YEAR, LAST_YEAR, HELD_OUT_EVERY, THEORETICAL_FROM, collection);
    std::fprintf(stderr, "train_eval: %d games, %d complete (%d held out), %zu positions, %.1f s\n", collection.games,
                 collection.complete, collection.held_out, positions.size(), secondsSince(start));
    if (collection.complete == 0)
        return 1;

    PatternWeights weights;
    const auto perStage = static_cast<std::size_t>(weightLayout().per_stage);
    weights.values.assign(STAGE_COUNT * perStage, 0);
    std::vector<StageFigures> figures(STAGE_COUNT);
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int j = 0; j < settings.jobs; ++j)
        threads.emplace_back([&] {
            for (int stage; (stage = next++) < STAGE_COUNT;)
                figures[static_cast<std::size_t>(stage)] =
                    fitStage(positions, stage, settings.fit, weights.values.data() + static_cast<std::size_t>(stage) * perStage);
        });
    for (std::thread& t : threads)
        t.join();
    weights.loaded = true;
    if (!writeWeightsFile(settings.out, weights)) {
        std::fprintf(stderr, "train_eval: cannot write %s\n", settings.out.c_str());
        return 1;
    }

    std::printf("| stage | empties | training positions | held-out positions | held-out MSE | MSE of 0 | sign agreement |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const StageFigures& f : figures) {
        const int high = 60 - 4 * f.stage;
        const int low = f.stage == STAGE_COUNT - 1 ? 0 : high - 3;
        std::printf("| %d | %d–%d | %ld | %ld | %.1f | %.1f | %.1f %% |\n", f.stage, low, high, f.train, f.held_out,
                    f.held_mse, f.zero_mse, 100 * f.sign_agreement);
    }
    std::fprintf(stderr, "train_eval: wrote %s in %.1f s\n", settings.out.c_str(), secondsSince(start));
    return 0;
}
