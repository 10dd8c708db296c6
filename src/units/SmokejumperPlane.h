#pragma once

#include "units/Aircraft.h"

namespace outland {

class Smokejumper;

/// Comes with each smokejumper, under the same id, drops it over the map and fetches it when it walks off.
class SmokejumperPlane : public Aircraft {
public:
    SmokejumperPlane(UnitRegistry& registry, UnitOrigin origin);

    std::vector<UnitCommand> ownCommands() override;
    void initializeUnit() override;

    /// Is at once where the jumper left the map, and takes it aboard.
    void pickupUnit(Smokejumper& jumper);

protected:
    void fly() override { flyStraightOn(); }
    void arrivedAtDestination() override;
    void updatePointTypeByTerrain() override {}
    void playOrderSound() override;

private:
    Smokejumper* smokejumper() const;
    void dropUnit();
    void setAutoDrop(bool isOn);

    bool isAutoDropOn_ = true; ///< Never sent, so other players' copies always drop on arrival.
};

} // namespace outland
