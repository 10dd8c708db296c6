#include "units/WaterVehicle.h"

#include "core/GameContext.h"
#include "core/GameData.h"
#include "core/Kelvane.h"
#include "maps/Map.h"
#include "platform/Random.h"

namespace outland {

WaterVehicle::WaterVehicle(UnitRegistry& registry, const UnitTraits& traits, const VehicleRules& rules,
                           UnitOrigin origin)
    : GroundUnit(registry, traits, rules.ground, std::move(origin)), rules_(rules) {}

std::optional<double> WaterVehicle::paceHere() const {
    const Vicinity around = vicinity();
    for (const PaceRule& rule : rules_.paces) {
        if (std::visit([&](auto ground) { return around.isTerrainNearby(ground, rule.spread); }, rule.nearby))
            return rule.pace;
    }
    return std::nullopt;
}

// Whether fire or the ground ahead stops it depends on where within a cell it stands, and copies stand a little apart:
// the owner's copy alone judges it, turns back to where it last stood well, and tells the others.
void WaterVehicle::enterCell(const TerrainCell& cell) {
    if (state_ == UnitState::DEAD)
        return;
    const auto pace = paceHere();
    if (!speaksForUnit()) {
        if (pace)
            pace_ = *pace;
        return;
    }
    if (isStoppedByFire(cell)) {
        // Its path takes it straight back to the fire, where it waits with the water behind it. On its way, the word
        // of its new pace tells the others so. But a last step may take it into a fire at the end of its path, where
        // it meets the fire only once it has arrived: no pace is told then, and every other screen kept the vehicle
        // and its disc in the fire for as long as it stood, a cell or so from where it stands here.
        pace_ = 0;
        returnToLastGoodTerrain();
        sprayWater(rules_.waterDiameter, rules_.waterIntensity);
        complainOfFire(Holding::Hose);
        if (route_.path().length() == 0)
            sendUpdatedUnit(true);
    } else if (pace) {
        pace_ = *pace;
        if (route_.path().size() > 1)
            stopWater();
    } else {
        // A vehicle left at a standstill would arrive here anew in every frame. One that stood here already, as its
        // copies do, has nothing to tell.
        if (pace_ == 0)
            pace_ = 1;
        const bool hadWayAhead = route_.path().length() > 0;
        arrivedAtDestination();
        // Where it turns back to, it stands as it stood before. Judged anew, a place where the ground stopped it too,
        // such as where it was set down beside a house, would have it arrive there a second time, on this screen
        // alone, and wet a disc that no copy knows of.
        if (returnToLastGoodTerrain())
            terrainUnderUnitPrevious_ = terrainUnderUnit_ = map().grid().terrainUnderPoint(position());
        callout(rules_.blocked, blockedClosing());
        if (hadWayAhead)
            sendUpdatedUnit(true);
    }
}

void WaterVehicle::arrivedAtDestination() {
    GroundUnit::arrivedAtDestination();
    sprayWater(rules_.waterDiameter, rules_.waterIntensity);
    if (rules_.motor.stopsOnArrival)
        context().kelvane.stop(rules_.motor.sound);
    context().kelvane.playEffect(Sound::HoseTeam);
    callout(rules_.arrival);
}

// A touch turns the water off at once, and tells the others so: the drawing's first record would follow up to a third
// of a second later, which at top speed is seconds of the game in which every other screen keeps the disc wet.
void WaterVehicle::onMouseDownUnit() {
    GroundUnit::onMouseDownUnit();
    if (!spray().centre())
        return;
    stopWater();
    sendUpdatedUnit(true);
}

void WaterVehicle::writeUpdate(UnitUpdate& update) {
    GroundUnit::writeUpdate(update);
    if (const auto centre = spray().centre()) {
        update.sprayX = centre->x();
        update.sprayY = centre->y();
    }
}

// A copy that was on its way when the owner's word came that the vehicle stands with no way left arrives there, as
// the owner's did where the ground stopped it. Then the copy holds the owner's disc: the owner's is off once a touch
// starts a new path, and a newcomer's copy of a vehicle that stood still before it came has seen no stop of its own.
void WaterVehicle::afterUpdate(const UnitUpdate& update) {
    GroundUnit::afterUpdate(update);
    if (wasOnItsWay() && update.points.empty() && state_ != UnitState::DEAD)
        arrivedAtDestination();
    if (!update.sprayX || !update.sprayY) {
        stopWater();
        return;
    }
    const QPointF centre(*update.sprayX, *update.sprayY);
    if (!spray().isAround(centre))
        sprayWater(rules_.waterDiameter, rules_.waterIntensity, centre);
}

void WaterVehicle::playOrderSound() {
    const MotorSound& motor = rules_.motor;
    Playback playback = motor.playback;
    playback.startSeconds = context().random.randomizeNumber(motor.earliestStartMs, motor.latestStartMs) / 1000.0;
    context().kelvane.playEffect(motor.sound, playback);
}

} // namespace outland
