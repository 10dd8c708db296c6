#pragma once

#include "core/GameData.h"
#include "units/Unit.h"
#include "units/UnitRegistry.h"

namespace outland {

/// Whether a carrier takes units of this type: crews and civilians, never another vehicle or an aircraft.
bool canBeCarried(UnitType type);

/// The crew or civilian, of any player, that a carrier would mark with its marker where it is; or null.
Unit* findUnitToPickUp(const Unit& carrier, std::span<Unit* const> units);

/// Makes a class of unit a carrier: it marks someone near the end of its path, takes them aboard when it arrives,
/// and sets them down when it next arrives.
template <typename Base>
class Carrier : public Base {
public:
    bool carriesPassengers() const override { return true; }

    void initializeUnit() override {
        Base::initializeUnit();
        this->addNewPointType({.name = pickupMarker(), .framesPerSecond = kMarkerFramesPerSecond});
    }

protected:
    using Base::Base;

    virtual bool hasRoom() const { return true; }

    void drawLine() override {
        if (this->isCollect())
            checkIfPickupUnit();
    }

    void checkIfPickupUnit() {
        if (this->passenger())
            return;
        Unit* found = hasRoom() ? findUnitToPickUp(*this, this->registry().unitList()) : nullptr;
        if (!found) {
            this->unmark();
        } else if (found != this->targetUnit()) {
            this->mark(*found);
            this->showPointType(pickupMarker());
        }
    }

    /// Whom a copy marks is not sent: it looks at the end of the same path. Whether the owner's copy marked anybody
    /// is, in the marker's look, and a copy keeps its mark while the owner does, even on a unit that has walked away.
    void followOwnersMark(const UnitUpdate& update) {
        if (this->passenger())
            return;
        if (update.pointName != pickupMarker()) {
            this->unmark();
            return;
        }
        Unit* found = hasRoom() ? findUnitToPickUp(*this, this->registry().unitList()) : nullptr;
        if (found && found != this->targetUnit()) {
            this->mark(*found);
            this->showPointType(pickupMarker());
        }
    }

    void pickUpOrSetDown() {
        if (this->passenger()) {
            this->state_ = UnitState::NORMAL;
            this->setDown();
        } else if (this->targetUnit()) {
            this->takeAboard();
            this->showPointType(kTargetNormal);
        }
    }

    /// A mark made while the finger is still on its way is only the finger passing by: the others learn of a mark
    /// when the drawing ends, as the owner's copy then stops its unit.
    void writeUpdate(UnitUpdate& update) override {
        Base::writeUpdate(update);
        if (this->isCollect() && update.pointName == pickupMarker())
            update.pointName = kTargetNormal;
    }

    void afterUpdate(const UnitUpdate& update) override {
        Base::afterUpdate(update);
        followOwnersMark(update);
        this->takeAboardWhoeverAwaits();
    }

    void onTargetReleased() override { this->showPointType(kTargetNormal); }

private:
    static QString pickupMarker() { return QStringLiteral("HelicopterPickup"); }
};

} // namespace outland
