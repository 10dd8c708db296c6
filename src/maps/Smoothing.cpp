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

// The ground makes do with a short list of rolls, gone through again and again from random places. The sweep goes
// down as many rows as the first column has, and every place on the way uses up a roll, a missing cell too.
void normalizeTerrainBG(StoredGrid& grid, Random& random, int variation) {
    constexpr std::size_t kRollCount = 347;
    constexpr std::size_t kRollsRead = 331; // The cursor jumps back before it reaches the last of the rolls.
    constexpr int kLatestRestart = 200;
    std::array<Roll, kRollCount> rolls;
    for (Roll& entry : rolls)
        entry = roll(random);

    const std::size_t rowCount = grid.columns.empty() ? 0 : grid.columns.front().size();
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < grid.columns.size(); ++i) {
        for (std::size_t j = 0; j < rowCount; ++j) {
            StoredCell* cell = j < grid.columns[i].size() ? &grid.columns[i][j] : nullptr;
            if (cell && (cell->type == TerrainType::TREE || cell->type == TerrainType::BUSH)) {
                if (const StoredCell* donor = donorOf(grid, i, j, rolls[cursor], variation))
                    cell->bgID = donor->bgID.value_or(0);
            }
            if (++cursor == kRollsRead)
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
