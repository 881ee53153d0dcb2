// libFuzzer target: any bytes as a GGF record. A record that reads is a
// legal game: written out again it must read back to the same record, and
// replaying its moves from its start gives the position it ended in.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/cli/ggf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    cli::GgfGame game;
    cli::GgfError error;
    if (!cli::parseGgf(text, game, error)) {
        if (error.line < 1 || error.column < 1 || error.message.empty())
            std::abort();  // every refusal says where and why
        return 0;
    }
    const std::string written = cli::formatGgf(game);
    cli::GgfGame again;
    if (!cli::parseGgf(written, again, error) || cli::formatGgf(again) != written)
        std::abort();
    cli::GgfGame replayed = game;
    cli::restartGgf(replayed);
    for (const cli::GgfMove& move : game.moves)
        if (!cli::playGgfMove(replayed, move.colour, move.square, move.tenths).empty())
            std::abort();
    if (replayed.board != game.board || replayed.toMove != game.toMove || replayed.over != game.over)
        std::abort();
    return 0;
}
