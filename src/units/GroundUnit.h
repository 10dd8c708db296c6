#pragma once

#include "units/Placements.h"
#include "units/Spray.h"
#include "units/Unit.h"
#include "units/Vicinity.h"

namespace outland {

/// What is the same for all units of one class on the ground.
struct GroundRules {
    /// The moment at which a unit that is given an order calls off the helicopter coming for it.
    enum class CallsOff { OnPress, OnLift, Never };

    std::optional<int> highestSlopeClass; ///< None if no slope stops it.
    bool roadBeatsSlope = false;          ///< Near a road or gravel no slope does.
    double slopeFactor = 1;               ///< On its pace where the slope class is 1.
    Closing steepClosing = Closing::Fades;
    /// Where a slope stops it, each copy ends its path as a lifted finger would, and arrives there as the owner's does,
    /// which a carrier's copies need to take up or set down their passengers. Else only the owner's copy judges the
    /// slope, and its update brings the others the ended path.
    bool copiesEndPathAtSlope = true;
    bool hurriesOffMap = true;
    bool boastsOffMap = true;
    bool orderResetsPace = true; ///< So that a new order gets it out of a fire.
    CallsOff callsOffPickup = CallsOff::OnPress;
    /// Every copy judges its pace by the ground under it, where the one that speaks for the unit foresees the copies'
    /// way and tells them again whenever its own goes otherwise. Else copies go at the pace that the owner told of.
    bool copiesJudgePace = false;
};

/// A unit that the ground hurries, slows and stops, judging each cell as it enters it.
class GroundUnit : public Unit {
public:
    /// The factor on the unit's speed that the last cell gave.
    double speedVariantBasedOnTerrain() const { return pace_; }

    void disable(bool leaveAnimator = true) override;
    void onMouseDownUnit() override;
    void onMouseUpUnit() override;

protected:
    /// The five things said at a fire. Whoever holds a hose breaks the lines of the first differently.
    enum class Holding { Tools, Hose };

    GroundUnit(UnitRegistry& registry, const UnitTraits& traits, const GroundRules& rules, UnitOrigin origin);

    void advanceTime() override;
    void updateUnitOnNewTerrain() override;
    void writeUpdate(UnitUpdate& update) override;
    void readUpdate(const UnitUpdate& update) override;
    void afterUpdate(const UnitUpdate& update) override;

    /// Sets the pace for a cell that is not too steep, and does the unit's work there.
    virtual void enterCell(const TerrainCell& cell) = 0;

    /// For a copy whose owner's word says that the unit has died.
    virtual void dieAtWord() { die(); }

    /// Does the work of a cell into which an update has put this copy, at the pace that the update brought.
    virtual void takeUpWorkIn(const TerrainCell&) {}

    /// Returns false if the unit has nowhere to turn back to, and so takes the cell after all.
    virtual bool stopAtSlope();

    /// Whether every copy judges a slope for itself, and not only the one that speaks for the unit.
    virtual bool copiesJudgeSlopes() const { return rules_.copiesEndPathAtSlope; }
    virtual void onLeavingMap();

    /// Whether the place just judged is one to come back to.
    virtual bool isGoodFooting() const { return pace_ > 0; }

    /// For a copy that would come to the end of the path that it heard of while the owner's finger may still draw:
    /// whether it goes on past there, or waits, instead of arriving. It has taken this frame's step if so.
    virtual bool goesOnPastWord() { return false; }

    Vicinity vicinity() const;

    /// Sends an update if the pace has changed since the last one told of it.
    void tellOfNewPace();

    /// Returns false if there was no good place yet.
    bool returnToLastGoodTerrain();
    void complainOfFire(Holding holding);
    /// Wets a disc around the unit, or around another point where it stood when it began to spray.
    void sprayWater(double diameter, double intensity, std::optional<QPointF> centre = {});
    void stopWater();
    const Spray& spray() const { return spray_; }

    double pace_ = 1;

private:
    bool isTooSteep() const;

    const GroundRules& rules_;
    Spray spray_;
    std::optional<QPointF> lastGoodTerrain_;
    double ownersPace_ = 1; ///< The pace that the owner's copy last told of.
};

} // namespace outland
