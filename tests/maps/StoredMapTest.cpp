/*
 * Checks how maps are stored, cached, imported from text and exported. A map is split into a
 * header and sections, each section goes into its own document, and the sections are copied back
 * into a blank grid. The cache tests run the same split through in-memory stores that can start
 * refusing writes, to see what remains readable after a partial download. The last tests read and
 * write grids as comma-separated text and work out the size of an exported picture.
 */
#include "maps/GisText.h"
#include "maps/MapCache.h"
#include "maps/MapKey.h"
#include "maps/MapLimits.h"
#include "maps/MapPicture.h"
#include "maps/MapSection.h"
#include "platform/Payload.h"
#include "support/StoredMaps.h"
#include "support/TestMap.h"

#include <gmock/gmock.h>

namespace outland {
namespace {

using enum TerrainType;
using testing::ElementsAre;
using testing::SizeIs;

QByteArray payloadOf(const List& columns) {
    return encodePayload(Record{{"microTerrain", columns}});
}

// Leaves out the elevation, which the readers then take as 0.
Value cellRecord(TerrainType type, int stateID, int bgID) {
    return Record{{"type", static_cast<int>(type)}, {"stateID", stateID}, {"bgID", bgID}};
}

TEST(StoredMapTest, AMapSurvivesItsDocuments) {
    test::StoredMap map("Stanley Park!", 300, 200);
    map.header.thumbnail = "jpeg";
    const QCborMap header = map.header.toDocument();
    const QList<QCborMap> sections = map.sectionDocuments();
    // Sections are up to 128 cells a side, so 300 by 200 gives 3 across and 2 down. They run along
    // a row first: index 2 is section 2_0, and index 5 is section 2_1, whose cells start at column
    // 256, row 128.
    ASSERT_THAT(sections, SizeIs(6));
    EXPECT_EQ(sectionName(mapKey(map.header.mapName), map.header.sections()[2]), "StanleyPark_2_0");
    EXPECT_EQ(header.value("maxGridX"), 3);
    EXPECT_EQ(header.value("totalArea"), 60000);
    EXPECT_EQ(MapHeader::fromDocument(header), map.header);

    const Value last = decodePayload(sections[5].value("ba").toByteArray()).value();
    EXPECT_EQ(*last["microTerrain"].list()->at(5).list()->at(7)["elevation"].number(),
              map.grid.columns[256 + 5][128 + 7].elevation);

    StoredGrid grid = blankGrid(map.header);
    for (const QCborMap& section : sections)
        ASSERT_TRUE(MapSection::fromDocument(section)->copyInto(grid, map.header));
    EXPECT_TRUE(grid.columns == map.grid.columns);
}

TEST(StoredMapTest, AnUnversionedMapHoldsRatioSlots) {
    const MapHeader header{.width = 1, .height = 6};
    // The header has no version, so the IDs are converted by cell type: a tree's 10 and 5 become 1
    // and 1, while chaparral's 15 and 5 become 0 and 0. The seventh cell and the second column lie
    // outside the 1 by 6 map and are dropped without failing the copy.
    const List column{cellRecord(TREE, 10, 5),     cellRecord(BUSH, 19, 0),  cellRecord(CHAPARRAL, 15, 5),
                      cellRecord(BUILDING, 13, 9), cellRecord(TREE, 20, -1), {},
                      cellRecord(SAND, 0, 0)};
    StoredGrid grid = blankGrid(header);
    ASSERT_TRUE((MapSection{{0, 0}, payloadOf({column, column})}.copyInto(grid, header)));
    EXPECT_THAT(grid.columns, ElementsAre(ElementsAre(StoredCell{TREE, 0, 1, 1}, StoredCell{BUSH, 0, 2, 0},
                                                      StoredCell{CHAPARRAL, 0, 0, 0}, StoredCell{BUILDING, 0, 1, 0},
                                                      StoredCell{TREE, 0, 0, 0}, StoredCell{})));
}

TEST(StoredMapTest, TheOldestFormIsTakenAsItIsWithinTheLimits) {
    // An unknown type or an infinite elevation costs only that cell, which becomes a blank one.
    // The IDs 10 and 5 beside it stay unconverted, and columns may differ in length.
    const Value odd = Record{{"type", 99}, {"elevation", HUGE_VAL}};
    const auto grid = readWholeGrid(payloadOf({List{cellRecord(TREE, 10, 5), odd}, {}})).value();
    EXPECT_THAT(grid.columns, ElementsAre(ElementsAre(StoredCell{TREE, 0, 10, 5}, StoredCell{}), SizeIs(0)));

    List gapsThatWouldCopyALongColumn(kMaxCellsPerSide);
    // One full column followed by gaps is small as a document, but would reach the square of the
    // limit if each gap were filled with a copy.
    gapsThatWouldCopyALongColumn[0] = List(kMaxCellsPerSide);
    EXPECT_FALSE(readWholeGrid(payloadOf(gapsThatWouldCopyALongColumn)));
    EXPECT_FALSE(readWholeGrid(payloadOf({{}, List(1)})));
}

/// Stores that refuse every write from some moment on, as if the game had been killed there.
struct DyingStores : test::MemoryStores {
    bool flush(StoreSpace space, const QString& name, const QCborMap& content) override {
        // Every attempt counts down, even a refused one, so after the last permitted write all
        // later ones fail until a test sets the number again. A refused write leaves the old
        // content in place.
        return writesLeft-- > 0 && MemoryStores::flush(space, name, content);
    }

