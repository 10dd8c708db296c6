#include "units/Bucket.h"

#include "maps/Map.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr double kWaterIntensity = 2;
constexpr double kRetardantIntensity = 1.5;

// The sum of n shares of 1/n can miss 1 by a hair.
constexpr double kLoadTolerance = 1e-9;

} // namespace

void Bucket::setLoad(double load) {
    look_.load = load < kLoadTolerance ? 0 : load > 1 - kLoadTolerance ? 1 : load;
}

void Bucket::toggleNight() {
    look_.loadPicture =
        rules_.holdsRetardant ? QStringLiteral("BucketRetardantBomber") : QStringLiteral("BucketBomber");
    if (map_.painter().isNight())
        look_.loadPicture += QStringLiteral("Night");
}

void Bucket::fillIn(double seconds) {
    setLoad(load() + Clock::kFrameSeconds * clock_.gameSpeed() / seconds);
}

void Bucket::fillOffMap() {
    fillIn(rules_.offMapSeconds);
    const double secondsLeft = rules_.offMapSeconds - roundHalfUp(load() * rules_.offMapSeconds);
    look_.countdownTag = isFull() ? QStringLiteral("DONE!") : QStringLiteral("%1s to FULL").arg(secondsLeft);
}

bool Bucket::waterDrop(QPointF at) {
    if (isEmpty()) {
        waterDropCounter_ = 0;
        return false;
    }
    // Splashes go by frames, which a pause does not stop, but the load by game time: it would rain for ever.
    if (clock_.gameSpeed() == 0)
        return true;
    if (waterDropCounter_++ % rules_.framesPerSplash == 0) {
        const double splash = std::min(width(), roundHalfUp(2 * width() * load()));
        if (rules_.holdsRetardant)
            map_.drops().dropRetardant(at, splash, kRetardantIntensity);
        else
            map_.drops().dropWater(at, splash, kWaterIntensity);
    }
    fillIn(-rules_.emptyingSeconds);
    return true;
}

} // namespace outland
