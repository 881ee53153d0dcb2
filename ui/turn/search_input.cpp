/*
 * Lets a search pump events without running disruptive input in the middle of it. pollDuringSearch
 * dispatches; meanwhile the filter or a window's handler records an answer with answerSearch and
 * puts input aside. Back in the poll, the answer goes to answerDuringSearch, which may throw to
 * unwind the search. releaseHeldInput posts the held input again. The state is file-wide, so it
 * serves one search at a time.
 */
#include "ui/turn/search_input.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ticks.h"
#include "platform/window_messages.h"
#include "ui/common/ui_resources.h"
#include "ui/turn/turn_cycle.h"

namespace {

// A held close request closes its window again; any other event is posted.
struct HeldEvent {
    // Becomes null if the receiver is destroyed while its event is held; releaseHeldInput then
    // drops the event.
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
};

std::uint32_t lastDispatch = 0;
int searchAnswer = 0;
std::vector<HeldEvent> heldEvents;
struct HeldCommand {
    QPointer<QObject> window;
    int command;
};

std::vector<HeldCommand> heldCommands;
bool escapeWatched = false;
bool escapeSeen = false;

bool isEscapePress(const QEvent* event) {
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

void hold(QObject* receiver, QEvent* event) {
    // A copy is kept, since the original does not outlive its delivery.
    heldEvents.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
    if (event->type() == QEvent::Close)
        event->ignore();  // the window stays open for now
}

// A close request to a window of its own (not a tooltip or pop-up menu going away).
bool closesWindow(const QObject* receiver) {
    if (!receiver->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(receiver);
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

// Input that must not run inside a background search: it abandons it.
bool abandonsSearch(const QObject* receiver, const QEvent* event) {
    switch (event->type()) {
    case QEvent::Close:
        return closesWindow(receiver);
    case QEvent::Quit:
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent*>(event)->button() == Qt::RightButton;
    default:
        return false;
    }
}

// What is held back once the search has its answer.
bool isInput(const QObject* receiver, const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return abandonsSearch(receiver, event);
    }
}

// peekSearchInput, as a filter on everything the application delivers.
class SearchInputFilter final : public QObject {
protected:
    // Returning true stops delivery. During `busy`, a watched Escape and context menus are
    // stopped. During `thinking`, a right press is held and sets the answer to ABANDON; from then
    // until the answer is taken, keys, wheel and clicks of any button are held too, so that they
    // keep their order.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (turn.busy && escapeWatched && isEscapePress(event)) {
            escapeSeen = true;
            return true;
        }
        if (turn.busy)
            return event->type() == QEvent::ContextMenu;  // no nested menu loop inside the search
        if (!turn.thinking)
            return false;
        if (searchAnswer != 0 ? isInput(receiver, event) : abandonsSearch(receiver, event)) {
            hold(receiver, event);
            answerSearch(ABANDON);
            return true;
        }
        return false;
    }
};

SearchInputFilter* filter = nullptr;

}  // namespace

void installSearchInputFilter() {
    if (filter == nullptr && qApp) {
        filter = new SearchInputFilter;
        qApp->installEventFilter(filter);
    }
}

void removeSearchInputFilter() {
    delete filter;  // a deleted filter is removed from the application
    filter = nullptr;
    heldEvents.clear();
    heldCommands.clear();
    searchAnswer = 0;
    watchForEscape(false);
}

void pollDuringSearch() {
    if (tickCount() - lastDispatch < std::uint32_t(SEARCH_DISPATCH_INTERVAL_MS))
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    lastDispatch = tickCount();
    if (!turn.thinking || searchAnswer == 0)
        return;
    // Cleared before the call, because a throw skips whatever follows it. The held input then
    // waits for a later releaseHeldInput.
    const int answer = std::exchange(searchAnswer, 0);
    answerDuringSearch(answer);  // throws unless the human played the predicted move
    releaseHeldInput();
}

void searchStarting() {
    // At tick 1000 this stores 995, so an immediate poll measures 5 ms, which is not below the
    // interval, and dispatches.
    lastDispatch = tickCount() - std::uint32_t(SEARCH_DISPATCH_INTERVAL_MS);
}

void answerSearch(int code) {
    if (searchAnswer == 0)
        searchAnswer = code;
}

void holdCommand(QObject* window, int command) {
    heldCommands.push_back({window, command});
    answerSearch(ABANDON);
}

void releaseHeldInput() {
    searchAnswer = 0;
    for (HeldEvent& held : heldEvents) {
        if (!held.receiver)
            continue;
        // Posting a copied close event would not close the window, so its close slot is queued
        // instead, which asks the window afresh.
        if (held.event->type() == QEvent::Close)
            QMetaObject::invokeMethod(held.receiver, "close", Qt::QueuedConnection);
        else
            QCoreApplication::postEvent(held.receiver, held.event.release());
    }
    heldEvents.clear();
    // Held commands are posted after the held events, whatever order they arrived in.
    for (const HeldCommand& held : heldCommands)
        if (held.window)
            postMessage(held.window, MSG_COMMAND, held.command);
    heldCommands.clear();
}

void watchForEscape(bool on) {
    escapeWatched = on;
    escapeSeen = false;
}

bool escapePressed() {
    return escapeSeen;
}

// The loop sleeps until an event arrives, and the timer's own timeout wakes it to finish. Handlers
// run inside the wait, so a slow one can lengthen it.
void waitPumping(int milliseconds) {
    if (milliseconds <= 0)
        return;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    end.start(milliseconds);
    while (end.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
