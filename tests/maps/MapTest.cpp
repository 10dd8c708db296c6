/*
 * Loads small, hand-made grounds and checks what the map makes of them: repaired cells, smoothed
 * variants, slope classes, shading, tiles and the steps of loading. Building a test map from a
 * stored grid already runs the whole load, so many tests merely construct one and read its cells.
 * The last tests keep fires, drops, embers and messages under way while the map is replaced,
 * cleared or reset, and check that nothing of the old state acts on the new one.
 */
#include "maps/Smoothing.h"
#include "support/TestMap.h"

#include <gmock/gmock.h>

#include <ranges>

namespace outland::test {
namespace {

using enum TerrainType;
using testing::ElementsAre;

TEST(TerrainGrid, FillsWhatTheSourceLacksAndKeepsRaggedColumns) {
    const StoredCell sand{.type = SAND, .elevation = 250, .bgID = 0};
    const StoredCell pit{.type = GRASS, .elevation = -1};
    const StoredCell broken{.elevation = NAN, .stateID = -3};
    // The columns hold two cells, none, one and 200. The height comes from the first, so the map
    // is 16 pixels high although the last column is far longer.
    TestMap game({.columns = {{sand, pit}, {}, {broken}, std::vector(200, sand)}});
    const TerrainGrid& grid = game.map.grid();

    EXPECT_EQ(QSizeF(grid.terrainWidth(), grid.terrainHeight()), QSizeF(32, 16));
    EXPECT_EQ(game.cell(1, 0).type, SAND);
    EXPECT_EQ(game.cell(1, 0).layerID, 2);
    EXPECT_EQ(game.cell(1, 1).layerID, -1);
    // The empty column is filled from the first, but each new cell must carry its own place and
    // not that of its source.
    EXPECT_EQ(game.cell(1, 1).position(), QPoint(1, 1));
    EXPECT_EQ(game.cell(2, 0).elevation, 0);
    EXPECT_EQ(grid.cell(2, 1), nullptr);
    // Columns 1 to 3 and rows -1 to 1: two cells in the filled column, one in the short one, two
    // in the long one and none above the map.
    EXPECT_EQ(grid.countAround({2, 0}, -1, 1, [](const TerrainCell&) { return true; }), 5);

    // Beyond the tiles a cell is never drawn, but it may still burn.
    EXPECT_EQ(game.map.tiles().tileOf(game.cell(3, 150)), nullptr);
    // The burn changes the state of a cell that has no tile, which has to work without one.
    game.ignite(3, 150, 1);
    game.clock.advance(3);
    EXPECT_EQ(game.cell(3, 150).state, TerrainState::DEAD);
}

TEST(TerrainGrid, AnswersForTheNearestCorner) {
    TestMap game(10, 10);
    const TerrainGrid& grid = game.map.grid();
    // Half a cell rounds up: 4 pixels are 0.5 and give 1, while -4 are -0.5 and give 0. By the
    // same rule -5 and 76 are the first whole pixels off this map of 80.
    EXPECT_EQ(grid.terrainUnderPoint({4, 4}), grid.cell(1, 1));
    EXPECT_EQ(grid.terrainUnderPoint({-4, 0}), &game.cell(0, 0));
    for (const QPointF off : {QPointF(-5, 0), QPointF(0, 76), QPointF(NAN, 0), QPointF(1e300, -1e300)}) {
        EXPECT_FALSE(grid.terrainTypeUnderPoint(off, TREE));
        EXPECT_FALSE(grid.checkToSeeIfThereIsFire(off, 50));
    }

    game.ignite(5, 5);
    // The search is lopsided: it reaches three columns back and two on. From column 3 it covers 0
    // to 5 and from column 8 it covers 5 to 10, so both see the fire in column 5.
    for (const auto& [column, seesFire] : {std::pair{2, false}, {3, true}, {8, true}, {9, false}})
        EXPECT_EQ(grid.checkToSeeIfThereIsFire({column * 8.0, 40}, 50), seesFire) << column;
}

TEST(Smoothing, GrowsNoiseIntoPatchesOnlyWhereAskedTo) {
    Random random(1);
    StoredGrid noise = flatGrid(40, 40);
    for (auto& column : noise.columns) {
        for (StoredCell& cell : column)
            cell = {.stateID = random.randomizeNumber(0, 4), .bgID = random.randomizeNumber(0, 2)};
    }
    // Counts the cells whose variant differs from that of the cell above. Pure noise gives about
    // 1,250 such seams for the five states and 1,040 for the three grounds, out of 1,560 pairs.
    const auto seams = [](const StoredGrid& stored, std::uint8_t TerrainCell::*variant) {
        TestMap game(stored);
        return std::ranges::count_if(game.map.grid().cells(), [&](const TerrainCell& cell) {
            return cell.j > 0 && cell.*variant != game.cell(cell.i, cell.j - 1).*variant;
        });
    };
    StoredGrid incomplete = noise;
    // One missing ground variant is enough to have the whole grid smoothed, its states included. A
    // complete grid is taken as it is.
    incomplete.columns[3][3].bgID.reset();
    for (const auto variant : {&TerrainCell::stateID, &TerrainCell::bgID}) {
        EXPECT_GT(seams(noise, variant), 950);
        EXPECT_LT(seams(incomplete, variant), 800);
    }

    StoredGrid untouched = noise;
    // At strength 0 both passes must leave the grid exactly as it was.
    normalizeTerrain(untouched, random, 0);
    normalizeTerrainBG(untouched, random, 0);
    EXPECT_TRUE(untouched.columns == noise.columns);
}

TEST(Smoothing, TheGroundPassSweepsOnlyAsManyRowsAsTheFirstColumnHas) {
    Random random(1);
    // The first column has two rows and the second six, so the pass may change only the top two of
    // the second.
    StoredGrid ragged{.columns = {std::vector(2, StoredCell{.bgID = 0}), {}}};
    for (const int bgID : {0, 0, 1, 2, 1, 2})
        ragged.columns[1].push_back({.bgID = bgID});
    const StoredGrid loaded = ragged;
    // Repeated so that a change in the lower rows, which alternate and invite smoothing, could
    // hardly stay hidden.
    for (int pass = 0; pass < 20; ++pass)
        normalizeTerrainBG(ragged, random, 101);
    EXPECT_TRUE(std::ranges::equal(ragged.columns[1] | std::views::drop(2), loaded.columns[1] | std::views::drop(2)));
}

// The rows sit on either side of the limits: a tree turns from 0 to 1 between 13.4 and 13.5, and
// open ground goes to 2 at 42 and to 3 at 87. Some types ignore the height, as a building stays at
// 1 and a road at 0. The last row shows that an unknown type and an enormous height still give a
// class.
TEST(Relief, ClassesACellByItsLargestDrop) {
    const struct {
        TerrainType upper;
        TerrainType lower;
        double rise;
        int expected;
    } cases[] = {{TREE, TREE, 13.4, 0},
                 {TREE, TREE, 13.5, 1},
                 {TREE, WATER_DEEP, 2, 1},
                 {GRASS, GRASS, 41, 1},
                 {GRASS, GRASS, 42, 2},
                 {LAWN, LAWN, 86, 2},
                 {SAND, SAND, 87, 3},
                 {BUILDING, TREE, 500, 1},
                 {ROAD, TREE, 500, 0},
                 {WATER_DEEP, TREE, 500, 0},
                 {TerrainType{99}, TREE, 1e308, 3}};
    for (const auto& [upper, lower, rise, expected] : cases) {
        TestMap game({.columns = {{{.type = lower}, {.type = upper, .elevation = rise}}}});
        EXPECT_EQ(game.cell(0, 1).impassableTerrainType, expected) << int(upper) << " at " << rise;
        // Only drops count. The lower cell sees a rise and stays at 0.
        EXPECT_EQ(game.cell(0, 0).impassableTerrainType, 0);
    }
}

TEST(Relief, ShadesBySlopeAndHeight) {
    EXPECT_EQ(TestMap(3, 3, GRASS).cell(1, 1).grayValue, 127);
    EXPECT_EQ(TestMap(3, 3, ROAD).cell(1, 1).grayValue, 0);

    // The middle of a tilted plane of road, which lies halfway up the range and so has the brightness 129.
    const struct {
        int eastward;
        int southward;
        int hillshade;
    } cases[] = {{15, 0, 217},  {-15, 0, 217},   {0, 15, 217},   {0, -15, 37},
                 {15, 15, 251}, {-15, -15, 104}, {15, -15, 104}, {-15, 15, 251}};
    for (const auto& [eastward, southward, hillshade] : cases) {
        StoredGrid plane = flatGrid(3, 3, ROAD);
        for (int index = 0; index < 9; ++index)
            plane.columns[index / 3][index % 3].elevation = 100 + eastward * (index / 3) + southward * (index % 3);
        // Seven tenths slope and three tenths height: for 217 that is 151.9 + 38.7, which rounds
        // to 191.
        EXPECT_EQ(TestMap(plane).cell(1, 1).grayValue, roundToInt(0.7 * hillshade + 0.3 * 129))
            << eastward << ' ' << southward;
    }
}

TEST(TileGrid, UploadsChangedTilesOnceTheyAreOnDisplay) {
    TestMap game(flatGrid(131, 8), 1, OsType::Android);
    TileGrid& tiles = game.map.tiles();
    ASSERT_EQ(tiles.tiles().size(), 2u);
    TextureTile& east = tiles.tiles()[1];
    // Forgets the upload made while loading, so that the area checked below can only come from the
    // spray.
    east.uploadedArea = {};
    const quint64 revision = east.revision;

    tiles.showVisibleGrid({0, 0, 1024, 500});
    game.map.drops().spray(game.cell(130, 5), 1);
    game.clock.advance(1);
    // The tile is off display, so its change waits and no upload is spent on it.
    EXPECT_EQ(east.revision, revision);

    tiles.showVisibleGrid({1024, 0, 500, 500});
    EXPECT_FALSE(tiles.tiles()[0].isAttached);
    game.clock.advance(1);
    EXPECT_GT(east.revision, revision);
    // The tile begins at column 128, so column 130 lies 16 pixels in and row 5 lies 40 down. Only
    // this one cell is uploaded, not the whole tile.
    EXPECT_EQ(east.uploadedArea, QRect(16, 40, 8, 8));
    EXPECT_FALSE(east.hasUpdated());
}

TEST(Map, DrawsStepByStepEvenWhileTheGameIsPaused) {
    TestMap game(1, 1);
    game.clock.tweenClock().setGlobalTimeScale(0);
    game.notices.statuses.clear();
    game.load(flatGrid(45, 2));
    EXPECT_THAT(game.notices.statuses,
                ElementsAre("Generating terrain.. 0%", "Generating terrain.. 45%", "Generating terrain.. 89%"));
    EXPECT_EQ(game.notices.status, "");
    const QImage& bitmap = game.map.tiles().tiles()[0].bd;
    // The last pixel of the last cell is drawn, and the one beside it, outside the map, is still
    // empty.
    EXPECT_EQ(qAlpha(bitmap.pixel(45 * 8 - 1, 15)), 255);
    EXPECT_EQ(bitmap.pixel(45 * 8, 15), 0u);
}

TEST(Map, LeavesNothingRunningOnCellsThatAreGone) {
    TestMap game(60, 60);
    // Leaves one of each kind of work under way: a fire, evaporating water, an ember in flight and
    // terrain on its way to a latecomer. Messages sent so far are dropped, so any found later were
    // sent afterwards.
    const auto makeBusy = [&] {
        game.map.fire().drawFire({80, 80});
        game.map.drops().dropWater({200, 200}, 50);
        game.room.deliver(FireJump{1, 1, 50, 50}, {});
        game.map.sync().sendTerrainTo("late");
        game.room.sent.clear();
    };

    makeBusy();
    game.load(flatGrid(60, 60));
    // Longer than the ember needs: about 69 cells at twenty seconds each are some 1,390 seconds.
    game.clock.advance(2000);
    EXPECT_EQ(game.count(TerrainState::NORMAL), 3600);

    makeBusy();
    // Cleared before it is done, so its callback must not run.
    game.map.mapDataLoaded(flatGrid(60, 60), [] { FAIL() << "the load was abandoned"; });
    game.map.clear();
    game.clock.advance(2000);
    EXPECT_TRUE(game.map.grid().isEmpty());
    EXPECT_TRUE(game.room.sent.empty());
    EXPECT_TRUE(game.notices.alerts.empty());
    EXPECT_EQ(game.map.fire().labelTotalTreesOnFire(), "");
}

TEST(Map, ResetShowsTheMapAsItWasLoaded) {
    TestMap game(20, 20);
    const QImage& bitmap = game.map.tiles().tiles()[0].bd;
    // A copy, since the reference above follows the tile as it changes.
    const QImage asLoaded = bitmap.copy();
    game.map.fire().drawFire({16, 16});
    game.map.drops().dropWater({80, 80}, 30);
    game.map.drops().dropRetardant({120, 40}, 30);
    game.room.deliver(DrawTerrain{.listOfUpdatedTrees = {{.i = 15, .j = 15, .type = BUILDING}}, .isLastChunk = true},
                      {});
    // Makes sure that the building has arrived; otherwise the check after the reset would prove
    // nothing.
    ASSERT_EQ(game.cell(15, 15).impassableTerrainType, 1);
    game.clock.advance(2);

    // Holds back the reset's own broadcast, so that the time between sending it and its return can
    // be looked at.
    game.room.echoes = false;
    game.map.reset();
    EXPECT_TRUE(bitmap == asLoaded);
    EXPECT_EQ(game.cell(15, 15).impassableTerrainType, 0);
    // The retardant fell here: 120 and 40 pixels are column 15 and row 5.
    EXPECT_EQ(game.cell(15, 5).wetMultiplier, 1);
    EXPECT_TRUE(game.map.changedCells().treesThatAreUpdated.isEmpty());
    EXPECT_EQ(game.room.sentOf<WindUpdate>().size(), 1u);
    EXPECT_EQ(game.room.sentOf<ResetGame>().size(), 1u);

    game.map.fire().drawFire({16, 16});
    game.clock.advance(30);
    EXPECT_EQ(game.count(TerrainState::NORMAL), 400) << "nothing lights before the reset has come back";
    EXPECT_TRUE(game.notices.alerts.empty());
    // With the reset back from the room, the same point takes fire again.
    game.room.deliver(ResetGame{}, {});
    game.map.fire().drawFire({16, 16});
    EXPECT_EQ(game.countCaught(), 4);
}

} // namespace
} // namespace outland::test
