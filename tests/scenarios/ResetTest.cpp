#include "core/GameData.h"
#include "support/Scenario.h"
#include "support/TestMap.h"
#include "units/Unit.h"

#include <gmock/gmock.h>

#include <span>

namespace outland::test {
namespace {

/// A room of players "P0", who commands, "P1" and so on, on lines as slow as a real network's.
struct ResettingRoom : Scenario {
    explicit ResettingRoom(int size, double lineSeconds = 0.05) : Scenario(flatGrid(30, 30)) {
        for (int index = 0; index < size; ++index) {
            players.push_back(&join("P" + QString::number(index), SignIn::Account));
            players.back()->line().delaySeconds = lineSeconds;
        }
    }

    Member& operator[](int index) { return *players.at(static_cast<std::size_t>(index)); }

    /// Has `requester` ask for a reset and everybody agree, and waits until it commands.
    void resetBy(int requester) {
        Member& asker = (*this)[requester];
        asker.panels.hud()->press(Hud::ResetButton);
        require(runUntil([&] { return players.back()->panels.resetVotePanel()->isShown(); }, 5), "no vote panel");
        for (Member* player : players)
            player->panels.resetVotePanel()->answer(true);
        require(runUntil([&] { return asker.room.isGameMaster() && asker.count(TerrainState::FIRE) == 0; }, 5),
                "the game was not reset");
    }

