#pragma once

#include <QAbstractEventDispatcher>

#include <atomic>
#include <chrono>
#include <unordered_map>
#include <vector>

namespace outland {

/// An event loop's dispatcher that asks the system only for the sockets that are ready. Qt's own asks about every
/// socket of its thread on every turn, and a relay thread of hundreds of members turns hundreds of times a second, so
/// that asking took a quarter of a full lobby's relaying. Timers are kept to the millisecond, whatever their type.
class ReadyDispatcher : public QAbstractEventDispatcher {
    Q_OBJECT

public:
    ReadyDispatcher();
    ~ReadyDispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;

    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;

    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;

    /// From any thread.
    void wakeUp() override;
    void interrupt() override;

private:
    using Clock = std::chrono::steady_clock;

    /// The notifiers of one descriptor, by `QSocketNotifier::Type`, and what the system was last told to watch.
    struct Watch {
        QSocketNotifier* notifiers[3] = {};
        unsigned watched = 0;
        bool isChanged = false;
        bool mayBeReused = false; ///< It lost all its notifiers within the turn, and may have been closed meanwhile.
    };

    struct Timer {
        int id;
        qint64 intervalMs;
        Qt::TimerType type;
        QObject* object;
        Clock::time_point due;
        bool isFiring = false; ///< So that a loop run from its own handler does not fire it again.
    };

    void markChanged(int descriptor, Watch& watch);
    void tellSystem();
    int waitMilliseconds(bool canWait) const;
    void takeWakeUps();
    void markReady(int descriptor, unsigned events);
    int activateNotifiers();
    int fireTimers();
    Timer* findTimer(int timerId);

    int poller_;
    int waker_;
    std::unordered_map<int, Watch> watches_;
    std::vector<int> changed_;
    std::vector<QSocketNotifier*> ready_; ///< Found ready, not yet activated.
    std::vector<Timer> timers_;
    std::atomic<bool> isWakeUpDue_ = false;
    std::atomic<bool> isInterrupted_ = false;
};

} // namespace outland
