/*
 * Keeps the clock window current from two sides: a window timer that calls tick, and the turn
 * functions at the end that start and stop the shared move clock. Painting takes a fresh reading
 * on each paint event and draws it over the stored face picture, so the window holds no time of
 * its own. Events pass through FENETRE_PENDULE first, and those it declines go on to QWidget.
 */
#include "ui/windows/clock_window.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>

#include "engine/options.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/error_report.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "platform/ticks.h"
#include "platform/window_messages.h"
#include "ui/commands/main_shortcuts.h"
#include "ui/common/help_topics.h"
#include "ui/common/own_images.h"
#include "ui/common/timers.h"
#include "ui/common/ui_resources.h"
#include "ui/turn/turn_state.h"
#include "ui/windows/clock_dial.h"
#include "ui/windows/tool_window.h"

namespace {

// The warning is due at the tournament level while a person's time runs:
// two players, or against the computer outside its own search.
bool warningDue(const ClockReading& r) {
    return r.level == LEVEL_TOURNAMENT && (game.two_players || !turn.busy) && timeRunningOut(r);
}

void warnTimeRunningOut() {
    QApplication::beep();
    // Shown without waiting: the tick may come while a search runs.
    showMessageBoxModeless(windows.main, loadText(TEXT_TIME_RUNNING_OUT), loadText(TEXT_LEVEL_TOURNAMENT),
                           MB_OK | MB_ICONERROR, std::uint16_t(uiResources.locale));
}

}  // namespace

F_PENDULE::F_PENDULE(QWidget* parent) : QWidget(parent), face_(loadOwnImage("PENDULE")) {
    if (!setWindowTimer(this, CLOCK_TIMER, CLOCK_PERIOD_MS))
        reportError(6, false);
    const std::vector<QMenu*> menu = loadMenu(MENU_QUOI, this, [this](int id) { command(id); });
    // With no menu loaded menu_ stays null, and popUpToolMenu is handed that null.
    if (!menu.empty())
        menu_ = menu.front();
}

// Pairs with the timer set in the constructor, under the same window and id.
F_PENDULE::~F_PENDULE() { killWindowTimer(this, CLOCK_TIMER); }

bool F_PENDULE::event(QEvent* event) {
    return FENETRE_PENDULE(event) || QWidget::event(event);
}

bool F_PENDULE::FENETRE_PENDULE(QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter p(this);
        p.drawPixmap(0, 0, face_);
        paintClock(p, currentClockReading());
        return true;
    }
    case QEvent::ContextMenu:
        return popUpToolMenu(menu_, event);
    case QEvent::KeyPress:
        return runMainShortcut(event);
    case QEvent::Close:
        if (options.level == LEVEL_TOURNAMENT) {  // no closing the clock in a tournament game
            // Ignoring the event keeps the window open; returning true keeps QWidget from handling
            // the close after that.
            event->ignore();
            return true;
        }
        return toolWindowClosing(this, event);
    default:
        break;
    }
    if (event->type() == windowMessageType()) {
        // The cast relies on the type test just above; other messages fall through to false.
        const auto* m = static_cast<WindowMessage*>(event);
        if (m->message == MSG_TIMER && m->first == CLOCK_TIMER) {
            tick();
            return true;
        }
    }
    return false;
}

void F_PENDULE::tick() {
    // The seconds are advanced before the warning takes its reading, so the warning judges the
    // current second.
    if (advanceMoveClock(tickCount()))
        update();  // a new minute: the hands may move
    else
        update(CLOCK_TICK_RECT);
    if (warningDue(currentClockReading()))
        warnTimeRunningOut();
}

void F_PENDULE::command(int id) {
    if (id == CMD_CONTEXT_HELP)
        showContextHelp(windowHelpTopic(CLOCK_CLASS), QCursor::pos());
}

QRect clockPlacement(int, int T) {
    const int frameWidth = uiResources.metrics[METRIC_DIALOG_FRAME_WIDTH];
    const int frameHeight = uiResources.metrics[METRIC_DIALOG_FRAME_HEIGHT];
    return QRect(toolColumnLeft(), T + CLOCK_TOP, 2 * frameWidth + 196,
                 uiResources.metrics[METRIC_CAPTION_HEIGHT] + frameHeight + 98);
}

void refreshClock(QWidget* window, bool) {
    window->update();
}

void startClockForTurn(int) {
    startMoveClock();
    // The move clock runs whether or not the window is open, so a clock opened in mid-move shows
    // the right time after its next tick.
    if (windows.clock)
        windows.clock->update();
}

// No repaint is asked for here; the next tick draws the stopped time.
void stopClockForMove() {
    stopMoveClock();
}
