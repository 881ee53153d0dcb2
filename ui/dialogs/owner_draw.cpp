/*
 * Lets plain functions paint a dialog's controls and answer presses on them, without a widget
 * class for each. Both helpers install an event filter that holds the function; the filter is a
 * child of its control and is deleted with it. A null control is passed over, so callers may hand
 * on the result of a lookup unchecked.
 */
#include "ui/dialogs/owner_draw.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <utility>

namespace {

class PaintFilter : public QObject {
public:
    PaintFilter(QWidget* control, std::function<void(QPainter&, QWidget*)> paint)
        : QObject(control), paint_(std::move(paint)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        // The cast holds because ownerDraw installs this filter on widgets only.
        auto* control = static_cast<QWidget*>(watched);
        QPainter painter(control);
        paint_(painter, control);
        // True ends the event here, so the control's own painting does not run over the picture.
        return true;
    }

private:
    std::function<void(QPainter&, QWidget*)> paint_;
};

class PressFilter : public QObject {
public:
    PressFilter(QWidget* control, std::function<void()> clicked) : QObject(control), clicked_(std::move(clicked)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Other events and other mouse buttons go on to the control; a left press is used up here
        // and does not reach it.
        if (event->type() != QEvent::MouseButtonPress ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        clicked_();
        return true;
    }

private:
    std::function<void()> clicked_;
};

}  // namespace

void ownerDraw(QWidget* control, std::function<void(QPainter&, QWidget*)> paint) {
    if (control != nullptr)
        control->installEventFilter(new PaintFilter(control, std::move(paint)));
}

void onLeftPress(QWidget* control, std::function<void()> clicked) {
    if (control != nullptr)
        control->installEventFilter(new PressFilter(control, std::move(clicked)));
}

void drawPictureButton(QPainter& painter, QWidget* control, const QPixmap& picture) {
    const QRect whole = control->rect();
    if (!picture.isNull())
        painter.drawPixmap(whole, picture);
    if (control->hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Leaves three pixels free on each side: in a control 40 pixels wide the frame runs from
        // pixel 3 to pixel 36.
        painter.drawRect(whole.adjusted(3, 3, -4, -4));
    }
}
