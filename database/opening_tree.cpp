/*
 * Builds and maintains the opening tree over the sorted game selection. Each node owns its
 * children and stands for a run of adjacent games; expanding splits that run by the next move, and
 * collapsing frees what lies below. Handles in tree.live and the selected pointer refer to nodes
 * without owning them, so both are corrected when nodes are freed. Format and sort key are kept in
 * the tree, so nodes made later follow them too.
 */
#include "database/opening_tree.h"

#include <algorithm>
#include <new>

#include "board/rules.h"
#include "database/node_order.h"
#include "database/node_text.h"
#include "database/tree_value.h"
#include "engine/symmetry_tables.h"

namespace {

constexpr int OUT_OF_MEMORY = 4;

bool canMove(const Position& position, int colour) { return !mustPass(position, colour); }

void fillNode(OpeningTree& tree, OpeningNode& node)
{
    const GameSelection& games = tree.data->games;
    computeStatistics(games, node);
    // The value is computed from the opponent's side, hence the minus sign to make it the mover's.
    node.value = -treeValue(games, opponent(node.mover), node.position, node.depth, node.first,
                            node.last, node.symmetry, &tree.values);
    // A node with a single game stays a leaf, and so does a position where neither side can move.
    node.can_have_children = node.first != node.last && node.depth < games.moves_kept &&
                             (canMove(node.position, WHITE) || canMove(node.position, BLACK));
    node.text_kind = node.first == node.last ? tree.format : TEXT_MOVE_ONLY;
    node.text = nodeText(*tree.data, node, node.text_kind);
}

void sortChildren(OpeningNode& node, int key, bool real)
{
    std::stable_sort(node.children.begin(), node.children.end(),
                     [key, real](const std::unique_ptr<OpeningNode>& a,
                                 const std::unique_ptr<OpeningNode>& b) {
                         // Ties compare as 0, so the stable sort leaves such children in their
                         // present order.
                         return compareNodes(*a, *b, key, real) < 0;
                     });
}

void sortOpenNodes(OpeningNode& node, int key, bool real)
{
    sortChildren(node, key, real);
    for (const auto& child : node.children)
        sortOpenNodes(*child, key, real);
}

bool isInside(const OpeningNode* node, const OpeningNode& ancestor)
{
    for (; node; node = node->parent)
        if (node == &ancestor)
            return true;
    return false;
}

// Deletes the children of a node, after taking them out of the handle index.
void forgetSubtree(OpeningTree& tree, OpeningNode& node)
{
    // Only index entries go here; the nodes themselves are freed afterwards by children.clear() in
    // collapseNode.
    for (const auto& child : node.children) {
        forgetSubtree(tree, *child);
        tree.live.erase(child->handle);
    }
}

void reformat(const OpeningTree& tree, OpeningNode& node)
{
    // Nodes with several games keep showing the move only, whatever the format.
    if (node.first == node.last)
        node.text_kind = tree.format;
    node.text = nodeText(*tree.data, node, node.text_kind);
    for (const auto& child : node.children)
        reformat(tree, *child);
}

}  // namespace

OpeningNode* createNode(OpeningTree& tree, OpeningNode* parent, const Position& from, int depth,
                        int mover, Square square, Symmetry symmetry, int first, int last)
{
    try {
        // This comes before the new root is built, so if memory then runs out the tree is left
        // empty.
        if (!parent)
            clearTree(tree);  // a new root replaces the whole tree
        auto node = std::make_unique<OpeningNode>();
        node->position = from;
        playMove(node->position, square, mover);
        node->square = square;
        node->depth = depth;
        node->mover = mover;
        node->symmetry = symmetry;
        node->first = first;
        node->last = last;
        node->parent = parent;
        fillNode(tree, *node);
        OpeningNode* made = node.get();
        // clearTree does not reset next_handle, so handles of an earlier tree find nothing in the
        // new one.
        made->handle = tree.next_handle++;
        tree.live.emplace(made->handle, made);
        if (!parent) {
            tree.root = std::move(node);
            return made;
        }
        try {
            parent->children.push_back(std::move(node));
        } catch (const std::bad_alloc&) {
            // A failed push_back has not taken the node, which is freed as the exception leaves;
            // its handle would otherwise lead to freed memory.
            tree.live.erase(made->handle);
            throw;
        }
        return made;
    } catch (const std::bad_alloc&) {
        tree.error = OUT_OF_MEMORY;
        return nullptr;
    }
}

