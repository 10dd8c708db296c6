/*
 * Plays through the screens before a game in a window, from the splash to a room, an account, the
 * offline lobby or the store page. The fixture builds game and window, puts a news document into
 * the test web and starts the game. Tests add maps or replace web documents, then call
 * sitThroughIntro(), which lets the web answer between two waits. look() checks that a screen fits
 * its window and takes a screenshot.
 */
#include "platform/Files.h"
#include "support/LobbyMaps.h"
#include "support/TestGame.h"
#include "window/WindowDriver.h"

#include <gtest/gtest.h>

namespace outland::test {
namespace {

/// Walks the screens before a game at one window size.
struct EntranceInWindow : testing::Test, TestGame {
    // TestGame is a base class and so is complete before `driver` is built on its `game`. The news
    // is stored before game.start(), so that it is there when the game asks.
    explicit EntranceInWindow(QSize size = {1280, 720}) : size(size) {
        web.documents[game.environment().config.messageOfTheDayFile] = *readFile(OUTLAND_NEWS_FILE, 1 << 20);
        game.start();
    }

    // The web answers 2.1 seconds in. A test that changes the news must do so before this call.
    void sitThroughIntro() {
        driver.advance(2.1);
        web.deliver();
        driver.advance(2.6);
    }

    void putMap(const QString& name, const QString& state, int picture) {
        const QImage landscape = assets.getTexture("bg" + QString::number(picture)).scaledToHeight(270);
        ListedMap{.name = name, .state = state, .author = "Ann", .thumbnail = encodeJpeg(landscape)}.putOn(service);
    }

    // QRectF counts no rectangle without width or height as contained, so an item with no extent
    // fails too.
    void look(const QString& screen, std::initializer_list<const char*> items) {
        for (const char* item : items)
            EXPECT_TRUE(QRectF(QPointF(), size).contains(driver.rectOf(item))) << item << " is cut off";
        EXPECT_EQ(driver.cutOff().join(", "), "") << screen.toStdString();
        driver.screenshot(QString("%1-%2").arg(screen).arg(size.width()));
    }

