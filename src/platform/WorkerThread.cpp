/*
 * Runs jobs one by one on a worker thread and their completions on the timeline's thread. Both
 * queues keep the order of `run`, so a count of finished jobs is enough to match them.
 * `completions_` has no lock, so `run` must be called on the timeline's thread.
 */
#include "platform/WorkerThread.h"

#include <utility>

namespace outland {
namespace {

constexpr double kCollectSeconds = 0.02;

std::function<void()> takeFirst(std::deque<std::function<void()>>& queue) {
    auto first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

WorkerThread::WorkerThread(Timeline& realTime, std::size_t maxWaitingJobs)
    : maxWaitingJobs_(maxWaitingJobs), schedule_(realTime),
      thread_([this](const std::stop_token& stop) { serve(stop); }) {
    schedule_.every(kCollectSeconds, [this] { collect(); });
}

bool WorkerThread::run(std::function<void()> work, std::function<void()> done) {
    // Counts jobs until their completion is collected, the running one included.
    if (completions_.size() >= maxWaitingJobs_)
        return false;
    completions_.push_back(std::move(done));
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(work));
    wake_.notify_one();
    return true;
}

void WorkerThread::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait also returns true on a stop while jobs are queued, hence the second test, which
    // drops them.
    while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        const auto work = takeFirst(waiting_);
        lock.unlock();
        work();
        lock.lock();
        ++finishedCount_;
    }
}

void WorkerThread::collect() {
    std::unique_lock lock(mutex_);
    std::size_t count = std::exchange(finishedCount_, 0);
    // Unlocked first, because a completion may call `run`, which takes the same mutex.
    lock.unlock();
    for (; count > 0; --count)
        takeFirst(completions_)();
}

} // namespace outland
