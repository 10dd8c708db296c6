/*
 * Plays the lobby against a test service: a Visitor signs in, browses maps and opens or joins
 * rooms, while Strangers with connections of their own host other rooms. Requests are answered as
 * time passes, so the tests call pass() before they look at a result, and leave it out where they
 * check what happens at once.
 */
#include "lobby/Visitor.h"
#include "maps/MapCache.h"

#include <deque>

namespace outland::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Another player, as far as the service can tell.
struct Stranger : QObject {
    Stranger(TestService& service, const QString& name)
        : transport(service), client(transport, service.clock.realTime()) {
        client.connectAsGuest(name + kGuestSuffix, this, [](auto) {});
        // Gives the service time to answer, so the client is ready when the constructor returns.
        service.clock.advance(0.1);
    }

    // The seat is filled when the answer arrives, so the caller has to let time pass before the
    // room counts as open.
    void open(const RoomData& data) {
        client.createJoinRoom(data.name, data, this, [this](auto result) { seat = std::move(*result); });
    }

    MemoryTransport transport;
    ServiceClient client;
    // Keeps the room open for as long as the stranger lives; clearing the strangers closes their
    // rooms.
    ServiceClient::Seat seat;
};

// The constructor starts the game and sits through the intro, so a test begins at the sign-in
// form.
struct Lobby : testing::Test, Visitor {
    explicit Lobby(OsType osType = OsType::Desktop) : Visitor(osType) { start(); }

    Stranger& stranger() { return strangers.emplace_back(service, "Host" + QString::number(strangers.size())); }

    // Asks through a new stranger, so the answer comes from the service and not from the list that
    // the game is showing.
    QList<RoomInfo> openRooms() {
        QList<RoomInfo> listed;
        stranger().client.listRooms(50, &game, [&](auto result) { listed = *result; });
        pass();
        return listed;
    }

    MapShelf& choose(MapListKind kind) {
        browser().chooseList(int(kind));
        pass();
        return *browser().shelf();
    }

    QStringList cards() {
        QStringList names;
        for (const MapHeader& card : browser().shelf()->cards())
            names << card.mapName;
        return names;
    }

    void returnToLobby() {
        game.session().connection().leaveGame();
        pass();
    }

    // A deque keeps the references handed out by stranger() valid as more are added, and never has
    // to move its elements, which a QObject would not allow.
    std::deque<Stranger> strangers;
};

struct PhoneLobby : Lobby {
    PhoneLobby() : Lobby(OsType::Android) {}
};

// The service opens no room without a version, so "Version unknown" comes only from another service.
TEST_F(PhoneLobby, EachRoomGivesTheFirstReasonThatKeepsThePlayerOut) {
    ListedMap{"M"}.putOn(service);
    // The cases overlap on purpose: "Thrown out" also has another version, too large a map and no
    // free place, yet only the kick is shown. A map of 600 x 500 is still open to a phone, one of
    // 600 x 501 is not.
    const std::pair<RoomData, QString> cases[] = {
        {{"Thrown out", "M", 50, 1, 600, 501, 0.8}, "Kicked"},
        {{"Newer", "M", 50, 1, 600, 501, 0.8}, "Version 0.8.0"},
        {{"Older", "M", 50, 9, 100, 100, 0.705}, "Version 0.7.5"},
        {{"Short", "M", 50, 9, 100, 100, 0.72}, "Version 0.7.2"},
        {{"Large", "M", 50, 1, 600, 501, kVersion}, "Desktop only"},
        {{"Full", "M", 50, 1, 600, 500, kVersion}, "Room Full"},
        {{"Open %1", "M", 50, 9, 600, 500, kVersion}, ""},
    };
    // Both maps sort by key, so the order in which the service lists the rooms does not matter and
    // keys and values can be compared apart.
    QMap<QString, QString> expected;
    for (const auto& [data, refusal] : cases) {
        stranger().open(data);
        // The host is the one player online. The %1 in the last name must come through unchanged
        // instead of being filled in as a placeholder.
        expected[data.name + " [ $50 - 1/" + QString::number(data.maxPlayers) + " online ]"] = refusal;
    }
    // The record counts for a date, so it is given today's by the game's clock, not by the
    // machine's.
    settings.setKickRecord({{"Thrown out"}, dateText(clock.now().date())});
    logIn("Ann");

    QMap<QString, QString> shown;
    for (int row = 0; row < rooms().rowCount(); ++row)
        shown[rooms().textOf(row)] = rooms().refusalOf(row);
    EXPECT_THAT(shown.keys(), testing::ElementsAreArray(expected.keys()));
    EXPECT_THAT(shown.values(), testing::ElementsAreArray(expected.values()));
}

