// The opening tree of the selected games, as a model a tree view can show:
// nodes with children, opened (expanded) or closed, one selected node, and
// an orientation that follows the game on the board.
#pragma once

#include <memory>
#include <unordered_map>

#include "database/opening_node.h"
#include "database/selection_state.h"
#include "database/tree_value.h"

enum SortKey : int {
    SORT_BY_GAMES = 0,
    SORT_BY_WINS = 1,
    SORT_BY_MEAN = 2,
    SORT_BY_VALUE = 3,
};

struct OpeningTree {
    const SelectionState* data = nullptr;  // sorted games and name tables
    std::unique_ptr<OpeningNode> root;
    OpeningNode* selected = nullptr;
    int sort_key = SORT_BY_GAMES;
    bool real = false;  // option Real: statistics of real, not theoretical, scores
    int format = TEXT_REMAINING_MOVES;  // option Format: text kind of single-game nodes
    int error = 0;  // 4 once a node could not be allocated
    NodeHandle next_handle = 1;
    std::unordered_map<NodeHandle, OpeningNode*> live;  // every node of the tree by handle
    TreeValueMemo values;  // emptied with the tree
};

// The node a handle names, or null once that node was deleted (or for 0).
OpeningNode* findNode(const OpeningTree& tree, NodeHandle handle);

// Creates a node after `from` (the parent's position) and appends it to the
// parent's children, or makes it the root when parent is null. Returns the
// node, or null when memory runs out (tree.error = 4).
OpeningNode* createNode(OpeningTree& tree, OpeningNode* parent, const Position& from, int depth,
                        int mover, Square square, Symmetry symmetry, int first, int last);

// Opens a node: builds its children, one per next move of its games, and
// sorts them by the tree's key. False (and the node stays closed) when it
// cannot have children or none was made. Opening an open node rebuilds them.
bool expandNode(OpeningTree& tree, OpeningNode& node);

// Closes a node and deletes its children; a selection inside moves to it.
void collapseNode(OpeningTree& tree, OpeningNode& node);

void selectNode(OpeningTree& tree, OpeningNode* node);

// Deletes every node.
void clearTree(OpeningTree& tree);

// Re-orients the node and all its descendants by `kind` and rebuilds their texts.
void reorientSubtree(OpeningTree& tree, OpeningNode& node, Symmetry kind);
// The same for the whole tree (the window's symmetry commands).
void reorientTree(OpeningTree& tree, Symmetry kind);

// Sets the sort key and sorts the children of every open node.
void sortTree(OpeningTree& tree, int key);

// Rebuilds node.text from its kind (single-game nodes take `format`).
void setFormat(OpeningTree& tree, int format);

// Row 0 the selected node, then its children in tree order (the statistics list).
std::vector<const OpeningNode*> statisticsRows(const OpeningTree& tree);
