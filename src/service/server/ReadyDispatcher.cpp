#include "service/server/ReadyDispatcher.h"

#include "service/HandOff.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace outland {
namespace {

constexpr int kMostEventsATurn = 1024;

// As Qt's own dispatcher reads them: a hang-up or an error wakes every notifier of the descriptor, so that the socket
// finds out, whatever it was waiting for.
constexpr unsigned kWakesNotifier[] = {
    EPOLLIN | EPOLLHUP | EPOLLERR | EPOLLRDHUP, // QSocketNotifier::Read
    EPOLLOUT | EPOLLHUP | EPOLLERR,             // QSocketNotifier::Write
    EPOLLPRI | EPOLLHUP | EPOLLERR,             // QSocketNotifier::Exception
};
constexpr unsigned kWatchedFor[] = {EPOLLIN | EPOLLRDHUP, EPOLLOUT, EPOLLPRI};

} // namespace

ReadyDispatcher::ReadyDispatcher()
    : poller_(epoll_create1(EPOLL_CLOEXEC)), waker_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (poller_ < 0 || waker_ < 0)
        qFatal("An event loop cannot start: %s", strerror(errno));
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = waker_;
    epoll_ctl(poller_, EPOLL_CTL_ADD, waker_, &event);
}

// A thread that quits this loop has woken it last, and Qt orders that before the loop's thread lets go of this.
ReadyDispatcher::~ReadyDispatcher() {
    markHandOff();
    close(waker_);
    close(poller_);
}

bool ReadyDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    isInterrupted_ = false;
    emit awake();
    // Cleared before the posted events are sent, so that one posted while they are is not waited past.
    if (isWakeUpDue_.exchange(false))
        takeWakeUps();
    QCoreApplication::sendPostedEvents();

    const bool canWait = flags.testFlag(QEventLoop::WaitForMoreEvents) && !isWakeUpDue_ && !isInterrupted_;
    if (canWait)
        emit aboutToBlock();
    if (isInterrupted_)
        return false;

    const bool hasTimers = !flags.testFlag(QEventLoop::X11ExcludeTimers);
    const int timeout = hasTimers ? waitMilliseconds(canWait) : (canWait ? -1 : 0);
    int handled = 0;
    if (flags.testFlag(QEventLoop::ExcludeSocketNotifiers)) {
        // Ready sockets would end every wait at once, so only a wake-up may.
        pollfd waker{waker_, POLLIN, 0};
        if (poll(&waker, 1, timeout) > 0) {
            takeWakeUps();
            ++handled;
        }
    } else {
        tellSystem();
        // What an interrupted turn left is still ready, and is told again.
        ready_.clear();
        epoll_event events[kMostEventsATurn];
        const int count = epoll_wait(poller_, events, kMostEventsATurn, timeout);
        for (int index = 0; index < count; ++index) {
            if (events[index].data.fd == waker_) {
                takeWakeUps();
                ++handled;
            } else {
                markReady(events[index].data.fd, events[index].events);
            }
        }
    }
    if (hasTimers)
        handled += fireTimers();
    if (!flags.testFlag(QEventLoop::ExcludeSocketNotifiers))
        handled += activateNotifiers();
    return handled > 0;
}

void ReadyDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
    const int descriptor = static_cast<int>(notifier->socket());
    Watch& watch = watches_[descriptor];
    watch.notifiers[notifier->type()] = notifier;
    markChanged(descriptor, watch);
}

void ReadyDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
    std::erase(ready_, notifier);
    const int descriptor = static_cast<int>(notifier->socket());
    const auto found = watches_.find(descriptor);
    if (found == watches_.end() || found->second.notifiers[notifier->type()] != notifier)
        return;
    Watch& watch = found->second;
    watch.notifiers[notifier->type()] = nullptr;
    watch.mayBeReused = std::ranges::none_of(watch.notifiers, [](const QSocketNotifier* other) { return other; });
    markChanged(descriptor, watch);
}

// The system hears of a change only before the next wait, so that a notifier turned on and off again within a turn,
// as a socket's writing notifier is whenever it writes, costs no call at all.
void ReadyDispatcher::markChanged(int descriptor, Watch& watch) {
    if (!std::exchange(watch.isChanged, true))
        changed_.push_back(descriptor);
}

