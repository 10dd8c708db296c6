#pragma once

#include "units/Paces.h"
#include "units/Unit.h"

// What civilians and zombies have in common.

namespace outland {

/// Whether a unit is one that civilians ask the way and zombies hunt. The elite are above both.
inline bool isOrdinaryFirefighter(const Unit& unit) {
    using enum UnitType;
    constexpr UnitTypes kTypes{CUT_TEAM, HOSE_TEAM, BULLDOZER, ENGINE, BRUSH_TRUCK, FIRE_BOAT};
    return kTypes.contains(unit.type());
}

/// Whether zombies hunt it.
inline bool isHunted(const Unit& unit) {
    return isOrdinaryFirefighter(unit) || unit.type() == UnitType::CIVILIAN;
}

constexpr Paces strolling(double shallowWater, double chaparral) {
    return {.dead = 0.5,
            .burnt = 0.8,
            .cut = 1,
            .deepWater = 0.05,
            .shallowWater = shallowWater,
            .roadReach = 0,
            .road = 1.5,
            .sandReach = 0,
            .sand = 1.25,
            .grass = 1,
            .bush = 0.75,
            .chaparral = chaparral,
            .tree = 0.5,
            .marsh = 0.3};
}

} // namespace outland
