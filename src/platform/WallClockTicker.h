#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace outland {

/// Advances a timeline with the wall clock, from the event loop of the thread that made it.
///
/// It passes on exactly the time gone by since the last tick, to the nanosecond: a busy loop fires its timers late by
/// fractions of a millisecond, and a clock that dropped them would fall seconds behind within a minute. Tickers that
/// share a time source agree with one another, so a peer's allowance means the same on every thread.
class WallClockTicker {
public:
    using Source = std::function<std::chrono::nanoseconds()>;

    /// Monotonic time since some fixed moment, the same for every thread of the process.
    static std::chrono::nanoseconds steadyNow();

    /// `advance` gets the seconds to move on, at most `longestStepSeconds` a tick, so that after a stall what peers
    /// sent meanwhile is read before their silence is judged. The first tick passes on the time since `start`.
    WallClockTicker(std::function<void(double)> advance, std::chrono::milliseconds period, double longestStepSeconds,
                    std::chrono::nanoseconds start, Source source = steadyNow);

private:
    void tick();

    std::function<void(double)> advance_;
    std::chrono::nanoseconds longestStep_;
    std::chrono::nanoseconds passed_;
    Source source_;
    QTimer timer_;
};

} // namespace outland
