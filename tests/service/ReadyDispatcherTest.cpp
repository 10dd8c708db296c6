#include "service/server/ReadyDispatcher.h"

#include "service/HandOff.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

namespace outland::test {
namespace {

constexpr int kPatienceMs = 30'000;

bool turnUntil(const std::function<bool()>& isMet) {
    QTimer waker;
    waker.start(10);
    for (const QDeadlineTimer deadline(kPatienceMs); !isMet() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return isMet();
}

/// Runs `scenario` on a thread whose loop this dispatcher drives.
void onReadyThread(std::function<void()> scenario) {
    const std::unique_ptr<QThread> thread(QThread::create(std::move(scenario)));
    thread->setEventDispatcher(new ReadyDispatcher);
    thread->start();
    ASSERT_TRUE(thread->wait(QDeadlineTimer(kPatienceMs)));
}

/// A connected pair of local sockets, closed when this goes.
struct SocketPair {
    SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0); }
    ~SocketPair() {
        for (const int end : ends) {
            if (end >= 0)
                close(end);
        }
    }

    void say() const { EXPECT_EQ(send(ends[1], "x", 1, MSG_NOSIGNAL), 1); }

    int ends[2] = {-1, -1};
};

// A socket closes and a new one takes its number before the loop turns again, as when a member leaves and another
// knocks at once: the new one must be heard, though the number looks the same as before.
TEST(ReadyDispatcherTest, ASocketUnderTheNumberOfOneJustClosedIsHeard) {
    onReadyThread([] {
        SocketPair first;
        auto notifier = std::make_unique<QSocketNotifier>(first.ends[0], QSocketNotifier::Read);
        QCoreApplication::processEvents();
        notifier.reset();
        const int number = std::exchange(first.ends[0], -1);
        close(number);

        SocketPair second;
        if (second.ends[0] != number) {
            ASSERT_EQ(dup2(second.ends[0], number), number);
            close(std::exchange(second.ends[0], number));
        }
        QSocketNotifier renewed(second.ends[0], QSocketNotifier::Read);
        bool isHeard = false;
        QObject::connect(&renewed, &QSocketNotifier::activated, [&] { isHeard = true; });
        second.say();
        EXPECT_TRUE(turnUntil([&] { return isHeard; }));
    });
}

// Both sockets are ready in the same turn, and whichever is heard first deletes the other's notifier.
TEST(ReadyDispatcherTest, ANotifierDeletedInTheTurnThatFoundItReadyIsNotActivated) {
    onReadyThread([] {
        SocketPair pairs[2];
        std::unique_ptr<QSocketNotifier> notifiers[2];
        int activations = 0;
        for (int index = 0; index < 2; ++index) {
            notifiers[index] = std::make_unique<QSocketNotifier>(pairs[index].ends[0], QSocketNotifier::Read);
            QObject::connect(notifiers[index].get(), &QSocketNotifier::activated, [&, index] {
                ++activations;
                notifiers[1 - index].reset();
                notifiers[index]->setEnabled(false);
            });
            pairs[index].say();
        }
        EXPECT_TRUE(turnUntil([&] { return activations > 0; }));
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        EXPECT_EQ(activations, 1);
    });
}

// Work handed over from another thread wakes a loop that waits for nothing else, beside a timer of no interval that
// must not hold the loop up; a timer moved off the thread goes on ticking on the next; and the thread can be quit.
TEST(ReadyDispatcherTest, AnotherThreadsWorkWakesTheLoopAndItsTimersMoveAway) {
    struct Thread : QThread {
        Thread() {
            setEventDispatcher(new ReadyDispatcher);
            start();
        }
        ~Thread() override {
            quit();
            wait();
        }
    } thread;
    QObject anchor;
    anchor.moveToThread(&thread);
    const auto onThread = [&](std::function<void()> work) {
        std::promise<void> done;
        markHandOff();
        QMetaObject::invokeMethod(&anchor, [&] {
            markHandOff();
            work();
            done.set_value();
        });
        return done.get_future().wait_for(std::chrono::milliseconds(kPatienceMs)) == std::future_status::ready;
    };

    int spins = 0;
    ASSERT_TRUE(onThread([&] {
        auto* spinner = new QTimer(&anchor);
        QObject::connect(spinner, &QTimer::timeout, [&] { ++spins; });
        spinner->start(0);
    }));
    QTimer ticker;
    int ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.moveToThread(&thread);
    QThread* mainThread = QThread::currentThread();
    ASSERT_TRUE(onThread([&] { ticker.start(5); }));
    ASSERT_TRUE(onThread([&] {
        EXPECT_GT(spins, 0);
        delete anchor.findChild<QTimer*>();
        ticker.moveToThread(mainThread);
    }));
    EXPECT_TRUE(turnUntil([&] { return ticks >= 3; }));

    thread.quit();
    EXPECT_TRUE(thread.wait(QDeadlineTimer(kPatienceMs)));
}

} // namespace
} // namespace outland::test
