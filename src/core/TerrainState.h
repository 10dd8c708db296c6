#pragma once

#include <cstdint>

namespace outland {

/// What fire and crews have done to a cell.
enum class TerrainState : std::uint8_t {
    NORMAL = 0,
    FIRE = 1,
    DEAD = 2,  ///< Burnt out or put out.
    BURNT = 3, ///< Scorched by a neighbour's fire; it can still ignite.
    CUT = 4,
    // The game itself keeps wetness in a cell's water count and never assigns these, but a peer may send them.
    NORMAL_WET = 5,
    FIRE_WET = 6,
    DEAD_WET = 7,
    BURNT_WET = 8,
    CUT_WET = 9,
};

} // namespace outland