    QSize size;
    WindowDriver driver{game, size};
};

struct EntranceAtSize : testing::WithParamInterface<QSize>, EntranceInWindow {
    EntranceAtSize() : EntranceInWindow(GetParam()) {}
};

TEST_P(EntranceAtSize, AGuestGoesFromTheSplashIntoARoom) {
    // The length of a name picks its picture: "Stanley Park" has 12 characters and takes bg4,
    // "Alder Gap" has 9 and takes bg1, "Cinder Lake" has 11 and takes bg3.
    for (const QString name : {"Stanley Park", "Alder Gap", "Cinder Lake"})
        putMap(name, "original", int(name.size()) - 8);
    look("splash", {qPrintable(game.splash()->hint())});
    sitThroughIntro();
    look("sign-in", {"News & Updates", "Your first fire, in a minute", "Forgot Password?", "Offline"});

    driver.type("Bob");
    driver.click("Login");
    driver.advance(1);
    look("no-rooms", {"Currently No Rooms Available"});

    driver.click("New Game");
    driver.click("maxUnitsCounter/more");
    driver.click("maxPlayersCounter/less");
    look("maps", {"card Stanley Park"});
    driver.click("card Stanley Park/play");
    ASSERT_TRUE(driver.waitUntil([this] { return game.session().room().isGameMaster(); }));
    EXPECT_EQ(game.session().room().playerName(), "Bob(guest)");
    EXPECT_EQ(game.session().room().maxUnits(), 55);
    EXPECT_EQ(game.session().room().maxPlayers(), 9);
    EXPECT_FALSE(driver.shows("New Game"));
    driver.press(Qt::Key_Return); // The hidden form must not take this for another sign-in, which would close the room.

    // A second connection to the same service lets the other game see this room. It is declared
    // before `other`, which is given its address, and so outlives it.
    MemoryTransport line(service);
    TestGame other(OsType::Desktop, &line);
    // `second` drives just the other game's clock. Each frame there moves this game's clock by one
    // frame as well, so the host keeps running while the guest waits.
    QObject::connect(&other.clock, &Clock::frame, [this] { clock.advance(Clock::kFrameSeconds); });
    other.web.documents = web.documents;
    other.game.start();
    WindowDriver second(other.game, size);
    second.advance(2.1);
    other.web.deliver();
    second.advance(2.6);
    second.press(Qt::Key_Return);
    ASSERT_TRUE(second.waitFor("Stanley Park by Bob(guest) [ $55 - 1/9 online ]"));
    second.screenshot(QString("rooms-%1").arg(size.width()));
    second.click("join");
    EXPECT_TRUE(second.waitUntil([&] { return other.game.session().room().maxUnits() == 55; }));
}

TEST_P(EntranceAtSize, AnAuthorRegistersAndLooksAfterHerMaps) {
    putMap("Ann's Hill", "private", 5);
    sitThroughIntro();
    driver.click("Forgot Password?");
    driver.click("Recover password");
    look("recover", {"Please enter a valid email or username.", "Cancel"});
    driver.click("Cancel");
    driver.click("Create account");
    driver.click("Register");
    driver.advance(1);
    look("register", {"errorMessage", "Create new account", "Yes, newsletter!"});
    driver.click("Username");
    driver.type("Ann");
    driver.click("Password");
    driver.type("secret");
    driver.press(Qt::Key_Return);
    driver.advance(1);

    driver.click("New Game");
    driver.click("mapPicker");
    look("picker", {"Public"});
    driver.click("Personal");
    // Checked before time advances, while the list is still under way. The next second brings it.
    look("downloading", {"Downloading list of Custom Maps from server.."});
    driver.advance(1);
    driver.click("width");
    driver.type("50");
    driver.click("Create");
    look("personal", {"Width must be between 100-1000", "Create your own maps!", "private"});

    driver.click("card Ann's Hill/delete");
    // The first press does not delete yet: the question still stands 3.1 seconds later, and the
    // second press removes the map.
    driver.click("DELETE");
    driver.advance(3.1);
    look("delete", {"Delete map Ann's Hill?"});
    driver.click("DELETE");
    driver.advance(1);
    EXPECT_FALSE(driver.shows("card Ann's Hill"));
    EXPECT_TRUE(driver.shows("Create your own maps!"));
}

TEST_F(EntranceInWindow, ALongListScrollsToItsLoadMoreButton) {
    for (int number = 10; number <= 20; ++number)
        putMap("Map " + QString::number(number), "original", number - 9);
    sitThroughIntro();
    driver.click("Login");
    driver.advance(1);
    driver.click("New Game");

    // The condition itself scrolls: each round turns the wheel and then tests whether the button
    // lies wholly on the shelf.
    ASSERT_TRUE(driver.waitUntil([this] {
        const QRectF shelf = driver.rectOf("mapShelf");
        driver.turnWheel(shelf.center(), -10);
        return shelf.contains(driver.rectOf("Load more original maps"));
    }));
    // The shelf may still glide after the last turn, and a click aimed at a moving button could
    // miss.
    ASSERT_TRUE(driver.waitUntil([this] { return !driver.find("mapShelf")->property("moving").toBool(); }));
    look("more", {});
    driver.click("Load more original maps");
    driver.advance(0.1);
    EXPECT_TRUE(driver.shows("card Map 20"));
    EXPECT_FALSE(driver.shows("Load more original maps"));
}

TEST_F(EntranceInWindow, WithoutNewsTheOfflineLobbyOpens) {
    // The game has already started, but the web answers at deliver(), so emptying it here still
    // takes the news away.
    web.documents.clear();
    sitThroughIntro();
    look("offline", {"Internet Connection Not Found", "Budget ($1-1000)"});
    EXPECT_FALSE(driver.shows("Players (1-45)"));
    driver.click("panelGameOver");
    EXPECT_FALSE(driver.shows("panelGameOver"));
}

TEST_F(EntranceInWindow, ANewsItemShowsItsPictureAndOpensItsLink) {
    web.documents[game.environment().config.messageOfTheDayFile] = R"({"messages": [{
        "title": "Fire season", "message": "It has begun.", "imageURL": "https://news.example/ridge.jpg",
        "link": "Read on", "linkURL": "https://news.example/season"}]})";
    web.documents[QUrl("https://news.example/ridge.jpg")] = encodeJpeg(assets.getTexture("bg3"));
    sitThroughIntro();
    // The text is in place, but its picture arrives with the next deliver(). Measuring between the
    // two shows how far the picture pushes the text down.
    const double topWithoutPicture = driver.rectOf("It has begun.").top();
    web.deliver();
    EXPECT_GT(driver.rectOf("It has begun.").top(), topWithoutPicture + 200);

    look("news", {"Read on"});
    driver.click("Read on");
    EXPECT_EQ(links.opened, QList{QUrl("https://news.example/season")});
}

TEST_F(EntranceInWindow, ALongLinkLabelEndsWithinItsButton) {
    const QString label = "Read the whole story of the season on the web page of the game, with pictures";
    web.documents[game.environment().config.messageOfTheDayFile] =
        QString(R"({"messages": [{"title": "Fire season", "link": "%1", "linkURL": "https://news.example/season"}]})")
            .arg(label)
            .toUtf8();
    sitThroughIntro();

    // The path names the text inside the button of the same label. The text must fit by being cut
    // short, so both its rectangle and its `truncated` property are checked.
    EXPECT_TRUE(driver.rectOf(label).contains(driver.rectOf(label + "/" + label)));
    EXPECT_TRUE(driver.find(label + "/" + label)->property("truncated").toBool());
    driver.click(label);
    EXPECT_EQ(links.opened, QList{QUrl("https://news.example/season")});
}

TEST(EntranceOnAPhone, AnOutdatedGameOnlyLeadsToTheStore) {
    TestGame phone(OsType::Android);
    const Config& config = phone.game.environment().config;
    phone.web.documents[config.messageOfTheDayEndpoint] = R"({"minVersionAndroid": 9,
        "minVersionTitleAndroid": "Time to update", "minVersionMessageAndroid": "This version is too old to play."})";
    phone.game.start();
    WindowDriver driver(phone.game, {900, 420});
    driver.advance(2.1);
    phone.web.deliver();
    driver.advance(2.6);
    driver.screenshot("update");

    driver.click("Update");
    EXPECT_EQ(phone.links.opened, QList{config.androidStorePage});
    EXPECT_TRUE(driver.shows("Time to update"));
    EXPECT_FALSE(driver.shows("Login"));
}

INSTANTIATE_TEST_SUITE_P(Screens, EntranceAtSize, windowSizes(), nameOfSize);

} // namespace
} // namespace outland::test
