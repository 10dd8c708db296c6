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
        aimNozzle(position());
        complainOfFire(Holding::Hose);
        if (route_.path().length() == 0)
            sendUpdatedUnit(true);
    } else if (pace) {
        pace_ = *pace;
        if (route_.path().size() > 1)
            aimNozzle(std::nullopt);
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

// A copy comes to the end of the path that it knows of while the owner's finger may still draw it on, and the owner's
// vehicle with it: only the owner's arrival turns the water on.
void WaterVehicle::arrivedAtDestination() {
    GroundUnit::arrivedAtDestination();
    if (speaksForUnit())
        aimNozzle(position());
    if (rules_.motor.stopsOnArrival)
        context().kelvane.stop(rules_.motor.sound);
    context().kelvane.playEffect(Sound::HoseTeam);
    callout(rules_.arrival);
}

// A touch turns the water off at once, and tells the others so: the drawing's first record would follow up to a third
// of a second later, which at top speed is seconds of the game in which every other screen keeps the disc wet.
void WaterVehicle::onMouseDownUnit() {
    GroundUnit::onMouseDownUnit();
    if (!nozzle_)
        return;
    aimNozzle(std::nullopt);
    sendUpdatedUnit(true);
}

// The water goes on or off within a frame's step, and the word of it goes once the frame is done, with the word of
// the drawing if one goes then too.
void WaterVehicle::advanceTime() {
    GroundUnit::advanceTime();
    if (isNozzleToTell_)
        sendUpdatedUnit(true);
}

// While the owner's finger draws, the word of the way drawn since the last takes a few frames to come. Where the finger
// leads the vehicle by little, as at top speed, a copy came to the end of what it had heard of before each word, and
// stood there while the owner's drove on along the stroke, 20 px behind or more. So it drives on as the path last went,
// as far as the finger may have drawn unheard of, and waits there for the word: where the owner's catches up with the
// finger, it stops to spray, and tells the others at once. A carrier's copy arrives there, as every screen takes its
// passenger up or sets it down at the end of a path.
bool WaterVehicle::goesOnPastWord() {
    const LinePath& path = route_.path();
    if (speaksForUnit() || framesDrawnPastWord_ < 0 || path.length() == 0 || carriesPassengers())
        return false;
    if (framesDrawnPastWord_ > 0) {
        --framesDrawnPastWord_;
        const double heading = path.headingAt(1).value_or(heading_.currentRotation());
        heading_.aimAt(heading);
        moveAlong(heading, pace_);
    }
    return true;
}

void WaterVehicle::aimNozzle(std::optional<QPointF> centre) {
    const auto cellOf = [](std::optional<QPointF> point) {
        return point ? std::optional(floorCellPosition(*point)) : std::nullopt;
    };
    if (cellOf(centre) == cellOf(nozzle_))
        return;
    nozzle_ = centre;
    isNozzleToTell_ = true;
    look_.sprayRadius = centre ? rules_.waterDiameter / 2 : 0;
}

void WaterVehicle::writeUpdate(UnitUpdate& update) {
    GroundUnit::writeUpdate(update);
    isNozzleToTell_ = false;
    if (nozzle_) {
        update.sprayX = nozzle_->x();
        update.sprayY = nozzle_->y();
    }
}

void WaterVehicle::hearOwnWord(const UnitUpdate& update) {
    if (isInPlay())
        wetAsTold(update);
}

void WaterVehicle::wetAsTold(const UnitUpdate& update) {
    if (!update.sprayX || !update.sprayY)
        stopWater();
    else if (const QPointF centre(*update.sprayX, *update.sprayY); !spray().isAround(centre))
        sprayWater(rules_.waterDiameter, rules_.waterIntensity, centre);
    // The owner's copy shows where it sprays now, which the room may not have brought back yet.
    look_.sprayRadius = nozzle_ ? rules_.waterDiameter / 2 : 0;
}

// A copy that was on its way when the owner's word came that the vehicle stands with no way left arrives there, as
// the owner's did where the ground stopped it. Then the copy holds the owner's disc, a newcomer's too.
void WaterVehicle::afterUpdate(const UnitUpdate& update) {
    GroundUnit::afterUpdate(update);
    if (wasOnItsWay() && update.points.empty() && state_ != UnitState::DEAD)
        arrivedAtDestination();
    nozzle_.reset();
    if (update.sprayX && update.sprayY)
        nozzle_ = QPointF(*update.sprayX, *update.sprayY);
    wetAsTold(update);
}

void WaterVehicle::playOrderSound() {
    const MotorSound& motor = rules_.motor;
    Playback playback = motor.playback;
    playback.startSeconds = context().random.randomizeNumber(motor.earliestStartMs, motor.latestStartMs) / 1000.0;
    context().kelvane.playEffect(motor.sound, playback);
}

} // namespace outland
