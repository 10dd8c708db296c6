#pragma once

namespace outland {

/// The kinds of unit. FIRE_HYDRANT, BOOM, POLICE, WATER_TANKER and WITCH have a code but no class.
enum class UnitType {
    BOMBER = 0,
    HELICOPTER = 1,
    HOSE_TEAM = 2,
    CUT_TEAM = 3,
    CIVILIAN = 4,
    FIRE_HYDRANT = 5,
    BOOM = 6,
    BULLDOZER = 7,
    ENGINE = 8,
    BRUSH_TRUCK = 9,
    RETARDANT_BOMBER = 10,
    FIRE_BOAT = 11,
    POLICE = 12,
    WATER_TANKER = 13,
    ZOMBIE = 14,
    WITCH = 15,
    MARTIN_MARS = 16,
    LOSCHPANZER = 17,
    SMOKEJUMPER = 18,
    SMOKEJUMPER_PLANE = 19,
    P3RETARDANT_BOMBER = 20,
    EXPLOSIVE = 21,
    HOTSHOTS = 22,
};

} // namespace outland
