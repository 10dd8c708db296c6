/*
 * Runs the map loader against a service in memory and checks where a map comes from, what is kept
 * of it and how a load ends. A test publishes maps, starts a load and moves both clocks on by
 * hand, while the loader's signals and its callback put words into one list of outcomes. finish()
 * hands that list over and empties it, so the next load is judged by its own words alone. The
 * later tests build on the same fixture to export and import map files, answering the file dialog
 * themselves.
 */
#include "connections/MapLoader.h"

#include "connections/MapFiles.h"
#include "maps/MapCache.h"
#include "maps/MapKey.h"
#include "platform/FileStores.h"
#include "platform/Files.h"
#include "platform/Payload.h"
#include "service/ServiceClient.h"
#include "support/FakeDesktop.h"
#include "support/StoredMaps.h"
#include "support/TestMap.h"
#include "support/TestService.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>

namespace outland {
namespace {

using test::StoredMap;
using testing::ElementsAre;

/// One signed-in player in the lobby of a real server.
struct MapLoaderTest : testing::Test, test::TestMap {
    MapLoaderTest() : TestMap(1, 1) {
        room.goOnline({}, {});
        map.clear();
        // With tweens at a standstill, a load that waited for one would never end.
        clock.tweenClock().setGlobalTimeScale(0); // As a paused game leaves it.
        QObject::connect(&loader, &MapLoader::failed, [this] { outcomes << "failed"; });
        QObject::connect(&loader, &MapLoader::offlineMapReady, [this] { outcomes << "offline"; });
        QObject::connect(&loader, &MapLoader::clearRequested, &map, &Map::clear);
        signIn();
    }

    void signIn() {
        client.connectAsGuest("Ranger(guest)", &loader, [](const auto& result) { EXPECT_TRUE(result); });
        advance(1);
    }

    // Service and client move on together in steps of a hundredth of a second, so an answer can
    // set off the next request within one call: advance(1) gives each of them 100 turns,
    // advance(kStepSeconds) just one.
    void advance(double seconds) {
        for (int step = 0; step < seconds / kStepSeconds; ++step) {
            service.clock.advance(kStepSeconds);
            clock.advance(kStepSeconds);
        }
    }

    void publish(const StoredMap& stored) {
        ASSERT_TRUE(service.maps.put(stored.header.toDocument(), stored.sectionDocuments()));
    }

    // Forgets the earlier status lines first, so that downloads() counts those of the latest load
    // only.
    void start(const QString& key) {
        notices.statuses.clear();
        loader.loadMap(key, [this, key] { outcomes << key; });
    }

    /// How the loads since the last call ended.
    QString finish() {
        // One second past the timeout, so that a load still waiting for an answer has failed by
        // now and cannot spill into the next one.
        advance(ServiceClient::kTimeoutSeconds + 1);
        EXPECT_EQ(notices.status, "");
        // Failures and alerts must match in number: a load that fails silently, or alerts twice,
        // shows up here in whichever test it happens.
        EXPECT_EQ(std::exchange(notices.alerts, {}).size(), outcomes.count("failed"));
        return std::exchange(outcomes, {}).join(' ');
    }

    QString play(const QString& key) {
        start(key);
        return finish();
    }

    QStringList downloads() const { return notices.statuses.filter("Downloading"); }

    // The sizes are compared first, because the stored columns are then indexed by the map's own
    // cells, and a larger map would read past their end.
    bool shows(const StoredMap& stored) {
        return map.grid().cells().size() == static_cast<std::size_t>(stored.header.totalArea()) &&
               std::ranges::all_of(map.grid().cells(), [&](const TerrainCell& cell) {
                   return StoredCell{cell.type, cell.elevation, cell.stateID, cell.bgID} ==
                          stored.grid.columns[cell.i][cell.j];
               });
    }

    static constexpr double kStepSeconds = 0.01;

