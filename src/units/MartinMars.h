#pragma once

#include "units/WaterTanker.h"

namespace outland {

/// The flying boat: slower than the ordinary water tanker, with a wider and longer drop.
class MartinMars : public WaterTanker {
public:
    MartinMars(UnitRegistry& registry, UnitOrigin origin);
};

} // namespace outland
