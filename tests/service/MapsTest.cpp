#include "Player.h"
#include "service/server/MapStore.h"

#include <QTemporaryDir>

namespace outland::test {
namespace {

using enum MapIndex;
using testing::ElementsAre;
using testing::IsEmpty;

class MapsTest : public InMemory {
protected:
    MapsTest() : InMemory({.privilegedPlayerName = "Chief guest"}) {
        add("Stanley Park", "original", "Ann");
        add("Open Range", "public", "Ann");
        add("Hidden Vale", "private", "Ann");
    }

    void add(const QString& name, const QString& state, const QString& author) {
        EXPECT_SUCCESS(service.maps.put(mapHeader(name, state, author), {mapSection(0, 0), mapSection(1, 0)}));
    }

    static bool seesHiddenVale(Player& player) {
        const bool seesHeader = player.load("HiddenVale")->has_value();
        EXPECT_EQ(player.load("HiddenVale_1_0")->has_value(), seesHeader);
        return seesHeader;
    }
};

TEST_F(MapsTest, DocumentsComeByKeyAndByEachIndex) {
    Player& ann = account("Ann");
    EXPECT_EQ(*ann.load("OpenRange_1_0"), mapSection(1, 0));
    EXPECT_EQ(*ann.load(""), std::nullopt);
    EXPECT_THAT(ann.list(ByMapName, "Stanley Park"), ElementsAre("Stanley Park"));
    EXPECT_THAT(ann.list(ByStateMap, "public"), ElementsAre("Open Range"));
    EXPECT_THAT(ann.list(ByPlayerMap, "Ann"), ElementsAre("Hidden Vale", "Open Range", "Stanley Park"));
    EXPECT_THAT(ann.list(ByPlayerMap, "Ann", 2), ElementsAre("Hidden Vale", "Open Range"));
    EXPECT_THAT(ann.list(ByMapID, "Open Range"), ElementsAre("Open Range", "section", "section"));
    EXPECT_THAT(ann.list(ByStateMap, "' OR 1=1 --"), IsEmpty());
}

TEST_F(MapsTest, ARangeLargerThanAMessageArrivesWhole) {
    QStringList names;
    for (int number = 100; number < 130; ++number) {
        names << QString("Hill %1").arg(number);
        EXPECT_SUCCESS(service.maps.put(mapHeader(names.last(), "public", "Bob", 200'000), {}));
    }
    Player& player = guest("Cy");
    EXPECT_EQ(player.list(ByPlayerMap, "Bob"), names);
    EXPECT_EQ(player.list(ByPlayerMap, "Bob", 25), names.first(25));
}

TEST_F(MapsTest, APrivateMapIsOnlyForItsAuthorAndThePrivilegedPlayer) {
    for (Player* player : {&account("Ann"), &account("Chiefguest")}) {
        EXPECT_THAT(player->list(ByStateMap, "private"), ElementsAre("Hidden Vale"));
        EXPECT_TRUE(seesHiddenVale(*player));
    }
    for (Player* player : {&account("Bob"), &guest("Chief")}) {
        EXPECT_THAT(player->list(ByStateMap, "private"), IsEmpty());
        EXPECT_THAT(player->list(ByMapName, "Hidden Vale"), IsEmpty());
        EXPECT_THAT(player->list(ByMapID, "Hidden Vale"), IsEmpty());
        EXPECT_THAT(player->list(ByPlayerMap, "Ann"), ElementsAre("Open Range", "Stanley Park"));
        EXPECT_FALSE(seesHiddenVale(*player));
    }
}

TEST_F(MapsTest, APrivateMapLoadsWhileARoomThatOneWhoMaySeeItOpenedPlaysIt) {
    Player& bob = account("Bob");
    EXPECT_FAILURE(bob.open(roomOn("HiddenVale")), BadRequest);
    EXPECT_FALSE(seesHiddenVale(bob));

    for (Player* opener : {&account("Ann"), &account("Chiefguest")}) {
        EXPECT_SUCCESS(opener->open(roomOn("OpenRange")));
        EXPECT_FALSE(seesHiddenVale(bob));
        EXPECT_SUCCESS(opener->open(roomOn("HiddenVale")));
        EXPECT_TRUE(seesHiddenVale(bob));
        EXPECT_THAT(bob.list(ByStateMap, "private"), IsEmpty());
        opener->room.reset();
        pass(1);
        EXPECT_FALSE(seesHiddenVale(bob));
    }
}

TEST_F(MapsTest, OnlyItsAuthorDeletesAMapAndNobodyAnOriginal) {
    add("Guest Land", "public", "Bob(guest)");
    Player& ann = account("Ann");
    EXPECT_FAILURE(account("Bob").remove("Open Range"), NotAllowed);
    EXPECT_FAILURE(account("Chiefguest").remove("Hidden Vale"), NotAllowed);
    EXPECT_FAILURE(guest("Bob").remove("Guest Land"), NotAllowed);
    EXPECT_SUCCESS(guest("Bob").remove("Hidden Vale"));
    EXPECT_FAILURE(ann.remove("Stanley Park"), NotAllowed);
    EXPECT_FAILURE(ann.ask<Done>(&ServiceClient::deleteMapRange, ByPlayerMap, QString("Ann")), NotAllowed);
    EXPECT_EQ(ann.list(ByPlayerMap, "Ann").size(), 3);

    EXPECT_SUCCESS(ann.remove("Open Range"));
    EXPECT_THAT(ann.list(ByPlayerMap, "Ann"), ElementsAre("Hidden Vale", "Stanley Park"));
    EXPECT_EQ(*service.maps.load("OpenRange_0_0"), std::nullopt);
}

TEST_F(MapsTest, AMapIsReplacedWholeOrNotAtAll) {
    const QCborMap header = mapHeader("Open Range", "public", "Bob");
    EXPECT_FAILURE(service.maps.put(header, {mapSection(0, 0, "new"), mapSection(0, 0, "twice")}), Unavailable);
    EXPECT_EQ(*service.maps.load("OpenRange_0_0"), mapSection(0, 0));

    EXPECT_SUCCESS(service.maps.put(header, {mapSection(0, 0, "new")}));
    EXPECT_EQ(*service.maps.load("OpenRange_0_0"), mapSection(0, 0, "new"));
    EXPECT_EQ(*service.maps.load("OpenRange_1_0"), std::nullopt);

    for (const char* name : {"?!", "New Map", "Arc GIS", "Quellcrest Outland", "Open-Range", "open range"})
        EXPECT_FAILURE(service.maps.put(mapHeader(name, "public", "Bob"), {}), BadRequest) << name;
    EXPECT_FAILURE(service.maps.put(mapHeader("Vast", "public", "Bob", kMaxMessageBytes), {}), BadRequest);
}

TEST(MapStoreTest, SeedingBringsTheOriginalsOnceAndOverwritesNothing) {
    const QTemporaryDir folder;
    const QString seedPath = folder.filePath("odd name?#%/originals.sqlite");
    const auto addToSeed = [&](const QString& name) {
        EXPECT_SUCCESS(MapStore(**Database::open(seedPath)).put(mapHeader(name, "original", ""), {mapSection(0, 0)}));
    };
    TestService service;
    EXPECT_FAILURE(service.maps.seedFrom(seedPath), Unavailable);
    addToSeed("Stanley Park");
    addToSeed("Taken");
    EXPECT_SUCCESS(service.maps.put(mapHeader("Taken", "public", "Ann"), {}));

    EXPECT_SUCCESS(service.maps.seedFrom(seedPath));
    EXPECT_EQ(*service.maps.load("StanleyPark_0_0"), mapSection(0, 0));
    EXPECT_EQ(service.maps.findRange(ByMapID, "Taken")->size(), 1);
    addToSeed("Later");
    EXPECT_SUCCESS(service.maps.seedFrom(seedPath));
    EXPECT_EQ(*service.maps.load("Later"), std::nullopt);
}

} // namespace
} // namespace outland::test
