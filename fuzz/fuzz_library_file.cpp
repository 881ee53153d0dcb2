// libFuzzer target: any bytes as Marzel.lib. The library is asked for the
// move of a few openings, as chooseMove asks it; a move it gives must be
// legal. The bytes are also dumped as a library source.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/rules.h"
#include "engine/engine.h"
#include "engine/library.h"
#include "engine/library_format.h"
#include "engine/library_source.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"

namespace {

// Openings as square names, black first.
const char* const OPENINGS[] = {"", "F5", "F5D6", "F5D6C3", "F5D6C3D3", "F5F6", "F5F4E3", "E6F4", "D3", "C4C3"};

bool playOpening(const std::string& moves)
{
    if (newGame() != 0)
        return false;
    game.first_to_move = BLACK;
    game.side_to_move = BLACK;
    for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
        const Square s = squareFromName(moves.substr(i, 2));
        if (!isLegalMove(game.position, s, game.side_to_move))
            return false;
        play(game.side_to_move, s);
        game.side_to_move = opponent(game.side_to_move);
    }
    return true;
}

void askLibrary()
{
    const int m = game.move_count;
    prepareReport(game.position, game.side_to_move, m);
    const int answer = libraryMove(m);
    if (answer == 0 && !isLegalMove(game.position, engineReport.candidates[0].square, game.side_to_move))
        std::abort();  // a damaged library must never make the engine play an impossible move
    if (answer != 0 && answer != -1)
        std::abort();
}

std::filesystem::path scratch;

// The folder goes only when empty: libFuzzer's -jobs logs land in it.
void removeScratch()
{
    std::error_code ignored;
    std::filesystem::remove(scratch / LIBRARY_FILE_NAME, ignored);
    std::filesystem::remove(scratch, ignored);
}

}  // namespace

// The library is read from the current folder: a scratch folder of this
// process, removed at its end when nothing else was written there.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    scratch = std::filesystem::temp_directory_path() / ("marzel-fuzz-library-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    std::atexit(removeScratch);
    options.variety = 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(LIBRARY_FILE_NAME, "wb");
    if (file == nullptr)
        return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written)
        return 0;
    for (const char* opening : OPENINGS) {
        releaseLibrarySection();
        if (playOpening(opening))
            askLibrary();
    }
    releaseLibrarySection();
    std::string text, error;
    (void)dumpLibrary(std::vector<std::uint8_t>(data, data + size), text, error);
    return 0;
}
