#pragma once

#include "core/GameData.h"
#include "units/Unit.h"
#include "units/UnitRegistry.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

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

    void onMouseUpUnit() override {
        goOnToTheMarker();
        Base::onMouseUpUnit();
    }

    void onMouseUpTargetPoint() override {
        goOnToTheMarker();
        Base::onMouseUpTargetPoint();
    }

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

    /// The owner's word names whom its copy marked. A copy that looked for itself at the end of the path looked a
    /// moment later than the owner's had, when a crew on its way had walked out of reach, or into it, and carried
    /// nobody, or another, where the owner's carried it. A copy keeps its mark while the owner does, even on a unit
    /// that has walked away.
    void followOwnersMark(const UnitUpdate& update) {
        awaitedPickup_.reset();
        if (this->passenger())
            return;
        const bool namesSomebody = update.pointName == pickupMarker() && update.pickupType && update.pickupID;
        Unit* named = namesSomebody ? this->registry().find(*update.pickupType, *update.pickupID) : nullptr;
        if (namesSomebody && !named)
            awaitedPickup_.emplace(*update.pickupType, *update.pickupID);
        markIfFree(named);
    }

    void markIfFree(Unit* named) {
        if (!named || !canBeCarried(named->type()) || !named->isAfield() ||
            (named->carrier() && named->carrier() != this)) {
            this->unmark();
            return;
        }
        if (named != this->targetUnit()) {
            this->mark(*named);
            this->showPointType(pickupMarker());
        }
    }

    /// A newcomer hears of the units on the map one by one, and may hear of a carrier before the unit that its owner
    /// has marked: its copy marks that unit as it arrives, if it has heard of it by then, else it fetched nobody,
    /// where every other screen's carried the unit off.
    void markWhomTheOwnerNamed() {
        if (!awaitedPickup_ || this->passenger() || this->targetUnit())
            return;
        if (Unit* named = this->registry().find(awaitedPickup_->first, awaitedPickup_->second)) {
            awaitedPickup_.reset();
            markIfFree(named);
        }
    }

    /// The owner's copy takes aboard only a unit whose mark it has told of: every other copy marks only whom it has
    /// heard named, and a copy that came to the end of its path at the very release of the finger, as where ground
    /// stopped it there, had taken aboard somebody far off that no other screen knew it had marked.
    bool mayTakeAboard(const Unit& unit) const {
        return !this->speaksForUnit() ||
               (toldPickup_ && toldPickup_->first == unit.type() && toldPickup_->second == unit.id());
    }

    /// Every screen's copy of the carrier sets its passenger down where that copy stands, and the copies stand a
    /// little apart, or far apart where ground stopped the owner's short and the others drove on to the end of the way
    /// that they knew. The passenger's own owner tells the others where it stands, as when a wreck leaves it there.
    void pickUpOrSetDown() {
        markWhomTheOwnerNamed();
        if (Unit* unit = this->passenger()) {
            this->state_ = UnitState::NORMAL;
            this->setDown();
            unit->sendUpdatedUnit(true);
            arrival_ = {arrivedAlong_, unit->type(), unit->id(), false};
        } else if (Unit* unit = this->targetUnit(); unit && mayTakeAboard(*unit)) {
            this->takeAboard();
            arrival_ = {arrivedAlong_, unit->type(), unit->id(), true};
            this->showPointType(kTargetNormal);
        }
    }

    void arrivedAtDestination() override {
        arrivedAlong_ = this->route_.path().points();
        hasCaughtUpEmpty_ = this->isCollect() && this->route_.progress() >= 1 && !this->passenger();
        Base::arrivedAtDestination();
    }

    /// A mark made while the finger is still on its way is only the finger passing by: the others learn of a mark
    /// when the drawing ends, as the owner's copy then stops its unit.
    void writeUpdate(UnitUpdate& update) override {
        Base::writeUpdate(update);
        if (this->isCollect() && update.pointName == pickupMarker())
            update.pointName = kTargetNormal;
        const Unit* marked = update.pointName == pickupMarker() && !this->passenger() ? this->targetUnit() : nullptr;
        toldPickup_.reset();
        if (marked) {
            update.pickupType = marked->type();
            update.pickupID = marked->id();
            toldPickup_.emplace(marked->type(), marked->id());
        }
    }

    void afterUpdate(const UnitUpdate& update) override {
        Base::afterUpdate(update);
        takeBackEarlyArrival();
        followOwnersMark(update);
        this->takeAboardWhoeverAwaits();
    }

    void onTargetReleased() override { this->showPointType(kTargetNormal); }

