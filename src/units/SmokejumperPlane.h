#pragma once

#include "units/Aircraft.h"

namespace outland {

class Smokejumper;

/// Comes with each smokejumper, under the same id, drops it over the map and fetches it when it walks off.
class SmokejumperPlane : public Aircraft {
public:
    /// Where the jumper's fall begins.
    static constexpr double kDropAltitudePixels = kAltitudePixels;

    SmokejumperPlane(UnitRegistry& registry, UnitOrigin origin);

    std::vector<UnitCommand> ownCommands() override;
    void initializeUnit() override;

    /// Is at once where the jumper left the map, and takes it aboard.
    void pickupUnit(Smokejumper& jumper);

    /// The jumper has left; it falls on its own from here.
    void letGo();

protected:
    void fly() override { flyStraightOn(); }
    void arrivedAtDestination() override;
    void updatePointTypeByTerrain() override {}
    void playOrderSound() override;

private:
    Smokejumper* smokejumper() const;
    void dropUnit();
    void setAutoDrop(bool isOn);

    bool isAutoDropOn_ = true; ///< Never sent: the other players' copies drop when the owner's does.
};

} // namespace outland
