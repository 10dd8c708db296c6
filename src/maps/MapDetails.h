#pragma once

#include "core/TerrainType.h"

#include <array>

namespace outland {

class Random;
class TerrainGrid;
struct TerrainCell;

/// The fire's dice: pools that are drawn once and then gone through in a circle, and the odds of embers.
class MapDetails {
public:
    explicit MapDetails(Random& random);

    /// A number in [0, 1) for an ignition test.
    double nextChance();

    /// Whole seconds within the range of a type that can burn.
    int nextBurnTime(TerrainType type);

    /// Whether a burning cell throws an ember. Only one amid a mass of fire can.
    bool chanceOfFireJumpingBasedOnTerrain(const TerrainGrid& grid, const TerrainCell& cell, double windSpeed);

    /// How many cells far an ember flies; at least 2.
    double getDistanceByWindSpeed(double windSpeed);

private:
    static constexpr std::size_t kBurnTimeCount = 100;

    Random& random_;
    std::array<double, 200> chanceArray_{};
    std::array<std::array<int, kBurnTimeCount>, kTerrainTypeCount> burnTimeList_{};
    std::size_t nextChance_ = 0;
    std::size_t burnNum_ = 0;
};

} // namespace outland
