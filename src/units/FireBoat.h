#pragma once

#include "units/WaterVehicle.h"

namespace outland {

/// Keeps to the water, from where its spray reaches far onto the shore.
class FireBoat : public WaterVehicle {
public:
    FireBoat(UnitRegistry& registry, UnitOrigin origin);

protected:
    void updatePointTypeByTerrain() override { showPointType(kTargetNormal); }
    bool isStoppedByFire(const TerrainCell&) const override { return false; }
    bool isGoodFooting() const override { return paceHere().has_value(); }
};

} // namespace outland
