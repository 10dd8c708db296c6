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
        // It tells the unit as it stood at the clock's last reading, and a finger lifts or a button is pressed a good
        // part of a frame after that. Counted from when the word left, its age at top speed had a copy make up one
        // frame fewer than its owner's had taken, and fly a frame's 15 px behind it for as long as no word followed.
        update.lag = room.lagToTell(context().clock.sinceAdvance());
        if (!traits_.isNeutral)
            update.isNewLinepath = isNewLinepath;
        if (isAboard_ && carrier_ && carrier_->carriesPassengers())
            update.isOnHelicopter = true;
        writeUpdate(update);
        // Only an aircraft's owner judges a crash, and the others learn of it from here.
        if (traits_.isAirUnit && isDoomed_)
            update.state = UnitState::DEAD;
        // Most updates tell of a new pace or mode along the path that the last one brought, or of the way that the
        // finger has drawn on from it, and a path is most of an update's bytes. Every client has heard that one, in
        // the room's order, so what it holds is left out. A newcomer has heard nothing yet, and a judge does not speak
        // for the unit, so their words bring the path whatever it is. So does the word that ends a drawing: a client
        // that missed the rest, such as a newcomer that has yet to be told of the unit, holds the path from there on.
        std::size_t kept = pathWord == PathWord::WhenNew ? keptOfTold(update.points) : 0;
        if (kept < update.points.size() && !isCollect_)
            kept = 0;
        toldPoints_ = update.points;
        if (kept > 0 && kept == update.points.size()) {
            update.points.clear();
            update.isSamePath = true;
        } else if (kept > 0) {
            update.points.erase(update.points.begin(), update.points.begin() + static_cast<std::ptrdiff_t>(kept));
            update.keptPoints = static_cast<int>(kept);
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
//
// Nor does a copy hear of the way drawn since, until the next word. Where the finger leads the unit by little, or the
// game runs at top speed, a copy came to the end of what it had heard of within a frame or two and stood there for the
// rest of the ten, while the owner's drove on along the stroke. So a word goes too once the copies would come to the
// end of the path that they know before it could reach them: the way there and back from the room, and a frame.
bool Unit::leavesCopiesBehind() const {
    const LinePath& path = route_.path();
    const std::vector<QPointF>& points = path.points();
    if (points.size() < 2 || points == toldPoints_)
        return false;
    const std::size_t kept = keptOfTold(points);
    if (kept < toldPoints_.size() || toldPoints_.size() <= 1)
        return true;
    const double wayAhead = path.lengthTo(kept - 1) - route_.progress() * path.length();
    const double frames = 2 * context().room.legSeconds() / Clock::kFrameSeconds + 1;
    return wayAhead < frames * route_.speed() * paceOnPath_ * context().clock.gameSpeed();
}

std::size_t Unit::keptOfTold(const std::vector<QPointF>& points) const {
    if (points.size() < toldPoints_.size())
        return 0;
    const bool goesOnFromTold = std::equal(toldPoints_.begin(), toldPoints_.end(), points.begin());
    return goesOnFromTold ? toldPoints_.size() : 0;
}

void Unit::processUnit(const UnitUpdate& update) {
    // Only a word sent while the finger draws brings the way drawn on from the last: the finger may have gone on since
    // for as long as the word took to come, and a frame more.
    framesDrawnPastWord_ =
        update.keptPoints ? roundToInt(context().room.ageOf(update.lag) / Clock::kFrameSeconds) + 1 : -1;
    if (update.keptPoints) {
        // The word brings only the way drawn on from the path that this client heard of last. One that holds less of
        // that path than the word keeps, such as a newcomer that has heard of none, takes it with an empty path.
        UnitUpdate whole = update;
        whole.keptPoints.reset();
        whole.points.clear();
        if (const auto kept = static_cast<std::size_t>(*update.keptPoints); kept <= toldPoints_.size()) {
            // A path that grows past what a finger can draw, word by word, is no path of the game's.
            if (kept + update.points.size() > kAirDots + 1)
                return;
            whole.points.assign(toldPoints_.begin(), toldPoints_.begin() + static_cast<std::ptrdiff_t>(kept));
            whole.points.insert(whole.points.end(), update.points.begin(), update.points.end());
        }
        toldPoints_ = whole.points;
        return applyAlongTold(whole);
    }
    if (!update.isSamePath.value_or(false)) {
        toldPoints_ = update.points;
        return applyUpdate(update);
    }
    UnitUpdate withPath = update;
    withPath.points = toldPoints_;
    withPath.isSamePath.reset();
    applyAlongTold(withPath);
}

// Every screen's copy of a carrier takes its passenger aboard as it arrives. A word that goes on along the path that
// the last one brought, or draws on from it, left before the owner's copy came aboard, since coming aboard ends the
// owner's drawing: it cannot take a passenger off here, only the owner's new path does, or word of its death. A word
// drawn on that came in the very frame that a copy of the carrier arrived had set the passenger down on that screen
// alone, where every screen that heard it a frame earlier carried it off.
void Unit::applyAlongTold(const UnitUpdate& update) {
    const bool isDeath = update.state == UnitState::DEAD;
    if (isInPlay_ && isAboard_ && carrier_ && carrier_->carriesPassengers() && !isDeath) {
        readUpdate(update);
        return;
    }
    applyUpdate(update);
}

void Unit::applyUpdate(const UnitUpdate& update) {
    if (!isInPlay_ || isDoomed_)
        return;
    if (traits_.isAirUnit && update.state == UnitState::DEAD) {
        // A copy drops on until the word of its owner's crash comes, and takes back what it let go past the owner's.
        if (state_ == UnitState::WATER_DROP)
            readUpdate(update);
        jumpTo({update.x, update.y});
        // A newcomer hears of a wreck that still pulses on the others' screens, and shows it where it came down.
        if (!isPlaced())
            settle();
        crashAsReported(gameSecondsSince(update));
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

double Unit::gameSecondsSince(const UnitUpdate& update) const {
    const Clock& clock = context().clock;
    double seconds = 0;
    double left = context().room.ageOf(update.lag);
    for (int frame = 0; left > 0; ++frame) {
        const double part = std::min(left, Clock::kFrameSeconds);
        seconds += part * clock.gameSpeedFramesAgo(frame);
        left -= part;
    }
    return seconds;
}

bool Unit::showsUnitOnGround(const UnitUpdate& update) const {
    return update.points.size() > 1;
}

} // namespace outland
