#pragma once

#include "units/WaterTanker.h"

namespace outland {

/// The ordinary water tanker.
class Bomber : public WaterTanker {
public:
    Bomber(UnitRegistry& registry, UnitOrigin origin);
};

} // namespace outland
