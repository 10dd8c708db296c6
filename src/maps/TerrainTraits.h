#pragma once

#include "core/TerrainType.h"

#include <array>

namespace outland {

/// How one type of terrain takes fire and water, and how it is drawn.
struct TerrainTraits {
    double flammability = 0; ///< Factor on the chance to ignite.
    int minBurnSeconds = 0;
    int maxBurnSeconds = 0;
    int emberWeight = 1;    ///< Roughly how many of a thousand hot cells throw an ember in still air.
    double waterFactor = 0; ///< How well water and retardant work on it.
    int reliefOffset = 0;   ///< How far it stands above the ground, for shading and steepness.
    int variantCount = 1;
    int groundVariantCount = 1;
};

/// In the order of `TerrainType`.
// clang-format off
inline constexpr std::array<TerrainTraits, kTerrainTypeCount> kTerrainTraits{{
    // burns   seconds  embers  water  relief  pictures
    {  1.2,    12, 18,  30,     0.35,   7,      5, 3}, // TREE
    {  1.1,     7, 10,  20,     0.8,    4,      3, 3}, // BUSH
    {  1,       4,  7,   5,     3,      2,      3, 1}, // GRASS
    {  0.9,    15, 20,   1,     0.9,   -3,      1, 1}, // MARSH
    {  1,      15, 20,  15,     0.5,   10,      3, 1}, // BUILDING
    {  0.3,     5, 10,   1,     1,      0,      1, 1}, // GRAVEL
    {  0.1,     5, 10,   1,     1,      0,      1, 1}, // LAWN
    {  0.3,     5, 10,   1,     1,      0,      1, 1}, // ROAD
    {  0,       0,  0,   1,     0,      1,      1, 1}, // SAND
    {  0,       0,  0,   1,     0,     -5,      1, 1}, // WATER_SHALLOW
    {  0,       0,  0,   1,     0,     -5,      1, 1}, // WATER_DEEP
    {  0,       0,  0,   1,     0,      0,      1, 1}, // CLIFF
    {  1.1,     6,  8,  20,     0.8,    4,      3, 3}, // CHAPARRAL
}};
// clang-format on

/// The row of a type's tables. A code without a name is as inert as rock, and takes rock's row.
constexpr std::size_t tableRowOf(TerrainType type) {
    const auto code = static_cast<std::size_t>(type);
    return code < kTerrainTraits.size() ? code : static_cast<std::size_t>(TerrainType::CLIFF);
}

constexpr const TerrainTraits& traitsOf(TerrainType type) {
    return kTerrainTraits[tableRowOf(type)];
}

constexpr bool isWater(TerrainType type) {
    return type == TerrainType::WATER_SHALLOW || type == TerrainType::WATER_DEEP;
}

constexpr bool isRoadOrGravel(TerrainType type) {
    return type == TerrainType::ROAD || type == TerrainType::GRAVEL;
}

} // namespace outland
