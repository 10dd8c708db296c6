#pragma once

#include "platform/Executor.h"
#include "platform/Timeline.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace outland {

/// An executor with one thread, which does its jobs in order and never takes more than one core.
class WorkerThread : public Executor {
public:
    static constexpr std::size_t kMaxWaitingJobs = 64;
    static constexpr std::size_t kUnlimited = SIZE_MAX;

    /// Finished jobs are collected as `realTime` advances. Jobs not yet begun are dropped with the worker.
    explicit WorkerThread(Timeline& realTime, std::size_t maxWaitingJobs = kMaxWaitingJobs);

    bool run(std::function<void()> work, std::function<void()> done) override;

private:
    void serve(const std::stop_token& stop);
    void collect();

    std::size_t maxWaitingJobs_;
    Schedule schedule_;
    std::deque<std::function<void()>> completions_; ///< Only the owner's thread touches these.

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> waiting_;
    std::size_t finishedCount_ = 0;
    std::jthread thread_;
};

} // namespace outland
