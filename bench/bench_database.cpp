// The database on a generated collection of 150,000 games over 21 years:
// loading every year with L = 20 (the load sorts), building the root and
// opening the tree along the busiest line to depth 6.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "board/rules.h"
#include "database/follow_game.h"
#include "database/wthor_writer.h"

namespace {

constexpr int GAMES = 150000;
constexpr int FIRST_YEAR = 1980, YEARS = 21;
constexpr int PLAYERS = 2000, TOURNAMENTS = 300;

// A whole game from F5: early moves lean to the first legal moves so that
// openings are shared as in real collections, later ones are uniform.
WthorGameRecord generatedGame(std::mt19937& random)
{
    Position position = INITIAL_POSITION;
    std::vector<Square> moves = {51};
    playMove(position, 51, BLACK);
    int colour = WHITE;
    for (;;) {
        if (mustPass(position, colour))
            colour = opponent(colour);
        if (mustPass(position, colour))
            break;
        std::vector<Square> legal;
        for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
            if (isLegalMove(position, s, colour))
                legal.push_back(s);
        std::size_t pick = std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random);
        if (moves.size() < 14)
            pick = std::min(pick, std::geometric_distribution<std::size_t>(0.45)(random) % legal.size());
        playMove(position, legal[pick], colour);
        moves.push_back(legal[pick]);
        colour = opponent(colour);
    }
    const int black = countDiscs(position, BLACK);
    const int theoretical = std::clamp(black + std::uniform_int_distribution<int>(-6, 6)(random), 0, 64);
    return gameRecord(random() % TOURNAMENTS, random() % PLAYERS, random() % PLAYERS, black, theoretical, moves);
}

struct Collection {
    std::string directory;
    std::vector<PlayedMove> line;  // the busiest line, six moves

    Collection()
    {
        directory = (std::filesystem::temp_directory_path() / "marzel-bench-wthor/").string();
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        std::mt19937 random(20011);
        std::vector<WthorYear> years(YEARS);
        for (int i = 0; i < GAMES; ++i)
            years[i % YEARS].games.push_back(generatedGame(random));
        for (int y = 0; y < YEARS; ++y)
            years[y].year = FIRST_YEAR + y;
        std::vector<std::string> tournaments(TOURNAMENTS), players(PLAYERS);
        for (int i = 0; i < TOURNAMENTS; ++i)
            tournaments[i] = "Tournoi " + std::to_string(i);
        for (int i = 0; i < PLAYERS; ++i)
            players[i] = "Joueur " + std::to_string(i);
        FileHeader date;
        date.century = 20;
        date.year = 1;
        date.month = 1;
        date.day = 1;
        writeCollection(directory, tournaments, players, years, date);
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

}  // namespace
