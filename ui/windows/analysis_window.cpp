/*
 * Shows the engine's candidates in a five-column list above a two-part status line. A refresh
 * message rebuilds the list from the engine's report, while a running search pushes its partial
 * results straight into the same display routine. Search progress is timed by two variables
 * outside the window, so a window opened in mid-search still shows the time since the search
 * began. The start of a search must be announced before its progress is reported, or the times
 * would count from an earlier one.
 */
#include "ui/windows/analysis_window.h"

#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>

#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/ticks.h"
#include "platform/window_messages.h"
#include "ui/commands/main_shortcuts.h"
#include "ui/common/help_topics.h"
#include "ui/common/ui_resources.h"
#include "ui/main/board_view.h"
#include "ui/windows/analysis_rows.h"
#include "ui/windows/tool_window.h"

namespace {

constexpr int COLUMN_COUNT = 5;
constexpr int COLUMN_WIDTH = 40;
constexpr int STATUS_PART_WIDTH = 90;

}  // namespace

F_ANALYSE::F_ANALYSE(QWidget* parent)
    : QWidget(parent), list_(new QTreeWidget(this)), status_(new QStatusBar(this)) {
    setUpToolList(list_, TEXT_ANALYSIS_COLUMN_FIRST, COLUMN_COUNT);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFrameShadow(QFrame::Sunken);
    // layOut sets every column width itself; a stretching last section would override the fifth.
    list_->header()->setStretchLastSection(false);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    status_->setObjectName(QStringLiteral("c8"));
    status_->setSizeGripEnabled(false);
    // The labels must exist before refresh runs at the end of the constructor, because showView
    // writes into both.
    for (QLabel*& part : parts_) {
        part = new QLabel(status_);
        part->setFixedWidth(STATUS_PART_WIDTH);
        status_->addWidget(part);
    }
    const std::vector<QMenu*> menu = loadMenu(MENU_QUOI, this, [this](int id) { command(id); });
    if (!menu.empty())
        menu_ = menu.front();
    layOut();
    refresh();
}

bool F_ANALYSE::event(QEvent* event) {
    // A false result hands the event on to QWidget, so its normal handling still takes place.
    return FENETRE_ANALYSE(event) || QWidget::event(event);
}

bool F_ANALYSE::FENETRE_ANALYSE(QEvent* event) {
    if (event->type() == windowMessageType()) {
        // The number equals MSG_TURN_TWO_PLAYERS, but that one is posted to the main window and
        // this one is sent to the analysis window, so they do not meet.
        if (static_cast<WindowMessage*>(event)->message != MSG_ANALYSIS_REFRESH)
            return false;
        refresh();
        return true;
    }
    switch (event->type()) {
    case QEvent::Resize:
        layOut();
        // Returning false after the layout lets QWidget see the resize as well.
        return false;
    case QEvent::ContextMenu:
        return popUpToolMenu(menu_, event);
    case QEvent::KeyPress:
        return runMainShortcut(event);
    default:
        return toolWindowClosing(this, event);
    }
}

// part must be 0 or 1; it is not checked.
QString F_ANALYSE::statusText(int part) const { return parts_[part]->text(); }

void F_ANALYSE::refresh() {
    showView(analysisView(engineReport));
}

void F_ANALYSE::showView(const AnalysisView& view) {
    // clear deletes the old items. The new ones are created with the list as parent, which appends
    // them in row order and gives the list ownership.
    list_->clear();
    for (const AnalysisRow& row : view.rows) {
        auto* item = new QTreeWidgetItem(list_);
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            item->setText(c, row.columns[c]);
            item->setTextAlignment(c, Qt::AlignCenter);
        }
    }
    for (int i = 0; i < 2; ++i)
        parts_[i]->setText(view.status[i]);
}

void F_ANALYSE::layOut() {
    const int statusHeight = status_->sizeHint().height();
    status_->setGeometry(0, height() - statusHeight, width(), statusHeight);
    list_->setGeometry(0, 0, width(), height() - statusHeight);
    // The five columns share the list's width, never less than 40 pixels in all.
    const int inner = width() - 2 * list_->frameWidth() - list_->verticalScrollBar()->sizeHint().width();
    // Each column gets a fifth of inner, but at least 40 * 3 / 4 = 30 pixels: inner 190 gives 38,
    // inner 120 gives 30 instead of 24. With the horizontal scroll bar off, columns that no longer
    // fit are cut off at the right.
    for (int i = 0; i < COLUMN_COUNT; ++i)
        list_->setColumnWidth(i, std::max(COLUMN_WIDTH * 3 / 4, inner / COLUMN_COUNT));
}

void F_ANALYSE::command(int id) {
    if (id == CMD_CONTEXT_HELP)
        showContextHelp(windowHelpTopic(ANALYSIS_CLASS), QCursor::pos());
}

void analysisRefresh() {
    sendMessage(windows.analysis, MSG_ANALYSIS_REFRESH);
    refreshBoardMarks();  // the values on the squares come from the same report
}

namespace {

std::uint32_t searchStart = 0;
std::uint32_t lastProgress = 0;

}  // namespace

// The first root move settled shows at once, the others at most every period.
void analysisSearchStarts() {
    searchStart = tickCount();
    // Setting the last picture one period back lets the first report through. Unsigned arithmetic
    // wraps, so this holds even when the tick count is below 250: a start at 100 still gives a
    // difference of 250.
    lastProgress = searchStart - PROGRESS_PERIOD_MS;
}

void analysisShowProgress(int scored) {
    auto* window = static_cast<F_ANALYSE*>(static_cast<QWidget*>(windows.analysis));
    // A search on the human's time for the computer's answer to a predicted
    // move is not about the position on the board.
    if (window == nullptr || engineReport.me != game.side_to_move)
        return;
    const std::uint32_t now = tickCount();
    if (now - lastProgress < PROGRESS_PERIOD_MS)
        return;
    // Updated only when a picture is really shown, so skipped reports do not postpone the next
    // one. The time passes on in tenths: 3700 ms becomes 37.
    lastProgress = now;
    window->showView(analysisProgressView(engineReport, scored, int((now - searchStart) / 100)));
}

QRect analysisPlacement(int, int T) {
    // The client width is ignored: the size is fixed, and only the top edge follows T.
    return QRect(toolColumnLeft(), T + ANALYSIS_TOP, 212, 130);
}

// Both arguments are unused; the signature is the one the window table's refresh field expects.
// The window is reached through windows.analysis instead.
void refreshAnalysis(QWidget*, bool) {
    analysisRefresh();
}