    std::vector<Member*> players;
};

bool isAlight(const TerrainCell& cell) {
    return cell.state == TerrainState::FIRE || cell.state == TerrainState::DEAD;
}

// The commander's ignitions that were under way when the reset came belong to the old game; what it lights once it
// has reset belongs to the new one, however soon after the reset, and however slow the others' lines are.
TEST(ResetTest, EverybodyTakesTheNewCommandersFirstFireAndNoneOfTheOldGame) {
    for (const int requester : {0, 1}) {
        SCOPED_TRACE(requester);
        ResettingRoom room(3);
        room[0].line().delaySeconds = 0.6;
        room[0].lightFire({3, 3}, {12, 3});
        room.run(4);
        require(room[2].count(TerrainState::FIRE) > 0, "the old fire did not spread");

        room.resetBy(requester);
        room.run(0.2);
        room[requester].lightFire({15, 20}, {20, 20});
        room.run(4);
        for (Member* player : room.players) {
            EXPECT_TRUE(isAlight(player->cell(17, 20))) << player->room.playerName().toStdString();
            EXPECT_EQ(std::ranges::count_if(player->map.grid().cells(),
                                            [](const TerrainCell& cell) { return cell.j < 12 && isAlight(cell); }),
                      0)
                << player->room.playerName().toStdString();
        }
    }
}

// A member on a slow line may send news of its game just before the reset reaches it, and the room may relay it after
// the commander's word that it has reset: a cut, an order to a crew. It is of the game before on every screen too,
// while the new game's wind, sent as the reset is made, blows on every screen.
TEST(ResetTest, WhatAMemberSentBeforeItResetStaysInTheOldGame) {
    ResettingRoom room(3, 0.02);
    Member& slow = room[1];
    slow.line().delaySeconds = 0.6;
    const Unit& crew = room.place(slow, UnitType::CUT_TEAM, {100, 100});
    room.run(3);
    require(room[0].copyOf(crew) != nullptr, "the crew did not come");

    room[0].panels.hud()->press(Hud::ResetButton);
    require(room.runUntil([&] { return room[2].panels.resetVotePanel()->isShown(); }, 5), "no vote panel");
    TerrainCell& cut = slow.cell(5, 20);
    slow.map.fire().cutTree(cut);
    slow.room.sendDataToServer(TerrainNewBlits{.listOfUpdatedTrees = {{.i = cut.i, .j = cut.j, .state = cut.state}}});
    slow.drag(crew.position(), {200, 150});
    room.run(0.05);
    for (const int voter : {0, 2})
        room[voter].panels.resetVotePanel()->answer(true);
    room.run(4);
    require(room[0].chatLines.contains("[ P0 has reset the game and is now Incident Commander(IC). ]"), "no reset");

    for (Member* player : room.players) {
        const std::string name = player->room.playerName().toStdString();
        EXPECT_EQ(player->cell(5, 20).state, TerrainState::NORMAL) << name;
        EXPECT_EQ(player->map.wind().windDirection(), room[0].map.wind().windDirection()) << name;
        EXPECT_EQ(std::ranges::count_if(player->units.unitList(), [](const Unit* unit) { return unit->isPlaced(); }), 0)
            << name;
    }
}

// Enough edited heights across the map that a newcomer's push of them takes a while.
void raiseRidges(Member& ann) {
    ann.session.editor().settings = {.tool = TerrainEditor::Tool::Elevation, .brushSize = 12};
    for (int y = 40; y < 480; y += 80)
        ann.drag({0, double(y)}, {480, double(y)});
    ann.session.editor().settings.tool = TerrainEditor::Tool::None;
    require(ann.map.changedCells().allDrawTrees.size() > 3000, "too few edits to take a while");
}

// Heights that the editor raised outlast a reset, so a newcomer whose push the reset cut off still needs them.
TEST(ResetTest, ANewcomerWhosePushAResetCutsOffAsksAgain) {
    Scenario scenario(flatGrid(60, 60));
    Member& ann = scenario.join("Ann", Scenario::SignIn::Account);
    raiseRidges(ann);
    Member& bob = scenario.join("Bob", Scenario::SignIn::Account);
    ann.panels.hud()->press(Hud::ResetButton);
    scenario.run(0.3);
    bob.panels.resetVotePanel()->answer(true);
    scenario.run(0.3);

    Member& cat = scenario.arrive("Cat", Scenario::SignIn::Account);
    scenario.enter(cat);
    require(scenario.runUntil([&] { return cat.panels.hud()->isShown(); }, 30), "Cat did not get in");
    scenario.run(0.3);
    ann.panels.resetVotePanel()->answer(true);
    require(scenario.runUntil([&] { return ann.chatLines.contains("[ YES 67% | NO 0% ]"); }, 5), "no reset");
    scenario.run(5);

    EXPECT_EQ(cat.notices.status(), "");
    int differing = 0;
    for (const TerrainCell& cell : ann.map.grid().cells())
        differing += cat.cell(cell.i, cell.j).elevation != cell.elevation;
    EXPECT_EQ(differing, 0);
}

// The edited heights are the game's still after a reset, so the newcomer who wins one must have them first.
TEST(ResetTest, ANewcomerWhoWinsAResetCommandsOnTheEditedHeights) {
    Scenario scenario(flatGrid(60, 60));
    Member& ann = scenario.join("Ann", Scenario::SignIn::Account);
    raiseRidges(ann);
    Member& bob = scenario.join("Bob", Scenario::SignIn::Account);

    Member& cat = scenario.arrive("Cat", Scenario::SignIn::Account);
    scenario.enter(cat);
    require(scenario.runUntil([&] { return cat.panels.hud()->isShown(); }, 30), "Cat did not get in");
    cat.panels.hud()->press(Hud::ResetButton);
    scenario.run(0.3);
    for (Member* voter : {&ann, &bob})
        voter->panels.resetVotePanel()->answer(true);
    ASSERT_TRUE(scenario.runUntil([&] { return cat.room.isGameMaster(); }, 30));
    scenario.run(2);

    for (Member* player : {&ann, &bob}) {
        int differing = 0;
        for (const TerrainCell& cell : player->map.grid().cells())
            differing += cat.cell(cell.i, cell.j).elevation != cell.elevation;
        EXPECT_EQ(differing, 0) << player->room.playerName().toStdString();
    }
    EXPECT_EQ(cat.notices.status(), "");
    EXPECT_THAT(bob.chatLines, testing::Contains("[ Cat has reset the game and is now Incident Commander(IC). ]"));
}

// However often the command changes hands before a newcomer hears from a commander, it is not refused as one who asks
// without end.
TEST(ResetTest, ANewcomerIsAnsweredAfterManyQuickChangesOfCommand) {
    Scenario scenario(flatGrid(20, 20));
    std::vector<Member*> commanders;
    for (int index = 0; index < 12; ++index)
        commanders.push_back(&scenario.join("P" + QString::number(index)));
    commanders[0]->lightFire({3, 3}, {12, 3});
    scenario.run(2);

    Member& zed = scenario.arrive("Zed");
    scenario.enter(zed);
    require(scenario.runUntil([&] { return zed.panels.hud()->isShown(); }, 30), "Zed did not get in");
    // Each leaves on taking office, before it can answer.
    for (Member* commander : std::span(commanders).first(commanders.size() - 1)) {
        require(scenario.runUntil([&] { return commander->room.isGameMaster(); }, 5), "nobody took over");
        scenario.quit(*commander);
    }
    Member& last = *commanders.back();
    ASSERT_TRUE(scenario.runUntil([&] { return last.room.isGameMaster(); }, 5));
    scenario.run(5);

    EXPECT_EQ(zed.notices.status(), "");
    // Only the commander's answer tells of the fire lit before Zed came.
    for (int i = 4; i < 12; ++i)
        EXPECT_TRUE(isAlight(zed.cell(i, 3))) << i;
}

} // namespace
} // namespace outland::test
