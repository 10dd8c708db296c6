#pragma once

#include "units/UnitLayers.h"
#include "units/UnitTraits.h"

#include <memory>

namespace outland {

class UnitRegistry;

/// How one class of unit comes into a game.
struct CatalogEntry {
    UnitType type;
    int cost; ///< Budget points.
    UnitLayers::Depth initialDepth;
    std::unique_ptr<Unit> (*create)(UnitRegistry&, UnitOrigin);
};

/// Null for a type that has a code but no class.
const CatalogEntry* catalogEntry(UnitType type);

/// Budget points; 0 for what is free.
int unitCost(UnitType type);

/// Of each of these the map holds one at a time, whoever owns it.
inline constexpr UnitTypes kOnePerMap{UnitType::P3RETARDANT_BOMBER, UnitType::MARTIN_MARS, UnitType::HOTSHOTS};

} // namespace outland
