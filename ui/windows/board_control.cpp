/*
 * Draws a small board with disc counts and the side to move, and reports the pointer's hovers and
 * clicks on legal squares to its parent. The owner talks to it through sent messages that set the
 * position, transform it or read back the selection value, and the control answers with
 * notifications. It changes no position on a click: the parent decides and sends a new one. Both
 * directions pass pointers to records on the sender's stack, so these messages must be sent and
 * never posted.
 */
#include "ui/windows/board_control.h"

#include <QMouseEvent>
#include <QPainter>

#include "board/rules.h"
#include "platform/window_messages.h"
#include "ui/common/own_images.h"

namespace {

constexpr int BOARD_SIZE = C_PLATEAU::BOARD_RIGHT - C_PLATEAU::BOARD_LEFT;  // 183

const QColor LIGHT_GREY(192, 192, 192);
const QColor DARK_GREEN(0, 128, 0);

// Columns and rows count from 1, 23 pixels apart with 20 drawn: column 1 covers x 28 to 47, column
// 2 starts at 51.
QRect squareRect(int column, int row) { return QRect(23 * column + 5, 23 * row + 5, 20, 20); }

}  // namespace

C_PLATEAU::C_PLATEAU(QWidget* parent)
    : QWidget(parent),
      picture_(loadOwnImage("OTHCONTROLE")),
      valid_(loadOwnCursor("CTRL_VALIDE")),
      hint_(loadOwnCursor("CTRL_CONSEIL")) {
    // Without tracking, Qt reports moves only while a button is held, and the cursor could not
    // follow the hover.
    setMouseTracking(true);
}

bool C_PLATEAU::event(QEvent* event) {
    return CONTROLE_PLATEAU(event) || QWidget::event(event);
}

Square C_PLATEAU::squareAt(QPoint point) {
    if (point.x() < BOARD_LEFT || point.x() >= BOARD_RIGHT || point.y() < BOARD_LEFT || point.y() >= BOARD_RIGHT)
        return 0;
    // Multiplying before dividing spreads the 183 pixels over eight squares: offset 22 gives 176 /
    // 183 = 0, so row 1, offset 23 gives row 2, and 182 gives row 8. The gaps between drawn
    // squares count as part of a square. The same limits serve both axes.
    const int row = 8 * (point.y() - BOARD_LEFT) / BOARD_SIZE + 1;
    const int column = 8 * (point.x() - BOARD_LEFT) / BOARD_SIZE + 1;
    return makeSquare(column, row);
}

bool C_PLATEAU::CONTROLE_PLATEAU(QEvent* event) {
    if (event->type() == windowMessageType()) {
        auto* m = static_cast<WindowMessage*>(event);
        switch (m->message) {
        case MSG_CONTROL_SET_POSITION: {
            const auto* p = reinterpret_cast<const ControlPosition*>(m->first);
            // The position is copied, so the sender's may change or vanish afterwards. The
            // selection value is only stored and handed back, not interpreted here.
            position_ = *p->position;
            colour_ = p->colour;
            selection_ = p->selection;
            update();
            return true;
        }
        case MSG_CONTROL_TRANSFORM:
            // The mask keeps the symmetry within 0 to 7. Only the position is transformed; the
            // colour, selection and last clicked square stay as they were.
            transformPosition(position_, static_cast<Symmetry>(m->first & 7));
            update();
            return true;
        case MSG_CONTROL_GET_SELECTION:
            // The answer travels back in the message itself and becomes the return value of
            // sendMessage.
            m->result = selection_;
            return true;
        default:
            return false;
        }
    }
    switch (event->type()) {
    case QEvent::Paint:
        paint();
        return true;
    case QEvent::MouseMove:
        pointerAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        press(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    // Qt delivers the second press of a double click as this event instead of a press, so
    // CONTROL_CLICK is not sent twice.
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        doubleClick();
        return true;
    default:
        return false;
    }
}

void C_PLATEAU::paint() {
    // A painter on a widget works only inside its paint event, which is why the message handlers
    // call update rather than paint.
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
    p.setRenderHint(QPainter::Antialiasing);
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column) {
            const QRect square = squareRect(column, row);
            const int cell = position_[makeSquare(column, row)];
            // Whatever is neither white nor black is drawn as an empty square.
            if (cell != WHITE && cell != BLACK) {
                p.fillRect(square, LIGHT_GREY);
                continue;
            }
            p.setPen(Qt::black);
            p.setBrush(cell == WHITE ? Qt::white : Qt::black);
            // The half-pixel inset keeps the one-pixel outline inside the 20-pixel square.
            p.drawEllipse(QRectF(square).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    p.setPen(Qt::white);
    // A QRect built from two points includes both, so this box is 26 by 20 pixels. It is filled
    // before the count is drawn over it.
    p.fillRect(QRect(QPoint(214, 50), QPoint(239, 69)), DARK_GREEN);
    p.fillRect(QRect(QPoint(214, 98), QPoint(239, 117)), DARK_GREEN);
    p.drawText(QRect(QPoint(214, 50), QPoint(239, 69)), Qt::AlignCenter,
               QString::number(countDiscs(position_, BLACK)));
    p.drawText(QRect(QPoint(214, 98), QPoint(239, 117)), Qt::AlignCenter,
               QString::number(countDiscs(position_, WHITE)));
    p.fillRect(QRect(QPoint(216, 168), QPoint(237, 183)), colour_ == WHITE ? Qt::white : Qt::black);
}

std::intptr_t C_PLATEAU::notify(int code, Square square) {
    // childId must be set as a property by whoever creates the control; without it the id is 0.
    // The record lives only until sendMessage returns, so the parent must copy what it wants to
    // keep.
    const ControlNotification note{this, property("childId").toInt(), code, square, selection_};
    return sendMessage(parentWidget(), MSG_NOTIFY, note.id, reinterpret_cast<std::intptr_t>(&note));
}

void C_PLATEAU::pointerAt(QPoint point) {
    const Square square = squareAt(point);
    // Square 0 is ruled out before the rules are asked about it.
    if (square == 0 || !isLegalMove(position_, square, colour_)) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    // The parent is asked on each move over a legal square, and a non-zero answer selects the hint
    // cursor.
    setCursor(notify(CONTROL_HOVER, square) != 0 ? hint_ : valid_);
}

void C_PLATEAU::press(QPoint point) {
    const Square square = squareAt(point);
    if (square == 0 || !isLegalMove(position_, square, colour_)) {
        // Clearing the square keeps a double click that began on an illegal square from reporting
        // an older one.
        last_click_ = 0;
        return;
    }
    // Stored before the parent is told, since its handler may replace the position during the
    // call.
    last_click_ = square;
    setCursor(Qt::ArrowCursor);
    notify(CONTROL_CLICK, square);
}

void C_PLATEAU::doubleClick() {
    // Reports the square of the first press without testing it again, even if that click has
    // changed the position.
    if (last_click_ != 0)
        notify(CONTROL_DOUBLE_CLICK, last_click_);
}

void setControlPosition(QWidget* control, const Position& position, int colour, std::intptr_t selection) {
    // Sending is synchronous, so the local record and the caller's position outlive their use by
    // the control.
    const ControlPosition record{&position, colour, selection};
    sendMessage(control, MSG_CONTROL_SET_POSITION, reinterpret_cast<std::intptr_t>(&record));
}

void transformControl(QWidget* control, Symmetry symmetry) {
    sendMessage(control, MSG_CONTROL_TRANSFORM, symmetry);
}

std::intptr_t controlSelection(QWidget* control) {
    return sendMessage(control, MSG_CONTROL_GET_SELECTION);
}
