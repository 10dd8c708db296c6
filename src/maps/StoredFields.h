#pragma once

#include "core/TerrainType.h"
#include "core/VariantRatios.h"

#include <algorithm>
#include <climits>
#include <cmath>

// What stored sections and GIS text agree on about a cell's fields.

namespace outland {

/// A code without a name would have no picture and no way to burn, so it counts as missing.
constexpr TerrainType terrainTypeOf(int code) {
    return code >= 0 && code < kTerrainTypeCount ? static_cast<TerrainType>(code) : TerrainType::TREE;
}

/// Any number as a height that an int can hold.
inline double boundedElevation(double number) {
    return std::isfinite(number) ? std::clamp<double>(number, INT_MIN, INT_MAX) : 0;
}

/// The table behind a type's `stateID`, or null.
constexpr const VariantRatio* foregroundRatioOf(TerrainType type) {
    switch (type) {
    case TerrainType::TREE:
        return &treeRatio;
    case TerrainType::BUSH:
        return &bushRatio;
    case TerrainType::GRASS:
        return &grassRatio;
    case TerrainType::BUILDING:
        return &buildingRatio;
    default:
        return nullptr;
    }
}

/// The table behind a type's `bgID`, or null.
constexpr const VariantRatio* groundRatioOf(TerrainType type) {
    return type == TerrainType::TREE || type == TerrainType::BUSH ? &treeBGRatio : nullptr;
}

} // namespace outland
