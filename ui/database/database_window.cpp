#include "ui/database/database_window.h"

#include "ui/windows/tool_window.h"

F_PARTIES::F_PARTIES(QWidget* parent) : QWidget(parent) {}

bool F_PARTIES::event(QEvent* event) {
    return FENETRE_PARTIES(event) || QWidget::event(event);
}

bool F_PARTIES::FENETRE_PARTIES(QEvent* event) {
    return toolWindowClosing(this, event);
}
