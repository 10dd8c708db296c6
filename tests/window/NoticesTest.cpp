/*
 * Works the notice board through a real window: key presses and clicks go in, and the tests check
 * which texts are shown, where an item lies and whether the exit signal fires. Each test gets its
 * own game, board and window from the fixture, so no notice carries over to the next.
 */
#include "support/TestGame.h"
#include "window/WindowDriver.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace outland::test {
namespace {

// TestGame is a base, so its game exists before the two members that refer to it and outlives the
// driver's window.
struct NoticesInWindow : testing::Test, TestGame {
    NoticeBoard& notices = *game.notices();
    WindowDriver driver{game};
};

TEST_F(NoticesInWindow, ExitIsConfirmedFirst) {
    const QSignalSpy exits(&notices, &NoticeBoard::exitRequested);
    driver.press(Qt::Key_F1);
    driver.screenshot("exit");
    driver.click("NO");
    EXPECT_FALSE(driver.shows("Do you want to exit game?"));
    EXPECT_EQ(exits.count(), 0);

    driver.press(Qt::Key_Back);
    driver.click("YES");
    EXPECT_EQ(exits.count(), 1);
}

TEST_F(NoticesInWindow, ALongAlertFitsAPhoneAndShowsMarkupAsText) {
    driver.resize({900, 420});
    // Read as markup, this would warn of the missing picture.
    notices.createAlert("Lost connection!", QString("<img src='missing.png'> and so on. ").repeated(100));
    notices.createAlert("Second", "Waits its turn.");
    EXPECT_TRUE(QRectF(0, 0, 900, 420).contains(driver.rectOf("alert/OK")));
    driver.screenshot("alert");

    driver.click("OK");
    EXPECT_TRUE(driver.shows("Waits its turn."));
    driver.press(Qt::Key_Return);
    EXPECT_FALSE(driver.shows("alert"));
}

TEST_F(NoticesInWindow, TheHintBubbleFollowsItsAnchorOnAScaledScreen) {
    driver.resize({1920, 1080});
    notices.hintBubble()->placeAnchor(HintBubble::FireButton, {20, 300, 60, 60});
    notices.callout("You are the Incident Commander (IC). \nClick this button to draw fire on the map.",
                    HintAnchor::FireButton, HintDirection::Right);
    // The bubble must follow this second place. The anchor now spans 100 to 160 across and 500 to
    // 560 down, so a bubble on its right is centred at 530 and begins a little past 160. At the
    // first place the centre would be 330.
    notices.hintBubble()->placeAnchor(HintBubble::FireButton, {100, 500, 60, 60});
    notices.buildPanel("Preparing map data..");
    notices.gameOverPanel("Civilian died!", "For now, keep playing!");

    const QRectF bubble = driver.rectOf("hintBubble");
    EXPECT_NEAR(bubble.left(), 175, 15);
    EXPECT_NEAR(bubble.center().y(), 530, 2);
    driver.screenshot("notices");
}

} // namespace
} // namespace outland::test
