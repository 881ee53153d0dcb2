/*
 * Shows short messages below the board and the end-of-game text between them. A message arrives
 * through showPanelText as MSG_PANEL_TEXT, is copied into buffer_ and stays until PANEL_TIMER
 * fires. over_ holds the end-of-game text, which appears whenever no message covers it. With
 * neither, the panel paints the part of the board picture beneath it.
 */
#include "ui/main/panel.h"

#include <QPainter>
#include <cstring>

#include "engine/options.h"
#include "platform/window_messages.h"
#include "resources/board_art.h"
#include "ui/common/ui_resources.h"
#include "ui/main/board_layout.h"
#include "ui/main/sunken_border.h"

namespace {

// At most 79 bytes, never ending inside a character.
void copyUtf8(char (&to)[PANEL_TEXT_SIZE], const char* from) {
    std::size_t n = strnlen(from, sizeof to - 1);
    // A byte other than the terminator here means the text was cut. With 78 ASCII bytes and then a
    // two-byte character, n starts at 79 on its second byte, steps back to 78, and the whole
    // character is left out.
    if (from[n] != '\0')
        while (n > 0 && (static_cast<unsigned char>(from[n]) & 0xC0) == 0x80)
            --n;
    std::memcpy(to, from, n);
}

}  // namespace

F_PANNEAU::F_PANNEAU(QWidget* parent) : QWidget(parent) {
    // Qt does not clear the background then, so paint must cover the whole rectangle in both of
    // its branches.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

F_PANNEAU::~F_PANNEAU() {
    if (showing_)
        killWindowTimer(this, PANEL_TIMER);
}

bool F_PANNEAU::event(QEvent* event) {
    return FENETRE_PANNEAU(event) || QWidget::event(event);
}

bool F_PANNEAU::FENETRE_PANNEAU(QEvent* event) {
    if (event->type() == QEvent::Paint) {
        paint();
        return true;
    }
    if (event->type() != windowMessageType())
        return false;
    auto* m = static_cast<WindowMessage*>(event);
    if (m->message == MSG_PANEL_TEXT) {
        const char* text = reinterpret_cast<const char*>(m->second);
        // Restarts the time, so a message that replaces another gets its full period.
        if (showing_)
            killWindowTimer(this, PANEL_TIMER);
        showing_ = true;
        // copyUtf8 writes no terminator; these zeros supply it.
        std::memset(buffer_, 0, sizeof buffer_);
        if (text)
            copyUtf8(buffer_, text);
        update();
        setWindowTimer(this, PANEL_TIMER, PANEL_PERIOD_MS);
        return true;
    }
    if (m->message == MSG_TIMER && m->first == PANEL_TIMER) {
        showing_ = false;
        std::memset(buffer_, 0, sizeof buffer_);
        update();
        // The timer would go on firing otherwise; stopping it here makes it a single shot.
        killWindowTimer(this, PANEL_TIMER);
        return true;
    }
    return false;
}

void F_PANNEAU::setEndOfGame(const QString& text) {
    if (text == over_)
        return;
    // A game that goes on again (a take back) drops its end-of-game message too.
    if (text.isEmpty() && showing_ && QString::fromUtf8(buffer_) == over_) {
        showing_ = false;
        std::memset(buffer_, 0, sizeof buffer_);
        killWindowTimer(this, PANEL_TIMER);
    }
    over_ = text;
    update();
}

// With a text: green, a thin sunken border and the text centred in blue;
// without one the board's margin that lies under the panel, so that it
// cannot be seen.
void F_PANNEAU::paint() {
    QPainter p(this);
    if (!showing()) {
        p.fillRect(rect(), boardLook(options.board_look).frame);
        const QImage& board = uiResources.board_image;
        // The panel's place inside the board picture, in image pixels. At pitch 36, with the panel
        // at panelRect, that is (45, 329), doubled at ratio 2.
        const QRectF under(QPointF(geometry().topLeft() - boardLayout.origin) * board.devicePixelRatio(),
                           QSizeF(size()) * board.devicePixelRatio());
        p.drawImage(QRectF(rect()), board, under);
        return;
    }
    p.fillRect(rect(), uiResources.brushes[BRUSH_GREEN]);
    thinSunkenBorder(p, rect());
    p.setFont(uiResources.font);
    p.setPen(TEXT_BLUE);
    p.drawText(rect().adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void showPanelText(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // The pointer lives only as long as bytes, so the panel has to copy the text before
    // sendMessage returns.
    sendMessage(windows.panel, MSG_PANEL_TEXT, 0, std::intptr_t(bytes.constData()));
}

void showPanelEndOfGame(const QString& text) {
    if (windows.panel)
        windows.panel->setEndOfGame(text.left(PANEL_TEXT_SIZE - 1));
}
