#include "maps/NewMap.h"

#include "maps/Smoothing.h"
#include "platform/Random.h"

namespace outland {

StoredGrid newMapGrid(int width, int height, TerrainType type, Random& random) {
    constexpr int kPasses = 16;
    constexpr int kVariation = 95;

    // The cells get no ground variants, so loading the map draws those and smooths everything once more.
    StoredGrid grid{std::vector(width, std::vector(height, StoredCell{.type = type}))};
    for (auto& column : grid.columns) {
        for (StoredCell& cell : column)
            cell.stateID = random.randomizeNumber(0, 19);
    }
    for (int pass = 0; pass < kPasses; ++pass)
        normalizeTerrain(grid, random, kVariation);
    return grid;
}

} // namespace outland
