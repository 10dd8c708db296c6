#include "units/GroundUnit.h"

#include "core/GameData.h"
#include "maps/Map.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr double kOffMapPace = 10;
constexpr int kRoadShoulderCells = 2;

} // namespace

GroundUnit::GroundUnit(UnitRegistry& registry, const UnitTraits& traits, const GroundRules& rules, UnitOrigin origin)
    : Unit(registry, traits, std::move(origin)), rules_(rules), spray_(map()) {}

Vicinity GroundUnit::vicinity() const {
    return {map().grid(), position()};
}

void GroundUnit::advanceTime() {
    rotateUnitAlongPath();
    if (!isPlaced())
        return;
    if (terrainUnderUnitPrevious_ && !terrainUnderUnit_)
        onLeavingMap();
    if (!isEnabled())
        return;
    collectPath();
    updateUnitOnNewTerrain();
    // The word of a new pace tells the unit as it stands once the frame has taken its step at that pace. Told from
    // before the step, every copy went on from there a frame behind the owner's until the next word, 10 px at top speed
    // for a boat. But a step that ends the path is told from before it, so that every copy makes its way there and
    // arrives as the owner's does, a copy that fire held back too.
    const bool isOnItsWay = route_.path().length() > 0;
    const bool endsPath = isOnItsWay && route_.endsWithin(context().clock.gameSpeed() * pace_);
    if (endsPath)
        tellOfNewPace();
    if (!endsPath || !goesOnPastWord())
        followPath(pace_);
    if (isOnItsWay && !endsPath)
        tellOfNewPace();
}

// Also while the finger still draws: a copy goes at the pace of the last word, and the drawing's words may be ten
// frames apart, in which a copy on a road's pace ran 30 px past its owner's on gravel.
void GroundUnit::tellOfNewPace() {
    if (pace_ != ownersPace_ && speaksForUnit())
        sendUpdatedUnit(true);
}

void GroundUnit::onLeavingMap() {
    if (rules_.boastsOffMap)
        callout("Look at me, \nI'm super fast!");
}

void GroundUnit::updateUnitOnNewTerrain() {
    lookAtCell();
    const TerrainCell* cell = terrainUnderUnit_;
    if (!cell) {
        if (rules_.hurriesOffMap)
            pace_ = kOffMapPace;
        return;
    }
    // A unit that fire held back judges its cell again once the fire is out. A copy waits for its owner's word.
    const bool isHeldByOwner = !speaksForUnit() && ownersPace_ == 0;
    if (pace_ == 0 && !isBurning(*cell) && !isHeldByOwner)
        terrainUnderUnitPrevious_ = nullptr;
    const bool judgesSlope = speaksForUnit() || copiesJudgeSlopes();
    if (cell == terrainUnderUnitPrevious_ || (judgesSlope && isTooSteep() && stopAtSlope()))
        return;

    enterCell(*cell);
    if (cell->impassableTerrainType == 1)
        pace_ *= rules_.slopeFactor;
    // Fire reaches each screen at its own moment, and so do the cuts and the scorched ground that slow a unit down or
    // hurry it on: a copy that judged its pace by itself would stop where its owner's walks on, or fall behind it on
    // ground that its own screen shows burnt. Copies go at the pace that the owner's told of, which tells of each
    // change.
    if (!speaksForUnit() && !rules_.copiesJudgePace)
        pace_ = ownersPace_;
    if (isGoodFooting())
        lastGoodTerrain_ = position();
}

bool GroundUnit::isTooSteep() const {
    const Vicinity around = vicinity();
    return rules_.highestSlopeClass && !around.isPassableTerrainNearby(*rules_.highestSlopeClass) &&
           !(rules_.roadBeatsSlope && around.isTerrainNearby(kRoads, kRoadShoulderCells));
}

bool GroundUnit::stopAtSlope() {
    arrivedAtDestination();
    returnToLastGoodTerrain();
    // Ending the path judges the ground once more, which a unit at a standstill would do without end.
    if (pace_ == 0)
        pace_ = 1;
    if (rules_.copiesEndPathAtSlope || speaksForUnit())
        finishPath();
    showCommands();
    callout("That terrain is too steep!\nMust find another way!", rules_.steepClosing);
    return true;
}

bool GroundUnit::returnToLastGoodTerrain() {
    if (lastGoodTerrain_)
        moveTo(*lastGoodTerrain_);
    return lastGoodTerrain_.has_value();
}

void GroundUnit::complainOfFire(Holding holding) {
    const char* const texts[] = {
        holding == Holding::Hose ? "We can't go any \nfurther, fire is \ntoo strong!"
                                 : "We can't go \nany further, fire \nis too strong!",
        "It's too hot!",
        "Are you kidding? \nWe're not going \nin there!",
        "Let's head another \nway, fire is \nblocking us!",
        "Whoa! Hot! Hot!",
    };
    calloutOneOf(texts);
}

void GroundUnit::sprayWater(double diameter, double intensity, std::optional<QPointF> centre) {
    spray_.start(centre.value_or(position()), diameter, intensity);
    look_.sprayRadius = diameter / 2;
}

void GroundUnit::stopWater() {
    spray_.stop();
    look_.sprayRadius = 0;
}

// A helicopter's order holds the unit that it comes for on every screen, each as it hears of the order, and the unit
// walks on further on some screens than on others. The one that speaks for it tells where it stopped, and every copy
// waits for the helicopter there.
void GroundUnit::disable(bool leaveAnimator) {
    const bool wasOnItsWay = route_.path().length() > 0;
    Unit::disable(leaveAnimator);
    if (leaveAnimator)
        stopWater();
    else if (wasOnItsWay)
        sendUpdatedUnit(true);
}

void GroundUnit::onMouseDownUnit() {
    Unit::onMouseDownUnit();
    if (rules_.orderResetsPace)
        pace_ = 1;
    if (rules_.callsOffPickup == GroundRules::CallsOff::OnPress)
        cancelPickup();
}

void GroundUnit::onMouseUpUnit() {
    if (rules_.callsOffPickup == GroundRules::CallsOff::OnLift)
        cancelPickup();
    Unit::onMouseUpUnit();
}

void GroundUnit::writeUpdate(UnitUpdate& update) {
    update.state = state_;
    update.speedVariantBasedOnTerrain = ownersPace_ = pace_;
}

void GroundUnit::readUpdate(const UnitUpdate& update) {
    state_ = update.state.value_or(state_);
    ownersPace_ = pace_ = std::max(0.0, update.speedVariantBasedOnTerrain.value_or(pace_));
}

// Only a path of its own is an order to go somewhere. A change of mode, or a newcomer's copy, leaves the unit waiting
// for its helicopter here as it does on the screen that sent it.
void GroundUnit::afterUpdate(const UnitUpdate& update) {
    if (state_ == UnitState::DEAD && !isDoomed_)
        dieAtWord();
    if (rules_.callsOffPickup != GroundRules::CallsOff::Never && !update.points.empty())
        cancelPickup();
    // The owner's copy has judged the cell where it stands, and sent the pace that it has there.
    if (TerrainCell* cell = map().grid().terrainUnderPoint(position())) {
        const bool isNewCell = cell != terrainUnderUnit_;
        terrainUnderUnitPrevious_ = terrainUnderUnit_ = cell;
        if (isNewCell)
            takeUpWorkIn(*cell);
    }
}

} // namespace outland
