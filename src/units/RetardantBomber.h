#pragma once

#include "units/RetardantTanker.h"

namespace outland {

/// The ordinary retardant tanker.
class RetardantBomber : public RetardantTanker {
public:
    RetardantBomber(UnitRegistry& registry, UnitOrigin origin);
};

} // namespace outland
