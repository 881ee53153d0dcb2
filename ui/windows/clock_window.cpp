#include "ui/windows/clock_window.h"

#include <QEvent>
#include <QPainter>

#include "ui/own_images.h"
#include "ui/ui_resources.h"
#include "ui/windows/tool_window.h"

F_PENDULE::F_PENDULE(QWidget* parent) : QWidget(parent), face_(loadOwnImage("PENDULE")) {}

bool F_PENDULE::event(QEvent* event) {
    return FENETRE_PENDULE(event) || QWidget::event(event);
}

bool F_PENDULE::FENETRE_PENDULE(QEvent* event) {
    if (event->type() == QEvent::Paint) {
        QPainter(this).drawPixmap(0, 0, face_);
        return true;
    }
    return toolWindowClosing(this, event);
}

QRect clockPlacement(int clientWidth, int T) {
    const int frameWidth = uiResources.metrics[METRIC_DIALOG_FRAME_WIDTH];
    const int frameHeight = uiResources.metrics[METRIC_DIALOG_FRAME_HEIGHT];
    return QRect(clientWidth - 2 * frameWidth - 198, T + 262, 2 * frameWidth + 196,
                 uiResources.metrics[METRIC_CAPTION_HEIGHT] + frameHeight + 98);
}

void refreshClock(QWidget* window, bool) {
    window->update();
}
