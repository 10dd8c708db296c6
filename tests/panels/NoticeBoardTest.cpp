/*
 * Checks that alerts are shown one after another and that a hint bubble is visible only while the
 * control it points at is.
 */
#include "panels/NoticeBoard.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace outland {
namespace {

TEST(NoticeBoard, AlertsWaitTheirTurnAndAButtonMayRaiseAnother) {
    NoticeBoard notices;
    int exits = 0;
    QObject::connect(&notices, &NoticeBoard::exitRequested, [&] { ++exits; });
    // The callback raises Third while Second is already waiting, so Third comes last. Its false
    // swaps the OK button for one that asks to exit.
    notices.showAlert({"First", "", "Update", [&] { notices.createAlert("Third", "", false); }});
    notices.createAlert("Second", "");

    QStringList seen;
    for (; notices.hasAlert(); notices.pressAlertButton())
        seen << notices.alertTitle() + ":" + notices.alertButton();
    // With no alert left, a press does nothing and exits stays at 1.
    notices.pressAlertButton();

    EXPECT_EQ(seen.join(' '), "First:Update Second:OK Third:Exit Game");
    EXPECT_EQ(exits, 1);
}

TEST(NoticeBoard, AHintNeedsItsAnchorOnTheScreen) {
    NoticeBoard notices;
    HintBubble& bubble = *notices.hintBubble();
    bubble.placeAnchor(HintBubble::FireButton, {0, 0, 40, 40});
    notices.callout("Fire", HintAnchor::FireButton, HintDirection::Right);
    // GameSpeed has no anchor, so this hint must not displace the one shown.
    notices.callout("Speed", HintAnchor::GameSpeed, HintDirection::Up);
    bubble.removeAnchor(HintBubble::GameSpeed);
    EXPECT_TRUE(bubble.isShown());
    EXPECT_EQ(bubble.message(), "Fire");

    bubble.removeAnchor(HintBubble::FireButton);
    EXPECT_FALSE(bubble.isShown());
}

} // namespace
} // namespace outland
