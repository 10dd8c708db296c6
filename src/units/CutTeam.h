#pragma once

#include "units/Crew.h"

namespace outland {

/// The cheapest crew: it cuts a fire line two cells wide, briskly through grass and very slowly through trees.
class CutTeam : public Crew {
public:
    CutTeam(UnitRegistry& registry, UnitOrigin origin);
};

} // namespace outland
