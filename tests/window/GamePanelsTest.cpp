/*
 * Plays two members of one room: Ann's input goes through a window, and its effect is read from
 * her session or from Bob's game, which shows that it crossed the room. Controls are found by name
 * or label text, and scenario.run() then lets simulated time pass so that the room can react. A
 * counter on Ann's map input records the touches that reach the map, and tests use it to show that
 * panels keep clicks to themselves.
 */
#include "core/Kelvane.h"
#include "support/Scenario.h"
#include "support/TestMap.h"
#include "units/Unit.h"
#include "window/WindowDriver.h"

#include <QTest>

#include <gmock/gmock.h>

namespace outland::test {
namespace {

using testing::Contains;

/// Ann commands a room through her window. Bob's game shows what has reached the room.
class GamePanelsAtSize : public testing::TestWithParam<QSize> {
protected:
    // The counter is connected last, after two seconds of play, so that it starts with the tests'
    // own touches.
    GamePanelsAtSize() {
        ann.game.entrance()->lobby()->hide();
        ann.map.camera().maximizeMap(ann.game.mapScene()->mapSize());
        scenario.run(2);
        QObject::connect(&ann.map.input(), &MapInput::touchedDown, &ann.game, [this] { ++touchesOnMap; });
    }

    /// Presses controls in turn, and lets the room hear of each.
    void press(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            driver.click(name);
            scenario.run(0.3);
        }
    }

    /// Touches the far end of the slider under a label.
    void slideToTheEnd(const QString& label) {
        // The click lands 4 px from the right edge and 20 px above the bottom of the group. Where
        // a label includes the current value, it must name the value before the move. ASSERT_TRUE
        // leaves just this helper; the calling test goes on.
        const QQuickItem* group = driver.find(label);
        ASSERT_TRUE(group) << label.toStdString();
        driver.click(group->mapToScene({group->width() - 4, group->height() - 20}));
        scenario.run(0.3);
    }

    /// A point of the window, in shares of its width and height.
    QPointF at(double x, double y) const { return {x * GetParam().width(), y * GetParam().height()}; }

    // Ann's camera turns the window point into a map point, and Bob's grid is asked for the cell
    // there. Where he has none, a default cell is returned.
    TerrainCell cellOfBobAt(QPointF point) {
        const TerrainCell* cell = bob.map.grid().terrainUnderPoint(ann.map.camera().toMap(point));
        return cell ? *cell : TerrainCell();
    }

    void touchMap(QPointF point) {
        driver.click(point);
        scenario.run(0.5);
    }

    void look(const QString& screen) {
        EXPECT_EQ(driver.cutOff().join(", "), "") << screen.toStdString();
        driver.screenshot(QString("%1-%2").arg(screen).arg(GetParam().width()));
    }

