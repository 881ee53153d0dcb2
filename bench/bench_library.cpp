// One opening-library lookup on the program's own Marzel.lib: the file's
// section read, the game walked through the tree and the answer reported;
// once with the opponent's reply stored in the tree and once at a leaf,
// where a short root pass finds it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "board/rules.h"
#include "engine/engine.h"
#include "engine/library.h"
#include "engine/library_format.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"

namespace {

// Tree lines of data/library.txt: the computer (Black) answers after them.
constexpr std::string_view WITH_STORED_REPLY = "F5D6C3D3C4F4";
// Both lines hold an even number of moves, six here above and eight in this one, so Black is to
// move again after either.
constexpr std::string_view AT_A_LEAF = "F5D6C3D3C4F4F6G5";

// Gives the process a directory of its own, named by its process id, and makes it the current one
// while the object lives. The current directory is shared by the whole process, so `previous` is
// taken before the constructor changes it.
struct Scratch {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("marzel-bench-library-" + std::to_string(::getpid()));
    bool ok = false;

    Scratch()
    {
        // Two steps up from this source file lead to the folder that holds data/, so the source
        // tree must still be there at run time.
        const std::filesystem::path source =
            std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / LIBRARY_FILE_NAME;
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        // A successful copy clears `error`, so a directory that could not be made shows up here as
        // a failed copy.
        std::filesystem::copy_file(source, dir / LIBRARY_FILE_NAME, std::filesystem::copy_options::overwrite_existing,
                                   error);
        if (!error)
            std::filesystem::current_path(dir, error);
        ok = !error;
    }
    ~Scratch()
    {
        // Leaves the directory before deleting it.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }
};

bool setUpGame(std::string_view moves)
{
    if (newGame() != 0)
        return false;
    game.first_to_move = BLACK;
    int colour = BLACK;
    // Two characters make a move: twelve give i = 0, 2, ... 10.
    for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
        const Square s = squareFromName(moves.substr(i, 2));
        // Colours strictly alternate, so a line with a pass in it fails here.
        if (!isLegalMove(game.position, s, colour))
            return false;
        play(colour, s);
        colour = opponent(colour);
    }
    game.side_to_move = colour;
    options.variety = 0;
    return true;
}

int lookUp()
{
    const int m = game.move_count;
    prepareReport(game.position, game.side_to_move, m);
    return libraryMove(m);
}

void lookup(benchmark::State& state, std::string_view moves, bool reload)
{
    Scratch scratch;
    // This untimed lookup must return 0; without `reload`, the loop never releases the section
    // itself.
    if (!scratch.ok || !setUpGame(moves) || lookUp() != 0) {
        state.SkipWithError("the library does not answer this line (is data/Marzel.lib there?)");
        return;
    }
    for (auto _ : state) {
        // Released inside the timed loop, so each iteration pays for loading again.
        if (reload)
            releaseLibrarySection();
        benchmark::DoNotOptimize(lookUp());
    }
    state.counters["section_bytes"] = static_cast<double>(librarySection.bytes.size());
}

void lookupWithFileLoad(benchmark::State& state) { lookup(state, WITH_STORED_REPLY, true); }
void lookupCached(benchmark::State& state) { lookup(state, WITH_STORED_REPLY, false); }
void lookupAtALeafWithFileLoad(benchmark::State& state) { lookup(state, AT_A_LEAF, true); }

BENCHMARK(lookupWithFileLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(lookupCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(lookupAtALeafWithFileLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
