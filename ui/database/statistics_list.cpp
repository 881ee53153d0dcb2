/*
 * Fills a flat list with the statistics of the selected node and its children. setUpStatisticsList
 * prepares headings, widths and alignment; fillStatisticsList then rebuilds all rows from the tree
 * on each call. Both take the layout from COLUMNS, so headings and cells line up.
 */
#include "ui/database/statistics_list.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

#include "database/node_order.h"
#include "database/statistics_text.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "ui/database/opening_tree_view.h"

namespace {

struct Column {
    // In pixels; the five widths add up to 42 + 48 + 52 + 66 + 38 = 246.
    int width;
    // Horizontal part only; AlignVCenter is added where it is used.
    Qt::Alignment alignment;
};
// Within the list's 250 pixels, like the classic 40, 50, 44, 62, 50, but so
// that the move beside its image, six-digit counts, a win rate of "100.0 %"
// and a mean of "22.6 ± 10.2" stay readable.
constexpr Column COLUMNS[STATISTICS_COLUMN_COUNT] = {
    {42, Qt::AlignLeft}, {48, Qt::AlignRight}, {52, Qt::AlignHCenter}, {66, Qt::AlignHCenter}, {38, Qt::AlignHCenter}};

}  // namespace

void setUpStatisticsList(QTreeWidget* list) {
    QStringList headings;
    // The headings must be consecutive strings in column order.
    for (int c = 0; c < STATISTICS_COLUMN_COUNT; ++c)
        headings << loadText(TEXT_STATISTICS_COLUMN_FIRST + c);
    list->setColumnCount(STATISTICS_COLUMN_COUNT);
    list->setHeaderLabels(headings);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setIconSize(QSize(14, 14));
    list->header()->setSectionsClickable(true);
    // Otherwise the last column would grow to fill the list and ignore its width.
    list->header()->setStretchLastSection(false);
    for (int c = 0; c < STATISTICS_COLUMN_COUNT; ++c) {
        list->setColumnWidth(c, COLUMNS[c].width);
        list->headerItem()->setTextAlignment(c, COLUMNS[c].alignment | Qt::AlignVCenter);
    }
}

void fillStatisticsList(QTreeWidget* list, const OpeningTree& tree, const std::vector<QPixmap>& images, int key) {
    list->clear();
    std::vector<const OpeningNode*> rows = statisticsRows(tree);
    // Sorting starts at the second row, so the selected node stays on top. The size test also
    // keeps begin() + 1 valid when there are no rows. Children that compare equal stay in tree
    // order.
    if (key >= 0 && rows.size() > 1)
        std::stable_sort(rows.begin() + 1, rows.end(), [&](const OpeningNode* a, const OpeningNode* b) {
            return compareNodes(*a, *b, key, tree.real) < 0;
        });
    for (const OpeningNode* node : rows) {
        const StatisticsRow texts = formatStatistics(*node, tree.real);
        auto* row = new QTreeWidgetItem(list);
        // Same role as the tree's items use, so itemNode can find the node of a row as well.
        row->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(node->handle));
        // The order here must match COLUMNS and the headings.
        const std::string* cells[] = {&texts.move, &texts.games, &texts.win_rate, &texts.mean, &texts.value};
        for (int c = 0; c < STATISTICS_COLUMN_COUNT; ++c) {
            row->setText(c, QString::fromStdString(*cells[c]));
            row->setTextAlignment(c, COLUMNS[c].alignment | Qt::AlignVCenter);
        }
        const int image = treeImageIndex(*node);
        if (image >= 0 && image < int(images.size()))
            row->setIcon(0, images[size_t(image)]);
    }
}
