/*
 * Shows the games behind one node of the opening tree and passes the chosen one to the database
 * window. LISTER_PARTIES stores the window and the node's handle in `request` before the dialog
 * runs; `procedure` then fills the list and connects the clicks. A click on a heading reorders the
 * stored rows and rebuilds the list, while a click on a row posts its game and closes the dialog.
 */
#include "ui/database/game_list_dialog.h"

#include <QDialog>
#include <QPushButton>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "database/game_list.h"
#include "database/game_path.h"
#include "lang/ids.h"
#include "platform/dialog_run.h"
#include "platform/language_module.h"
#include "ui/database/database_state.h"
#include "ui/database/database_window.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

// The alignment is horizontal only; vertical centring is added where it is applied.
struct Column {
    int width;
    Qt::Alignment alignment;
};
// Entry c goes with heading text TEXT_GAME_LIST_COLUMN_FIRST + c and with column c of
// gameListText, so the three orders must agree.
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
    // The header emits sectionClicked, on which the sorting depends, only while its sections are
    // clickable.
    list->header()->setSectionsClickable(true);
    list->header()->setSortIndicatorShown(false);
}

void fillRows(QTreeWidget* list, const OpeningNode& node, const std::vector<int>& rows) {
    // This deletes the old row items, so no pointer to one may be kept across a sort.
    list->clear();
    for (int game : rows) {
        auto* row = new QTreeWidgetItem(list);
        // The game number travels with the row, because after a sort the row's position no longer
        // tells which game it is.
        row->setData(0, Qt::UserRole, game);
        for (int c = 0; c < GAME_LIST_COLUMN_COUNT; ++c) {
            row->setText(c, QString::fromStdString(gameListText(database.tree, node, game, c)));
            row->setTextAlignment(c, COLUMNS[c].alignment | Qt::AlignVCenter);
        }
    }
}

// The node the dialog lists and the window that hears the choice, while the
// dialog is up, and its rows in their current order. The window may change
// its tree meanwhile (it follows the game): the node is looked up again by
// its handle each time it is needed.
struct Request {
    QWidget* window = nullptr;
    NodeHandle node = 0;
    std::vector<int> rows;
};
Request request;

// The window expects an offset into the node's games, not a game number: with `first` 100, game
// 130 is sent as 30. If the node is gone, nothing is posted and the dialog stays open.
void choose(QDialog* dialog, QTreeWidgetItem* row) {
    const OpeningNode* node = findNode(database.tree, request.node);
    if (!row || !node)
        return;
    selectDatabaseGame(request.window, row->data(0, Qt::UserRole).toInt() - node->first, request.node);
    dialog->done(1);
}

// `request.rows` is reordered in place, so each sort starts from the order the last one left. A
// vanished node closes the dialog with 2.
void sortRows(QDialog* dialog, QTreeWidget* list, int column) {
    const OpeningNode* node = findNode(database.tree, request.node);
    if (!node) {
        dialog->done(2);
        return;
    }
    sortGameList(database.selection, request.rows, column);
    fillRows(list, *node, request.rows);
}

void procedure(QDialog* dialog, DialogStage stage) {
    auto* line = qobject_cast<QLabel*>(findControl(dialog, ID_GAME_LIST_LINE));
    auto* list = qobject_cast<QTreeWidget*>(findControl(dialog, ID_GAME_LIST));
    auto* ok = qobject_cast<QPushButton*>(findControl(dialog, 1));
    const OpeningNode* node = findNode(database.tree, request.node);
    if (stage != DialogStage::OPENING || !line || !list || !ok || !node)
        return;
    line->setText(QString::fromStdString(gameLineText(database.tree, *node, node->first, 0, node->depth)));
    setHeadings(list);
    request.rows = gameListRows(*node);
    fillRows(list, *node, request.rows);
    QObject::connect(list->header(), &QHeaderView::sectionClicked, dialog,
                     [dialog, list](int column) { sortRows(dialog, list, column); });
    QObject::connect(list, &QTreeWidget::itemClicked, dialog, [dialog](QTreeWidgetItem* row) { choose(dialog, row); });
    // Without a current row, OK closes the dialog and posts nothing.
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, list] {
        if (list->currentItem())
            choose(dialog, list->currentItem());
        else
            dialog->done(1);
    });
}

const DialogBinding GAME_LIST = {DLG_LISTER_PARTIES, {}, procedure};

}  // namespace

void LISTER_PARTIES(QWidget* window, NodeHandle handle) {
    if (!findNode(database.tree, handle))
        return;
    request = {window, handle, {}};
    runBoundDialog(GAME_LIST, window);
    // The handlers read `request` while the dialog is up, so it may be cleared only after the run
    // returns.
    request = {};
}