TEST_F(Lobby, RoomsAreListedOnlyWhenAskedForAndCanBeJoined) {
    ListedMap{"Big Canyon"}.putOn(service);
    logIn("Ann");
    EXPECT_TRUE(rooms().hasNoRooms());
    stranger().open({"Canyon party", "BigCanyon", 75, 4, 30, 20, kVersion});
    // Going to the other tab and back must not fetch the list, although a room has opened since
    // the sign-in.
    lobby().selectTab(1);
    lobby().selectTab(0);
    pass();
    EXPECT_EQ(rooms().rowCount(), 0);

    rooms().refreshRoomList();
    pass();
    EXPECT_FALSE(rooms().hasNoRooms());
    rooms().join(0);
    // The lobby goes at once, before the service has answered; the terms of the room are checked
    // after the wait.
    EXPECT_FALSE(lobby().isShown());
    pass(3);
    EXPECT_EQ(room.maxUnits(), 75);
    EXPECT_FALSE(game.mapScreen()->isShown());

    returnToLobby();
    EXPECT_TRUE(lobby().isShown());
    EXPECT_TRUE(game.mapScreen()->isShown());
}

TEST_F(Lobby, ARoomThatClosedMeanwhileEndsInTheErrorPanel) {
    ListedMap{"Big Canyon"}.putOn(service);
    stranger().open({"Canyon party", "BigCanyon", 75, 4, 30, 20, kVersion});
    logIn("Ann");
    // The row was fetched at sign-in and is still there to join, though its room closes here with
    // its host.
    strangers.clear();
    rooms().join(0);
    pass(3);
    EXPECT_TRUE(entrance.hasJoinError());
    EXPECT_NE(entrance.joinError(), "");
}

TEST_F(Lobby, EachListTakesItsOwnMapsAndKeepsThemUntilItIsReloaded) {
    // Blind has no thumbnail and Garbled one that is no picture; neither may get a card in the
    // first list.
    for (const ListedMap& map :
         {ListedMap{"Alder"}, ListedMap{"Stanley Park"}, ListedMap{.name = "Blind", .thumbnail = {}},
          ListedMap{.name = "Garbled", .thumbnail = "no picture"}, ListedMap{"Mine", "private", "Ann"},
          ListedMap{"Shared", "public", "Ann"}, ListedMap{"Theirs", "public", "Bob"},
          ListedMap{"Secret", "private", "Bob"}})
        map.putOn(service);
    signUp("Ann");
    // Stanley Park leads although it was stored after Alder and follows it in the alphabet.
    EXPECT_THAT(cards(), ElementsAre("Stanley Park", "Alder"));
    choose(MapListKind::MyMaps);
    // Ann's own list takes her maps whether private or public, so Shared turns up here and among
    // the public maps too.
    EXPECT_THAT(cards(), ElementsAre("Mine", "Shared"));
    choose(MapListKind::PublicMaps);
    EXPECT_THAT(cards(), ElementsAre("Shared", "Theirs"));

    // Stored after the public list was fetched, so it must stay out of sight until the reload,
    // even across a visit to the lobby.
    ListedMap{"Young", "public", "Bob"}.putOn(service);
    returnToLobby();
    choose(MapListKind::PublicMaps);
    EXPECT_THAT(cards(), ElementsAre("Shared", "Theirs"));
    // The second reload comes while the first is still under way and must not list the maps twice.
    browser().reloadList();
    browser().reloadList();
    EXPECT_EQ(browser().shelf()->loadingText(), "Downloading list of Public Maps from server..");
    pass();
    EXPECT_THAT(cards(), ElementsAre("Shared", "Theirs", "Young"));
    EXPECT_EQ(browser().shelf()->loadingText(), "");
}

TEST_F(Lobby, ThePersonalListIsNeverAnEarlierPlayers) {
    ListedMap{"Secret", "private", "Ann"}.putOn(service);
    signUp("Ann");
    choose(MapListKind::MyMaps);
    EXPECT_THAT(cards(), ElementsAre("Secret"));

    // Bob takes Ann's place in the running game, with her list already loaded; Secret is still on
    // the service, so only dropping that list can leave his empty.
    game.session().connection().handleConnect("Bob", true);
    pass();
    choose(MapListKind::MyMaps);
    EXPECT_THAT(cards(), IsEmpty());
}

