#pragma once

#include "units/UnitTraits.h"

// The two placement rules that most ground units share, each completed by the class's own words.

namespace outland {

inline constexpr TerrainTypes kRoads{TerrainType::ROAD, TerrainType::GRAVEL};

constexpr Placement onRoad(const char* refusal, const char* ready) {
    return {.prompt = "Place me on a ROAD.", .nearby = kRoads, .refusal = refusal, .ready = ready};
}

constexpr Placement nearRoadOrBuilding(const char* ready) {
    return {.prompt = "Place me near a \nROAD or BUILDING",
            .nearby = {TerrainType::ROAD, TerrainType::GRAVEL, TerrainType::BUILDING},
            .refusal = "I'm too far from\n a ROAD or BUILDING, \nplace me somewhere else!",
            .ready = ready};
}

} // namespace outland
