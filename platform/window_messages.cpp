/*
 * Carries numbered messages over Qt events and keeps count of the posted ones. Posting raises the
 * count and hands the event to the queue; the event's destructor lowers it again. Sending runs the
 * handler before it returns and leaves the count alone, and timer ticks take that path.
 */
#include "platform/window_messages.h"

#include <QCoreApplication>
#include <QTimer>
#include <map>
#include <utility>

namespace {

// Posted and not yet delivered, by window and number. A posted event is
// deleted after delivery or when its receiver goes away, so the destructor
// keeps the count right on both paths.
std::map<std::pair<const QObject*, int>, int> pending;

QString timerName(int id) {
    return QStringLiteral("window-timer-%1").arg(id);
}

QTimer* findTimer(const QObject* window, int id) {
    return window->findChild<QTimer*>(timerName(id), Qt::FindDirectChildrenOnly);
}

}  // namespace

QEvent::Type windowMessageType() {
    // The static registers the number once, on the first call; later calls answer the same type.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

WindowMessage::WindowMessage(int message, std::intptr_t first, std::intptr_t second)
    : QEvent(windowMessageType()), message(message), first(first), second(second) {}

WindowMessage::~WindowMessage() {
    // A sent message has no target and was never counted. Erasing at zero keeps dead windows from
    // leaving entries behind.
    if (target == nullptr)
        return;
    auto it = pending.find({target, message});
    if (it != pending.end() && --it->second <= 0)
        pending.erase(it);
}

void postMessage(QObject* window, int message, std::intptr_t first, std::intptr_t second) {
    if (window == nullptr)
        return;
    auto* event = new WindowMessage(message, first, second);
    event->target = window;
    ++pending[{window, message}];
    // The queue owns the event from here on, so it must come from new and not be touched again.
    QCoreApplication::postEvent(window, event);
}

std::intptr_t sendMessage(QObject* window, int message, std::intptr_t first, std::intptr_t second) {
    if (window == nullptr)
        return 0;
    WindowMessage event(message, first, second);
    QCoreApplication::sendEvent(window, &event);
    return event.result;
}

int pendingMessages(const QObject* window, int message) {
    if (message != 0) {
        auto it = pending.find({window, message});
        return it == pending.end() ? 0 : it->second;
    }
    int total = 0;
    for (const auto& [key, count] : pending)
        if (key.first == window)
            total += count;
    return total;
}

bool setWindowTimer(QObject* window, int id, int milliseconds) {
    if (window == nullptr || milliseconds <= 0)
        return false;
    QTimer* timer = findTimer(window, id);
    if (timer == nullptr) {
        // The window owns the timer as its child, and the timer is found again by its object name.
        // It is connected just once, here, so a restart does not double the ticks.
        timer = new QTimer(window);
        timer->setObjectName(timerName(id));
        QObject::connect(timer, &QTimer::timeout, window, [window, id] { sendMessage(window, MSG_TIMER, id); });
    }
    timer->start(milliseconds);
    return true;
}

void killWindowTimer(QObject* window, int id) {
    if (window == nullptr)
        return;
    // The stopped timer stays with the window, ready for the next start under this id.
    if (QTimer* timer = findTimer(window, id))
        timer->stop();
}

bool windowTimerActive(const QObject* window, int id) {
    const QTimer* timer = window ? findTimer(window, id) : nullptr;
    return timer != nullptr && timer->isActive();
}
