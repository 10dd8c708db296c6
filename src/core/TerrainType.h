#pragma once

#include <cstdint>

namespace outland {

/// What covers a cell. The codes are those of stored maps, GIS files and game data.
enum class TerrainType : std::uint8_t {
    TREE = 0,
    BUSH = 1,
    GRASS = 2,
    MARSH = 3,
    BUILDING = 4,
    GRAVEL = 5,
    LAWN = 6,
    ROAD = 7,
    SAND = 8,
    WATER_SHALLOW = 9,
    WATER_DEEP = 10,
    CLIFF = 11,
    CHAPARRAL = 12,
};

inline constexpr int kTerrainTypeCount = 13;

} // namespace outland