    // The order of these members matters: each is built from ones declared above it, and goes
    // before them when the fixture is destroyed.
    test::TestService service;
    test::MemoryTransport transport{service};
    ServiceClient client{transport, clock.realTime()};
    MapCache cache{stores};
    MapLoader loader{context, map, client, cache};
    QStringList outcomes;
};

TEST_F(MapLoaderTest, DownloadsAMapOnceAndThenPlaysItFromTheDevice) {
    const StoredMap hill("Big Hill", 257, 129);
    publish(hill);
    EXPECT_EQ(play("BigHill"), "BigHill");
    EXPECT_TRUE(shows(hill));
    EXPECT_EQ(loader.mapDatabaseObject(), hill.header);
    // Six sections give six lines, in sixths rounded up: 1/6 is 16.7 and shows as 17%, 2/6 is 33.3
    // and shows as 34%.
    EXPECT_THAT(notices.statuses.first(8),
                ElementsAre("Verifying map version online..", "Downloading Big Hill: 17%", "Downloading Big Hill: 34%",
                            "Downloading Big Hill: 50%", "Downloading Big Hill: 67%", "Downloading Big Hill: 84%",
                            "Downloading Big Hill: 100%", "Preparing map data.."));

    EXPECT_EQ(play("BigHill"), "BigHill");
    EXPECT_TRUE(shows(hill));
    EXPECT_TRUE(downloads().isEmpty());
    EXPECT_FALSE(loader.mapDatabaseObject());

    transport.cut();
    room.membership().isOfflineMode = true;
    // Emptied so that the name checked below can only have come from the offline load.
    map.mapFullName.clear();
    // Offline, the loader ends with a signal in place of the callback, hence this word and not the
    // key.
    EXPECT_EQ(play("BigHill"), "offline");
    EXPECT_TRUE(shows(hill));
    EXPECT_EQ(map.mapFullName, "Big Hill");
    EXPECT_FALSE(room.sentOf<WindUpdate>().empty());
    EXPECT_EQ(play("Elsewhere"), "failed");
}

TEST_F(MapLoaderTest, DownloadsAgainWhatIsNewerDamagedOrOnesOwn) {
    publish(StoredMap("Hill", 3, 2, 1));
    play("Hill");
    const StoredMap newer("Hill", 3, 2, 2);
    const std::function<void()> reasons[] = {
        [&] {
            publish(newer);
            // The cached header now equals the server's while the cached section is still the old
            // one, so matching headers alone must not pass for a complete map.
            cache.storeHeader("Hill", newer.header); // The map browser has listed it.
        },
        [&] {
            stores.flush(StoreSpace::MapCache, "Hill_0_0", {{"microTerrain", QByteArray("rot")}});
        },
        [&] { room.membership().playerName = newer.header.playerName; },
        [&] { stores.isFull = true; },
    };
    for (const auto& arise : reasons) {
        arise();
        EXPECT_EQ(play("Hill"), "Hill");
        // A map this small is a single section: no line would mean that the cached copy was
        // played, two that it was fetched twice.
        EXPECT_EQ(downloads().size(), 1);
        EXPECT_TRUE(shows(newer));
    }
}

TEST_F(MapLoaderTest, ADownloadBrokenOffAtAnyStepIsNeverPlayed) {
    const StoredMap older("Hill", 300, 2, 1);
    publish(older);
    play("Hill");
    publish(StoredMap("Hill", 300, 2, 2));

    // Cuts the line once the header is there, then after one and after two of the three sections;
    // a third would complete the map.
    for (int sections = 0; sections < 3; ++sections) {
        SCOPED_TRACE(sections);
        // The round before left the line cut and the room offline.
        room.goOnline({}, {});
        signIn();
        start("Hill");
        while (!loader.mapDatabaseObject() || downloads().size() < sections)
            advance(kStepSeconds);
        transport.cut();
        EXPECT_EQ(finish(), "failed");
        EXPECT_TRUE(map.grid().isEmpty());

        room.membership().isOfflineMode = true;
        EXPECT_EQ(play("Hill"), "offline");
        // The broken download must not have touched the cached version, which still plays whole.
        EXPECT_TRUE(shows(older));
    }
}

TEST_F(MapLoaderTest, AGameKilledDuringADownloadLeavesNoMixtureOfVersions) {
    struct DyingStores : FileStores {
        using FileStores::FileStores;
        bool flush(StoreSpace space, const QString& name, const QCborMap& content) override {
            // Dies before the write, so writesLeft is the number of writes that still succeed.
            // Starting from -1 it only moves further from 0, and the store lives on.
            if (writesLeft-- == 0)
                std::raise(SIGKILL);
            return FileStores::flush(space, name, content);
        }
        int writesLeft = -1;
    };
    const QTemporaryDir folder;
    DyingStores disk(folder.path());
    MapCache diskCache(disk);
    MapLoader diskLoader(context, map, client, diskCache);
    const auto load = [&](int writesLeft = -1) {
        disk.writesLeft = writesLeft;
        diskLoader.loadMap("Hill");
        advance(2);
    };

    constexpr int kWrites = 5; // Three sections, and the header before and after.
    for (int writes = 0; writes < kWrites; ++writes) {
        SCOPED_TRACE(writes);
        // Versions rise from round to round, 1 and 2, then 3 and 4, so that each download is newer
        // than whatever the last round left on disk.
        const StoredMap older("Hill", 300, 2, 2 * writes + 1);
        publish(older);
        load();
        ASSERT_TRUE(shows(older));

        publish(StoredMap("Hill", 300, 2, 2 * writes + 2));
        // The load runs and dies in a child process. Its changes to memory are lost with it and
        // only the files remain, which is why this test needs stores on disk.
        EXPECT_EXIT(load(writes), testing::KilledBySignal(SIGKILL), "");
        room.membership().isOfflineMode = true;
        load();
        // Killed before the first write, the old map is still whole. From one write on, the header
        // written first has already marked it as incomplete, so nothing is played rather than old
        // and new sections together.
        EXPECT_TRUE(writes == 0 ? shows(older) : map.grid().isEmpty());
        room.membership().isOfflineMode = false;
    }
}

TEST_F(MapLoaderTest, WhateverGoesWrongEndsInAnAlert) {
    const StoredMap hill("Hill", 130, 2);
    const QList<QCborMap> sections = hill.sectionDocuments();
    const auto changed = [](QCborMap document, const QString& key, const QCborValue& value) {
        document.insert(key, value);
        return document;
    };
    const QCborMap header = hill.header.toDocument();
    // All go by the same name, so each put replaces the case before. The huge map would have 130
    // times 2,000,000,000 cells, far more than an int can count; the last case has its grid in the
    // map's own document, without sections.
    const std::tuple<const char*, QCborMap, QList<QCborMap>> cases[] = {
        {"a missing section", header, sections.first(1)},
        {"a damaged section", header, {sections[0], changed(sections[1], "ba", QByteArray("rot"))}},
        {"a huge map", changed(header, "height", 2'000'000'000), sections},
        {"an empty map", changed(header, "width", 0), sections},
        {"a damaged whole grid", {{"mapName", "Hill"}, {"ba", QByteArray("rot")}}, {}},
    };
    for (const auto& [what, document, parts] : cases) {
        ASSERT_TRUE(service.maps.put(document, parts));
        EXPECT_EQ(play("Hill"), "failed") << what;
        EXPECT_FALSE(cache.isComplete("Hill"));
    }
    EXPECT_EQ(play({}), "failed");
    EXPECT_EQ(map.mapName, "Hill");

    publish(hill);
    // finish() outwaits the timeout, so a load held up on this line must have given up by then.
    transport.line().isStalled = true;
    EXPECT_EQ(play("Hill"), "failed");
}

TEST_F(MapLoaderTest, TheOldestFormIsPlayedButNotCached) {
    const Value cell = Record{{"type", 8}, {"elevation", 5}};
    // The whole grid sits in the map's own document, as a list of columns: here one column of two
    // cells, so the second is at column 0, row 1.
    const QByteArray grid = encodePayload(Record{{"microTerrain", List{Value(List{cell, cell})}}});
    ASSERT_TRUE(service.maps.put({{"mapName", "Old"}, {"ba", grid}}, {}));
    EXPECT_EQ(play("Old"), "Old");
    EXPECT_EQ(this->cell(0, 1).type, TerrainType::SAND);
    EXPECT_FALSE(cache.header("Old"));
}

TEST_F(MapLoaderTest, AnotherLoadOrClearingTheGameCancelsALoadAtAnyStage) {
    const StoredMap second("Second", 2, 2);
    publish(second);
    // One's own maps are downloaded each time. Played from the cache, First would skip the
    // "Downloading" stage, and the loop below would wait for it for ever.
    room.membership().playerName = second.header.playerName;
    publish(StoredMap("First", 130, 2));

    for (const char* stage : {"Verifying", "Downloading", "Preparing", "Generating"}) {
        for (const bool isReplaced : {true, false}) {
            start("First");
            while (!notices.status.startsWith(stage))
                advance(kStepSeconds);
            isReplaced ? start("Second") : map.clear();
            // A cancelled load ends without a word: neither its callback nor a failure may appear
            // beside the outcome of the load that replaced it.
            EXPECT_EQ(finish(), isReplaced ? "Second" : "") << stage;
            EXPECT_TRUE(isReplaced ? shows(second) : map.grid().isEmpty()) << stage;
        }
    }
}

TEST_F(MapLoaderTest, ANewMapOpensTheEditor) {
    QObject::connect(&loader, &MapLoader::editorRequested, [this] { outcomes << "editor"; });
    loader.createNewMap(30, 20, TerrainType::SAND, [this] { outcomes << "room"; });
    // The editor is asked for before the callback runs.
    EXPECT_EQ(finish(), "editor room");
    EXPECT_EQ(map.mapFullName, "New Map");
    EXPECT_EQ(std::ranges::count(map.grid().cells(), TerrainType::SAND, &TerrainCell::type), 600);
    EXPECT_EQ(map.grid().columnCount(), 30);
}

struct MapFilesTest : MapLoaderTest {
    QString import(const std::optional<QString>& path) {
        // The load comes first and waits for the file, which importMapData() then asks for; no
        // path stands for a dialog that was cancelled.
        start(kImportMapKey);
        files.importMapData();
        dialogs.answer(path);
        return finish();
    }

    QTemporaryDir folder;
    test::FakeFileDialogs dialogs;
    MapFiles files{context, map, loader, dialogs};
};

TEST_F(MapFilesTest, AMapSurvivesExportAndImport) {
    const StoredMap hill("Hill", 20, 10);
    load(hill.grid);
    files.saveMap("../My: hill/2");
    // Dots, slashes and the colon are dropped from the proposed name, so it cannot lead into
    // another folder; the space stays.
    EXPECT_EQ(dialogs.proposal, "My hill2.txt");
    dialogs.answer(folder.filePath("hill.txt"));

    ASSERT_EQ(import(folder.filePath("hill.txt")), kImportMapKey);
    EXPECT_THAT(notices.statuses.first(2), ElementsAre("Downloading map data: 100%", "Generating terrain.."));
    EXPECT_EQ(map.mapFullName, "New Map");
    ASSERT_EQ(map.grid().cells().size(), 200);
    for (const TerrainCell& cell : map.grid().cells()) {
        EXPECT_EQ(cell.type, hill.grid.columns[cell.i][cell.j].type);
        // The file keeps whole elevations only, cut toward zero: 3.7 comes back as 3, and -3.7 as
        // -3.
        EXPECT_EQ(cell.elevation, std::trunc(hill.grid.columns[cell.i][cell.j].elevation));
    }
}

TEST_F(MapFilesTest, AnImportWithoutAMapReturnsToTheLobby) {
    ASSERT_FALSE(writeFileAtomically(folder.filePath("empty.txt"), ""));
    EXPECT_EQ(import(std::nullopt), "failed");
    EXPECT_EQ(import(folder.filePath("missing.txt")), "failed");
    EXPECT_EQ(import(folder.filePath("empty.txt")), "failed");

    start(kImportMapKey);
    files.importMapData();
    // Clearing the game while the dialog is open must close it too.
    map.clear();
    EXPECT_FALSE(dialogs.isOpen());
}

TEST_F(MapFilesTest, ThePictureIsScaledAndWhiteWhereNothingIsDrawn) {
    load(test::flatGrid(200, 100));
    map.mapFullName = "Stanley Park";
    files.setRenderer([](QSize size) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        // JPEG has no transparency, and these pixels hold zero in every channel, so without white
        // beneath them they would come out black.
        picture.fill(Qt::transparent);
        return picture;
    });
    files.saveMapAsJPG();
    EXPECT_EQ(dialogs.proposal, "StanleyPark.jpg");
    dialogs.answer(folder.filePath("map"));
    // The chosen name has no extension, so the format must have been set when saving, and is named
    // here for reading.
    const QImage saved(folder.filePath("map"), "JPEG");
    EXPECT_EQ(saved.size(), QSize(2000, 1000));
    EXPECT_EQ(saved.pixelColor(0, 0), Qt::white);
}

TEST_F(MapFilesTest, OnlyAFailedExportIsReported) {
    load(test::flatGrid(2, 2));
    files.saveMap("Hill");
    dialogs.answer(std::nullopt);
    EXPECT_TRUE(notices.alerts.empty());

    files.saveMap("Hill");
    dialogs.answer(folder.filePath("no/such/folder"));
    EXPECT_EQ(notices.alerts.size(), 1);

    files.setRenderer([](QSize) { return QImage(); });
    // Puts up a status as if the export were under way; the failed rendering has to take it down
    // again, and must not go on to ask for a file name.
    notices.buildPanel("Creating jpg");
    files.saveMapAsJPG();
    EXPECT_EQ(notices.alerts.size(), 2);
    EXPECT_EQ(notices.status, "");
    EXPECT_FALSE(dialogs.isOpen());
}

} // namespace
} // namespace outland
