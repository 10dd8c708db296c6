#pragma once

#include "units/Aircraft.h"
#include "units/Bucket.h"
#include "units/Carrier.h"

namespace outland {

/// Hovers where its path ends, and there dips its bucket, empties it, or picks up or sets down a passenger.
///
/// Only its owner's copy decides to drop; every copy fills by itself, from the same terrain, and takes the owner's
/// word for what it holds once the fill ends.
class Helicopter : public Carrier<Aircraft> {
public:
    Helicopter(UnitRegistry& registry, UnitOrigin origin);

    std::vector<UnitCommand> ownCommands() override;
    void toggleNight() override;
    void onMouseUpUnit() override;
    void onMouseUpTargetPoint() override;

protected:
    void fly() override;
    void arrivedAtDestination() override;
    void updatePointTypeByTerrain() override;
    void playOrderSound() override;
    void writeUpdate(UnitUpdate& update) override;
    void readUpdate(const UnitUpdate& update) override;
    void afterUpdate(const UnitUpdate& update) override;
    bool hasRoom() const override { return bucket_.isEmpty(); }
    bool hovers() const override { return true; }
    void onTargetOrdered() override;
    void onTargetReleased() override;

private:
    /// Has the marked unit stand and wait, and aims at it.
    void holdTarget();
    void land();
    void startDrop();

    Bucket bucket_;
    bool isTargetWaiting_ = false;
    bool isFilling_ = false; ///< In the last frame, off the map or over deep water.
};

} // namespace outland
