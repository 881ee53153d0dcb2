/*
 * Collects the moves and title a tree node hands over, reading both through the tree's sorted
 * selection.
 */
#include "database/taken_game.h"

#include <algorithm>

#include "database/node_text.h"

std::string cutUtf8(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    // Backs up while the byte at the cut is a continuation byte (10xxxxxx), so a character
    // straddling the limit is dropped whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

TakenGame takenGame(const OpeningTree& tree, const OpeningNode& node)
{
    const GameSelection& games = tree.data->games;
    const bool single = node.first == node.last;
    const int count = single ? games.moves_kept : std::min(node.depth, games.moves_kept);
    TakenGame taken;
    // A 0 ends a game shorter than count.
    for (int i = 0; i < count && gameMove(games, node.first, i) != 0; ++i)
        taken.moves.push_back(gameMove(games, node.first, i));
    if (single)
        taken.title = cutUtf8(gameDescription(*tree.data, node.first), TAKEN_TITLE_LIMIT);
    return taken;
}
