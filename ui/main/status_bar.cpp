/*
 * Shows the game's numbers, title and two lamps, reading most of it from the shared game data when
 * it paints. The free functions at the end send numbered messages to the bar. F_STATUS passes
 * these through its window procedure to a handler that records lamp state and marks rectangles for
 * redrawing. Painting happens later and reads the game and the progress text afresh, so callers
 * must change that data before they send the message. Only the thinking flag, the side and the
 * blink phase are kept in the widget.
 */
#include "ui/main/status_bar.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <cstring>

#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/window_messages.h"
#include "ui/common/own_images.h"
#include "ui/common/ui_resources.h"
#include "ui/main/sunken_border.h"

namespace {

constexpr int STATUS_LEFT_PART = 178;
constexpr int STATUS_RIGHT_PART = 48;
constexpr int STATUS_HEIGHT = 24;

// (left, top)-(right, bottom), right and bottom excluded.
QRect span(int left, int top, int right, int bottom) {
    // QRect counts its bottom right corner as inside, hence the minus one: span(4, 4, 32, 20)
    // covers x 4 to 31, 28 pixels wide and 16 high.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Only the picture's two ends are drawn; the stretch between them keeps the grey already filled
// in.
void drawPicture(QPainter& p, const QPixmap& picture, int width) {
    const double ratio = picture.devicePixelRatio();
    const int h = picture.height();
    p.drawPixmap(QRectF(0, 0, STATUS_LEFT_PART, STATUS_HEIGHT), picture,
                 QRectF(0, 0, STATUS_LEFT_PART * ratio, h));
    // Source rectangles are in device pixels, targets in logical ones. With ratio 2 and a picture
    // 800 pixels wide, the source starts at (400 - 48) * 2 = 704 and is 96 wide.
    p.drawPixmap(QRectF(width - STATUS_RIGHT_PART, 0, STATUS_RIGHT_PART, STATUS_HEIGHT), picture,
                 QRectF((picture.width() / ratio - STATUS_RIGHT_PART) * ratio, 0, STATUS_RIGHT_PART * ratio, h));
}

// Null when there is no record, no move, a count beyond the record's size or an entry whose square
// is 0, so callers must test the result.
const MoveRecord* lastRecord() {
    if (!game.record || game.move_count < 1 || game.move_count > RECORD_SIZE)
        return nullptr;
    const MoveRecord& entry = game.record[game.move_count - 1];
    return entry.square != 0 ? &entry : nullptr;
}

}  // namespace

// The order matters: paint() reaches the lamps as entries 4 and 5. Their rectangles start empty
// because they depend on the bar's width.
F_STATUS::F_STATUS(QWidget* parent)
    : QWidget(parent),
      picture_(loadOwnImage("STATUS")),
      tools_{{{TOOL_MOVE_NUMBER, span(4, 4, 32, 20), TEXT_TIP_MOVE_NUMBER},
              {TOOL_BLACK_DISCS, span(57, 4, 85, 20), TEXT_TIP_BLACK_DISCS},
              {TOOL_WHITE_DISCS, span(110, 4, 138, 20), TEXT_TIP_WHITE_DISCS},
              {TOOL_LAST_MOVE, span(146, 4, 174, 20), TEXT_TIP_LAST_MOVE},
              {TOOL_SIDE_LAMP, QRect(), TEXT_TIP_SIDE_LAMP},
              {TOOL_THINKING_LAMP, QRect(), TEXT_TIP_THINKING_LAMP}}} {
    // Qt no longer erases the background, so paint() must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

F_STATUS::~F_STATUS() {
    // A nonzero side_ means the blink timer was started and not yet stopped.
    if (side_ != 0)
        killWindowTimer(this, STATUS_BLINK_TIMER);
}

bool F_STATUS::event(QEvent* event) {
    return FENETRE_STATUS(event) || QWidget::event(event);
}

bool F_STATUS::FENETRE_STATUS(QEvent* event) {
    if (event->type() == windowMessageType()) {
        auto* m = static_cast<WindowMessage*>(event);
        return message(m->message, m->first, m->second);
    }
    switch (event->type()) {
    case QEvent::Paint:
        paint();
        return true;
    case QEvent::ToolTip:
        return tooltip(event);
    default:
        return false;
    }
}

bool F_STATUS::message(int number, std::intptr_t first, std::intptr_t second) {
    switch (number) {
    case MSG_STATUS_COUNTS:
        for (int tool = TOOL_MOVE_NUMBER; tool <= TOOL_LAST_MOVE; ++tool)
            update(toolRect(tool));
        return true;
    case MSG_STATUS_THINKING:
        thinking_ = second != 0;
        update(toolRect(TOOL_THINKING_LAMP));
        return true;
    case MSG_STATUS_SIDE:
        side_ = int(first);
        // blink_ is both the request and the phase: it starts at 1, so the lamp is lit at once,
        // and each timer tick then flips it. When blinking is off, the colour just stored is
        // dropped again.
        blink_ = second != 0;
        if (blink_) {
            setWindowTimer(this, STATUS_BLINK_TIMER, STATUS_BLINK_PERIOD_MS);
        } else {
            side_ = 0;
            killWindowTimer(this, STATUS_BLINK_TIMER);
        }
        update(toolRect(TOOL_SIDE_LAMP));
        return true;
    case MSG_STATUS_TITLE:
        update(span(181, 3, width() - 51, 21));
        return true;
    case MSG_TIMER:
        if (first != STATUS_BLINK_TIMER)
            return false;
        blink_ ^= 1;
        update(toolRect(TOOL_SIDE_LAMP));
        return true;
    default:
        return false;
    }
}

QString F_STATUS::fieldText(int tool) {
    switch (tool) {
    case TOOL_MOVE_NUMBER:
        // This is the number of the move about to be played: after 12 moves it shows 13.
        return game.game_over ? QString() : QString::asprintf("%d", game.move_count + 1);
    case TOOL_BLACK_DISCS:
        return QString::asprintf("%d", countDiscs(game.position, BLACK));
    case TOOL_WHITE_DISCS:
        return QString::asprintf("%d", countDiscs(game.position, WHITE));
    case TOOL_LAST_MOVE:
        // Squares are numbered in rows of 9, with column 1 as A: square 38 gives 38 % 9 = 2 and 38
        // / 9 = 4, so "B4".
        if (const MoveRecord* last = lastRecord(); last && isPlayableSquare(last->square))
            return QString::asprintf("%c%c", 'A' + last->square % 9 - 1, '0' + last->square / 9);
        return QString();
    default:
        return QString();
    }
}

QRect F_STATUS::titleField() const {
    return span(181, 3, width() - 51, 21);
}

// Lamps are measured from the right edge at each call, so tooltips match a resized bar even before
// it is painted again. An unknown id gives an empty rectangle.
QRect F_STATUS::toolRect(int tool) const {
    const int w = width();
    switch (tool) {
    case TOOL_SIDE_LAMP:
        return span(w - 44, 4, w - 28, 20);
    case TOOL_THINKING_LAMP:
        return span(w - 20, 4, w - 4, 20);
    default:
        for (const StatusToolEntry& t : tools_)
            if (t.id == tool)
                return t.rect;
        return QRect();
    }
}

void F_STATUS::paint() {
    tools_[4].rect = toolRect(TOOL_SIDE_LAMP);
    tools_[5].rect = toolRect(TOOL_THINKING_LAMP);
    QPainter p(this);
    p.fillRect(rect(), uiResources.brushes[BRUSH_LIGHT_GREY]);
    drawPicture(p, picture_, width());

    p.setFont(uiResources.font);
    for (int tool = TOOL_MOVE_NUMBER; tool <= TOOL_LAST_MOVE; ++tool) {
        const QRect r = toolRect(tool);
        p.fillRect(r, uiResources.brushes[BRUSH_LIGHT_GREY]);
        // The last move is written in the colour of the side recorded for it, the other fields in
        // blue.
        QColor colour = TEXT_BLUE;
        if (tool == TOOL_LAST_MOVE)
            if (const MoveRecord* last = lastRecord())
                colour = last->colour == WHITE ? Qt::white : Qt::black;
        p.setPen(colour);
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, fieldText(tool));
    }

    QRect title = titleField();
    p.fillRect(title, uiResources.brushes[BRUSH_LIGHT_GREY]);
    // Progress text takes precedence over the title. The title's length is bounded by its array,
    // so a title without a terminating zero is not read past the end.
    const QString text = !progressText().isEmpty()
                             ? progressText()
                             : QString::fromLocal8Bit(game.title, int(strnlen(game.title, sizeof game.title)));
    if (!text.isEmpty()) {
        thinSunkenBorder(p, title);
        title.adjust(2, 1, -2, -1);
        p.setPen(TEXT_BLUE);
        p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }

    p.fillRect(toolRect(TOOL_THINKING_LAMP), uiResources.brushes[thinking_ ? BRUSH_GREEN : BRUSH_LIGHT_GREY]);
    BrushIndex side = BRUSH_LIGHT_GREY;
    // In the dark phase the lamp takes the bar's grey, which makes it seem to vanish.
    if (side_ != 0 && blink_ == 1)
        side = side_ == WHITE ? BRUSH_WHITE : BRUSH_BLACK;
    p.fillRect(toolRect(TOOL_SIDE_LAMP), uiResources.brushes[side]);
}

bool F_STATUS::tooltip(QEvent* event) {
    auto* help = static_cast<QHelpEvent*>(event);
    for (const StatusToolEntry& t : tools_) {
        const QRect r = toolRect(t.id);
        if (r.contains(help->pos())) {
            // Passing r ties the tip to this field: it disappears when the pointer leaves the
            // rectangle.
            QToolTip::showText(help->globalPos(), loadText(t.tooltip, 80), this, r);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}


void statusShowCounts() {
    sendMessage(windows.status_bar, MSG_STATUS_COUNTS);
}

void statusShowThinking(bool on) {
    sendMessage(windows.status_bar, MSG_STATUS_THINKING, 0, on ? 1 : 0);
}

void statusShowSide(int colour, bool blink) {
    sendMessage(windows.status_bar, MSG_STATUS_SIDE, colour, blink ? 1 : 0);
}

// One string shared by all callers, created empty at the first call; empty means that the title is
// shown.
QString& progressText() {
    static QString text;
    return text;
}

void statusShowProgress(const QString& text) {
    // The text must be stored before the message goes out, since the message itself carries none.
    progressText() = text;
    statusShowTitle();
}

void statusShowTitle() {
    sendMessage(windows.status_bar, MSG_STATUS_TITLE);
}
