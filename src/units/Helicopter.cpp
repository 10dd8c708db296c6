#include "units/Helicopter.h"

#include "core/GameData.h"
#include "core/Kelvane.h"
#include "maps/Map.h"

#include <utility>

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::HELICOPTER,
    .title = "Helicopter",
    .dayPicture = "helicopter",
    .nightPicture = "helicopterNight",
    .framesPerSecond = 15,
    .speed = 1.2,
    .isAirUnit = true,
    .placement = {.ready = "I am multi-purpose.\nI can transport units and\ncan carry water."},
};

constexpr BucketRules kBucket{
    .width = 50, .framesPerSplash = 30, .emptyingSeconds = 0.5, .scoopingSeconds = 2, .offMapSeconds = 20};

const QString kPumpZone = QStringLiteral("HelicopterPumpZone");
const QString kDropZone = QStringLiteral("HelicopterDropZone");

} // namespace

Helicopter::Helicopter(UnitRegistry& registry, UnitOrigin origin)
    : Carrier(registry, kTraits, std::move(origin)), bucket_(kBucket, look_, map(), context().clock) {
    for (const QString& name : {kPumpZone, kDropZone})
        addNewPointType({.name = name, .framesPerSecond = kMarkerFramesPerSecond});
}

std::vector<UnitCommand> Helicopter::ownCommands() {
    return {{.label = QStringLiteral("Drop Water"),
             .isEnabled = !bucket_.isEmpty() && state_ != UnitState::WATER_DROP,
             .run = [this] { startDrop(); }}};
}

// Fire reaches each screen at its own moment, so only the owner's copy decides on a drop, and tells the others.
void Helicopter::startDrop() {
    state_ = UnitState::WATER_DROP;
    bucket_.beginDrop();
    context().kelvane.playEffect(Sound::HelicopterDropWater);
    sendUpdatedUnit(true);
}

void Helicopter::toggleNight() {
    Carrier::toggleNight();
    bucket_.toggleNight();
}

void Helicopter::fly() {
    look_.countdownTag.clear();
    const bool wasFilling = std::exchange(isFilling_, false);
    switch (state_) {
    case UnitState::OFFSCREEN:
        bucket_.fillOffMap();
        isFilling_ = true;
        break;
    case UnitState::WATER_PUMP:
        if (isOverDeepWater() && !bucket_.isFull()) {
            bucket_.scoop();
            isFilling_ = true;
        } else {
            state_ = UnitState::NORMAL;
        }
        break;
    case UnitState::WATER_DROP:
        if (!bucket_.waterDrop(position()))
            state_ = UnitState::NORMAL;
        break;
    default:
        break;
    }
    // Every copy fills frame by frame, but a screen that takes up a new game speed a frame before another, or comes
    // back onto the map a frame later, ends up a frame's water apart, and nothing after the fill would bring them
    // together again: so the owner's copy tells the room what it holds once it stops filling.
    if (wasFilling && !isFilling_ && speaksForUnit())
        tellOnceFlown();
}

void Helicopter::arrivedAtDestination() {
    Carrier::arrivedAtDestination();
    if (!terrainUnderUnit_)
        return;
    if (targetUnit()) {
        land();
    } else if (!bucket_.isEmpty() && map().grid().checkToSeeIfThereIsFire(position(), bucket_.width())) {
        if (speaksForUnit())
            startDrop();
    } else if (isOverDeepWater()) {
        state_ = UnitState::WATER_PUMP;
        context().kelvane.playEffect(Sound::HelicopterPumpWater);
    }
}

void Helicopter::land() {
    if (terrainUnderUnit_->type != TerrainType::TREE || terrainUnderUnit_->state != TerrainState::NORMAL)
        pickUpOrSetDown();
    else if (passenger())
        callout("Helicopters can't \ndrop a unit on \ndense trees! Find \na safe clearing.");
    else
        callout("Helicopters can't \npick up a unit in \ndense trees! Find \na safe clearing.");
}

void Helicopter::updatePointTypeByTerrain() {
    if (targetUnit())
        return;
    const TerrainGrid& grid = map().grid();
    const TerrainCell* cell = grid.terrainUnderPoint(targetPoint_.position);
    if (cell && cell->type == TerrainType::WATER_DEEP && !bucket_.isFull())
        showPointType(kPumpZone);
    else if (cell && grid.checkToSeeIfThereIsFire(targetPoint_.position, bucket_.width() * bucket_.load()))
        showPointType(kDropZone);
    else
        showPointType(kTargetNormal);
}

void Helicopter::onMouseUpUnit() {
    holdTarget();
    Carrier::onMouseUpUnit();
}

void Helicopter::onMouseUpTargetPoint() {
    holdTarget();
    Carrier::onMouseUpTargetPoint();
}

void Helicopter::holdTarget() {
    if (!targetUnit() || passenger())
        return;
    targetPoint_.position = targetUnit()->position();
    targetUnit()->disable(false);
    isTargetWaiting_ = true;
}

// Every screen stops it when it learns of the order, each a moment apart; the owner's word then puts them all where
// it stopped on the owner's.
void Helicopter::onTargetOrdered() {
    if (!isTargetWaiting_ || passenger())
        return;
    disable(false);
    unmark();
    sendUpdatedUnit(true);
}

void Helicopter::onTargetReleased() {
    Carrier::onTargetReleased();
    isTargetWaiting_ = false;
}

void Helicopter::playOrderSound() {
    context().kelvane.playEffect(Sound::HelicopterFlying);
}

void Helicopter::writeUpdate(UnitUpdate& update) {
    Carrier::writeUpdate(update);
    update.bucketScaleX = bucket_.load();
    update.state = state_;
}

// As a tanker's copy, this one may have dropped on past the owner's meanwhile.
void Helicopter::readUpdate(const UnitUpdate& update) {
    const UnitState state = update.state.value_or(state_);
    if (bucket_.takeUpWord(update.bucketScaleX, state_ == UnitState::WATER_DROP, state == UnitState::WATER_DROP))
        context().kelvane.playEffect(Sound::HelicopterDropWater);
    state_ = state;
}

void Helicopter::afterUpdate(const UnitUpdate& update) {
    Carrier::afterUpdate(update);
    holdTarget();
}

} // namespace outland
