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

    /// A copy may reach the end of its path before the owner's last word from the way there comes, which puts it back
    /// on the way, and it arrives a second time. That is still the owner's one arrival, so a passenger who came aboard
    /// at the end of this very path stays aboard.
    void pickUpOrSetDown() {
        if (this->passenger()) {
            if (!boardedAtEndOf_.empty() && boardedAtEndOf_ == arrivedAlong_)
                return;
            boardedAtEndOf_.clear();
            this->state_ = UnitState::NORMAL;
            this->setDown();
        } else if (this->targetUnit()) {
            this->takeAboard();
            boardedAtEndOf_ = arrivedAlong_;
            this->showPointType(kTargetNormal);
        }
    }

    void arrivedAtDestination() override {
        arrivedAlong_ = this->route_.path().points();
        Base::arrivedAtDestination();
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
    std::vector<QPointF> arrivedAlong_;   ///< The path that the carrier last came to the end of.
    std::vector<QPointF> boardedAtEndOf_; ///< The path at whose end the passenger came aboard on this screen.

    static QString pickupMarker() { return QStringLiteral("HelicopterPickup"); }
};

} // namespace outland
