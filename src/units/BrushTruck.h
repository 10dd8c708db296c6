#pragma once

#include "units/WaterVehicle.h"

namespace outland {

/// A small water truck that goes off the road, along fire lines and over burnt-out ground.
class BrushTruck : public WaterVehicle {
public:
    BrushTruck(UnitRegistry& registry, UnitOrigin origin);
};

} // namespace outland
