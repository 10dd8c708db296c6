#include "platform/Clock.h"

#include <algorithm>

namespace outland {
namespace {

// Rounding must neither drop a frame nor leave a sliver of time for a further step.
constexpr double kToleranceSeconds = 1e-9;

// A record's way to a client is at most two seconds, and a client makes up that many of the sender's frames.
constexpr std::size_t kRememberedFrames = 64;

} // namespace

double Clock::gameSpeedFramesAgo(int frames) const {
    if (frameSpeeds_.empty())
        return gameSpeed();
    return frameSpeeds_[std::clamp<std::size_t>(std::max(frames, 0), 0, frameSpeeds_.size() - 1)];
}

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
            frameSpeeds_.push_front(gameSpeed());
            if (frameSpeeds_.size() > kRememberedFrames)
                frameSpeeds_.pop_back();
            emit frame();
        }
    }
}

} // namespace outland
