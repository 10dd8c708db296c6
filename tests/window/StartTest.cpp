/*
 * Starts the game in a real window and checks the way to a burning map, the splash screen, and the
 * game's behaviour in the background. The first test talks to a server process over a web socket,
 * so it polls in real time for each result, while the hint test moves the game clock by hand.
 */
#include "screens/FrameDriver.h"
#include "service/WebSocketTransport.h"
#include "support/ServerProcess.h"
#include "support/TestGame.h"
#include "window/WindowDriver.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace outland::test {
namespace {

// Polls while Qt's events go on being handled, so sockets and windows keep working during the
// wait. False means that the time ran out.
bool comesTrue(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, ServerProcess::kPatienceMs);
}

// Nothing here is virtual: the server is the real program, and the window drives the clock.
TEST(Start, AGuestGetsFromSignInToABurningMap) {
    const QTemporaryDir folder;
    const ServerProcess server(folder.path(), {"--originals", OUTLAND_ORIGINALS});
    WebSocketTransport transport(server.url);
    TestGame player(OsType::Desktop, &transport);
    WindowDriver driver(player.game);
    const FrameDriver frames(player.clock, driver.window());
    // ASSERT_TRUE leaves only this lambda, not the test, so the loop below looks for a fatal
    // failure after each press and stops there.
    const auto press = [&](const QString& name) {
        ASSERT_TRUE(comesTrue([&] { return driver.shows(name); })) << name.toStdString();
        driver.click(name);
    };

    player.web.documents[player.game.environment().config.messageOfTheDayFile] = "{}";
    player.game.start();
    driver.advance(2.1);
    player.web.deliver();
    for (const char* name : {"Login", "New Game", "card Stanley Park/play", "fireButton"})
        ASSERT_NO_FATAL_FAILURE(press(name));

    const BurningList& burning = player.game.session().map().fire().treesOnFire();
    driver.drag({400, 300}, {440, 420});
    // It burns once the room has brought back the word of it.
    ASSERT_TRUE(comesTrue([&] { return !burning.isEmpty(); }));
    // Counting from the trees already alight, the next check passes only if the list grows
    // further.
    const auto lit = burning.size();
    EXPECT_TRUE(comesTrue([&] { return burning.size() > lit; }));
    driver.screenshot("burning");
}

TEST(Start, TheHintGivesWayToALandscape) {
    TestGame player;
    WindowDriver driver(player.game, {900, 420});
    const QString hint = player.game.splash()->hint();
    player.game.start();
    driver.advance(1);
    EXPECT_TRUE(hint.startsWith("HINT: ") && driver.shows(hint));
    const QImage before = driver.screenshot("hint");

    // With the second before, this makes 4.1 seconds of game time, by which the hint must be gone.
    driver.advance(3.1);
    EXPECT_FALSE(driver.shows(hint));
    // One pixel near the left edge, compared with the same pixel of the earlier picture, shows
    // that the background has changed.
    EXPECT_NE(driver.screenshot("landscape").pixel(5, 200), before.pixel(5, 200));
    EXPECT_EQ(player.sounds.played.join(' '), "Music");
}

TEST(Start, InTheBackgroundTheGameIsSilentButGoesOn) {
    TestGame player;
    WindowDriver driver(player.game, {900, 420});
    const FrameDriver frames(player.clock, driver.window());
    EXPECT_TRUE(player.game.kelvane().isActive());

    QWindow other;
    other.show();
    other.requestActivate();
    ASSERT_TRUE(comesTrue([&] { return !player.game.kelvane().isActive(); }));
    EXPECT_EQ(player.sounds.stopAllCount, 1);

    driver.window().hide();
    // The start is taken after hiding, so the 0.3 seconds must pass while the window is out of
    // sight.
    const double hiddenAt = player.clock.realTime().now();
    EXPECT_TRUE(comesTrue([&] { return player.clock.realTime().now() > hiddenAt + 0.3; }));

    driver.window().show();
    driver.window().requestActivate();
    EXPECT_TRUE(comesTrue([&] { return player.game.kelvane().isActive(); }));
}

} // namespace
} // namespace outland::test
