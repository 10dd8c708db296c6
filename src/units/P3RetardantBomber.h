#pragma once

#include "units/RetardantTanker.h"

namespace outland {

/// The large retardant tanker, whose line is a little wider and a little longer.
class P3RetardantBomber : public RetardantTanker {
public:
    P3RetardantBomber(UnitRegistry& registry, UnitOrigin origin);
};

} // namespace outland
