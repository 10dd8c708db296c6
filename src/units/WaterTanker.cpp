#include "units/WaterTanker.h"

#include "core/GameData.h"
#include "core/Kelvane.h"
#include "maps/Map.h"

namespace outland {
namespace {

constexpr int kLookoutPoints = 10;
constexpr double kFlipHalfSeconds = 0.25;
constexpr double kOwnZoneAlpha = 0.7;
constexpr double kForeignZoneAlpha = 0.3;

} // namespace

WaterTanker::WaterTanker(UnitRegistry& registry, const UnitTraits& traits, const WaterTankerRules& rules,
                         UnitOrigin origin)
    : Tanker(registry, traits, rules.tanker, std::move(origin)),
      rules_(rules), pumpZonePicture_{.name = QString::fromLatin1(rules.pumpZonePicture), .framesPerSecond = 5} {
    addNewPointType(pumpZonePicture_, true);
}

std::vector<UnitCommand> WaterTanker::ownCommands() {
    const auto clear = [this] {
        look_.pumpZone.reset();
        isClearPumpZoneEnabled_ = false;
        sendUpdatedUnit(true);
    };
    return {{.label = QStringLiteral("Clear PumpZone"), .isEnabled = isClearPumpZoneEnabled_, .run = clear}};
}

void WaterTanker::onMouseUpUnit() {
    isClearPumpZoneEnabled_ = look_.pumpZone.has_value();
    Tanker::onMouseUpUnit();
    if (isAimingPumpZone() && !context().kelvane.settings().calloutBomberPumpZone())
        callout(rules_.aimingHint, Closing::Stays, targetPoint_.position);
}

void WaterTanker::onMouseDownTargetPoint() {
    if (isAimingPumpZone())
        bubble().close(); // The hint would hide the very zone that is being turned.
    else
        Tanker::onMouseDownTargetPoint();
}

void WaterTanker::onMouseUpTargetPoint() {
    isClearPumpZoneEnabled_ = look_.pumpZone.has_value();
    Tanker::onMouseUpTargetPoint();
    if (isAimingPumpZone())
        context().kelvane.settings().setCalloutBomberPumpZone(true);
}

// A tanker has one pump zone: aiming at a new one gives up the old. The owner aims it as the finger draws, and a copy
// looks again at every word, which the owner sends for a lift of the finger too, without looking. So a copy gives
// up its zone at the owner's word alone: else it laid a new zone where the owner's flew back to the old one.
void WaterTanker::updatePointTypeByTerrain() {
    if (!bucket_.isFull() && map().grid().terrainTypeUnderPoint(targetPoint_.position, TerrainType::WATER_DEEP)) {
        showPointType(pumpZonePicture_.name);
        if (speaksForUnit())
            look_.pumpZone.reset();
    } else {
        showPointType(kTargetNormal);
    }
}

bool WaterTanker::isFireAt(QPointF point) const {
    return map().grid().checkToSeeIfThereIsFire(point, bucket_.width());
}

void WaterTanker::updateUnitOnNewTerrain() {
    Tanker::updateUnitOnNewTerrain();
    if (terrainUnderUnit_ != terrainUnderUnitPrevious_)
        isFireUnderUnit_ = isFireAt(position());
}

bool WaterTanker::foreseesDrop() const {
    const auto ahead = route_.pointsAhead();
    const auto lastStretch = ahead.last(std::min(ahead.size(), pointsForLoad(kLookoutPoints) - 1));
    return std::ranges::any_of(lastStretch, [this](QPointF point) { return isFireAt(point); });
}

// A copy that sees fire where it arrives waits for its owner's word on a drop.
void WaterTanker::arrivedAtDestination() {
    Tanker::arrivedAtDestination();
    if (rules_.dropsOnArrival && !bucket_.isEmpty() && isFireAt(position())) {
        if (speaksForUnit())
            dropAfterStep();
    } else if (!bucket_.isFull() && isOverDeepWater())
        startPumping();
    else if (bucket_.isEmpty())
        returnToPumpZone();
}

void WaterTanker::endDrop() {
    state_ = UnitState::NORMAL;
    returnToPumpZone();
}

void WaterTanker::startPumping() {
    context().kelvane.playEffect(Sound::WaterBomberPumpZone);
    if (!look_.pumpZone)
        setPumpZone();
    aimAtPumpZone(isMyUnit() ? kOwnZoneAlpha : kForeignZoneAlpha);
    state_ = UnitState::WATER_PUMP;
}

void WaterTanker::waterPump() {
    if (bucket_.isFull()) {
        if (!rules_.skimsOnWhenFull)
            state_ = UnitState::NORMAL;
    } else if (isOverDeepWater()) {
        bucket_.scoop();
        announceIfFull();
    } else {
        state_ = UnitState::NORMAL;
    }
}

void WaterTanker::setPumpZone() {
    look_.pumpZone = Decal{.picture = pumpZonePicture_,
                           .position = targetPoint_.position,
                           .rotation = targetPoint_.rotation,
                           .reachesForward = true};
    if (isAimingPumpZone())
        showPointType(kTargetNormal);
    const auto flip = [this](double share) {
        if (look_.pumpZone)
            look_.pumpZone->scale.setY(1 - share);
    };
    schedule_.tween({.duration = kFlipHalfSeconds, .passes = 2, .onUpdate = flip});
    callout("The PUMP ZONE \nis now set \nfor auto-return.", rules_.zoneSetClosing, targetPoint_.position);
}

// The marker's heading is the one that the tanker will hold across the water.
void WaterTanker::aimAtPumpZone(double zoneAlpha) {
    look_.pumpZone->alpha = zoneAlpha;
    targetPoint_.position = look_.pumpZone->position;
    targetPoint_.rotation = look_.pumpZone->rotation;
}

void WaterTanker::returnToPumpZone() {
    if (!look_.pumpZone)
        return;
    aimAtPumpZone(1);
    route_.start(position());
    route_.calculatePoints(targetPoint_.position);
    route_.finishAt(targetPoint_.position);
    sendUpdatedUnit(true);
}

void WaterTanker::writeUpdate(UnitUpdate& update) {
    Tanker::writeUpdate(update);
    update.isClearPumpZoneEnabled = look_.pumpZone.has_value();
}

// Where the zone lies is never sent: each copy sets its own when it arrives over the water.
void WaterTanker::readUpdate(const UnitUpdate& update) {
    Tanker::readUpdate(update);
    if (update.isClearPumpZoneEnabled == false)
        look_.pumpZone.reset();
}

} // namespace outland
