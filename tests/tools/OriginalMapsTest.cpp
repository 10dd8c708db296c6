/*
 * Checks the maps that come with the game for what play needs, and the generator that makes maps
 * from a written plan. Each map is read back from a freshly seeded database in memory, set up as a
 * grid with its relief, and then counted: terrain types, passability, contour layers, the road
 * network and open water. The plan tests need no database.
 */
#include "mapmaker/Country.h"
#include "maps/MapKey.h"
#include "maps/Relief.h"
#include "maps/TerrainGrid.h"
#include "maps/TerrainTraits.h"
#include "service/server/Database.h"
#include "tools/StoredMaps.h"

#include <gmock/gmock.h>

namespace outland::test {
namespace {

using enum TerrainType;

/// The maps as the build made them and a new server holds them.
struct OriginalMaps : testing::TestWithParam<const char*> {
    OriginalMaps() { EXPECT_TRUE(store.seedFrom(OUTLAND_ORIGINALS)); }

    std::unique_ptr<Database> database = std::move(*Database::open(Database::kInMemory));
    MapStore store{*database};
};

/// How many road and gravel cells can be reached from the first.
long connectedRoadCells(const TerrainGrid& grid) {
    // A flood fill with its own stack. The search for the first road cell is dereferenced
    // unchecked, so the grid must hold one; the caller has made sure of that by asserting 30 cells
    // of each type.
    Field<char> isSeen({grid.columnCount(), grid.rowCount()});
    std::vector pending{std::ranges::find(grid.cells(), ROAD, &TerrainCell::type)->position()};
    long count = 0;
    while (!pending.empty()) {
        const TerrainCell* cell = grid.cell(pending.back());
        pending.pop_back();
        // The order matters: a step off the map gives null, which must be caught before the type
        // is read, and a cell is marked as seen only once it is known to be road. A cell may be
        // pushed by several neighbours but is counted once.
        if (!cell || !isRoadOrGravel(cell->type) || std::exchange(isSeen[cell->position()], true))
            continue;
        ++count;
        for (const QPoint step : kNeighbours)
            pending.push_back(cell->position() + step);
    }
    return count;
}

int longestDeepWaterRun(const TerrainGrid& grid) {
    int longest = 0;
    int run = 0;
    for (const TerrainCell& cell : grid.cells()) {
        // Clearing the run at `j` 0 keeps water at the foot of one column from joining water at
        // the head of the next. Row 0 itself is therefore never counted.
        run = cell.type == WATER_DEEP && cell.j > 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST_P(OriginalMaps, IsCountryWithAPlaceForEveryUnit) {
    const auto [header, stored] = loadStoredMap(store, mapKey(GetParam()));
    EXPECT_EQ(header.state, "original");
    EXPECT_FALSE(header.thumbnail.isEmpty());
    TerrainGrid grid;
    grid.setUp(stored);
    Relief(grid).drawMapRelief();
    ASSERT_GE(grid.cells().size(), 200U * 200U);

    std::map<TerrainType, long> ofType;
    std::array<long, 4> fuelOfClass{};
    for (const TerrainCell& cell : grid.cells()) {
        ++ofType[cell.type];
        if (cell.type == CLIFF || traitsOf(cell.type).flammability > 0)
            ++fuelOfClass.at(cell.impassableTerrainType);
    }
    // The map's `[]` yields 0 for a type that never occurred, so a missing type fails here with
    // its code.
    for (int code = 0; code < kTerrainTypeCount; ++code)
        ASSERT_GE(ofType[TerrainType(code)], 30) << "of type " << code;
    EXPECT_THAT(fuelOfClass, testing::Each(testing::Gt(10)));
    // If classes 1 to 3 hold 1000 cells together, class 0 needs more than 4000, which is over four
    // fifths of the total.
    EXPECT_GT(fuelOfClass[0], 4 * (fuelOfClass[1] + fuelOfClass[2] + fuelOfClass[3])) << "vehicles must get about";
    EXPECT_GE(std::ranges::max(grid.cells(), {}, &TerrainCell::layerID).layerID, 5) << "contour lines";
    // Equal counts mean that the roads and gravel form one network, with no stretch cut off.
    EXPECT_EQ(connectedRoadCells(grid), ofType[ROAD] + ofType[GRAVEL]);
    EXPECT_GE(longestDeepWaterRun(grid), 50) << "a tanker's run";
}

// GoogleTest allows no spaces in a test's name, so the map's key serves instead of its title.
INSTANTIATE_TEST_SUITE_P(Each, OriginalMaps,
                         testing::Values("Stanley Park", "Heron Lake", "Cinder Canyon", "Gannet Isles", "Larch Pass",
                                         "Quellcrest Range"),
                         [](const auto& each) { return mapKey(each.param).toStdString(); });

TEST(MapPlan, GivesTheSameMapEveryTimeAndAnotherForAnotherSeed) {
    auto plan = MapPlan::fromJson(R"({"name": "Cove", "width": 50, "height": 40, "seed": 1, "moisture": 0.5,
        "treeLine": 0.8, "sketch": ["~15", "~39"], "roads": [[[30, -5], [45, 60]]]})");
    ASSERT_TRUE(plan);
    const StoredGrid first = generateMap(*plan);
    EXPECT_TRUE(generateMap(*plan).columns == first.columns);
    ++plan->seed;
    EXPECT_FALSE(generateMap(*plan).columns == first.columns);
}

TEST(MapPlan, RefusesWhatCannotBecomeAMap) {
    // After the empty text, each plan has one oddity: no name, a height of 5000, an empty sketch,
    // or a last sketch row without its letter.
    for (const char* json : {"", R"({"width": 9, "height": 9, "sketch": ["~1"]})",
                             R"({"name": "A", "width": 9, "height": 5000, "sketch": ["~1"]})",
                             R"({"name": "A", "width": 9, "height": 9, "sketch": []})",
                             R"({"name": "A", "width": 9, "height": 9, "sketch": ["~1", "1"]})"})
        EXPECT_FALSE(MapPlan::fromJson(json)) << json;
}

} // namespace
} // namespace outland::test