    // The order matters: `ann` and `bob` come from `scenario`, and `driver` is built on Ann's
    // game.
    Scenario scenario{flatGrid(100, 50, TerrainType::GRASS)};
    Member& ann = scenario.join("Ann", Scenario::SignIn::Account);
    Member& bob = scenario.join("Bob");
    WindowDriver driver{ann.game, GetParam()};
    int touchesOnMap = 0;
};

TEST_P(GamePanelsAtSize, TheMainMenuAndTheWindControlSetWhatTheyName) {
    look("hud");
    press({"mainMenuButton"});
    look("main-menu");
    for (const char* slider : {"Sound FX Volume: 50%", "Music Volume: 50%", "Game Speed at 100%"})
        slideToTheEnd(slider);
    const Kelvane& settings = ann.session.context().kelvane;
    EXPECT_EQ(settings.soundFXVolume(), 1);
    EXPECT_EQ(settings.musicVolume(), 1);
    // Game speed belongs to the room, so it is read on Bob's side, while the volumes are read from
    // Ann's own settings.
    EXPECT_EQ(bob.session.gameSpeed().gameSpeedSlider().value(), 1000);

    const PlayerAccount& account = ann.session.connection().account();
    press({"Show Elevation Lines"});
    EXPECT_FALSE(account.showElevationLines());
    press({"Show Impassable Terrain"});
    EXPECT_FALSE(account.showImpassableTerrain());
    press({"Night Mode"});
    EXPECT_TRUE(ann.session.nightSwitch().isSelected());
    press({"mainMenuButton", "Screenshot"});
    EXPECT_EQ(ann.dialogs.proposal, "ProvingGround.jpg");
    press({"mainMenuButton", "Keep Playing"});
    EXPECT_FALSE(driver.shows("panelMainMenu"));

    press({"mainMenuButton", "windArrow"});
    EXPECT_FALSE(driver.shows("panelMainMenu"));
    ASSERT_TRUE(driver.waitUntil([this] { return driver.rectOf("windArrow").center().x() == at(0.5, 0).x(); }));
    for (const char* slider : {"Base Fire Spread: 30%", "Max Delta Speed: 15km/h", "Max Time Delay: 120sec"})
        slideToTheEnd(slider);
    EXPECT_TRUE(driver.shows("Max Delta Speed: 75km/h"));
    EXPECT_TRUE(driver.shows("Max Time Delay: 300sec"));
    look("wind");
    press({"windArrow"});
    EXPECT_EQ(bob.map.wind().baseFireChance(), 0.5);

    const QRectF zoomSlider = driver.rectOf("zoomSlider");
    driver.click(QPointF(zoomSlider.center().x(), zoomSlider.top() + 2));
    EXPECT_EQ(ann.map.camera().scale(), 4);
    press({"mainMenuButton", "Multi-Core Processing"});
    EXPECT_TRUE(settings.enableMultiCore());
    look("multi-core");
    press({"OK", "Game Lobby"});
    EXPECT_TRUE(driver.shows("New Game"));
    EXPECT_FALSE(driver.shows("mainMenuButton"));
    EXPECT_EQ(touchesOnMap, 0);
}

TEST_P(GamePanelsAtSize, TheEditorAndTheLineToolChangeEverybodysMap) {
    press({"mainMenuButton", "Map Editor"});
    look("editor");
    press({"paintButton", "terrainPickerList"});
    look("fill");
    touchMap(at(0.2, 0.6));
    EXPECT_EQ(touchesOnMap, 0) << "that touch only closes the list";
    press({"terrainPickerList", "Bush"});
    touchMap(at(0.2, 0.6));
    // The touch was in the left part of the window, yet cell (99, 49), the last one of the 100 x
    // 50 grid, must turn too, so filling has to spread across the map.
    EXPECT_TRUE(scenario.runUntil([this] { return bob.cell(99, 49).type == TerrainType::BUSH; }));

    press({"menuShowButton", "drawSwitch", "terrainPickerList", "Chaparral", "brushCounter/less"});
    touchMap(at(0.3, 0.6));
    EXPECT_EQ(cellOfBobAt(at(0.3, 0.6)).type, TerrainType::CHAPARRAL);
    press({"spraySwitch"});
    look("brush");

    press({"menuShowButton", "elevationButton", "layerCounter/more"});
    touchMap(at(0.5, 0.6));
    EXPECT_EQ(cellOfBobAt(at(0.5, 0.6)).elevation, 11);
    press({"flattenToggle", "refreshToggle"});
    const TerrainEditor::Settings& settings = ann.session.editor().settings;
    // `spray` is still set from the brush step, `flatten` and `sweep` come from the two toggles
    // just pressed, and the size is 9 after the single press on brushCounter/less.
    EXPECT_TRUE(settings.spray && settings.flatten && settings.sweep && settings.brushSize == 9);
    driver.drag(at(0.7, 0.3), at(0.75, 0.4));
    EXPECT_TRUE(driver.shows("Type: Bush\nElevation: 0"));
    look("elevation");

    press({"menuShowButton", "saveButton"});
    // The typed text is added to the present name "Proving Ground", so the field must have the
    // focus and its cursor at the end.
    driver.type(" Two");
    look("save");
    driver.press(Qt::Key_Return);
    scenario.run(0.3);
    EXPECT_EQ(ann.dialogs.proposal, "Proving Ground Two.txt");

    press({"menuShowButton", "closeButton", "mainMenuButton", "Line Tool", "DrawBlue"});
    driver.drag(at(0.3, 0.6), at(0.6, 0.5));
    scenario.run(0.5);
    EXPECT_TRUE(bob.map.lineDots().rings[LineDots::Blue][5].isShown);
    look("line-tool");
    press({"closeButton"});
    EXPECT_FALSE(driver.shows("panelDrawTool"));

    ann.session.connection().leaveGame();
    ann.session.connection().createNewMap(100, 100, TerrainType::TREE);
    EXPECT_EQ(ann.panels.panelMapEditor()->property("mapName"), "") << "a new map has no name yet";
}

TEST_P(GamePanelsAtSize, UnitsAreBoughtAndCommandedAndVotesAreHeld) {
    press({"addUnitButton"});
    look("unit-menu");
    for (const char* below : {"addUnitButton", "chatInput"})
        EXPECT_FALSE(driver.rectOf("panelAddUnits").intersects(driver.rectOf(below))) << below;
    press({"iconHelicopter"});
    // One helicopter makes 15, so this is a sum of weights and not a number of heads.
    EXPECT_EQ(ann.units.numUnits(), 15);

    // The helicopter's bubble stands where the vote comes up.
    press({"mainMenuButton", "resetButton"});
    look("reset-vote");
    press({"No"});
    EXPECT_THAT(bob.chatLines, Contains("[ Game will not be reset. ]"));
    press({"resetUnitsButton"});
    EXPECT_TRUE(bob.units.unitList().empty());

    scenario.place(ann, UnitType::RETARDANT_BOMBER, {400, 200});
    look("commands");
    EXPECT_FALSE(driver.rectOf("panelUnitMenu").intersects(driver.rectOf("kickButton")));
    press({"Dismiss"});
    EXPECT_EQ(ann.units.numUnits(), 0);

    touchesOnMap = 0;
    // The first Kick Vote is pressed with no player chosen, and Cancel must still work after it.
    // The second round picks Bob and leaves the vote itself to the next press.
    press({"kickButton", "Kick Vote", "Cancel", "kickButton", "Bob(guest)"});
    look("kick");
    press({"Kick Vote"});
    look("kick-vote");
    press({"Yes"});
    EXPECT_EQ(bob.notices.alertTitle(), "Incident Commander removed you!");
    EXPECT_EQ(touchesOnMap, 0);

    press({"fireButton"});
    driver.drag(at(0.4, 0.4), at(0.5, 0.4));
    EXPECT_TRUE(scenario.runUntil([&] { return ann.count(TerrainState::FIRE) > 0; }, 2));
}

TEST_P(GamePanelsAtSize, ThePlayersTalkAndTheChatFollowsItsLastLine) {
    const QPoint talkButton = driver.rectOf("talkButton").center().toPoint();
    // The button must stay down while a second passes, so press and release are sent apart instead
    // of through driver.click().
    QTest::mousePress(&driver.window(), Qt::LeftButton, {}, talkButton);
    scenario.run(1);
    look("talk");
    QTest::mouseRelease(&driver.window(), Qt::LeftButton, {}, talkButton);
    scenario.run(0.3);
    EXPECT_EQ(bob.panels.hud()->voiceCaption(), "Ann is speaking..");

    scenario.run(3);
    touchMap(at(0.5, 0.5));
    scenario.run(1);
    EXPECT_FALSE(driver.shows("chatInput"));
    // The first press opens the input, Return sends "One" and leaves the focus there, and the
    // second press sends "Two".
    press({"sendChatButton"});
    driver.type("One");
    driver.press(Qt::Key_Return);
    driver.type("Two");
    press({"sendChatButton"});
    EXPECT_THAT(bob.chatLines, testing::IsSupersetOf({"Ann: One", "Ann: Two"}));

    // The lines grow from 1 to 204 letters (29 * 7 + 1), so the bubbles differ widely in size and
    // the list must still find its end for the short last line.
    for (int line = 0; line < 30; ++line)
        bob.panels.chat()->send(QString("W").repeated(line * 7 + 1));
    bob.panels.chat()->send("Over");
    scenario.run(1);
    EXPECT_TRUE(driver.waitUntil([this] {
        return driver.shows("Bob(guest): Over") &&
               driver.rectOf("listOfMessages").contains(driver.rectOf("Bob(guest): Over"));
    }));
    // The words of a bubble sit 5 px inside its background on every side.
    const QQuickItem* words = driver.find("Bob(guest): Over");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->position(), QPointF(5, 5));
    EXPECT_EQ(words->parentItem()->size(), words->size() + QSizeF(10, 10));
    look("chat");

