#include "units/Bucket.h"

#include "maps/Map.h"
#include "platform/Clock.h"

#include <algorithm>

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

// Water on the bucket means the drop is over: what fell then is no longer in question.
void Bucket::fillIn(double seconds) {
    if (seconds > 0)
        frames_.clear();
    setLoad(load() + Clock::kFrameSeconds * clock_.gameSpeed() / seconds);
}

void Bucket::fillOffMap() {
    fillIn(rules_.offMapSeconds);
    const double secondsLeft = rules_.offMapSeconds - roundHalfUp(load() * rules_.offMapSeconds);
    look_.countdownTag = isFull() ? QStringLiteral("DONE!") : QStringLiteral("%1s to FULL").arg(secondsLeft);
}

void Bucket::beginDrop() {
    framesBeforeDrop_ = waterDropCounter_;
    frames_.clear();
}

bool Bucket::waterDrop(QPointF at) {
    if (isEmpty()) {
        waterDropCounter_ = 0;
        return false;
    }
    // Splashes go by frames, which a pause does not stop, but the load by game time: it would rain for ever.
    if (clock_.gameSpeed() == 0)
        return true;
    if (frames_.empty())
        loadAtFirstFrame_ = load();
    std::optional<Splash> water;
    if (waterDropCounter_++ % rules_.framesPerSplash == 0) {
        const double splash = std::min(width(), roundHalfUp(2 * width() * load()));
        if (rules_.holdsRetardant)
            map_.drops().dropRetardant(at, splash, kRetardantIntensity);
        else
            water = Splash{.at = at, .width = splash, .driesAt = map_.drops().dropWater(at, splash, kWaterIntensity)};
    }
    fillIn(-rules_.emptyingSeconds);
    frames_.push_back({load(), water});
    return true;
}

// Every copy empties its bucket by the same steps from the load that the word of the drop's beginning brought, so the
// frames that left less than the owner's load are those that the owner's copy had not dropped yet, or never did. Half
// a frame's step allows for a screen that took up a new game speed a frame before the owner's.
void Bucket::goBackTo(double ownersLoad) {
    const double step = Clock::kFrameSeconds * clock_.gameSpeed() / rules_.emptyingSeconds;
    const double least = ownersLoad - std::max(step / 2, kLoadTolerance);
    while (!frames_.empty() && frames_.back().loadAfter < least) {
        if (const auto& water = frames_.back().water)
            map_.drops().takeBackWater(water->at, water->width, water->driesAt);
        frames_.pop_back();
    }
    const double lastLoad = frames_.empty() ? loadAtFirstFrame_ : frames_.back().loadAfter;
    const int ahead = step > 0 ? std::max(0, roundToInt((lastLoad - ownersLoad) / step)) : 0;
    waterDropCounter_ = framesBeforeDrop_ + static_cast<int>(frames_.size()) + ahead;
    // A later word goes back no further than this one.
    framesBeforeDrop_ = waterDropCounter_;
    frames_.clear();
}

bool Bucket::takeUpWord(std::optional<double> ownersLoad, bool wasDropping, bool isDropping) {
    const double load = std::clamp(ownersLoad.value_or(this->load()), 0.0, 1.0);
    const bool isNewDrop = isDropping && !wasDropping;
    if (hasDropped())
        goBackTo(load);
    else if (isNewDrop)
        beginDrop();
    if (!isDropping)
        endDrop();
    setLoad(load);
    return isNewDrop;
}

} // namespace outland
