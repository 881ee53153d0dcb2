// Numbered messages posted and sent to a window, and numbered window timers.
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window_messages.h"

namespace {

// A window that records the messages it is given and answers sent ones.
class Recorder : public QWidget {
public:
    struct Seen {
        int message;
        std::intptr_t first;
        std::intptr_t second;
    };
    std::vector<Seen> seen;

protected:
    // The message type is a number obtained at run time, so it is compared rather than listed in a
    // switch. The cast below is valid only after this check; other events go on to QWidget.
    bool event(QEvent* e) override {
        if (e->type() != windowMessageType())
            return QWidget::event(e);
        auto* m = static_cast<WindowMessage*>(e);
        seen.push_back({m->message, m->first, m->second});
        // The sum gives sent messages an answer that depends on both arguments: 40 and 2 give 42.
        m->result = m->first + m->second;
        return true;
    }
};

}  // namespace

TEST(WindowMessages, PostedMessagesArriveInOrderAndAreCountedUntilThen) {
    Recorder window;
    postMessage(&window, 1282);
    postMessage(&window, 1280, 7, -3);
    postMessage(&window, 1282);
    // Posting just queues. Without a number the count covers the whole queue: 2 + 1 = 3.
    EXPECT_EQ(pendingMessages(&window, 1282), 2);
    EXPECT_EQ(pendingMessages(&window, 1280), 1);
    EXPECT_EQ(pendingMessages(&window), 3);
    EXPECT_TRUE(window.seen.empty());

    // Delivers the queue of this window without running an event loop.
    QCoreApplication::sendPostedEvents(&window);
    ASSERT_EQ(window.seen.size(), 3u);
    EXPECT_EQ(window.seen[0].message, 1282);
    EXPECT_EQ(window.seen[1].message, 1280);
    EXPECT_EQ(window.seen[1].first, 7);
    EXPECT_EQ(window.seen[1].second, -3);
    EXPECT_EQ(pendingMessages(&window), 0);
}

TEST(WindowMessages, SentMessageRunsAtOnceAndGivesTheAnswer) {
    Recorder window;
    EXPECT_EQ(sendMessage(&window, 1283, 40, 2), 42);
    ASSERT_EQ(window.seen.size(), 1u);
    EXPECT_EQ(pendingMessages(&window), 0);
    EXPECT_EQ(sendMessage(nullptr, 1283), 0);
}

TEST(WindowMessages, MessagesToAWindowThatGoesAreNoLongerPending) {
    auto* window = new Recorder;
    postMessage(window, 1281);
    EXPECT_EQ(pendingMessages(window, 1281), 1);
    // Kept as an integer because the pointer is invalid after the deletion; it serves as a lookup
    // key and is not dereferenced.
    const auto address = reinterpret_cast<std::uintptr_t>(window);
    window->deleteLater();
    // Deferred deletions have to be asked for by type here, as no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A count left behind would be inherited by a new window that happens to get the same address.
    EXPECT_EQ(pendingMessages(reinterpret_cast<const QObject*>(address)), 0);
}

TEST(WindowTimers, TicksCarryTheTimerIdAndStopWhenKilled) {
    Recorder window;
    ASSERT_TRUE(setWindowTimer(&window, 3, 5));
    EXPECT_TRUE(windowTimerActive(&window, 3));
    EXPECT_FALSE(windowTimerActive(&window, 2));
    // Two ticks show that the timer repeats. The wait ends as soon as they arrive; 5000 ms is the
    // upper bound for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.seen.size() >= 2; }, 5000));
    for (const auto& s : window.seen) {
        EXPECT_EQ(s.message, MSG_TIMER);
        EXPECT_EQ(s.first, 3);
    }
    killWindowTimer(&window, 3);
    EXPECT_FALSE(windowTimerActive(&window, 3));
    // A period of zero is refused and leaves no timer behind.
    EXPECT_FALSE(setWindowTimer(&window, 4, 0));
    EXPECT_FALSE(windowTimerActive(&window, 4));
}

TEST(WindowTimers, StartingARunningTimerRestartsItAsOne) {
    Recorder window;
    ASSERT_TRUE(setWindowTimer(&window, 1, 1000));
    ASSERT_TRUE(setWindowTimer(&window, 1, 1000));
    // The timers are children of the window, so a second one for the same id would be counted here
    // and would double the ticks.
    EXPECT_EQ(window.findChildren<QTimer*>().size(), 1);
}