    driver.type("Unsaid");
    ann.session.connection().leaveGame();
    scenario.run(0.3);
    scenario.enter(ann);
    ann.game.entrance()->lobby()->hide();
    ASSERT_TRUE(scenario.runUntil([this] { return ann.panels.hud()->isShown() && ann.notices.status().isEmpty(); }));
    scenario.run(2);
    EXPECT_TRUE(driver.shows("chatInput"));
    EXPECT_FALSE(driver.shows("Unsaid"));

    // Bob commands now.
    touchesOnMap = 0;
    // Ann gave up command by leaving, so these presses must neither arm the fire nor open the
    // editor, and must not fall through to the map.
    press({"mainMenuButton", "fireButton", "Map Editor"});
    EXPECT_FALSE(ann.map.input().isFireSelected() || driver.shows("panelMapEditor"));
    EXPECT_EQ(touchesOnMap, 0);
    bob.session.gameSpeed().gameSpeedSlider().setValue(50);
    scenario.run(0.3);
    EXPECT_TRUE(driver.shows("Only Incident Commander (IC) can control Game Speed"));
    look("not-commander");
}

TEST_P(GamePanelsAtSize, AFingerOnAPanelDoesNotReachTheMap) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto tap = [&](QPointF point) {
        // A touch sequence is sent when its temporary object ends, at the semicolon, so press and
        // release arrive as two events.
        QTest::touchEvent(&driver.window(), screen.get()).press(0, point.toPoint());
        QTest::touchEvent(&driver.window(), screen.get()).release(0, point.toPoint());
        scenario.run(0.3);
    };
    // The order is a path: mainMenuButton opens the panel with Line Tool, which leads to Draw
    // Tool, and the buttons for units, kicking and wind open what is tapped after them.
    for (const char* name :
         {"listOfMessages", "chatInput", "mainMenuButton", "Main Menu", "Line Tool", "Draw Tool", "addUnitButton",
          "panelAddUnits", "kickButton", "kickPanel", "Cancel", "windArrow", "Random Wind"}) {
        tap(driver.rectOf(name).center());
        // std::exchange() resets the count after each name, so a touch that gets through is not
        // blamed on the names after it.
        EXPECT_EQ(std::exchange(touchesOnMap, 0), 0) << name;
    }
    // A tap on open ground must count exactly once, which shows that the counter notices touches
    // at all.
    tap(at(0.3, 0.9));
    EXPECT_EQ(touchesOnMap, 1);
    EXPECT_FALSE(driver.shows("Random Wind"));
}

INSTANTIATE_TEST_SUITE_P(Screens, GamePanelsAtSize, windowSizes(), nameOfSize);

} // namespace
} // namespace outland::test
