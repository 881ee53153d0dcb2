/*
 * Follows stored games through the tree by mapping each stored square with the node's symmetry
 * before comparing it with a displayed one. Nodes are expanded on demand while a game's path is
 * opened.
 */
#include "database/game_path.h"

#include "database/tree_value.h"

bool continuesWith(const OpeningTree& tree, const OpeningNode& node, Square square)
{
    if (!node.can_have_children || square == 0)
        return false;
    const GameSelection& games = tree.data->games;
    // The games are sorted, so those sharing the move at this index are adjacent and each group is
    // tested once.
    for (int j = node.first; j <= node.last; j = groupEnd(games, node.depth, j, node.last) + 1) {
        const Square move = gameMove(games, j, node.depth);
        if (move != 0 && transformSquare(move, node.symmetry) == square)
            return true;
    }
    return false;
}

OpeningNode* childWithSquare(const OpeningNode& node, Square square)
{
    for (const auto& child : node.children)
        if (child->square == square)
            return child.get();
    return nullptr;
}

OpeningNode* openGamePath(OpeningTree& tree, OpeningNode& node, int offset)
{
    if (offset < 0 || offset > node.last - node.first)
        return nullptr;
    const int game = node.first + offset;
    OpeningNode* at = &node;
    // expandNode rebuilds a node that is already open, so earlier pointers to nodes below it are
    // no longer valid afterwards.
    while (at->can_have_children && expandNode(tree, *at)) {
        const Square stored = gameMove(tree.data->games, game, at->depth);
        OpeningNode* next = childWithSquare(*at, transformSquare(stored, at->symmetry));
        // A game that ends here while others go on stays at this node.
        if (!next || stored == 0)
            break;
        at = next;
    }
    selectNode(tree, at);
    return at;
}

std::string gameLineText(const OpeningTree& tree, const OpeningNode& node, int game, int from, int to)
{
    std::string text;
    for (int i = from; i < to; ++i) {
        const Square move = gameMove(tree.data->games, game, i);
        if (move == 0)
            break;
        text += squareName(transformSquare(move, node.symmetry)) + ' ';
    }
    return text;
}
