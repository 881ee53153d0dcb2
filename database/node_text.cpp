/*
 * Builds UTF-8 labels from a node's display square and the game records; names are converted from
 * code page 1252 one by one as they are joined.
 */
#include "database/node_text.h"

#include <cstdio>

#include "database/latin1_text.h"

std::string gameDescription(const SelectionState& data, int game)
{
    const DatabaseGameHeader header = gameHeader(data.games.games[game]);
    char result[32];
    // Even a score byte of 255 gives only ", 255--191, ", which fits the buffer.
    std::snprintf(result, sizeof result, ", %d-%d, ", header.real_score, 64 - header.real_score);
    return cp1252ToUtf8(tableName(data.players, header.black)) + " - " +
           cp1252ToUtf8(tableName(data.players, header.white)) + result +
           cp1252ToUtf8(tableName(data.tournaments, header.tournament)) + ", " +
           std::to_string(header.year);
}

std::string nodeText(const SelectionState& data, const OpeningNode& node, int kind)
{
    std::string text = squareName(node.square);
    if (kind == TEXT_REMAINING_MOVES) {
        for (int i = node.depth; i < data.games.moves_kept; ++i) {
            // Only node.first is read, so this kind suits a node whose first and last are the same
            // game.
            const Square move = gameMove(data.games, node.first, i);
            if (move == 0)
                break;
            text += ' ' + squareName(transformSquare(move, node.symmetry));
        }
    } else if (kind == TEXT_PLAYERS) {
        text += ": " + gameDescription(data, node.first);
    }
    return text;
}
