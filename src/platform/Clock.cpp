#include "platform/Clock.h"

#include <algorithm>

namespace outland {
namespace {

// Rounding must neither drop a frame nor leave a sliver of time for a further step.
constexpr double kToleranceSeconds = 1e-9;

} // namespace

QDateTime Clock::now() const {
    return start_ ? start_->addMSecs(std::llround(realTime_.now() * 1000)) : QDateTime::currentDateTime();
}

void Clock::advance(double seconds) {
    while (seconds > kToleranceSeconds) {
        const double step = std::min(seconds, kFrameSeconds - sinceFrame_);
        seconds -= step;
        sinceFrame_ += step;
        realTime_.advance(step);
        tweenClock_.advance(step);
        if (sinceFrame_ >= kFrameSeconds - kToleranceSeconds) {
            sinceFrame_ = 0;
            emit frame();
        }
    }
}

} // namespace outland