    int writesLeft = 1000;
};

struct MapCacheTest : testing::Test {
    void store(const test::StoredMap& map) { cache.storeMap("Hill", map.header, map.payloads()); }

    // Declared before the cache, which is built from it.
    DyingStores stores;
    MapCache cache{stores};
};

TEST_F(MapCacheTest, CurrentnessGoesByTheVersionDownloaded) {
    // The version cached, the latest version and whether the cache counts as current. A version
    // missing on either side counts as current.
    const std::tuple<std::optional<int>, std::optional<int>, bool> cases[] = {
        {2, 3, false}, {3, 3, true}, {3, std::nullopt, true}, {std::nullopt, 5, true}};
    for (const auto& [cached, latest, isCurrent] : cases) {
        test::StoredMap map("Hill", 2, 2, cached);
        store(map);
        const StoredGrid downloaded = cache.loadLocalMap("Hill").value();

        map.header.mapVersion = latest;
        // This replaces the header but not the cells. In the case of 2 and 3 the stored header now
        // says 3, yet the cells are still those of version 2, so the map must not pass as current.
        cache.storeHeader("Hill", map.header);
        EXPECT_EQ(cache.header("Hill"), map.header);
        EXPECT_EQ(cache.isCurrent("Hill", map.header), isCurrent);

        // A map of the same name with another thumbnail or another size is a different map,
        // whatever its version.
        MapHeader namesake = map.header;
        namesake.thumbnail += "of other country";
        EXPECT_FALSE(cache.isCurrent("Hill", namesake));
        EXPECT_TRUE(cache.loadLocalMap("Hill")->columns == downloaded.columns);

        ++map.header.width;
        EXPECT_FALSE(cache.isCurrent("Hill", map.header));
    }
}

TEST_F(MapCacheTest, AKillAtAnyWriteNeverLeavesAMixOfVersions) {
    const test::StoredMap older("Hill", 300, 2, 1);
    const test::StoredMap newer("Hill", 300, 2, 2);
    // What storing this map takes in full, its three sections included. The number must be exact:
    // with one too many, the last but one round would already be complete.
    constexpr int kWrites = 5;
    for (int writes = 0; writes <= kWrites; ++writes) {
        stores.writesLeft = kWrites;
        store(older);
        stores.writesLeft = writes;
        store(newer);

        SCOPED_TRACE(writes);
        EXPECT_EQ(cache.isCurrent("Hill", newer.header), writes == kWrites);
        ASSERT_EQ(cache.isComplete("Hill"), writes == 0 || writes == kWrites);
        // An incomplete map may still load, but from the first new write on its cells must be the
        // newer ones throughout.
        if (const auto grid = cache.loadLocalMap("Hill")) {
            EXPECT_TRUE(grid->columns == (writes == 0 ? older : newer).grid.columns);
        }
    }
}

TEST_F(MapCacheTest, OnlyAWholeMapIsComplete) {
    const test::StoredMap map("Hill", 300, 2);
    cache.storeHeader("Hill", map.header);
    EXPECT_FALSE(cache.isComplete("Hill"));

    store(map);
    // Hill_1_0 is also the name under which the middle section of Hill is stored.
    cache.storeHeader("Hill_1_0", map.header);
    EXPECT_TRUE(cache.loadLocalMap("Hill")) << "a name that is no key must not overwrite a section";

    stores.contents.erase({StoreSpace::MapCache, "Hill_1_0"});
    EXPECT_FALSE(cache.loadLocalMap("Hill"));
    EXPECT_FALSE(cache.isComplete("Hill"));
    // The header outlives the loss of a section, so the map can still be shown as known.
    EXPECT_EQ(cache.header("Hill"), map.header);
}

/// Each column as "type@elevation" for its cells.
std::vector<std::string> imported(const QByteArray& text) {
    Random random(1);
    // std::get throws if the text was refused, which fails the calling test.
    const StoredGrid grid = std::get<StoredGrid>(readGisText(text, random));
    std::vector<std::string> columns;
    for (const auto& column : grid.columns) {
        QStringList cells;
        for (const StoredCell& cell : column)
            cells << QString("%1@%2").arg(static_cast<int>(cell.type)).arg(cell.elevation);
        columns.push_back(cells.join(' ').toStdString());
    }
    return columns;
}

TEST(GisTextTest, CellsGoWhereTheOrderOfTheLinesPutsThem) {
    // Lines with an equal POINT_Y go side by side in one row, and 10 equals 10.0. The line without
    // a code keeps its place as a blank cell, 0@0. An x is no number and equals not even another
    // x, so the last two lines each start a row. Elevations lose their fraction towards zero (-3.9
    // gives -3), text gives 0, and the unknown type 99 becomes 0.
    EXPECT_THAT(imported("VEGCODE,\"my_elevation\",POINT_Y\r\n"
                         "\"terrain_4_0\",12.9,10\r\n"
                         ",1,10\r\n"
                         "terrain_12_0,-3.9,10.0\r\n"
                         "terrain_7_0,high,5\r\n"
                         "terrain_99_0,1e2,5\r\n"
                         "t_2,2,x\n"
                         "t_22,3,x\n\n"),
                ElementsAre("4@12 7@0 0@2 2@3", "0@0 0@100", "12@-3"));
    // Without an elevation heading the first field serves as one, and an empty POINT_Y equals 0,
    // so both cells share a row.
    EXPECT_THAT(imported("X,POINT_Y,VEGCODE\n8,,t_1_0\n9,0,t_2_0"), ElementsAre("1@8", "2@9"));
}

TEST(GisTextTest, RefusesTextWithoutCellsOrWithTooMany) {
    Random random(1);
    const auto errorOf = [&](const QByteArray& text) { return std::get<GisError>(readGisText(text, random)); };
    EXPECT_EQ(errorOf(""), GisError::NoCells);
    EXPECT_EQ(errorOf("POINT_Y,VEGCODE\n1\n2,\n"), GisError::NoCells);
    EXPECT_EQ(errorOf("POINT_Y,VEGCODE\n" + QByteArray("1,t\n").repeated(kMaxCellsPerSide + 1)), GisError::TooLarge);
    // Each x starts a row of its own, so this grid is narrow but long: the limit holds downwards
    // as well as across.
    EXPECT_EQ(errorOf("POINT_Y,VEGCODE\n" + QByteArray("x,t\n").repeated(2000) + QByteArray(4000, '\n') + "1,t\n" +
                      QByteArray(4000, '\n') + "1,t\n"),
              GisError::TooLarge);
}

TEST(GisTextTest, ExportsRowByRowWhatCellsThereAre) {
    TerrainGrid grid;
    // The outer list holds columns. The second one is shorter, so the export has no line for 1,1,
    // and the large elevation must not turn into exponent form.
    grid.setUp({{{{BUILDING, 2'000'000}, {ROAD, -0.25}}, {{CHAPARRAL, 0}}}});
    EXPECT_EQ(writeGisText(grid).toStdString(), "POINT_X,POINT_Y,elevation,VEGCODE\n"
                                                "0,0,2000000,terrain_4_0\n1,0,0,terrain_12_0\n0,1,-0.25,terrain_7_0\n");
}

TEST(MapPictureTest, TheShorterSideOfALargeMapBecomes1000) {
    // A large map is scaled up as well as down: 1600 by 800 grows to 2000 by 1000. Fractions are
    // cut, as 7000 * 1000 / 2400 gives 2916. The 8 high strip keeps its size, since a height of
    // 1000 would make it over four million wide.
    const std::pair<QSize, QSize> cases[] = {{{800, 600}, {800, 600}},
                                             {{1048, 1048}, {1000, 1000}},
                                             {{2400, 7000}, {1000, 2916}},
                                             {{1600, 800}, {2000, 1000}},
                                             {{32768, 8}, {32768, 8}}};
    for (const auto& [map, picture] : cases)
        EXPECT_EQ(exportedPictureSize(map), picture) << map.width();
}

} // namespace
} // namespace outland