TEST_F(Lobby, ListsComeTenAndThenTwentyAtATime) {
    // Makes 10 original maps, numbers 0 to 9, and 21 public ones, numbers 10 to 30.
    for (int number = 0; number < 31; ++number)
        ListedMap{"Map " + QString::number(number), number < 10 ? "original" : "public"}.putOn(service);
    logIn("Ann");
    EXPECT_EQ(cards().size(), 10);
    // Exactly ten originals fill the first page, yet no further page is offered.
    EXPECT_EQ(browser().shelf()->moreText(), "");

    MapShelf& shelf = choose(MapListKind::PublicMaps);
    EXPECT_EQ(cards().size(), 10);
    EXPECT_EQ(shelf.moreText(), "Load more public maps");
    shelf.loadMore();
    pass();
    // The second page may bring 20 but finds 11, so 10 + 11 = 21 cards are shown and the offer to
    // load more goes away.
    EXPECT_EQ(cards().size(), 21);
    EXPECT_EQ(shelf.moreText(), "");

    browser().reloadList();
    pass();
    // A reload brings back as many cards as were shown before, not just the first ten.
    EXPECT_EQ(cards().size(), 21);
}

TEST_F(Lobby, ACardOpensARoomOnTheSteppersTerms) {
    ListedMap{"Big Canyon 2"}.putOn(service);
    signUp("Ann");
    // With tweens at a standstill the reload and the opening of the room must still go through, so
    // neither may wait for an animation.
    game.session().context().clock.tweenClock().setGlobalTimeScale(0);
    browser().reloadList();
    pass();
    browser().maxUnits = 65;
    browser().maxPlayers = 3;
    browser().play(0);
    pass(3);
    // The title keeps its spaces in the name of the room, while the map is referred to without
    // them, as BigCanyon2.
    EXPECT_EQ(openRooms().value(0).data, (RoomData{"Big Canyon 2 by Ann", "BigCanyon2", 65, 3, 30, 20, kVersion}));
    EXPECT_TRUE(room.isGameMaster());
    EXPECT_FALSE(lobby().isShown());
}

TEST_F(PhoneLobby, AMapTooBigIsRefused) {
    // The map is made as a single cell, and its header then claims 600 x 501. It is stored without
    // sections, so the refusal has to come from the header alone, before any cells are fetched.
    StoredMap map("Vast", 1, 1);
    map.header.width = 600;
    map.header.height = 501;
    map.header.thumbnail = plainJpeg({8, 8});
    ASSERT_TRUE(service.maps.put(map.header.toDocument(), {}));
    logIn("Ann");
    browser().play(0);
    EXPECT_EQ(notices.alertTitle(), "Vast is too big!");
    EXPECT_TRUE(lobby().isShown());
}

TEST_F(Lobby, OfflineOffersOnlyWhatIsWhollyOnTheDevice) {
    ListedMap{"Alder"}.putOn(service);
    ListedMap{"Birch"}.putOn(service);
    logIn("Ann");
    // Card 1 is Birch, and playing it brings its cells onto the device; Alder is merely listed.
    browser().play(1);
    pass(3);

    Visitor later;
    // The second visitor is a later start on the same device: it gets a copy of the stores and
    // knows both names, but has no connection. One card is left, since Alder's cells are not
    // there.
    later.stores.contents = stores.contents;
    later.game.kelvane().listOfOriginalMaps().add("Alder");
    later.game.kelvane().listOfOriginalMaps().add("Birch");
    later.transport.isReachable = false;
    later.start();
    later.forms.playOffline();
    ASSERT_EQ(later.browser().shelf()->rowCount(), 1);
    later.browser().maxUnits = 120;
    later.browser().play(0);
    EXPECT_EQ(later.notices.status(), "Creating game: Birch");
    // Stops partway through the load, when the status must still show although the buttons are
    // already there.
    later.pass(0.55);
    EXPECT_NE(later.notices.status(), "") << "still loading";
    EXPECT_TRUE(later.game.panels()->hud()->isShown()) << "the buttons come with the start of the load";
    later.pass(3);
    EXPECT_EQ(later.game.session().map().mapFullName, "Birch");
    EXPECT_EQ(later.room.maxUnits(), 120);
    EXPECT_EQ(later.notices.status(), "");
}

TEST_F(Lobby, AnOldMapListedAgainIsStillDrawnAsItWasStored) {
    // The missing version marks the map as an old one, which the second listing must not make the
    // game forget.
    StoredMap old("Old Ridge", 30, 20, std::nullopt);
    old.header.thumbnail = plainJpeg({30, 20});
    ASSERT_TRUE(service.maps.put(old.header.toDocument(), old.sectionDocuments()));
    const auto cellsShown = [this] {
        QList<StoredCell> shown;
        for (const TerrainCell& cell : game.session().map().grid().cells())
            shown << StoredCell{cell.type, cell.elevation, cell.stateID, cell.bgID};
        return shown;
    };
    logIn("Ann");
    browser().play(0);
    pass(3);
    const QList<StoredCell> downloaded = cellsShown();
    // The map measures 30 x 20, which makes 600 cells; the check keeps two empty lists from
    // passing as equal.
    ASSERT_EQ(downloaded.size(), 600);

    returnToLobby();
    browser().reloadList();
    pass();
    // The cached header says version 1 by now, though the map was stored without one. Playing it
    // again must give the same cells all the same.
    EXPECT_EQ(MapCache(stores).header("OldRidge")->mapVersion, 1);
    browser().play(0);
    pass(3);
    EXPECT_EQ(cellsShown(), downloaded);
}

