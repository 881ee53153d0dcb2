// The database on a generated collection of 150,000 games over 21 years:
// loading every year with L = 20 (the load sorts), building the root and
// opening the tree along the busiest line to depth 6. With the generated
// collection and the federation's real one (MARZEL_WTHOR_COLLECTION at
// build time, or the environment variable MARZEL_WTHOR): what the filter
// dialog's OK costs up to a filled tree, and the slowest opening of a node
// with the sort of its children.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "board/rules.h"
#include "database/follow_game.h"
#include "database/node_order.h"
#include "bench/generated_collection.h"

namespace {

struct Collection {
    std::string directory;
    std::vector<PlayedMove> line;  // the busiest line, six moves

    Collection()
    {
        directory = (std::filesystem::temp_directory_path() / "marzel-bench-wthor/").string();
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        generated_collection::write(directory);
        findBusiestLine();
    }
    ~Collection() { std::filesystem::remove_all(directory); }

    void findBusiestLine()
    {
        SelectionState state;
        openCollection(directory, state);
        loadSelectedYears(directory, state, 20);
        OpeningTree tree;
        tree.data = &state;
        followGame(tree, BLACK, {});
        OpeningNode* node = tree.root.get();
        line.push_back({node->square, node->mover});
        while (line.size() < 6 && expandNode(tree, *node)) {
            node = node->children.front().get();  // most games first
            line.push_back({node->square, node->mover});
        }
    }
};

const Collection& collection()
{
    static const Collection made;
    return made;
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

std::size_t gameBytes(const GameSelection& games)
{
    return games.chunks.size() * SELECTION_GROWTH * (GAME_HEADER_SIZE + games.moves_kept);
}

void BM_LoadAllYears(benchmark::State& run)
{
    const Collection& c = collection();
    for (auto _ : run) {
        SelectionState state;
        openCollection(c.directory, state);
        loadSelectedYears(c.directory, state, 20);
        benchmark::DoNotOptimize(state.games.games.data());
        run.counters["games"] = gameCount(state.games);
    }
}
BENCHMARK(BM_LoadAllYears)->Unit(benchmark::kMillisecond);

void BM_RootAndLineToDepth6(benchmark::State& run)
{
    const Collection& c = collection();
    SelectionState state;
    openCollection(c.directory, state);
    loadSelectedYears(c.directory, state, 20);
    for (auto _ : run) {
        OpeningTree tree;
        tree.data = &state;
        followGame(tree, BLACK, c.line);
        expandNode(tree, *tree.selected);
        benchmark::DoNotOptimize(tree.selected);
    }
}
BENCHMARK(BM_RootAndLineToDepth6)->Unit(benchmark::kMillisecond);

// Sorting the loaded games, keyed and plain (the longest stretch without
// event dispatch while the filter dialog loads).
void BM_SortSelection(benchmark::State& run)
{
    const Collection& c = collection();
    SelectionState state;
    openCollection(c.directory, state);
    loadSelectedYears(c.directory, state, 20);
    std::vector<DatabaseGame> loaded = state.games.games;
    std::shuffle(loaded.begin(), loaded.end(), std::mt19937(5));  // as the years come, unsorted
    for (auto _ : run) {
        state.games.games = loaded;
        if (run.range(0))
            sortSelectionPlain(state.games);
        else
            sortSelection(state.games);
        benchmark::DoNotOptimize(state.games.games.data());
    }
}
BENCHMARK(BM_SortSelection)->Arg(0)->Arg(1)->ArgName("plain")->Unit(benchmark::kMillisecond);

// Everything a user waits for when the window opens, and the memory the
// database holds beyond the games' own blocks.
void BM_WholeOpening(benchmark::State& run)
{
    const Collection& c = collection();
    for (auto _ : run) {
        const std::size_t before = heapInUse();
        SelectionState state;
        openCollection(c.directory, state);
        loadSelectedYears(c.directory, state, 20);
        OpeningTree tree;
        tree.data = &state;
        followGame(tree, BLACK, c.line);
        expandNode(tree, *tree.selected);
        benchmark::DoNotOptimize(tree.selected);
        const std::size_t used = heapInUse() - before;
        run.counters["games_MB"] = gameBytes(state.games) / 1e6;
        run.counters["beyond_games_MB"] = (used - gameBytes(state.games)) / 1e6;
        run.counters["depth"] = tree.selected->depth;
        run.counters["node_games"] = nodeGameCount(*tree.selected);
    }
}
BENCHMARK(BM_WholeOpening)->Unit(benchmark::kMillisecond);

const std::string& realCollection()
{
    static const std::string directory = [] {
        const char* given = std::getenv("MARZEL_WTHOR");
        return std::string(given ? given : MARZEL_WTHOR_COLLECTION);
    }();
    return directory;
}

const std::string& benchDirectory(const benchmark::State& run)
{
    return run.range(0) == 0 ? collection().directory : realCollection();
}

bool haveCollection(benchmark::State& run)
{
    if (run.range(0) == 1 && (realCollection().empty() || !std::filesystem::exists(realCollection()))) {
        run.SkipWithError("no real collection (MARZEL_WTHOR)");
        return false;
    }
    return true;
}

// The filter dialog's OK with every year chosen: the name tables and years,
// loading and sorting the games, the root and its children made.
void BM_FilterToFilledTree(benchmark::State& run)
{
    if (!haveCollection(run))
        return;
    const std::string& directory = benchDirectory(run);
    for (auto _ : run) {
        SelectionState state;
        openCollection(directory, state);
        loadSelectedYears(directory, state, 20);
        OpeningTree tree;
        tree.data = &state;
        followGame(tree, BLACK, {});
        expandNode(tree, *tree.root);
        benchmark::DoNotOptimize(tree.root->children.data());
        run.counters["games"] = gameCount(state.games);
    }
}
BENCHMARK(BM_FilterToFilledTree)->Arg(0)->Arg(1)->ArgName("real")->Unit(benchmark::kMillisecond);

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Opening a node (its children made with their statistics and values) and
// sorting them by the slowest key, for every node of the first four levels
// and along the busiest line to depth 12; the slowest such opening is the
// figure, the time of one iteration is opening the root.
void BM_OpenNodeAndSort(benchmark::State& run)
{
    if (!haveCollection(run))
        return;
    const std::string& directory = benchDirectory(run);
    SelectionState state;
    openCollection(directory, state);
    loadSelectedYears(directory, state, 20);
    OpeningTree tree;
    tree.data = &state;
    followGame(tree, BLACK, {});
    double slowest = 0;
    int opened = 0;
    const auto openAndSort = [&](OpeningNode& node) {
        const auto start = std::chrono::steady_clock::now();
        const bool made = expandNode(tree, node);
        sortTree(tree, SORT_BY_VALUE);
        slowest = std::max(slowest, millisecondsSince(start));
        opened += made;
        return made;
    };
    std::vector<OpeningNode*> level = {tree.root.get()};
    for (int depth = 1; depth <= 4; ++depth) {
        std::vector<OpeningNode*> next;
        for (OpeningNode* node : level)
            if (openAndSort(*node))
                for (const auto& child : node->children)
                    next.push_back(child.get());
        level = next;
    }
    for (OpeningNode* node = tree.root.get(); node->depth < 12 && openAndSort(*node);)
        node = std::max_element(node->children.begin(), node->children.end(), [](const auto& a, const auto& b) {
                   return nodeGameCount(*a) < nodeGameCount(*b);
               })->get();
    for (auto _ : run) {
        expandNode(tree, *tree.root);
        sortTree(tree, SORT_BY_VALUE);
        benchmark::DoNotOptimize(tree.root->children.data());
    }
    run.counters["slowest_open_ms"] = slowest;
    run.counters["nodes_opened"] = opened;
}
BENCHMARK(BM_OpenNodeAndSort)->Arg(0)->Arg(1)->ArgName("real")->Unit(benchmark::kMillisecond);

}  // namespace
