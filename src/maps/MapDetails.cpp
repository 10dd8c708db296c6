/*
 * Supplies the fire's random values: ignition chances and burn times come from pools filled in the
 * constructor, ember throws and distances from fresh rolls. Each pool has an index that wraps
 * around at its end, so its values repeat in a fixed cycle.
 */
#include "maps/MapDetails.h"

#include "maps/TerrainGrid.h"
#include "maps/TerrainTraits.h"
#include "platform/Random.h"

namespace outland {
namespace {

constexpr int kHighestRoll = 1000;

// Of the 24 cells within two columns and rows.
constexpr int kBurningNeighboursOfAHotCell = 11;

struct EmberRange {
    int highestRoll;
    double cellsInStillAir;
    double cellsPerWindUnit;
};

// First match wins: most embers drop close by, and a rare one clears any fire line.
constexpr EmberRange kEmberRanges[] = {
    {5, 15, 10.0 / 70}, {20, 15, 5.0 / 70}, {50, 10, 5.0 / 60},          {100, 8, 5.0 / 40},
    {200, 6, 5.0 / 40}, {500, 4, 5.0 / 40}, {kHighestRoll, 2, 2.0 / 40},
};

bool isHotEnough(const TerrainGrid& grid, const TerrainCell& cell) {
    const auto isBurningNeighbour = [&](const TerrainCell& near) { return &near != &cell && isOnFire(near); };
    return grid.countAround(cell.position(), -2, 2, isBurningNeighbour) >= kBurningNeighboursOfAHotCell;
}

} // namespace

MapDetails::MapDetails(Random& random) : random_(random) {
    for (double& chance : chanceArray_)
        chance = random.uniform();
    for (std::size_t code = 0; code < burnTimeList_.size(); ++code) {
        // Rows are filled by terrain code and read through `tableRowOf`, so the two must agree on
        // the order.
        for (int& seconds : burnTimeList_[code])
            seconds = random.randomizeNumber(kTerrainTraits[code].minBurnSeconds, kTerrainTraits[code].maxBurnSeconds);
    }
}

double MapDetails::nextChance() {
    // The index moves before the read, so the first draw is entry 1, and entry 0 comes up after
    // the 199 others.
    nextChance_ = (nextChance_ + 1) % chanceArray_.size();
    return chanceArray_[nextChance_];
}

int MapDetails::nextBurnTime(TerrainType type) {
    // One index serves all types: a draw for one moves the others on too.
    burnNum_ = (burnNum_ + 1) % kBurnTimeCount;
    return burnTimeList_[tableRowOf(type)][burnNum_];
}

// The roll comes first because it mostly fails, which spares the look around.
bool MapDetails::chanceOfFireJumpingBasedOnTerrain(const TerrainGrid& grid, const TerrainCell& cell, double windSpeed) {
    // The odds are measured against a roll of up to 1000. A weight of 5 in a wind of 90 gives 55,
    // so a roll of 55 passes and 56 fails.
    const double odds = traitsOf(cell.type).emberWeight + 50 * windSpeed / 90;
    return random_.randomizeNumber(0, kHighestRoll) <= odds && isHotEnough(grid, cell);
}

double MapDetails::getDistanceByWindSpeed(double windSpeed) {
    const int roll = random_.randomizeNumber(0, kHighestRoll);
    // Finds the first row whose highest roll is not below this one, so the rows must stay sorted
    // and the last must reach `kHighestRoll`. In a wind of 60, a roll of 21 takes the third row:
    // 10 + 5 = 15 cells.
    const EmberRange& range = *std::ranges::lower_bound(kEmberRanges, roll, {}, &EmberRange::highestRoll);
    return range.cellsInStillAir + range.cellsPerWindUnit * windSpeed;
}

} // namespace outland
