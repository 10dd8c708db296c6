// The link between a carrier and the unit it has marked or holds. Both ends change together, here and nowhere else.

#include "units/Unit.h"
#include "units/UnitRegistry.h"

#include <utility>

namespace outland {
namespace {

constexpr double kPassengerScale = 0.5;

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

void Unit::alight() {
    if (carrier_)
        carrier_->unmark();
    isAboard_ = false;
    look_.scale = 1;
    targetPoint_.position = position_;
    settle();
    enable();
}

void Unit::cancelPickup() {
    if (carrier_)
        carrier_->onTargetOrdered();
}

} // namespace outland
