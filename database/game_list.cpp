/*
 * Supplies the game list dialog with rows, cell texts and sort orders. Rows are indices into the
 * sorted selection, so sorting them by a column leaves the games themselves, and the ranges that
 * the tree's nodes hold, untouched. Texts and comparisons read the game's header afresh and find
 * names through the selection's tables.
 */
#include "database/game_list.h"

#include <algorithm>
#include <cstring>

#include "database/game_path.h"
#include "database/latin1_text.h"

namespace {

// Code page 1252 letters without case: ASCII and the accented capitals.
unsigned char foldCase(unsigned char ch)
{
    // Capitals lie 0x20 below their small letters, so 0xC9 becomes 0xE9; 0xD7 is the
    // multiplication sign and stays.
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7))
        return static_cast<unsigned char>(ch + 0x20);
    return ch;
}

bool lessIgnoringCase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Unsigned bytes put accented letters after ASCII; a plain char may be negative.
        return foldCase(static_cast<unsigned char>(x)) < foldCase(static_cast<unsigned char>(y));
    });
}

std::string_view nameOf(const SelectionState& data, const DatabaseGameHeader& header, int column)
{
    if (column == LIST_BLACK)
        return tableName(data.players, header.black);
    if (column == LIST_WHITE)
        return tableName(data.players, header.white);
    return tableName(data.tournaments, header.tournament);
}

}  // namespace

std::vector<int> gameListRows(const OpeningNode& node)
{
    std::vector<int> rows;
    for (int g = node.first; g <= node.last && static_cast<int>(rows.size()) < GAME_LIST_LIMIT; ++g)
        rows.push_back(g);
    return rows;
}

std::string gameListText(const OpeningTree& tree, const OpeningNode& node, int game, int column)
{
    const SelectionState& data = *tree.data;
    const DatabaseGameHeader header = gameHeader(data.games.games[game]);
    switch (column) {
    case LIST_MOVES:
        // Indices 0 to depth-1 lead up to and include the node's own move, so the text starts at
        // depth.
        return gameLineText(tree, node, game, node.depth, data.games.moves_kept);
    case LIST_SCORE:
        return std::to_string(header.real_score) + '-' + std::to_string(64 - header.real_score);
    case LIST_YEAR:
        return std::to_string(header.year);
    default:
        return cp1252ToUtf8(nameOf(data, header, column));
    }
}

void sortGameList(const SelectionState& data, std::vector<int>& rows, int column)
{
    const GameSelection& games = data.games;
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const DatabaseGameHeader x = gameHeader(games.games[a]), y = gameHeader(games.games[b]);
        switch (column) {
        case LIST_MOVES:
            // This compares stored squares, not displayed ones; the 0 after a game's last move
            // puts it before its continuations.
            return std::memcmp(gameMoves(games.games[a]), gameMoves(games.games[b]), games.moves_kept) < 0;
        case LIST_SCORE:
            return x.real_score < y.real_score;
        case LIST_YEAR:
            return x.year < y.year;
        default:
            return lessIgnoringCase(nameOf(data, x, column), nameOf(data, y, column));
        }
    });
}
