// libFuzzer target: any bytes as a year file, then the opening tree over
// whatever games they held.
#include <cstdint>
#include <cstdio>

#include "database/follow_game.h"
#include "database/wthor_games.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks L and the filter; the rest is the file.
    const std::uint8_t pick = data[0];
    ++data, --size;
    const int year = size >= 12 ? data[10] | data[11] << 8 : 1990;
    SelectionState state;
    resetSelection(state.games, MIN_MOVES_KEPT + pick % 51);
    state.filter.opening = pick >> 6;
    if (pick & 0x20)
        state.filter.black = 1;
    if (pick & 0x10)
        state.filter.tournaments = {0, 2, 7};
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!file)
        return 0;
    loadYearFrom(file, year, state.games, state.filter);
    std::fclose(file);
    if (gameCount(state.games) == 0)
        return 0;
    sortSelection(state.games);
    OpeningTree tree;
    tree.data = &state;
    followGame(tree, BLACK, {});
    for (OpeningNode* node = tree.root.get(); node && expandNode(tree, *node);)
        node = node->children.back().get();
    return 0;
}
