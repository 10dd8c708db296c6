// How the copies of a unit are kept in step.

#include "core/GameContext.h"
#include "core/Geometry.h"
#include "core/Room.h"
#include "platform/Clock.h"
#include "units/Carrier.h"

#include <algorithm>
#include <utility>

namespace outland {
namespace {

constexpr int kMaxSendCounter = 10;

} // namespace

void Unit::sendUpdatedUnit(bool forceSend) {
    if (speaksForUnit() && (forceSend || sendCounter_ >= kMaxSendCounter))
        send();
    ++sendCounter_;
}

void Unit::send(PathWord pathWord) {
    if (isInPlay_) {
        sendCounter_ = 0;
        // An aircraft flies on along its heading once its path ends. Every copy takes up the swing of its heading from
        // here, at rest, so that all of them turn alike and hold off the map at one spot.
        if (traits_.isAirUnit)
            heading_.settleAt(look_.rotation);
        Room& room = context().room;
        UnitUpdate update{.userID = room.myUserID(),
                          .playerName = room.playerName(),
                          .id = id(),
                          .type = type(),
                          .x = position().x(),
                          .y = position().y(),
                          .rotation = look_.rotation,
                          .targetPointRotation = targetPoint_.rotation,
                          .pointName = targetPoint_.pointName};
        route_.writeTo(update);
        const bool isNewLinepath = std::exchange(isNewLinepath_, false);
        update.lag = room.lagToTell();
        if (!traits_.isNeutral)
            update.isNewLinepath = isNewLinepath;
        if (isAboard_ && carrier_ && carrier_->carriesPassengers())
            update.isOnHelicopter = true;
        writeUpdate(update);
        // Only an aircraft's owner judges a crash, and the others learn of it from here.
        if (traits_.isAirUnit && isDoomed_)
            update.state = UnitState::DEAD;
        // Most updates tell of a new pace or mode along the path that the last one brought, and a path is most of
        // an update's bytes. Every client has heard that one, in the room's order, so it is left out. A newcomer has
        // heard nothing yet, and a judge does not speak for the unit, so their words bring the path whatever it is.
        if (pathWord == PathWord::WhenNew && !update.points.empty() && update.points == toldPoints_) {
            update.points.clear();
            update.isSamePath = true;
        } else {
            toldPoints_ = update.points;
        }
        room.sendDataToServer(std::move(update));
    }
}

// While a path is drawn, the others hear of it every tenth frame, and a copy stops, or flies straight on, at the end
// of the path that it heard of, where the owner's goes on along what the finger has drawn since. The word of a new
// path goes at once and so often holds only the unit's own spot, and a stroke that the finger takes up again once the
// unit has caught up with it begins a path where the unit stands that no copy knows. So the first stretch of either
// goes at once as well: else a plane waiting off the map sat there on every other screen for a third of a second,
// three seconds of the game at top speed, while its owner's flew in.
bool Unit::leavesCopiesBehind() const {
    const std::vector<QPointF>& points = route_.path().points();
    if (toldPoints_.empty() || points.size() < 2 || points == toldPoints_)
        return false;
    const bool goesOnFromTold =
        points.size() > toldPoints_.size() && std::equal(toldPoints_.begin(), toldPoints_.end(), points.begin());
    return !goesOnFromTold || toldPoints_.size() == 1;
}

void Unit::processUnit(const UnitUpdate& update) {
    if (!update.isSamePath.value_or(false)) {
        toldPoints_ = update.points;
        return applyUpdate(update);
    }
    UnitUpdate withPath = update;
    withPath.points = toldPoints_;
    withPath.isSamePath.reset();
    // Every screen's copy of a carrier takes its passenger aboard as it arrives. A word that goes on along the path
    // that the last one brought left before the owner's copy came aboard, so it cannot take a passenger off here: only
    // the owner's new path does, or word of its death.
    const bool isDeath = update.state == UnitState::DEAD;
    if (isInPlay_ && isAboard_ && carrier_ && carrier_->carriesPassengers() && !isDeath) {
        readUpdate(withPath);
        return;
    }
    applyUpdate(withPath);
}

void Unit::applyUpdate(const UnitUpdate& update) {
    if (!isInPlay_ || isDoomed_)
        return;
    if (traits_.isAirUnit && update.state == UnitState::DEAD) {
        jumpTo({update.x, update.y});
        crashAsReported();
        return;
    }
    if (isAboard_) {
        // Word of its death comes from the screen that judges its fate, where it stood on the ground: it leaves its
        // carrier and dies where that screen saw it die, instead of riding on with the state of the dead.
        if (!showsUnitOnGround(update) && update.state != UnitState::DEAD) {
            readUpdate(update);
            return;
        }
        alight();
    } else if (update.isOnHelicopter.value_or(false) && boardWhereTheOwnerSays(update)) {
        readUpdate(update);
        return;
    }
    awaitsCarrier_ = update.isOnHelicopter.value_or(false) && canBeCarried(type());
    enable();
    stopDrawing();
    wasOnItsWay_ = route_.path().length() > 0;
    route_.readFrom(update);
    readUpdate(update);
    if (update.isNewLinepath.value_or(false))
        playOrderSound();
    if (!traits_.isNeutral)
        look_.nameTag = origin_.playerName = update.playerName;

    look_.rotation = std::remainder(update.rotation, 2 * std::numbers::pi);
    if (traits_.isAirUnit)
        heading_.settleAt(look_.rotation);
    targetPoint_.rotation = update.targetPointRotation;
    targetPoint_.isShown = !update.points.empty();
    if (targetPoint_.isShown)
        targetPoint_.position = update.points.back();
    showPointType(update.pointName);
    updatePointTypeByTerrain();

    jumpTo({update.x, update.y});
    dotsShownAt_ = context().clock.tweenClock().now();
    drawLine();
    if (!isPlaced())
        settle();
    afterUpdate(update);
    catchUp(update);
}

// The record came the sender's way to the room and then this client's way from it, and all the while the owner's
// copy went on. Game frames run in real time, so a copy makes up that many of them, each as the owner's went, for it
// to pass through what the owner's passed through: a hose that sprays as it runs, a tank that takes its passenger
// aboard. Whole frames keep it on the owner's steps, so that it takes the last step of its path when the owner's does.
// A new game speed takes hold in the same frame on every screen, so each frame made up goes at the speed that this
// screen's frame of that moment went at: a record that left just before a change, and came after it, else had the
// copy make up the owner's frames at ten times the speed at the new speed, 40 px short for a plane, for good where
// no word followed, as for a tanker that went off the map to fill.
void Unit::catchUp(const UnitUpdate& update) {
    Clock& clock = context().clock;
    if (clock.gameSpeed() <= 0)
        return;
    const int frames = roundToInt(context().room.ageOf(update.lag) / Clock::kFrameSeconds);
    const double speedNow = clock.gameSpeed();
    for (int frame = 0; frame < frames && isInPlay_ && !isDoomed_; ++frame) {
        clock.tweenClock().setGlobalTimeScale(clock.gameSpeedFramesAgo(frames - 1 - frame));
        advanceFrame();
    }
    clock.tweenClock().setGlobalTimeScale(speedNow);
    look_.previous = {position(), look_.rotation};
}

bool Unit::showsUnitOnGround(const UnitUpdate& update) const {
    return update.points.size() > 1;
}

} // namespace outland
