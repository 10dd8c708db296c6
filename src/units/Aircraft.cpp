#include "units/Aircraft.h"

#include "core/Kelvane.h"
#include "core/Room.h"
#include "maps/Map.h"
#include "units/UnitRegistry.h"

namespace outland {
namespace {

constexpr double kCrashPixels = 60;
constexpr double kWarningPixels = 300;
constexpr double kWreckFireChance = 500;
constexpr double kCrashPulseScale = 1.2;

bool isFlyingOverMap(const Unit& unit) {
    return unit.traits().isAirUnit && unit.isPlaced() && unit.terrainUnderUnit();
}

} // namespace

void Aircraft::advanceTime() {
    updateUnitOnNewTerrain();
    if (isPlaced() && state_ != UnitState::DEAD) {
        collectPath();
        followPath();
    }
    rotateUnitAlongPath();
    checkAirSpace();
}

// Nothing is sent: every client finds the same crash from the same positions.
void Aircraft::checkAirSpace() {
    look_.collisionArrow.reset();
    if (!isFlyingOverMap(*this))
        return;
    double nearest = kWarningPixels;
    for (const Unit* other : registry().unitList()) {
        if (other == this || !isFlyingOverMap(*other))
            continue;
        const double apart = distance(position(), other->position());
        if (apart < kCrashPixels) {
            crashInto(*other);
        } else if (apart < nearest) {
            nearest = apart;
            look_.collisionArrow = toRadians(point_direction(position(), other->position()));
        }
    }
}

void Aircraft::crashInto(const Unit& other) {
    disable();
    context().kelvane.playEffect(Sound::Crash);
    TerrainCell* cell = map().grid().terrainUnderPoint(position());
    if (cell && context().room.isGameMaster())
        map().fire().treeCatchOnFire(*cell, *cell, kWreckFireChance);
    if (isMyUnit()) {
        map().camera().moveMapTo(position());
        emit registry().ownAircraftCrashed(playerName(), other.playerName());
    }
    if (!isDoomed_)
        pulseAway(kCrashPulseScale);
}

} // namespace outland
