#pragma once

#include <optional>

namespace outland {

class Vicinity;
struct TerrainCell;

/// The factors on a unit's speed over each kind of ground. They are tried in the order in which they stand here;
/// before them all fire gives 0, and after them anything else gives 1.
struct Paces {
    double dead;
    double burnt;
    std::optional<double> cut; ///< Without it, a fire line counts as what it was cut from.
    double deepWater;
    double shallowWater;

    // A road or sand close by beats the ground underfoot: crews walk on the shoulder. A reach of 0 is underfoot.
    int roadReach = 1;
    double road; ///< And gravel.
    int sandReach = 1;
    double sand;

    double grass;
    double bush;
    double chaparral = bush;
    std::optional<double> tree; ///< Without it, there is no pace among trees.
    double marsh;

    std::optional<double> on(const TerrainCell& cell, const Vicinity& vicinity) const;
};

} // namespace outland
