/*
 * Mirrors the opening tree in a tree widget, updating the items in place. Each item stores its
 * node's handle under Qt::UserRole, and lookups in both directions compare handles, so no item
 * holds a pointer to a node. syncTreeView settles the root item, then syncChildren walks down the
 * model recursively, and the selection is set last.
 */
#include "ui/database/opening_tree_view.h"

#include <QSignalBlocker>
#include <QTreeWidget>
#include <unordered_map>

#include "resources/image_table.h"
#include "ui/common/own_images.h"

namespace {

// 0 stands for no item, and is also what an item without stored data gives.
NodeHandle handleOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).toULongLong() : 0;
}

void showNode(QTreeWidgetItem* item, const OpeningNode& node, const std::vector<QPixmap>& images) {
    item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(node.handle));
    item->setText(0, QString::fromStdString(node.text));
    const int image = treeImageIndex(node);
    // Depth 3 with mover 2 gives 2 * 2 + 1 = 5; depth 0 gives a negative index, and the icon is
    // left alone.
    if (image >= 0 && image < int(images.size()))
        item->setIcon(0, images[size_t(image)]);
    // The arrow follows can_have_children, so a node whose children are not yet present can still
    // be opened.
    item->setChildIndicatorPolicy(node.can_have_children ? QTreeWidgetItem::ShowIndicator
                                                          : QTreeWidgetItem::DontShowIndicator);
}

// The item's children become the node's, in its order: items that still
// show a child are kept (so nothing below them is rebuilt), others go.
void syncChildren(QTreeWidgetItem* item, const OpeningNode& node, const std::vector<QPixmap>& images) {
    // takeChildren detaches the items, so until they are added again this map holds the only
    // pointers to them.
    std::unordered_map<NodeHandle, QTreeWidgetItem*> kept;
    for (QTreeWidgetItem* child : item->takeChildren())
        kept.emplace(handleOf(child), child);
    for (const auto& child : node.children) {
        QTreeWidgetItem* shown;
        if (auto found = kept.find(child->handle); found != kept.end()) {
            shown = found->second;
            kept.erase(found);
        } else {
            shown = new QTreeWidgetItem;
        }
        // The item joins the tree before the recursion because setExpanded has no effect on an
        // item outside a view.
        item->addChild(shown);
        showNode(shown, *child, images);
        syncChildren(shown, *child, images);
    }
    // What remains matches no child of the node; deleting an item deletes its whole subtree.
    for (auto& [handle, gone] : kept)
        delete gone;
    item->setExpanded(node.expanded && !node.children.empty());
}

// Searches depth first, the item itself before its children; a null item gives null.
QTreeWidgetItem* findItem(QTreeWidgetItem* item, NodeHandle handle) {
    if (!item || handleOf(item) == handle)
        return item;
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem* found = findItem(item->child(i), handle))
            return found;
    return nullptr;
}

}  // namespace

std::vector<QPixmap> treeImages() {
    return splitStrip(loadOwnImage(TREE_STRIP), TREE_IMAGE_SIZE, TREE_IMAGE_COUNT);
}

OpeningNode* itemNode(const OpeningTree& tree, const QTreeWidgetItem* item) {
    return findNode(tree, handleOf(item));
}

QTreeWidgetItem* itemOf(QTreeWidget* view, const OpeningNode* node) {
    return node ? findItem(view->topLevelItem(0), node->handle) : nullptr;
}

void syncTreeView(QTreeWidget* view, const OpeningTree& tree, const std::vector<QPixmap>& images) {
    const QSignalBlocker quiet(view);
    if (!tree.root) {
        view->clear();
        return;
    }
    QTreeWidgetItem* root = view->topLevelItem(0);
    // A different root handle means another tree, so no old item is reused.
    if (!root || handleOf(root) != tree.root->handle) {
        view->clear();
        root = new QTreeWidgetItem(view);
    }
    showNode(root, *tree.root, images);
    syncChildren(root, *tree.root, images);
    // Done after the sync, because the selected node's item may only just have been created.
    if (QTreeWidgetItem* current = itemOf(view, tree.selected)) {
        view->setCurrentItem(current);
        view->scrollToItem(current);
    }
}
