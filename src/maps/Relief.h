#pragma once

#include "core/TerrainType.h"

#include <cstdint>
#include <span>
#include <vector>

namespace outland {

class TerrainGrid;
struct TerrainCell;

/// How steep a cell is and how it is shaded.
struct Shading {
    std::uint8_t impassableTerrainType = 0;
    std::uint8_t grayValue = 0;
};

/// The height of the ground and what stands on it, which slopes and shades are worked out from.
double reliefHeightOf(TerrainType type, double elevation);

/// The shading of a cell from its height, the relief heights of its neighbours to the north, west, east and south,
/// and the range of heights on the map.
Shading shadingOf(TerrainType type, double elevation, const double (&neighbours)[4], double lowest, double highest);

/// Works out from the heights how steep each cell is and how it is shaded.
class Relief {
public:
    explicit Relief(TerrainGrid& grid) : grid_(grid) {}

    /// Takes the range of heights anew and computes every cell.
    void drawMapRelief();

    /// Computes one cell after its height or type changed. Its neighbours keep what they have.
    void drawMapRelief(TerrainCell& cell);

    /// Computes the cells whose heights or types have changed, once all are known, and their four neighbours, whose
    /// slopes changed with them. Returns every cell computed, once each, in the order of the grid.
    std::vector<TerrainCell*> drawMapRelief(std::span<TerrainCell* const> changed);

    /// The range only widens during a game.
    double lowestElevation() const { return lowestElevation_; }
    double highestElevation() const { return highestElevation_; }

private:
    void widenRange(double height);

    TerrainGrid& grid_;
    double lowestElevation_ = 0;
    double highestElevation_ = 0;
};

} // namespace outland
