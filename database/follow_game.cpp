/*
 * Walks the game's moves down the opening tree, level by level, keeping its own board position
 * alongside so that symmetries can be tested before each move. Where a move matches a node only
 * under a symmetry, the whole level is turned before the walk goes on. Nodes are expanded on the
 * way as needed, and the last match becomes the selection. A separate check replays a move list
 * and returns it only when it leads to the given position.
 */
#include "database/follow_game.h"

#include <array>

#include "board/rules.h"

namespace {

constexpr Square F5 = 51;

// The maps tried, in this order, when they leave the position unchanged.
constexpr std::array<Symmetry, 4> MATCH_ORDER = {IDENTITY, DIAGONAL, ANTI_DIAGONAL, ROTATE_180};

struct Match {
    OpeningNode* node = nullptr;
    Symmetry symmetry = IDENTITY;
};

// The identity is tried first for a node, so a level already facing the right way is not turned.
Match findMatch(std::span<OpeningNode* const> level, const Position& position, Square move)
{
    for (OpeningNode* node : level)
        for (Symmetry k : MATCH_ORDER)
            if ((k == IDENTITY || isSymmetric(position, k)) && transformSquare(node->square, k) == move)
                return {node, k};
    return {};
}

bool ensureRoot(OpeningTree& tree, int first_to_move)
{
    if (tree.root && tree.root->mover != first_to_move)
        clearTree(tree);
    if (tree.root)
        return true;
    // With White starting, F5 and the root's stored symmetry are mirrored together, so later
    // stored moves map the same way.
    const Symmetry s0 = first_to_move == BLACK ? IDENTITY : MIRROR_COLUMNS;
    const int games = gameCount(tree.data->games);
    if (games == 0)
        return false;
    return createNode(tree, nullptr, INITIAL_POSITION, 1, first_to_move, transformSquare(F5, s0),
                      s0, 0, games - 1) != nullptr;
}

std::vector<OpeningNode*> childrenOf(OpeningNode& node)
{
    std::vector<OpeningNode*> level;
    for (const auto& child : node.children)
        level.push_back(child.get());
    return level;
}

}  // namespace

int followGame(OpeningTree& tree, int first_to_move, std::span<const PlayedMove> moves)
{
    if (!ensureRoot(tree, first_to_move))
        return 0;
    Position position = INITIAL_POSITION;
    std::vector<OpeningNode*> level = {tree.root.get()};
    OpeningNode* parent = nullptr;
    for (std::size_t i = 0; i < moves.size() && moves[i].square != 0; ++i) {
        const Match match = findMatch(level, position, moves[i].square);
        if (!match.node) {
            // parent is still null if the very first move fails, which clears the selection.
            selectNode(tree, parent);
            return static_cast<int>(i);
        }
        // Turning the siblings too keeps one orientation per level; position is unchanged by this
        // symmetry, so it stays valid.
        if (match.symmetry != IDENTITY)
            for (OpeningNode* node : level)
                reorientSubtree(tree, *node, match.symmetry);
        const bool last = i + 1 == moves.size() || moves[i + 1].square == 0;
        // A node already expanded is kept as it is, since expandNode would collapse and rebuild
        // it.
        if (last || !match.node->can_have_children ||
            (!match.node->expanded && !expandNode(tree, *match.node))) {
            selectNode(tree, match.node);
            return static_cast<int>(i + 1);
        }
        playMove(position, moves[i].square, moves[i].colour);
        parent = match.node;
        level = childrenOf(*match.node);
    }
    // No move played yet: the root, the move every game starts with.
    selectNode(tree, tree.root.get());
    return 0;
}

std::vector<PlayedMove> lineFromStart(std::span<const PlayedMove> moves, const Position& now)
{
    Position position = INITIAL_POSITION;
    std::size_t count = 0;
    for (; count < moves.size() && moves[count].square != 0; ++count) {
        const PlayedMove& move = moves[count];
        if (!isLegalMove(position, move.square, move.colour))
            return {};
        playMove(position, move.square, move.colour);
    }
    if (position != now)
        return {};
    return {moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(count)};
}
