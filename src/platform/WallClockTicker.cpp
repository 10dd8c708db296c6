/*
 * Measures the time gone by at each timer tick and hands it on in capped steps.
 */
#include "platform/WallClockTicker.h"

namespace outland {

std::chrono::nanoseconds WallClockTicker::steadyNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

WallClockTicker::WallClockTicker(std::function<void(double)> advance, std::chrono::milliseconds period,
                                 double longestStepSeconds, std::chrono::nanoseconds start, Source source)
    : advance_(std::move(advance)), longestStep_(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::duration<double>(longestStepSeconds))),
      passed_(start), source_(std::move(source)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { tick(); });
    timer_.start(period);
}

void WallClockTicker::tick() {
    const std::chrono::nanoseconds step = std::min(source_() - passed_, longestStep_);
    if (step.count() <= 0)
        return;
    // Moves on by the step, not to the present, so what the cap holds back stays owed: a stall of
    // 5 seconds with steps of at most 2 is made up as 2, 2 and 1.
    passed_ += step;
    advance_(std::chrono::duration<double>(step).count());
}

} // namespace outland
