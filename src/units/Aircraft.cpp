#include "units/Aircraft.h"

#include "core/Kelvane.h"
#include "core/Room.h"
#include "maps/Map.h"
#include "platform/Clock.h"
#include "units/UnitRegistry.h"

#include <utility>

namespace outland {
namespace {

constexpr double kCrashPixels = 60;
constexpr double kWarningPixels = 300;
constexpr double kWreckFireChance = 500;
constexpr double kCrashPulseScale = 1.2;
constexpr double kHoldingPixels = 50;
constexpr double kShortestPathPixels = 5;
constexpr double kLowestShadowDistance = 0.05;
constexpr double kShadowShrinkage = 0.4;

bool isFlyingOverMap(const Unit& unit) {
    return unit.traits().isAirUnit && unit.isPlaced() && unit.terrainUnderUnit();
}

} // namespace

Aircraft::Aircraft(UnitRegistry& registry, const UnitTraits& traits, UnitOrigin origin)
    : Unit(registry, traits, std::move(origin)) {
    climb(0);
}

void Aircraft::onMouseDownUnit() {
    Unit::onMouseDownUnit();
    state_ = UnitState::NORMAL;
}

void Aircraft::advanceTime() {
    updateUnitOnNewTerrain();
    const bool isUnderWay = isPlaced() && state_ != UnitState::DEAD;
    isFlyingOnPastWord_ = false;
    if (isUnderWay) {
        // A plane flies on while the finger has yet to draw the path's first stretch, and the stretch took it back at
        // once to where the finger had pressed: so the path begins where it is by then.
        if (isCollect() && route_.path().size() == 1)
            route_.start(position());
        collectPath();
        isFlyingOnPastWord_ = flyOnPastWord();
        if (!isFlyingOnPastWord_)
            followPath();
    }
    rotateUnitAlongPath();
    checkAirSpace();
    if (!isUnderWay || isDoomed_)
        return;

    if (!terrainUnderUnit_)
        state_ = UnitState::OFFSCREEN;
    else if (state_ == UnitState::OFFSCREEN)
        state_ = UnitState::NORMAL;
    fly();
    // A word of what it does where it caught up is one with whatever else the frame has it tell.
    const bool hasCaughtUp = std::exchange(hasCaughtUpToTell_, false) && state_ != UnitState::WATER_DROP;
    if (std::exchange(isWordDue_, false) || hasCaughtUp)
        sendUpdatedUnit(true);
}

// What counts is the cell at the path's end. The one of a frame ago is, at a high game speed, well short of it.
void Aircraft::arrivedAtDestination() {
    Unit::arrivedAtDestination();
    // Copies fly on past the end of the path that they heard of while the finger draws, so they hear at once, once
    // the frame is over, that this one caught up with the finger, and of what it does there. A drop tells of itself.
    hasCaughtUpToTell_ = isCollect() && speaksForUnit();
    updateUnitOnNewTerrain();
}

// The owner's copy follows the finger along the stroke, and the word of the way drawn since the last takes a few
// frames to come. Where the finger leads the aircraft by less than that, as at top speed, a copy came to the end of
// what it knew before each word, and hovered there, and pumped water where it was over a lake, or, as a plane, flew
// straight on along its own turning heading, while the owner's flew on along the stroke. So it flies on as the path
// last went, as far as the finger may have drawn on unheard of, and a helicopter waits there for the word: the
// owner's tells the others at once where it catches up with the finger. A plane cannot wait, and the owner's is
// still on the stroke while no such word has come, so it flies on as the path went until the word comes.
bool Aircraft::flyOnPastWord() {
    const LinePath& path = route_.path();
    if (speaksForUnit() || framesDrawnPastWord_ < 0 || path.length() == 0 ||
        !route_.endsWithin(context().clock.gameSpeed()))
        return false;
    if (framesDrawnPastWord_ > 0 || !hovers()) {
        framesDrawnPastWord_ = std::max(0, framesDrawnPastWord_ - 1);
        const double heading = path.headingAt(1).value_or(look_.rotation);
        heading_.aimAt(heading);
        moveAlong(heading);
    }
    return true;
}

// Only once its path is gone. A plane that also took a step straight on while it was within a step of the path's end
// stood a step ahead of its path whenever the finger drew it on meanwhile, and the next frame took it back onto it:
// it leapt and stood by turns, and on each screen at other frames, since each hears at another moment how far the
// finger has drawn.
void Aircraft::flyStraightOn() {
    if (isFlyingOnPastWord_ || route_.path().length() >= kShortestPathPixels)
        return;
    if (!isInsideMap(kHoldingPixels))
        return;
    heading_.aimAt(targetPoint_.rotation);
    rotateUnitAlongPath();
    const QPointF from = position();
    moveAlong(look_.rotation);
    holdAtLine(from);
}

// Screens change the game speed a frame or two apart, so a full last step would leave each copy at its own distance
// past the line. Stopping on the line itself brings them all to one spot.
void Aircraft::holdAtLine(QPointF from) {
    const QPointF to = position();
    const QPointF lowest(-kHoldingPixels, -kHoldingPixels);
    const QPointF highest(map().grid().terrainWidth() + kHoldingPixels, map().grid().terrainHeight() + kHoldingPixels);
    double share = 1;
    const auto shorten = [&share](double start, double end, double low, double high) {
        if (end <= low)
            share = std::min(share, (low - start) / (end - start));
        else if (end >= high)
            share = std::min(share, (high - start) / (end - start));
    };
    shorten(from.x(), to.x(), lowest.x(), highest.x());
    shorten(from.y(), to.y(), lowest.y(), highest.y());
    if (share < 1)
        moveTo(from + (to - from) * std::max(0.0, share));
}

void Aircraft::climb(double share) {
    shadowDistance_ = std::clamp(shadowDistance_ + share, kLowestShadowDistance, 1.0);
    look_.shadow.offset = QPointF(kAltitudePixels, kAltitudePixels) * shadowDistance_;
    look_.shadow.scale = 1 - kShadowShrinkage * shadowDistance_;
}

bool Aircraft::isOverDeepWater() const {
    return terrainUnderUnit_ && terrainUnderUnit_->type == TerrainType::WATER_DEEP;
}

// Every screen shows another's aircraft a moment behind its owner's, where a near miss may be a crash or a crash a near
// miss. So only the owner's copy judges, from where its own screen shows the others, and tells the room.
void Aircraft::checkAirSpace() {
    look_.collisionArrow.reset();
    if (!isFlyingOverMap(*this))
        return;
    double nearest = kWarningPixels;
    for (const Unit* other : registry().unitList()) {
        if (other == this || !isFlyingOverMap(*other))
            continue;
        const double apart = distance(position(), other->position());
        if (apart < kCrashPixels && speaksForUnit()) {
            crashInto(*other);
        } else if (apart < nearest) {
            nearest = apart;
            look_.collisionArrow = toRadians(point_direction(position(), other->position()));
        }
    }
}

void Aircraft::crashInto(const Unit& other) {
    const bool hasCrashed = isDoomed_;
    crash();
    if (!hasCrashed)
        sendUpdatedUnit(true);
    // After the word of the crash, so that the passenger's word finds it on the ground on every screen.
    leaveWreck();
    if (isMyUnit()) {
        map().camera().moveMapTo(position());
        emit registry().ownAircraftCrashed(playerName(), other.playerName());
    }
}

void Aircraft::crashAsReported(double pulsedSeconds) {
    crash(pulsedSeconds);
    leaveWreck();
}

void Aircraft::crash(double pulsedSeconds) {
    disable();
    context().kelvane.playEffectInAnyCase(Sound::Crash);
    TerrainCell* cell = map().grid().terrainUnderPoint(position());
    if (cell && context().room.isGameMaster())
        map().fire().treeCatchOnFire(*cell, *cell, kWreckFireChance);
    if (!isDoomed_)
        pulseAway(kCrashPulseScale, pulsedSeconds);
}

} // namespace outland
