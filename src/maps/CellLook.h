#pragma once

#include "core/TerrainState.h"
#include "core/TerrainType.h"

#include <cstdint>

namespace outland {

struct TerrainCell;

/// Everything that decides a cell's pixels. Two cells of one look are drawn alike; the default look is blank.
struct CellLook {
    enum Side : std::uint8_t { West = 1, South = 2, North = 4, East = 8 };

    enum Flag : std::uint8_t {
        WetGround = 1,
        RockyGround = 2,
        Bright = 4, ///< Flames, water and wet plants show above shade, contour lines and the night.
        Retardant = 8,
        Night = 16,
        LitWindows = 32,
        YellowBorder = 64,
        RedBorder = 128,
    };

    TerrainType type = static_cast<TerrainType>(UINT8_MAX);
    TerrainState state = TerrainState::NORMAL;
    std::uint8_t variant = 0;
    std::uint8_t groundVariant = 0;
    std::uint8_t shade = 0; ///< From 1, dark, to 254, light; 0 for none.
    std::uint8_t contourAlpha = 0;
    std::uint8_t contourSides = 0;
    std::uint8_t flags = 0;

    bool has(Flag flag) const { return flags & flag; }
    void addIf(bool isWanted, Flag flag) { flags |= isWanted ? flag : 0; }
    bool operator==(const CellLook&) const = default;
};

/// A cell by day, without contour lines and slope borders.
CellLook plainLookOf(const TerrainCell& cell);

} // namespace outland
