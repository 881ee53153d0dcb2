/*
 * Lists the reviewed moves of the game and turns clicks on them into steps through it. Each row
 * action is encoded as a command number, a base plus the row counted from 1, so a click and a
 * message arriving later end in the same command method. Requests pass through deferred first,
 * which drops or holds them while the engine is at work. refresh rebuilds the whole list from the
 * record, and command reads the record again instead of relying on the list's contents.
 */
#include "ui/windows/review_window.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>
#include <algorithm>

#include "game/review.h"
#include "game/review_record.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/window_messages.h"
#include "ui/commands/main_shortcuts.h"
#include "ui/common/help_topics.h"
#include "ui/common/ui_resources.h"
#include "ui/main/board_view.h"
#include "ui/turn/search_input.h"
#include "ui/turn/turn_cycle.h"
#include "ui/turn/turn_state.h"
#include "ui/windows/setup_tools_actions.h"
#include "ui/windows/tool_window.h"

namespace {

constexpr int COLUMN_COUNT = 7;
const QColor MISTAKE_COLOUR(176, 96, 0);
const QColor BLUNDER_COLOUR(192, 0, 0);

QString squareText(Square s) { return QString::fromStdString(squareName(s)); }

// The sign is printed for positive values too: an exact 6 reads "#+6", an inexact -4 reads "-4".
QString valueText(int value, bool exact) { return QString::asprintf(exact ? "#%+d" : "%+d", value); }

QStringList columnsOf(const ReviewedMove& row) {
    const char* mark = isBlunder(row) ? "??" : isMistake(row) ? "?" : "";
    return {QString::number(row.number),
            loadText(row.colour == WHITE ? TEXT_COLOUR_WHITE : TEXT_COLOUR_BLACK),
            squareText(row.move) + QString::fromLatin1(mark),
            valueText(row.value, row.exact),
            squareText(row.best_move),
            valueText(row.best_value, row.exact),
            QString::number(row.loss)};
}

// The best line of move n from the review in memory when it holds that move,
// else the best move the record keeps.
std::vector<Square> lineOf(int n, const ReviewedMove& kept) {
    ReviewedMove row;
    std::vector<Square> line;
    // Moves are numbered from 1 but reviewedMove counts from 0. Both the played and the best move
    // must agree, or a review of a different course of play would lend its line to this row.
    const bool same = reviewedMove(n - 1, row) && row.move == kept.move && row.best_move == kept.best_move;
    for (Square s : same ? row.line : kept.line)
        if (s)
            line.push_back(s);
    return line;
}

// A step or a line asked for while the engine searches on the human's time
// runs once that search has been abandoned; nothing while the computer works.
bool deferred(QWidget* window, int command) {
    // True tells the caller to stop, in two different cases: here the request is dropped, while
    // further down it is held together with its window and number.
    if (turn.busy || turnMessageQueued())
        return true;
    if (!turn.thinking)
        return false;
    holdCommand(window, command);
    return true;
}

}  // namespace

F_REVUE::F_REVUE(QWidget* parent) : QWidget(parent), list_(new QTreeWidget(this)) {
    setUpToolList(list_, TEXT_REVIEW_COLUMN_FIRST, COLUMN_COUNT);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QObject::connect(list_, &QTreeWidget::itemClicked, this,
                     [this](QTreeWidgetItem* item) { clicked(item, REVIEW_STEP_FIRST); });
    // A double click is preceded by an ordinary click, so the step to the move is requested before
    // its line.
    QObject::connect(list_, &QTreeWidget::itemDoubleClicked, this,
                     [this](QTreeWidgetItem* item) { clicked(item, REVIEW_LINE_FIRST); });
    const std::vector<QMenu*> menu = loadMenu(MENU_QUOI, this, [this](int id) { command(id); });
    if (!menu.empty())
        menu_ = menu.front();
    refresh();
}

bool F_REVUE::event(QEvent* event) {
    return FENETRE_REVUE(event) || QWidget::event(event);
}

bool F_REVUE::FENETRE_REVUE(QEvent* event) {
    if (event->type() == windowMessageType()) {
        const auto* m = static_cast<WindowMessage*>(event);
        // MSG_COMMAND carries a command number in its first value and enters the same way as a
        // menu choice.
        if (m->message == MSG_REVIEW_REFRESH)
            refresh();
        else if (m->message == MSG_COMMAND)
            command(int(m->first));
        else
            return false;
        return true;
    }
    switch (event->type()) {
    case QEvent::Resize:
        list_->setGeometry(0, 0, width(), height());
        // Returning false lets QWidget see the resize as well.
        return false;
    case QEvent::ContextMenu:
        return popUpToolMenu(menu_, event);
    case QEvent::KeyPress:
        return runMainShortcut(event);
    default:
        return toolWindowClosing(this, event);
    }
}

void F_REVUE::refresh() {
    // Clearing the list destroys its items, so the selection is remembered as an index and
    // restored below only if that row still exists.
    const int current = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    list_->clear();
    for (const ReviewedMove& row : reviewRowsOfRecord()) {
        auto* item = new QTreeWidgetItem(list_, columnsOf(row));
        QStringList line;
        for (Square s : lineOf(row.number, row))
            line << squareText(s);
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            item->setTextAlignment(c, Qt::AlignCenter);
            item->setToolTip(c, line.join(QLatin1Char(' ')));
            if (isMistake(row))
                item->setForeground(c, isBlunder(row) ? BLUNDER_COLOUR : MISTAKE_COLOUR);
        }
    }
    if (current >= 0 && current < list_->topLevelItemCount())
        list_->setCurrentItem(list_->topLevelItem(current));
    for (int c = 0; c < COLUMN_COUNT; ++c)
        list_->resizeColumnToContents(c);
}

void F_REVUE::clicked(QTreeWidgetItem* item, int base) {
    // The first row, index 0, gives base + 1. An item no longer in the list has index -1 and gives
    // base itself, which command ignores.
    const int command = base + list_->indexOfTopLevelItem(item) + 1;
    if (!deferred(this, command))
        this->command(command);
}

void F_REVUE::command(int id) {
    // Help is answered before the deferral test, so it works during a search.
    if (id == CMD_CONTEXT_HELP) {
        showContextHelp(windowHelpTopic(REVIEW_CLASS), QCursor::pos());
        return;
    }
    if (deferred(this, id))
        return;
    // A held command may run after the record has changed, so its number is checked against the
    // rows as they are now; one beyond the end does nothing.
    const std::vector<ReviewedMove> rows = reviewRowsOfRecord();
    const int step = id - REVIEW_STEP_FIRST, shown = id - REVIEW_LINE_FIRST;
    if (step >= 1 && step <= int(rows.size())) {
        // Row 5 passes 4, one less than its number.
        stepToMove(step - 1);
    } else if (shown >= 1 && shown <= int(rows.size())) {
        // The board is brought to the move before its line is shown, since the line starts from
        // there.
        stepToMove(shown - 1);
        const std::vector<Square> line = lineOf(shown, rows[std::size_t(shown - 1)]);
        showBoardLine(line.data(), int(line.size()), REVIEW_LINE_MS);
    }
}

void reviewRefresh() {
    sendMessage(windows.review, MSG_REVIEW_REFRESH);
}

QRect reviewPlacement(int, int T) {
    return QRect(reviewListLeft(), T + GRAPH_TOP, REVIEW_LIST_WIDTH, 292);
}

void refreshReview(QWidget*, bool) {
    // Goes through the message, so this path and reviewRefresh rebuild the list in the same place.
    reviewRefresh();
}
