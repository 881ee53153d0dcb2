#include "ui/windows/graph_window.h"

#include "ui/windows/tool_window.h"

F_GRAPHE::F_GRAPHE(QWidget* parent) : QWidget(parent) {}

bool F_GRAPHE::event(QEvent* event) {
    return FENETRE_GRAPHE(event) || QWidget::event(event);
}

bool F_GRAPHE::FENETRE_GRAPHE(QEvent* event) {
    return toolWindowClosing(this, event);
}

QRect graphPlacement(int clientWidth, int T) {
    return QRect(QPoint(clientWidth - 214, T + 2), QPoint(clientWidth - 2 - 1, T + 132 - 1));
}

void refreshGraph(QWidget* window, bool) {
    window->update();
}
