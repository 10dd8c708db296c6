#pragma once

namespace outland {

/// What a unit is doing.
enum class UnitState {
    NORMAL = 0,
    CUT = 1,
    SPRAY = 2,
    RUN = 3,
    WATER_PUMP = 4,
    WATER_DROP = 5,
    UNIT_PICKUP = 6,
    UNIT_DROP = 7,
    DEAD = 8,
    OFFSCREEN = 9,
    ONBOARD = 10,
    PARACHUTING = 11,
};

} // namespace outland
