#pragma once

#include "units/WaterVehicle.h"

namespace outland {

/// Keeps to roads and gravel, and sprays twice as far as a hose team.
class Engine : public WaterVehicle {
public:
    Engine(UnitRegistry& registry, UnitOrigin origin);
};

} // namespace outland
