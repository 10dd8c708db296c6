#pragma once

#include "units/Unit.h"

namespace outland {

/// A unit that flies: terrain is nothing to it, but other aircraft are.
class Aircraft : public Unit {
public:
    void onMouseDownUnit() override;

protected:
    /// How far the shadow falls at flight height.
    static constexpr double kAltitudePixels = 30;

    Aircraft(UnitRegistry& registry, const UnitTraits& traits, UnitOrigin origin);

    /// The class's own share of a frame, once the aircraft is placed and for as long as it has not crashed.
    virtual void fly() = 0;

    void arrivedAtDestination() override;

    /// For fixed wings, which cannot hover: without a path they hold the marker's heading until they are off the map.
    void flyStraightOn();

    /// Climbs or, below 0, descends by a share of the flight height, which only the shadow shows.
    void climb(double share);

    bool isOverDeepWater() const;

    /// Whether it can stand still in the air, where a fixed wing flies on.
    virtual bool hovers() const { return false; }

    /// By the owner's copy: the others hear of the aircraft once the frame is over.
    void tellOnceFlown() { isWordDue_ = true; }

private:
    void advanceTime() final;
    void crashAsReported(double pulsedSeconds) final;
    void checkAirSpace();
    void crashInto(const Unit& other);
    void crash(double pulsedSeconds = 0);
    void holdAtLine(QPointF from);
    bool flyOnPastWord();

    double shadowDistance_ = 1;
    bool isFlyingOnPastWord_ = false; ///< In this frame, by a copy.
    bool isWordDue_ = false;
    bool hasCaughtUpToTell_ = false;
};

} // namespace outland