private:
    /// What the carrier did at the end of a path on this screen.
    struct Arrival {
        std::vector<QPointF> path;
        UnitType type = UnitType::CIVILIAN;
        QString id;
        bool tookAboard = false; ///< Else it set that unit down.
    };

    /// Only the owner's copy judges how fire slows or stops the carrier, and a copy that has not yet heard of that
    /// goes on ahead, maybe to the end of the path, where it takes its passenger aboard or sets it down. The owner's
    /// word then puts it back on the way, where the owner's still carries whom it carried, so the copy undoes what it
    /// did at the end and does it again when it arrives there as the owner's does. So too where the copy came to the
    /// end of the first stretch of a path that the owner's finger still drew: the owner's word then brings the path
    /// going on from there. And so where the owner's word brings a new path that begins short of where the copy
    /// arrived: a touch on the carrier a frame or two before the owner's came to the end. The first word after the
    /// arrival tells which it was: one that the owner sent once its own copy had arrived too begins at that end, or
    /// brings no path.
    void takeBackEarlyArrival() {
        if (arrival_.path.empty())
            return;
        const Arrival arrival = std::exchange(arrival_, {});
        const Route& route = this->route_;
        const std::vector<QPointF>& points = route.path().points();
        const bool goesOn =
            points == arrival.path || (arrival.path.size() > 1 && points.size() > arrival.path.size() &&
                                       std::equal(arrival.path.begin(), arrival.path.end(), points.begin()));
        const bool beganShort = !goesOn && !points.empty() && points.front() != arrival.path.back();
        if (!(goesOn && route.progress() < 1) && !beganShort)
            return;
        Unit* unit = this->registry().find(arrival.type, arrival.id);
        if (!unit)
            return;
        if (arrival.tookAboard && this->passenger() == unit) {
            this->putPassengerBack();
        } else if (!arrival.tookAboard && !this->passenger() && unit->isAfield() && !unit->isDoomed() &&
                   !unit->carrier() && unit->route().path().isEmpty()) {
            this->mark(*unit);
            this->takeAboard();
        }
    }

    /// A carrier that caught up with a slow finger fetches nobody there, since no copy has heard of its mark, and it
    /// stands a little short of the marker with no way left. The drawing ends where the finger lifts: it goes the rest
    /// of the way there, so that it arrives, as every copy does, and fetches whom its last word named.
    void goOnToTheMarker() {
        if (std::exchange(hasCaughtUpEmpty_, false) && this->isCollect() && this->route_.path().isEmpty())
            this->route_.start(this->position());
    }

    std::vector<QPointF> arrivedAlong_; ///< The path that the carrier last came to the end of.
    bool hasCaughtUpEmpty_ = false; ///< It came to the end of the path while the finger drew on, with nobody aboard.
    Arrival arrival_;
    std::optional<std::pair<UnitType, QString>> toldPickup_; ///< Whom the owner's last word named as marked.
    /// Whom the owner's last word named, where this screen had not heard of that unit yet.
    std::optional<std::pair<UnitType, QString>> awaitedPickup_;

    static QString pickupMarker() { return QStringLiteral("HelicopterPickup"); }
};

} // namespace outland
