#pragma once

#include "platform/Timeline.h"
#include "service/server/Executor.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace outland {

/// An executor with one thread, so that a crowd at the door costs one core and one hash's memory at most.
class WorkerThread : public Executor {
public:
    static constexpr std::size_t kMaxWaitingJobs = 64;

    /// Finished jobs are collected as `realTime` advances. Jobs not yet begun are dropped with the worker.
    explicit WorkerThread(Timeline& realTime);

    bool run(std::function<void()> work, std::function<void()> done) override;

private:
    void serve(const std::stop_token& stop);
    void collect();

    Schedule schedule_;
    std::deque<std::function<void()>> completions_; ///< Only the owner's thread touches these.

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> waiting_;
    std::size_t finishedCount_ = 0;
    std::jthread thread_;
};

} // namespace outland
