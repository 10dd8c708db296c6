#include "units/Bulldozer.h"

#include "maps/Map.h"
#include "units/CrewModes.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::BULLDOZER,
    .title = "Bulldozer",
    .dayPicture = "Bulldozer",
    .nightPicture = "BulldozerNight",
    .speed = 0.5,
    .state = UnitState::CUT,
    .placement = onRoad("I'm too far from \na ROAD, place me \nsomewhere else!",
                        "Ready to cut a fire \nline! I can cut \nTREES with ease!"),
};

constexpr Paces kDriving = travelling({.bush = 0.75, .tree = std::nullopt});
constexpr Paces kCutting{.dead = 0.5,
                         .burnt = 0.8,
                         .deepWater = 0,
                         .shallowWater = 0.1,
                         .road = 0.6,
                         .sand = 0.6,
                         .grass = 0.5,
                         .bush = 0.3,
                         .tree = 0.15,
                         .marsh = 0.05};

constexpr CrewMode kModes[] = {
    {.state = UnitState::NORMAL, .label = "Drive", .paces = kDriving, .orderSound = Sound::Bulldozer},
    {.state = UnitState::CUT,
     .label = "Cut",
     .paces = kCutting,
     .orderSound = Sound::Bulldozer,
     .seldomComplains = true},
};

constexpr CrewRules kRules{
    .ground = {.highestSlopeClass = 0, .copiesEndPathAtSlope = false, .hurriesOffMap = false},
    .modes = kModes,
    .orderPlayback = {.volume = 1.4, .fadeOutSeconds = 10},
    .isOnFoot = false,
};

constexpr double kWorkingFramesPerSecond = 3;

} // namespace

Bulldozer::Bulldozer(UnitRegistry& registry, UnitOrigin origin) : Crew(registry, kTraits, kRules, std::move(origin)) {}

void Bulldozer::enterCell(const TerrainCell& cell) {
    // It cannot drive through trees, so it lowers its blade; the cutting begins with the next cell.
    if (state_ == UnitState::NORMAL && !kDriving.on(cell, vicinity()))
        changeUnitState(UnitState::CUT);
    else
        Crew::enterCell(cell);
}

// Fire reaches each screen at its own moment, so a copy that stopped at it by itself stopped at a place of its own,
// or drove on where its owner's had stopped. Only the owner's judges, and tells the others where it stopped.
void Bulldozer::stopAtFire() {
    if (state_ != UnitState::NORMAL || !speaksForUnit())
        return;
    arrivedAtDestination();
    sendUpdatedUnit(true);
}

// Its blade reaches up and to the left of the cell under it.
QRect Bulldozer::blade() const {
    const QPoint under = nearestCellPosition(position());
    return {under - QPoint(2, 2), under};
}

void Bulldozer::arrivedAtDestination() {
    Crew::arrivedAtDestination();
    setWorking(false);
    callout("Bulldozer\narrived!");
}

void Bulldozer::onMouseDownUnit() {
    Crew::onMouseDownUnit();
    setWorking(true);
}

void Bulldozer::onMouseUpUnit() {
    const bool wasPlaced = isPlaced();
    Crew::onMouseUpUnit();
    if (isPlaced() && !wasPlaced)
        setWorking(false);
}

void Bulldozer::toggleNight() {
    Crew::toggleNight();
    setWorking(route_.path().size() > 1);
}

void Bulldozer::setWorking(bool isWorking) {
    look_.icon.framesPerSecond = isWorking ? kWorkingFramesPerSecond : 0;
}

} // namespace outland
