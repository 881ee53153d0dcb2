/*
 * Draws the status bar and the message panel in answer to Qt paint events. Each class offers every
 * event to its own handler first; the handler takes paint events and leaves the rest to QWidget.
 */
#include "ui/status_window.h"

#include <QEvent>
#include <QPainter>

#include "ui/own_images.h"
#include "ui/ui_resources.h"

namespace {

constexpr int STATUS_LEFT_PART = 178;
constexpr int STATUS_RIGHT_PART = 48;

// Target rectangles are in widget units and source rectangles in picture pixels, hence the ratio:
// at 2, the left part reads 356 pixel columns into 178 units. The right part is measured from the
// picture's right end.
void paintStatus(QWidget* bar, const QPixmap& picture) {
    QPainter p(bar);
    const double ratio = picture.devicePixelRatio();
    const int h = picture.height();
    p.drawPixmap(QRectF(0, 0, STATUS_LEFT_PART, 24), picture, QRectF(0, 0, STATUS_LEFT_PART * ratio, h));
    p.drawPixmap(QRectF(bar->width() - STATUS_RIGHT_PART, 0, STATUS_RIGHT_PART, 24), picture,
                 QRectF((picture.width() / ratio - STATUS_RIGHT_PART) * ratio, 0, STATUS_RIGHT_PART * ratio, h));
}

}  // namespace

F_STATUS::F_STATUS(QWidget* parent) : QWidget(parent), picture_(loadOwnImage("STATUS")) {}

bool F_STATUS::event(QEvent* event) {
    return FENETRE_STATUS(event) || QWidget::event(event);
}

bool F_STATUS::FENETRE_STATUS(QEvent* event) {
    if (event->type() != QEvent::Paint)
        return false;
    paintStatus(this, picture_);
    return true;
}

F_PANNEAU::F_PANNEAU(QWidget* parent) : QWidget(parent) {}

bool F_PANNEAU::event(QEvent* event) {
    return FENETRE_PANNEAU(event) || QWidget::event(event);
}

// Without a message the panel shows only the window's dark green.
bool F_PANNEAU::FENETRE_PANNEAU(QEvent* event) {
    if (event->type() != QEvent::Paint)
        return false;
    QPainter p(this);
    p.fillRect(rect(), uiResources.brushes[BRUSH_DARK_GREEN]);
    return true;
}
