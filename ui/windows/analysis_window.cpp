#include "ui/windows/analysis_window.h"

#include "platform/window_messages.h"
#include "ui/ui_resources.h"
#include "ui/windows/tool_window.h"

F_ANALYSE::F_ANALYSE(QWidget* parent) : QWidget(parent) {}

bool F_ANALYSE::event(QEvent* event) {
    return FENETRE_ANALYSE(event) || QWidget::event(event);
}

bool F_ANALYSE::FENETRE_ANALYSE(QEvent* event) {
    return toolWindowClosing(this, event);
}

void analysisRefresh() {
    sendMessage(windows.analysis, MSG_ANALYSIS_REFRESH);
}

QRect analysisPlacement(int clientWidth, int T) {
    return QRect(QPoint(clientWidth - 214, T + 132), QPoint(clientWidth - 2 - 1, T + 262 - 1));
}

void refreshAnalysis(QWidget*, bool) {
    analysisRefresh();
}
