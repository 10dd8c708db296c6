#pragma once

#include "units/Crew.h"

namespace outland {

/// A crew that keeps the ground around it wet as it walks.
class HoseTeam : public Crew {
public:
    HoseTeam(UnitRegistry& registry, UnitOrigin origin);
};

} // namespace outland
