// The link between a carrier and the unit it has marked or holds. Both ends change together, here and nowhere else.

#include "core/GameData.h"
#include "core/Geometry.h"
#include "units/Carrier.h"

#include <utility>

namespace outland {
namespace {

constexpr double kPassengerScale = 0.5;

// The passenger's and the carrier's updates leave their owners a moment apart, and the carrier moves on meanwhile.
constexpr double kBoardingReachPixels = 50;

} // namespace

void Unit::mark(Unit& unit) {
    if (targetUnit_ == &unit)
        return;
    unmark();
    if (unit.carrier_)
        unit.carrier_->unmark();
    targetUnit_ = &unit;
    unit.carrier_ = this;
}

// A passenger that is let go of in this way stays aboard, and so leaves the map with a carrier that is reset.
void Unit::unmark() {
    if (!targetUnit_)
        return;
    targetUnit_->jumpTo(targetUnit_->position());
    std::exchange(targetUnit_, nullptr)->carrier_ = nullptr;
    onTargetReleased();
}

void Unit::takeAboard() {
    if (!targetUnit_)
        return;
    Unit& unit = *targetUnit_;
    unit.disable();
    unit.isAboard_ = unit.look_.isVisible = true;
    unit.isDragAndDrop_ = false;
    unit.terrainUnderUnit_ = unit.terrainUnderUnitPrevious_ = nullptr;
    unit.look_.scale = kPassengerScale;
    unit.look_.icon.frame = 0;
    unit.bubble_.close();
    registry_.layers().remove(unit);
    registry_.commandHolder().hideIfShowing(unit);
}

void Unit::setDown() {
    if (Unit* unit = passenger())
        unit->alight();
}

void Unit::putPassengerBack() {
    Unit* unit = passenger();
    if (!unit)
        return;
    // No longer aboard, it is where it stood, and not where the carrier is.
    unit->isAboard_ = false;
    unit->look_.scale = 1;
    unit->targetPoint_.position = unit->position_;
    unit->settle();
    unit->enable();
}

void Unit::alight() {
    if (carrier_)
        carrier_->unmark();
    isAboard_ = false;
    look_.scale = 1;
    targetPoint_.position = position_;
    settle();
    enable();
}

// Only the carrier's owner judges its crash, and the others hear of it a moment later, when their copies may have
// taken aboard a unit that the owner's never reached. A wreck carries nobody, so every screen sets it down on hearing
// of the crash, and the word of the unit's own owner, which comes after that news, puts it on one spot for all. A
// jumper's plane is no carrier: its jumpers go down with it, as they always have.
void Unit::leaveWreck() {
    Unit* unit = targetUnit_;
    if (!unit || !carriesPassengers())
        return;
    if (unit->isAboard_)
        unit->alight();
    else
        unmark();
    unit->enable();
    unit->sendUpdatedUnit(true);
}

bool Unit::boardWhereTheOwnerSays(const UnitUpdate& update) {
    if (!canBeCarried(type()))
        return false;
    const QPointF where(update.x, update.y);
    Unit* nearest = nullptr;
    for (Unit* unit : registry_.unitList()) {
        const bool isFree = unit->carriesPassengers() && unit->isAfield() && !unit->passenger();
        if (isFree && distance(unit->position(), where) < kBoardingReachPixels &&
            (!nearest || distance(unit->position(), where) < distance(nearest->position(), where)))
            nearest = unit;
    }
    if (!nearest)
        return false;
    awaitsCarrier_ = false;
    nearest->mark(*this);
    nearest->takeAboard();
    return true;
}

void Unit::takeAboardWhoeverAwaits() {
    if (targetUnit_ || !isAfield())
        return;
    for (Unit* unit : registry_.unitList()) {
        if (unit->awaitsCarrier_ && unit->isAfield() && distance(unit->position(), position()) < kBoardingReachPixels) {
            unit->awaitsCarrier_ = false;
            mark(*unit);
            takeAboard();
            return;
        }
    }
}

void Unit::cancelPickup() {
    if (carrier_)
        carrier_->onTargetOrdered();
}

} // namespace outland
