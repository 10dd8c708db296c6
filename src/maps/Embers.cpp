/*
 * Keeps launches in a ring of slots and works out from the clock, on each call, where the embers
 * still to be seen are and how bright; a spent flight simply stays until its slot is used again.
 */
#include "maps/Embers.h"

#include "platform/Timeline.h"

#include <algorithm>

namespace outland {
namespace {

constexpr double kGlowSeconds = 1;
constexpr double kFadeSeconds = 1;

} // namespace

void Embers::launch(QPointF from, QPointF to, double flightSeconds) {
    fireNum_ = (fireNum_ + 1) % flights_.size();
    flights_[fireNum_] = Flight{from, to, tweenClock_.now(), flightSeconds};
}

std::vector<Ember> Embers::visible() const {
    std::vector<Ember> embers;
    for (const auto& flight : flights_) {
        if (!flight)
            continue;
        const double age = tweenClock_.now() - flight->launchedAt;
        // Zero until the ember has landed and glowed: with a 4 second flight it is 0 up to age 5,
        // 0.5 at 5.5 and 1 at 6.
        const double faded = std::max(0.0, age - flight->seconds - kGlowSeconds) / kFadeSeconds;
        if (faded >= 1)
            continue;
        const double flown = age < flight->seconds ? ease(Easing::SineInOut, age / flight->seconds) : 1;
        embers.push_back({flight->from + (flight->to - flight->from) * flown, 1 - ease(Easing::QuadOut, faded)});
    }
    return embers;
}

} // namespace outland
