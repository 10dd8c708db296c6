#include "units/Tanker.h"

#include "core/GameContext.h"
#include "core/GameData.h"
#include "core/Geometry.h"
#include "core/Kelvane.h"

#include <utility>

namespace outland {
namespace {

constexpr double kClimbPerFrame = 0.01;
constexpr double kPreviewStaggerSeconds = 0.1;

} // namespace

Tanker::Tanker(UnitRegistry& registry, const UnitTraits& traits, const TankerRules& rules, UnitOrigin origin)
    : Aircraft(registry, traits, std::move(origin)), bucket_(rules.bucket, look_, map(), context().clock),
      rules_(rules) {}

void Tanker::toggleNight() {
    Aircraft::toggleNight();
    bucket_.toggleNight();
}

void Tanker::fly() {
    flyStraightOn();
    look_.countdownTag.clear();
    switch (state_) {
    case UnitState::WATER_PUMP:
        waterPump();
        climb(-kClimbPerFrame);
        break;
    case UnitState::OFFSCREEN:
        waitOffMap();
        break;
    case UnitState::WATER_DROP:
        if (!bucket_.waterDrop(position()))
            endDrop();
        break;
    default:
        climb(kClimbPerFrame);
    }
    if (std::exchange(isDropDue_, false) && state_ != UnitState::WATER_DROP && terrainUnderUnit_ && !bucket_.isEmpty())
        startDrop();
}

// Off the map the tanker comes down while it fills, and holds its height from the frame in which it is full.
void Tanker::waitOffMap() {
    const bool wasFull = bucket_.isFull();
    bucket_.fillOffMap();
    if (!wasFull)
        announceIfFull();
    if (!bucket_.isFull())
        climb(-kClimbPerFrame);
}

void Tanker::announceIfFull() {
    if (bucket_.isFull())
        callout(rules_.fullText);
}

std::size_t Tanker::pointsForLoad(int points) const {
    return static_cast<std::size_t>(std::ceil(points * bucket_.load()));
}

// Fire reaches each screen at its own moment, and a copy cannot tell a path that is still being drawn from one that
// is done. So only the owner's copy starts a drop, by this rule, and tells the others, whose copies drop from where
// it did. Off the map no tanker starts one, since the frame would end it again at once, and with each frame it would
// sound anew. The rule is judged where the way ahead is looked at, often before the frame's step; the drop begins
// once the step is done, so that the word tells the tanker as it stands between two frames, and every copy goes on
// from there with the owner's next frame: its first splash included.
void Tanker::drawLine() {
    look_.dropPreviews.clear();
    if (route_.path().isEmpty() || bucket_.isEmpty())
        return;
    if (foreseesDrop())
        showPreviews();
    const bool isOnLastStretch = route_.pointsAhead().size() < pointsForLoad(rules_.dropPoints);
    if (isOnLastStretch && terrainUnderUnit_ && !isCollect() && state_ != UnitState::WATER_DROP && speaksForUnit() &&
        wantsToDrop())
        dropAfterStep();
}

void Tanker::startDrop() {
    state_ = UnitState::WATER_DROP;
    bucket_.beginDrop();
    playOrderSound();
    sendUpdatedUnit(true);
}

void Tanker::showPreviews() {
    const auto ahead = route_.pointsAhead();
    AtlasPicture circle{.name = rules_.bucket.holdsRetardant ? QStringLiteral("RetardantDropCircle")
                                                             : QStringLiteral("BomberDropCircle"),
                        .framesPerSecond = 1,
                        .startSeconds = 1};
    for (std::size_t fromEnd = 2; fromEnd < pointsForLoad(rules_.previewPoints) && fromEnd <= ahead.size();
         fromEnd += 2) {
        look_.dropPreviews.push_back({.picture = circle,
                                      .position = ahead[ahead.size() - fromEnd],
                                      .scale = {rules_.previewScale, rules_.previewScale}});
        circle.startSeconds -= kPreviewStaggerSeconds;
    }
}

void Tanker::arrivedAtDestination() {
    Aircraft::arrivedAtDestination();
    look_.dropPreviews.clear();
}

void Tanker::disable(bool leaveAnimator) {
    Aircraft::disable(leaveAnimator);
    look_.dropPreviews.clear();
    isDropDue_ = false;
}

// The marker's heading is where the tanker turns once past its path's end, and where it lays its pump zone on arrival.
// A copy heard of a turn only when the finger lifted, seconds of the game later at top speed, and meanwhile flew on or
// laid its zone along the heading that it knew. So a turn is told once the frame has taken its step.
void Tanker::onMouseMoveTargetPoint() {
    if (!rules_.markerTurnsByHand || isCollect())
        return;
    const double rotation = toRadians(point_direction(targetPoint_.position, finger()));
    if (rotation != targetPoint_.rotation)
        tellOnceFlown();
    targetPoint_.rotation = rotation;
}

void Tanker::playOrderSound() {
    context().kelvane.playEffect(Sound::WaterBomberDropWater, {.fadeOutSeconds = 7});
}

void Tanker::writeUpdate(UnitUpdate& update) {
    update.bucketScaleX = bucket_.load();
    update.state = state_;
}

// A word comes a moment after it left the owner's copy, and this copy may have dropped on meanwhile, past where the
// owner's stopped or past the spot from which the word has it go on: a splash that would lie on this screen alone
// until it dried, or fall a second time.
void Tanker::readUpdate(const UnitUpdate& update) {
    const UnitState state = update.state.value_or(state_);
    if (bucket_.takeUpWord(update.bucketScaleX, state_ == UnitState::WATER_DROP, state == UnitState::WATER_DROP))
        playOrderSound();
    state_ = state;
}

} // namespace outland
