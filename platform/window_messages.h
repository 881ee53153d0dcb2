// Numbered window messages and numbered timers.
//
// A message posted to a window travels as a WindowMessage event through the
// Qt event loop; a sent message is delivered at once, and its handler may
// leave an answer in `result`. Each window class dispatches them in its
// procedure by their numbers (MSG_TURN_HUMAN 1282, ...).
//
// A window timer is a per-window timer with a numeric id; every tick sends
// MSG_TIMER to the window with the id as first parameter. Starting a timer
// that runs restarts it with the new period.
#pragma once

#include <QEvent>
#include <cstdint>

class QObject;

// A control tells its parent something: first parameter its id, second
// its ControlNotification (sent; the answer matters for CONTROL_HOVER).
inline constexpr int MSG_NOTIFY = 0x004E;
// A menu or toolbar command; first parameter: the command id.
inline constexpr int MSG_COMMAND = 0x0111;
// The tick of a window timer; first parameter: the timer id.
inline constexpr int MSG_TIMER = 0x0113;

struct WindowMessage final : QEvent {
    WindowMessage(int message, std::intptr_t first, std::intptr_t second);
    ~WindowMessage() override;
    WindowMessage(const WindowMessage&) = delete;
    WindowMessage& operator=(const WindowMessage&) = delete;

    int message;
    std::intptr_t first;
    std::intptr_t second;
    std::intptr_t result = 0;
    QObject* target = nullptr;  // the window it was posted to; null when sent
};

// The event type every WindowMessage carries.
QEvent::Type windowMessageType();

void postMessage(QObject* window, int message, std::intptr_t first = 0, std::intptr_t second = 0);
std::intptr_t sendMessage(QObject* window, int message, std::intptr_t first = 0, std::intptr_t second = 0);

// Posted messages of that number not yet delivered to `window`; with
// message 0 every posted message to it.
int pendingMessages(const QObject* window, int message = 0);

bool setWindowTimer(QObject* window, int id, int milliseconds);
void killWindowTimer(QObject* window, int id);
bool windowTimerActive(const QObject* window, int id);
