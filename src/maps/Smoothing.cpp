#include "maps/Smoothing.h"

#include "maps/StoredGrid.h"
#include "platform/Random.h"

#include <QPoint>

#include <array>

namespace outland {
namespace {

constexpr int kVariations[] = {25, 25, 25, 25, 25, 25, 35, 45, 55, 65, 75, 85, 95, 95, 95, 95, 95};
constexpr QPoint kDirections[] = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}};

/// Where a cell looks for a variant, and how reluctant it is to take it.
struct Roll {
    QPoint direction;
    int reluctance = 0;
};

Roll roll(Random& random) {
    return {kDirections[random.randomizeNumber(0, 7)], random.randomizeNumber(0, 100)};
}

const StoredCell* donorOf(const StoredGrid& grid, std::size_t i, std::size_t j, const Roll& roll, int variation) {
    // Before the first column or row these wrap around to places far beyond the last.
    i += static_cast<std::size_t>(roll.direction.x());
    j += static_cast<std::size_t>(roll.direction.y());
    const bool exists = i < grid.columns.size() && j < grid.columns[i].size();
    return exists && roll.reluctance < variation ? &grid.columns[i][j] : nullptr;
}

} // namespace

void normalizeTerrain(StoredGrid& grid, Random& random, int variation) {
    for (std::size_t i = 0; i < grid.columns.size(); ++i) {
        for (std::size_t j = 0; j < grid.columns[i].size(); ++j) {
            if (const StoredCell* donor = donorOf(grid, i, j, roll(random), variation))
                grid.columns[i][j].stateID = donor->stateID;
        }
    }
}

// The ground makes do with a short list of rolls, gone through again and again from random places.
void normalizeTerrainBG(StoredGrid& grid, Random& random, int variation) {
    constexpr int kLatestRestart = 200;
    std::array<Roll, 331> rolls;
    for (Roll& entry : rolls)
        entry = roll(random);

    std::size_t cursor = 0;
    for (std::size_t i = 0; i < grid.columns.size(); ++i) {
        for (std::size_t j = 0; j < grid.columns[i].size(); ++j) {
            StoredCell& cell = grid.columns[i][j];
            if (cell.type == TerrainType::TREE || cell.type == TerrainType::BUSH) {
                if (const StoredCell* donor = donorOf(grid, i, j, rolls[cursor], variation))
                    cell.bgID = donor->bgID.value_or(0);
            }
            if (++cursor == rolls.size())
                cursor = static_cast<std::size_t>(random.randomizeNumber(0, kLatestRestart));
        }
    }
}

void smoothVariants(StoredGrid& grid, Random& random) {
    for (const int variation : kVariations)
        normalizeTerrain(grid, random, variation);
    for (const int variation : kVariations)
        normalizeTerrainBG(grid, random, variation);
}

} // namespace outland
