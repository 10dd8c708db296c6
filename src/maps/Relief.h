#pragma once

#include <span>
#include <vector>

namespace outland {

class TerrainGrid;
struct TerrainCell;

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

    /// Puts the range back as it was, after drawing heights that the cells do not hold yet: every screen widens it
    /// in the same order, as the heights come.
    void narrowTo(double lowest, double highest) {
        lowestElevation_ = lowest;
        highestElevation_ = highest;
    }

private:
    void widenRange(double height);

    TerrainGrid& grid_;
    double lowestElevation_ = 0;
    double highestElevation_ = 0;
};

} // namespace outland
