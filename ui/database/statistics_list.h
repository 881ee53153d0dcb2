// The statistics list of the database window: the selected node, then its
// children, with the five texts of each and the node's image.
#pragma once

#include <QPixmap>
#include <vector>

#include "database/opening_tree.h"

class QTreeWidget;

// Headings and column widths (strings 160..164).
void setUpStatisticsList(QTreeWidget* list);

// Row 0 the selected node, then its children in tree order; with `key` 0..3
// the children are ordered by that sort key instead. Each row carries its
// node's handle.
void fillStatisticsList(QTreeWidget* list, const OpeningTree& tree, const std::vector<QPixmap>& images,
                        int key = -1);
