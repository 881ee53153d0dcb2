// The tree control of the database window as a view of the opening tree:
// one item per node, carrying the node's handle, kept in step with the
// model after every change (opening, closing, sorting, re-orienting, a new
// root) without the control's own signals firing.
#pragma once

#include <QPixmap>
#include <vector>

#include "database/opening_tree.h"

class QTreeWidget;
class QTreeWidgetItem;

// The image of a move of that number and colour in the strip I_ARBRE.
inline int treeImageIndex(const OpeningNode& node) { return 2 * (node.depth - 1) + (node.mover - 1); }

// The strip I_ARBRE cut into its cells.
std::vector<QPixmap> treeImages();

// The node an item shows, or null when that node is gone.
OpeningNode* itemNode(const OpeningTree& tree, const QTreeWidgetItem* item);

// Makes the control show the tree: items for the root and the children of
// every open node, in the model's order, open exactly where the model is,
// texts rebuilt, the selected node current and scrolled into view.
void syncTreeView(QTreeWidget* view, const OpeningTree& tree, const std::vector<QPixmap>& images);

// The item that shows the node, or null.
QTreeWidgetItem* itemOf(QTreeWidget* view, const OpeningNode* node);
