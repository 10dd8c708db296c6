// Small messages that would cost the others much.

#include "support/Scenario.h"
#include "support/TestMap.h"

#include <gtest/gtest.h>

namespace outland::test {
namespace {

// Sends repeated requests, resets or extreme numbers from one member and checks what they cost the
// others. Ann joins first and commands the room, and Eve joins second. Each test sends its
// messages, lets scenario time pass with scenario.run, and then checks counters and the members'
// own state. The scenario must stay declared before the two references, whose initialisers join
// through it.
struct FloodsTest : testing::Test {
    /// Gives the commander ten chunks to send to each newcomer.
    void burnEverything() {
        // All 100 x 100 = 10,000 cells are marked, and the ten chunks expected below rest on that
        // number.
        for (TerrainCell& cell : ann.map.grid().cells()) {
            ann.map.fire().setState(cell, TerrainState::DEAD);
            ann.map.changedCells().addToTreesThatAreUpdated(cell);
        }
    }

    Scenario scenario{flatGrid(100, 100)};
    Member& ann = scenario.join("Ann");
    Member& eve = scenario.join("Eve");
};

TEST_F(FloodsTest, EndlessRequestsDoNotMakeTheOthersFloodTheRoom) {
    for (int count = 0; count < 5; ++count)
        scenario.place(ann, UnitType::CIVILIAN, {100.0 + 100 * count, 100});
    // 1,500 rounds of two requests make 3,000 messages before scenario.run is called.
    for (int count = 0; count < 1500; ++count) {
        eve.room.sendDataToServer(RequestUnitList{});
        eve.room.sendDataToServer(RequestMapData{eve.room.myUserID()});
    }
    scenario.run(1);

    ASSERT_TRUE(ann.room.connection());
    EXPECT_EQ(scenario.join("Bob").units.unitList().size(), 5);
}

TEST_F(FloodsTest, EndlessResetsCostTheSenderItsSeat) {
    int resets = 0;
    QObject::connect(&ann.session.lifecycle(), &GameLifecycle::gameReset, [&resets] { ++resets; });
    for (int count = 0; count < 200; ++count)
        eve.room.sendResetGame();
    scenario.run(1);

    EXPECT_LT(resets, 100);
    EXPECT_FALSE(eve.room.connection());
    EXPECT_TRUE(ann.room.isGameMaster());
}

TEST_F(FloodsTest, TheMapsStateIsSentOnceAndOnlyWhileItIsWanted) {
    burnEverything();
    int chunks = 0;
    const QObject listener;
    ann.room.on<TerrainNewUser>(&listener, [&chunks](const TerrainNewUser&) { ++chunks; });
    // Calls then straight after the request, before scenario.run, and counts from zero each time.
    const auto chunksAfterRequest = [&](const std::function<void()>& then) {
        chunks = 0;
        eve.room.sendDataToServer(RequestMapData{eve.room.myUserID()});
        then();
        scenario.run(10);
        return chunks;
    };

    // Two requests together bring 10 chunks, not 20. This case must precede the reset, since
    // burnEverything runs only once.
    EXPECT_EQ(chunksAfterRequest([&] { eve.room.sendDataToServer(RequestMapData{eve.room.myUserID()}); }), 10);

    // After a reset it would burn the fresh map down again, on the newcomer's screen alone.
    const auto reset = [&] {
        scenario.run(0.1);
        ann.room.sendResetGame();
    };
    EXPECT_EQ(chunksAfterRequest(reset), 0);

    EXPECT_EQ(chunksAfterRequest([&] { eve.panels.panelMainMenu()->goToLobby(); }), 0);
}

TEST_F(FloodsTest, NumbersLeftAtTheirLimitsDoNotSilenceTheNextCommander) {
    ann.room.sendDataToServer(WindUpdate{.windDirection = 1e9});
    ann.room.sendDataToServer(TerrainNewUser{.listOfUpdatedTrees = {{.waterCount = 1'000'000}}, .lastChunk = true});
    scenario.run(1);
    scenario.quit(ann);
    scenario.run(1);
    Wind& wind = eve.map.wind();
    wind.setArrow(50, wind.windDirection() + 30);
    eve.map.drops().spray(eve.cell(0, 0), 1);

    // Bob joins after Ann has left, so the wind and water he sees can only reflect Eve's changes.
    Member& bob = scenario.join("Bob");
    EXPECT_EQ(bob.map.wind().windSpeed(), 50);
    EXPECT_GT(bob.cell(0, 0).waterCount, 0);
}

} // namespace
} // namespace outland::test