bool expandNode(OpeningTree& tree, OpeningNode& node)
{
    if (node.expanded)
        collapseNode(tree, node);
    const GameSelection& games = tree.data->games;
    if (!node.can_have_children || node.depth >= games.moves_kept)
        return false;
    int next = opponent(node.mover);
    // The opponent must pass, so the mover plays again.
    if (!canMove(node.position, next))
        next = node.mover;
    if (!canMove(node.position, next))
        return false;
    for (int j = node.first; j <= node.last;) {
        const Square move = gameMove(games, j, node.depth);
        // Games that end here sort first and get no child. With next moves 0, 30, 30, 41, 41 in
        // games 10 to 14, the children cover 11-12 and 13-14.
        if (move == 0) {
            ++j;
            continue;
        }
        const int e = groupEnd(games, node.depth, j, node.last);
        if (!createNode(tree, &node, node.position, node.depth + 1, next,
                        transformSquare(move, node.symmetry), node.symmetry, j, e))
            break;
        j = e + 1;
    }
    if (node.children.empty())
        return false;
    sortChildren(node, tree.sort_key, tree.real);
    node.expanded = true;
    return true;
}

void collapseNode(OpeningTree& tree, OpeningNode& node)
{
    // A selection below this node would point to freed memory, so it moves up to the node.
    if (tree.selected && tree.selected != &node && isInside(tree.selected, node))
        tree.selected = &node;
    forgetSubtree(tree, node);
    node.children.clear();
    node.expanded = false;
}

void selectNode(OpeningTree& tree, OpeningNode* node) { tree.selected = node; }

void clearTree(OpeningTree& tree)
{
    tree.selected = nullptr;
    tree.live.clear();
    tree.values.values.clear();
    tree.root.reset();
}

OpeningNode* findNode(const OpeningTree& tree, NodeHandle handle)
{
    const auto found = tree.live.find(handle);
    return found == tree.live.end() ? nullptr : found->second;
}

void reorientSubtree(OpeningTree& tree, OpeningNode& node, Symmetry kind)
{
    transformPosition(node.position, kind);
    node.square = transformSquare(node.square, kind);
    // Composing keeps the rule that a stored square mapped by node.symmetry is the displayed
    // square; the text is rebuilt afterwards because it can depend on both.
    node.symmetry = SYMMETRY_COMPOSE[node.symmetry & 7][kind & 7];
    node.text = nodeText(*tree.data, node, node.text_kind);
    for (const auto& child : node.children)
        reorientSubtree(tree, *child, kind);
}

void reorientTree(OpeningTree& tree, Symmetry kind)
{
    if (tree.root)
        reorientSubtree(tree, *tree.root, kind);
}

void sortTree(OpeningTree& tree, int key)
{
    tree.sort_key = key;
    if (tree.root)
        sortOpenNodes(*tree.root, key, tree.real);
}

void setFormat(OpeningTree& tree, int format)
{
    tree.format = format;
    if (tree.root)
        reformat(tree, *tree.root);
}

std::vector<const OpeningNode*> statisticsRows(const OpeningTree& tree)
{
    std::vector<const OpeningNode*> rows;
    if (!tree.selected)
        return rows;
    rows.push_back(tree.selected);
    // A collapsed node has no children, so it gives one row.
    for (const auto& child : tree.selected->children)
        rows.push_back(child.get());
    return rows;
}