void ReadyDispatcher::tellSystem() {
    for (const int descriptor : std::exchange(changed_, {})) {
        const auto found = watches_.find(descriptor);
        if (found == watches_.end())
            continue;
        Watch& watch = found->second;
        watch.isChanged = false;
        const bool mayBeReused = std::exchange(watch.mayBeReused, false);
        unsigned wanted = 0;
        for (int type = 0; type < 3; ++type)
            wanted |= watch.notifiers[type] ? kWatchedFor[type] : 0;
        if (wanted == 0) {
            // Fails harmlessly when the descriptor was closed meanwhile, which removed it.
            if (watch.watched != 0)
                epoll_ctl(poller_, EPOLL_CTL_DEL, descriptor, nullptr);
            watches_.erase(found);
            continue;
        }
        // A descriptor closed and opened again under the same number is new to the system, though not to this.
        if (wanted == watch.watched && !mayBeReused)
            continue;
        epoll_event event{};
        event.events = wanted;
        event.data.fd = descriptor;
        const int operation = watch.watched == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
        if (epoll_ctl(poller_, operation, descriptor, &event) != 0) {
            const int retry = errno == ENOENT ? EPOLL_CTL_ADD : errno == EEXIST ? EPOLL_CTL_MOD : -1;
            if (retry < 0 || epoll_ctl(poller_, retry, descriptor, &event) != 0)
                qWarning("Cannot watch descriptor %d: %s", descriptor, strerror(errno));
        }
        watch.watched = wanted;
    }
}

int ReadyDispatcher::waitMilliseconds(bool canWait) const {
    if (!canWait)
        return 0;
    if (timers_.empty())
        return -1;
    const Timer& next = *std::ranges::min_element(timers_, {}, &Timer::due);
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next.due - Clock::now()).count();
    return static_cast<int>(std::clamp<qint64>(wait, 0, INT_MAX));
}

void ReadyDispatcher::takeWakeUps() {
    eventfd_t count = 0;
    eventfd_read(waker_, &count);
}

// The notifiers are gathered before any is activated: one may delete another, or close a descriptor whose number a new
// socket then takes.
void ReadyDispatcher::markReady(int descriptor, unsigned events) {
    const auto found = watches_.find(descriptor);
    if (found == watches_.end())
        return;
    for (int type = 0; type < 3; ++type) {
        QSocketNotifier* notifier = found->second.notifiers[type];
        if (notifier && (events & kWakesNotifier[type]))
            ready_.push_back(notifier);
    }
}

int ReadyDispatcher::activateNotifiers() {
    int activated = 0;
    while (!ready_.empty() && !isInterrupted_) {
        QSocketNotifier* notifier = ready_.front();
        ready_.erase(ready_.begin());
        QEvent event(QEvent::SockAct);
        QCoreApplication::sendEvent(notifier, &event);
        ++activated;
    }
    return activated;
}

// Only those due as the round begins fire, each once: a timer of no interval that restarts itself must not hold up
// the loop.
int ReadyDispatcher::fireTimers() {
    const Clock::time_point now = Clock::now();
    std::vector<int> due;
    for (const Timer& timer : timers_) {
        if (!timer.isFiring && timer.due <= now)
            due.push_back(timer.id);
    }
    int fired = 0;
    for (const int timerId : due) {
        Timer* timer = findTimer(timerId);
        if (!timer || timer->isFiring || isInterrupted_)
            continue;
        // A timer that fell behind keeps its interval from now, rather than firing again and again to catch up.
        const std::chrono::milliseconds interval(timer->intervalMs);
        timer->due += interval;
        if (timer->due <= now)
            timer->due = now + interval;
        timer->isFiring = true;
        QTimerEvent event(timerId);
        QCoreApplication::sendEvent(timer->object, &event);
        if (Timer* firing = findTimer(timerId))
            firing->isFiring = false;
        ++fired;
    }
    return fired;
}

void ReadyDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) {
    timers_.push_back({timerId, interval, timerType, object, Clock::now() + std::chrono::milliseconds(interval)});
}

bool ReadyDispatcher::unregisterTimer(int timerId) {
    return std::erase_if(timers_, [&](const Timer& timer) { return timer.id == timerId; }) > 0;
}

bool ReadyDispatcher::unregisterTimers(QObject* object) {
    return std::erase_if(timers_, [&](const Timer& timer) { return timer.object == object; }) > 0;
}

QList<QAbstractEventDispatcher::TimerInfo> ReadyDispatcher::registeredTimers(QObject* object) const {
    QList<TimerInfo> found;
    for (const Timer& timer : timers_) {
        if (timer.object == object)
            found.append(TimerInfo(timer.id, static_cast<int>(timer.intervalMs), timer.type));
    }
    return found;
}

int ReadyDispatcher::remainingTime(int timerId) {
    const Timer* timer = findTimer(timerId);
    if (!timer)
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(timer->due - Clock::now()).count();
    return static_cast<int>(std::clamp<qint64>(left, 0, INT_MAX));
}

ReadyDispatcher::Timer* ReadyDispatcher::findTimer(int timerId) {
    const auto found = std::ranges::find(timers_, timerId, &Timer::id);
    return found == timers_.end() ? nullptr : &*found;
}

void ReadyDispatcher::wakeUp() {
    markHandOff();
    if (!isWakeUpDue_.exchange(true))
        eventfd_write(waker_, 1);
    markHandOff();
}

void ReadyDispatcher::interrupt() {
    isInterrupted_ = true;
    wakeUp();
}

} // namespace outland