TEST_F(Lobby, DeletingTakesThreeSecondsOfThought) {
    ListedMap{"Classic", "original", "Ann"}.putOn(service);
    ListedMap{"My Hill", "private", "Ann"}.putOn(service);
    signUp("Ann");
    choose(MapListKind::MyMaps);
    PanelDeleteMap& panel = *browser().deletePanel();
    // Classic is Ann's but an original map, so the question is not even put.
    browser().askToDelete(0);
    EXPECT_FALSE(panel.isShown());

    // Asking again starts the wait anew: the two waits of 2 s do not add up, and both presses are
    // ignored.
    for (int press = 0; press < 2; ++press) {
        browser().askToDelete(1);
        pass(2);
        panel.confirm();
    }
    EXPECT_THAT(cards(), ElementsAre("Classic", "My Hill"));
    // Now 2 + 1.1 = 3.1 s have gone by since the last time of asking, and the press counts.
    pass(1.1);
    panel.confirm();
    // The card goes at once; the service is checked after the wait.
    EXPECT_THAT(cards(), ElementsAre("Classic"));
    pass();
    EXPECT_THAT(game.kelvane().listOfPersonalMaps().maps(), ElementsAre("Classic"));
    EXPECT_FALSE(*service.maps.load("MyHill"));
}

TEST(NewMapCard, ChecksTheSizes) {
    // An empty field stands for 200. A fraction is dropped, so 1000.9 passes as 1000, while 1001
    // is refused. The terrain is a position among the choices and not a type, so 3 yields type 9,
    // and -1 means that none is chosen.
    const struct {
        OsType osType;
        const char *width, *height;
        int terrain;
        const char* outcome;
    } cases[] = {
        {OsType::Desktop, "", "", 0, "200x200 of 0"},
        {OsType::Desktop, "1000.9", "100", 3, "1000x100 of 9"},
        {OsType::Desktop, "1001", "1", 0, "Width must be between 100-1000"},
        {OsType::Desktop, "nan", "", 0, "Width must be between 100-1000"},
        {OsType::Desktop, "", "", -1, "Max size is 1000x1000."},
        {OsType::iOS, "500", "501", 0, "Height must be between 100-500"},
        {OsType::iOS, "99.9", "", 0, "Width must be between 100-500"},
    };
    for (const auto& [osType, width, height, terrain, outcome] : cases) {
        NewMapCard card(osType);
        QString made;
        QObject::connect(&card, &NewMapCard::accepted, [&](int columns, int rows, TerrainType type) {
            made = QString("%1x%2 of %3").arg(columns).arg(rows).arg(int(type));
        });
        card.create(width, height, terrain);
        // A refused size emits nothing, which leaves made empty, and the card's own text is
        // compared instead.
        EXPECT_EQ(made.isEmpty() ? card.info() : made, outcome);
    }
}

TEST_F(Lobby, ANewMapOpensARoomOfOne) {
    logIn("Ann");
    browser().newMapCard()->create("100", "110", 2);
    pass(3);
    EXPECT_FALSE(lobby().isShown());
    EXPECT_EQ(openRooms().value(0).data,
              (RoomData{"Ann(guest) is creating a new map!", "NewMap", 1000, 1, 100, 110, kVersion}));
}

TEST_F(Lobby, OnlyStaffImportData) {
    signUp("Ann");
    EXPECT_FALSE(browser().canProcessData());
    ASSERT_TRUE(service.accounts.setUserType("Ann", UserType::TESTER));
    // The type was changed on the service; connecting anew makes the game take it up.
    game.session().connection().handleConnect("Ann", true);
    pass();
    ASSERT_TRUE(browser().canProcessData());

    browser().processData();
    EXPECT_FALSE(lobby().isShown());
    ASSERT_TRUE(game.importButton()->isShown());
    // The button serves for one press: it hides and leaves a file dialog open.
    game.importButton()->press();
    EXPECT_FALSE(game.importButton()->isShown());
    EXPECT_TRUE(dialogs.isOpen());
    EXPECT_THAT(openRooms(), IsEmpty());
}

} // namespace
} // namespace outland::test
