#include "service/server/RelayThreads.h"

#include "platform/WallClockTicker.h"
#include "service/server/ReadyDispatcher.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <ctime>
#include <future>
#include <thread>

namespace outland {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kTick{20};
constexpr double kLongestTickSeconds = 5;

// Each socket gets all of a turn's messages in one write, and a write costs the system far more than the bytes in it.
// So a turn takes at least this long, and the more members of a room speak within it, the fewer writes go to each.
// It is a sixth of a game frame, within which the members see each other's records no later than before.
constexpr std::chrono::milliseconds kShortestTurn{5};

/// Tells what share of a core the calling thread took since the last reading. One that takes nearly all of one
/// cannot keep up with more.
class CoreShare {
public:
    double read() {
        const auto now = Clock::now();
        const double cpu = threadCpuSeconds();
        const double share = (cpu - cpuAt_) / std::chrono::duration<double>(now - readAt_).count();
        std::tie(cpuAt_, readAt_) = std::pair(cpu, now);
        return share;
    }

private:
    static double threadCpuSeconds() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    double cpuAt_ = threadCpuSeconds();
    Clock::time_point readAt_ = Clock::now();
};

} // namespace

struct RelayThreads::Lane {
    Lane(int number, std::chrono::nanoseconds start) {
        std::promise<RelayLane*> started;
        auto lane = started.get_future();
        thread.reset(QThread::create([this, start, &started] { run(start, started); }));
        thread->setObjectName(QStringLiteral("relay %1").arg(number));
        thread->setEventDispatcher(new ReadyDispatcher);
        thread->start();
        relay = lane.get();
    }

    ~Lane() {
        thread->quit();
        thread->wait();
    }

    void run(std::chrono::nanoseconds start, std::promise<RelayLane*>& started) {
        Mailbox anchor;
        Timeline realTime;
        RelayLane lane(anchor, realTime);
        const WallClockTicker ticker([&](double seconds) { realTime.advance(seconds); }, kTick, kLongestTickSeconds,
                                     start);
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &anchor,
                         [nextTurn = Clock::now()]() mutable {
                             std::this_thread::sleep_until(nextTurn);
                             nextTurn = Clock::now() + kShortestTurn;
                         });
        CoreShare coreShare;
        Schedule schedule(realTime);
        schedule.every(kMeasuringSeconds, [&] {
            const double share = coreShare.read();
            lane.setOverloaded(share >= (lane.isOverloaded() ? kRelievedShare : kOverloadedShare));
        });
        started.set_value(&lane);
        QEventLoop loop;
        loop.exec();
        // What the server let go of on its way out goes before the lane's own objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<QThread> thread;
    RelayLane* relay = nullptr;
};

RelayThreads::RelayThreads(int count, std::chrono::nanoseconds start) {
    for (int number = 1; number <= std::max(count, 1); ++number)
        lanes_.push_back(std::make_unique<Lane>(number, start));
}

RelayThreads::~RelayThreads() = default;

std::vector<RelayLane*> RelayThreads::lanes() const {
    std::vector<RelayLane*> lanes;
    for (const auto& lane : lanes_)
        lanes.push_back(lane->relay);
    return lanes;
}

} // namespace outland
