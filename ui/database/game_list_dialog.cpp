#include "ui/database/game_list_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <memory>

#include "database/game_list.h"
#include "database/game_path.h"
#include "lang/ids.h"
#include "platform/dialog_run.h"
#include "platform/language_module.h"
#include "ui/database/database_state.h"
#include "ui/database/database_window.h"

namespace {

struct Column {
    int width;
    Qt::Alignment alignment;
};
constexpr Column COLUMNS[GAME_LIST_COLUMN_COUNT] = {{60, Qt::AlignLeft},  {110, Qt::AlignLeft},
                                                    {110, Qt::AlignLeft}, {50, Qt::AlignHCenter},
                                                    {140, Qt::AlignLeft}, {50, Qt::AlignHCenter}};

void setHeadings(QTreeWidget* list) {
    QStringList headings;
    for (int c = 0; c < GAME_LIST_COLUMN_COUNT; ++c)
        headings << loadText(TEXT_GAME_LIST_COLUMN_FIRST + c);
    list->setHeaderLabels(headings);
    for (int c = 0; c < GAME_LIST_COLUMN_COUNT; ++c) {
        list->setColumnWidth(c, COLUMNS[c].width);
        list->headerItem()->setTextAlignment(c, COLUMNS[c].alignment | Qt::AlignVCenter);
    }
    list->header()->setSectionsClickable(true);
    list->header()->setSortIndicatorShown(false);
}

void fillRows(QTreeWidget* list, const OpeningNode& node, const std::vector<int>& rows) {
    list->clear();
    for (int game : rows) {
        auto* row = new QTreeWidgetItem(list);
        row->setData(0, Qt::UserRole, game);
        for (int c = 0; c < GAME_LIST_COLUMN_COUNT; ++c) {
            row->setText(c, QString::fromStdString(gameListText(database.tree, node, game, c)));
            row->setTextAlignment(c, COLUMNS[c].alignment | Qt::AlignVCenter);
        }
    }
}

}  // namespace

void LISTER_PARTIES(QWidget* window, NodeHandle handle) {
    const OpeningNode* node = findNode(database.tree, handle);
    if (!node)
        return;
    std::unique_ptr<QDialog> dialog(qobject_cast<QDialog*>(loadDialog(DLG_LISTER_PARTIES, window)));
    auto* line = qobject_cast<QLabel*>(findControl(dialog.get(), ID_GAME_LIST_LINE));
    auto* list = qobject_cast<QTreeWidget*>(findControl(dialog.get(), ID_GAME_LIST));
    auto* buttons = qobject_cast<QDialogButtonBox*>(findControl(dialog.get(), 1));
    if (!dialog || !line || !list || !buttons)
        return;
    line->setText(QString::fromStdString(gameLineText(database.tree, *node, node->first, 0, node->depth)));
    setHeadings(list);
    std::vector<int> rows = gameListRows(*node);
    fillRows(list, *node, rows);
    const int first = node->first;
    // The window may change its tree while the dialog is up (it follows the
    // game): the node is looked up again each time it is needed.
    const auto choose = [&](QTreeWidgetItem* row) {
        if (!row)
            return;
        selectDatabaseGame(window, row->data(0, Qt::UserRole).toInt() - first, handle);
        dialog->done(1);
    };
    QObject::connect(list->header(), &QHeaderView::sectionClicked, dialog.get(), [&](int column) {
        const OpeningNode* now = findNode(database.tree, handle);
        if (!now) {
            dialog->done(2);
            return;
        }
        sortGameList(database.selection, rows, column);
        fillRows(list, *now, rows);
    });
    QObject::connect(list, &QTreeWidget::itemClicked, dialog.get(), [&](QTreeWidgetItem* row) { choose(row); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), [&] {
        if (list->currentItem())
            choose(list->currentItem());
        else
            dialog->done(1);
    });
    runDialog(dialog.get());
}
