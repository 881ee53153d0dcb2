/*
 * Shows the game's record as a bar graph and lets a pop-up menu choose the quantity. The choice
 * lives in mode_: command changes it, markMode mirrors it in the menu's check marks, and the next
 * paint hands it to paintGraph.
 */
#include "ui/windows/graph_window.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPainter>

#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "ui/commands/main_shortcuts.h"
#include "ui/common/help_topics.h"
#include "ui/windows/graph_bars.h"
#include "ui/windows/tool_window.h"

F_GRAPHE::F_GRAPHE(QWidget* parent) : QWidget(parent) {
    const std::vector<QMenu*> menu = loadMenu(MENU_GRAPHE, this, [this](int id) { command(id); });
    if (!menu.empty()) {
        menu_ = menu.front();
        // The marks are set afresh at each opening, so they match mode_ even before a first
        // choice.
        QObject::connect(menu_, &QMenu::aboutToShow, this, [this] { markMode(); });
    }
}

bool F_GRAPHE::event(QEvent* event) {
    return FENETRE_GRAPHE(event) || QWidget::event(event);
}

bool F_GRAPHE::FENETRE_GRAPHE(QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter p(this);
        // Without a record the count is forced to 0, so paintGraph reads no moves.
        paintGraph(p, size(), game.record, game.record ? game.move_count : 0, mode_);
        return true;
    }
    case QEvent::ContextMenu:
        return popUpToolMenu(menu_, event);
    case QEvent::KeyPress:
        return runMainShortcut(event);
    default:
        return toolWindowClosing(this, event);
    }
}

void F_GRAPHE::command(int id) {
    if (id == CMD_CONTEXT_HELP) {
        showContextHelp(windowHelpTopic(GRAPH_CLASS), QCursor::pos());
        return;
    }
    // Menu ids run in the order of GraphMode, so the difference is the mode: CMD_GRAPH_VALUE + 2
    // selects mobility. Ids outside the range and the current mode change nothing.
    const int mode = id - CMD_GRAPH_VALUE;
    if (mode < 0 || mode >= GRAPH_MODE_COUNT || mode == mode_)
        return;
    mode_ = mode;
    markMode();
    update();
}

void F_GRAPHE::markMode() {
    for (int m = 0; m < GRAPH_MODE_COUNT; ++m)
        if (QAction* item = findMenuCommand(menu_, CMD_GRAPH_VALUE + m))
            item->setChecked(m == mode_);
}

QRect graphPlacement(int, int T) {
    return QRect(toolColumnLeft(), T + GRAPH_TOP, 212, 130);
}

void refreshGraph(QWidget* window, bool) {
    window->update();
}
