/*
 * Drives the menus, HUD, chat and notices of simulated players and checks what they then see. The
 * fixture puts Ann and Bob in one running room, Ann first and so in command. A test works a
 * member's panels, lets time pass with scenario.run, and reads the outcome from the members'
 * notices, map, units or panels. To show what outlasts a run, it quits a member and hands the
 * machine setup that quit returns to the next join or arrive.
 */
#include "support/Scenario.h"
#include "support/TestMap.h"
#include "units/Unit.h"

#include <gmock/gmock.h>

namespace outland::test {
namespace {

using enum UnitType;

struct MenusTest : testing::Test {
    /// Presses a row of the unit menu; yields the title of the refusal, if there is one.
    QString order(Member& member, UnitType type) {
        member.panels.hud()->press(Hud::AddUnitButton);
        member.panels.panelAddUnits()->add(type);
        scenario.run(0.3);
        // Read before the button below dismisses the alert. An accepted order gives an empty
        // title, and a dismissed refusal cannot be read again after the next order.
        const QString refusal = member.notices.alertTitle();
        if (member.notices.hasAlert())
            member.notices.pressAlertButton();
        return refusal;
    }

    // Declared before the two players, since members are built in this order and both join through
    // it. 19 is the budget in dollars.
    Scenario scenario{flatGrid(40, 40, TerrainType::GRASS), 19};
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob", Scenario::SignIn::Account);
};

TEST_F(MenusTest, TheUnitMenuRefusesWhatMayNotBeHad) {
    EXPECT_EQ(order(ann, HOTSHOTS), "");
    // Refusals cost nothing. The hotshots leave too little of the $19 for a hose team or for
    // hotshots again, while the three orders that follow still fit and use up the rest exactly.
    EXPECT_EQ(order(ann, HOSE_TEAM), "Max Budget Reached!");
    EXPECT_EQ(order(ann, HOTSHOTS), "Max Budget Reached!");
    EXPECT_EQ(order(ann, CUT_TEAM), "");
    EXPECT_EQ(order(ann, CIVILIAN), "");
    EXPECT_EQ(order(ann, EXPLOSIVE), "");
    EXPECT_EQ(order(bob, HOTSHOTS), "Hotshots!");
    EXPECT_EQ(order(bob, EXPLOSIVE), "Danger! Danger!");
    EXPECT_FALSE(bob.panels.panelAddUnits()->isShown());
    EXPECT_EQ(bob.units.unitList().size(), 4u);
    EXPECT_TRUE(bob.units.find(CUT_TEAM, "1-Ann(guest)-0"));

    ann.panels.hud()->press(Hud::AddUnitButton);
    EXPECT_EQ(ann.panels.panelAddUnits()->title(), "Budget ($19 of $19 used)");
    ann.panels.hud()->press(Hud::ResetUnitsButton);
    scenario.run(0.3);
    EXPECT_EQ(ann.units.numUnits(), 0);
    EXPECT_EQ(bob.units.unitList().size(), 1u) << "the civilian stays";
}

// They tell that the rows scroll, also in a paused game, and then leave the rows alone.
TEST_F(MenusTest, TheUnitMenuShowsItsScrollBarsForFiveSecondsOnEveryOpening) {
    PanelAddUnits& menu = *ann.panels.panelAddUnits();
    ann.session.gameSpeed().gameSpeedSlider().setValue(0);
    ann.panels.hud()->press(Hud::AddUnitButton);
    EXPECT_TRUE(menu.revealsScrollBars());
    scenario.run(3);
    menu.hide();
    ann.panels.hud()->press(Hud::AddUnitButton);
    // This is 7.9 s after the first opening but 4.9 s after the second, so a timer that was not
    // restarted would have run out. The next 0.2 s take it to 5.1 s.
    scenario.run(4.9);
    EXPECT_TRUE(menu.revealsScrollBars()) << "opening again starts the 5 s anew";
    scenario.run(0.2);
    EXPECT_FALSE(menu.revealsScrollBars());
    EXPECT_TRUE(menu.isShown());
}

TEST_F(MenusTest, TheCrashLockGrowsSurvivesARestartAndIsForgivenAfterAnHour) {
    for (int crash = 0; crash < 3; ++crash)
        bob.session.connection().crashLock().penalise("Bob", "Ann");
    scenario.run(40);

    Member& back = scenario.join("Bob", Scenario::SignIn::Account, scenario.quit(bob));
    EXPECT_EQ(order(back, SMOKEJUMPER), "Collision Penalty!");
    EXPECT_TRUE(back.panels.panelAddUnits()->isShown());
    EXPECT_EQ(order(back, CUT_TEAM), "");

    // The wall clock ends it even while the game stands still.
    ann.session.gameSpeed().gameSpeedSlider().setValue(0);
    // Each call of order adds 0.3 s. The waits since the crashes come to 84.6 s plus the time of
    // the rejoin, and the lock still holds; 6.3 s later it is over. That fits 30 s for each of the
    // three crashes.
    scenario.run(44);
    EXPECT_EQ(order(back, SMOKEJUMPER), "Collision Penalty!");
    scenario.run(6);
    EXPECT_EQ(order(back, SMOKEJUMPER), "");

    const MachineSetup machine = scenario.quit(back);
    scenario.quit(ann);
    scenario.service.clock.realTime().advance(60 * 60);
    Member& later = scenario.arrive("Bob", Scenario::SignIn::Account, machine);
    EXPECT_EQ(later.session.connection().account().crashRecord().crashCount, 0);
}

// A crash at 0.9 s past a second is on record as of that second, and the wall clock counts from there, in the same run
// as after a restart.
TEST_F(MenusTest, TheWallClockCountsTheLockFromTheSecondOfTheCrash) {
    // Brings the clock to 0.9 s past a second. At 250 ms it waits (1900 - 250) % 1000 = 650 ms;
    // starting from 1900 keeps the difference positive for any millisecond value.
    scenario.run((1900 - bob.clock.now().time().msec()) % 1000 / 1000.0);
    bob.session.connection().crashLock().penalise("Bob", "Ann");
    scenario.run(29.05);
    // The lock counts from 0.9 s before the crash, so this order comes at 29.95 s and is refused.
    // The 0.3 s that it takes bring the next one to 30.25 s, past the 30 s of a single crash.
    EXPECT_EQ(order(bob, HELICOPTER), "Collision Penalty!");
    EXPECT_EQ(order(bob, HELICOPTER), "");
}

TEST_F(MenusTest, OthersSeeTheCommandersButtonsOnlyWithTheMainMenuAndCannotUseThem) {
    Hud& hud = *bob.panels.hud();
    EXPECT_FALSE(hud.showsCommanderButtons());
    hud.press(Hud::MainMenuButton);
    hud.press(Hud::FireButton);
    EXPECT_TRUE(hud.showsCommanderButtons() && hud.showsResetButtons() && bob.panels.panelMainMenu()->isShown());
    EXPECT_FALSE(hud.isFireSelected());

    // A drag that ends where it began is a tap on the map. It puts Bob's menu and buttons away,
    // while Ann, who commands, keeps her buttons.
    for (Member* member : {&ann, &bob})
        member->drag({9, 9}, {9, 9});
    EXPECT_FALSE(hud.showsCommanderButtons() || hud.showsResetButtons() || bob.panels.panelMainMenu()->isShown());
    EXPECT_TRUE(ann.panels.hud()->showsCommanderButtons());
}

TEST_F(MenusTest, TheFireTogglePutsAwayMenusEditorHintAndResetWindowWhetherItTurnsOnOrOff) {
    Hud& hud = *ann.panels.hud();
    ann.notices.hintBubble()->placeAnchor(HintBubble::FireButton, {10, 300, 60, 60});
    for (const bool turnsOn : {true, false}) {
        ann.map.resetWindow().open();
        ann.panels.panelMapEditor()->open(PanelMapEditor::BrushBar);
        hud.press(Hud::MainMenuButton);
        ann.notices.callout("Light a fire", HintAnchor::FireButton, HintDirection::Right);
        // All three must be seen open first, or the checks below that they are closed would pass
        // without the toggle doing anything.
        ASSERT_TRUE(ann.panels.panelMainMenu()->isShown());
        ASSERT_TRUE(ann.notices.hintBubble()->isShown());
        ASSERT_EQ(ann.panels.panelMapEditor()->page(), PanelMapEditor::BrushBar);

        hud.press(Hud::FireButton);
        EXPECT_EQ(hud.isFireSelected(), turnsOn);
        EXPECT_FALSE(ann.panels.panelMainMenu()->isShown() || ann.notices.hintBubble()->isShown());
        EXPECT_EQ(ann.panels.panelMapEditor()->page(), PanelMapEditor::Nothing);
        EXPECT_FALSE(ann.map.resetWindow().isRecentlyResetGame());
    }
}

TEST(GameOverTest, TheMessagePanelOfAGameEventKeepsEveryTileOfAPhonesMapUpToDate) {
    Scenario scenario{flatGrid(400, 40, TerrainType::GRASS)};
    Member& ann = scenario.join("Ann", Scenario::SignIn::Guest, MachineSetup{.osType = OsType::Android});
    const auto isWhole = [&] { return std::ranges::all_of(ann.map.tiles().tiles(), &TextureTile::isAttached); };
    ann.map.camera().onResizeStage({256, 256});
    ann.map.camera().setZoomPercent(100);
    ann.drag({100, 100}, {60, 100});
    scenario.run(2);
    ASSERT_FALSE(isWhole()) << "the camera shows part of the map";

    ann.notices.gameOverPanel("Civilian died!", "For now, keep playing!");
    EXPECT_TRUE(ann.notices.panelGameOver()->isShown());
    EXPECT_TRUE(isWhole());
}

TEST_F(MenusTest, SettingsAndOverlaysOutlastTheRun) {
    PanelMainMenu& menu = *bob.panels.panelMainMenu();
    ASSERT_TRUE(bob.map.painter().showElevationLines());
    menu.soundFXSlider()->setValue(7);
    menu.soundMusicSlider()->setValue(0);
    menu.setShowElevationLines(false);
    menu.setMultiCore(true);
    EXPECT_EQ(bob.notices.alertTitle(), "Enabling MultiCore Processing!");
    EXPECT_FALSE(bob.map.painter().showElevationLines());
    menu.goToLobby();
    EXPECT_FALSE(bob.sounds.played.contains("Music"));
    scenario.run(0.3);

    Member& back = scenario.arrive("Bob", Scenario::SignIn::Account, scenario.quit(bob));
    PanelMainMenu& later = *back.panels.panelMainMenu();
    EXPECT_EQ(later.soundFXSlider()->label(), "Sound FX Volume: 35%");
    EXPECT_TRUE(later.isMultiCore() && later.showImpassableTerrain());
    EXPECT_FALSE(later.showElevationLines());
}

TEST_F(MenusTest, TheChatStaysForThreeSecondsAfterTheFirstLineOfABurst) {
    PanelChat& chat = *ann.panels.chat();
    scenario.run(5);
    // The first line comes at 0 s, the second at 1.4 s. Taps at 1.4 s and 2.8 s leave the chat
    // touchable; after the one at 3.3 s it is gone by 4.3 s. Counted from the second line, it
    // would have stayed until 4.4 s.
    for (int line = 0; line < 2; ++line) {
        bob.panels.chat()->send("hello");
        scenario.run(1.4);
        ann.drag({9, 9}, {9, 9});
        EXPECT_TRUE(chat.isTouchable());
    }
    scenario.run(0.5);
    ann.drag({9, 9}, {9, 9});
    scenario.run(1);
    EXPECT_EQ(chat.opacity(), 0);
    chat.pressSendButton({});
    EXPECT_EQ(chat.opacity(), 1);
}

} // namespace
} // namespace outland::test
