#include "core/GameData.h"
#include "support/IsNear.h"
#include "support/Scenario.h"
#include "support/TestMap.h"
#include "units/GroundUnit.h"

#include <gmock/gmock.h>

#include <map>

namespace outland::test {
namespace {

using enum UnitType;

constexpr int kColumns = 80;
constexpr int kRows = 50;
constexpr double kRoadY = 42;
constexpr int kMaxChecksApart = 5;

/// Grass with a road along rows 4 and 5, and a wood in the east.
StoredGrid meadow() {
    StoredGrid grid = flatGrid(kColumns, kRows, TerrainType::GRASS);
    paint(grid, {0, 4, kColumns, 2}, TerrainType::ROAD);
    paint(grid, {50, 20, 30, 20}, TerrainType::TREE);
    return grid;
}

/// Ann commands, Bob is with her, and both have a slow line.
struct CutsTest : testing::Test {
    CutsTest() : scenario(meadow(), 200) {
        ann.map.wind().stopRandomWind();
        ann.map.wind().setArrow(0, 0);
        ann.map.wind().sendWindInfo();
        ann.line().delaySeconds = 0.03;
        bob.line().delaySeconds = 0.08;
    }

    /// At top speed, on two lines of this delay, the cutter cuts a column of cells one by one, each at the next frame
    /// of its ticks in turn, as a crew would. Returns the most frames that a cut took to show on the watcher's screen.
    int longestFramesForCutsToReach(Member& cutter, Member& watcher, double delaySeconds) {
        ann.line().delaySeconds = delaySeconds;
        bob.line().delaySeconds = delaySeconds;
        ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
        scenario.run(1);
        int longest = 0;
        for (int j = 10; j < 30; ++j) {
            scenario.run(Clock::kFrameSeconds * (j % 10));
            TerrainCell& cell = cutter.cell(30, j);
            require(cutter.map.fire().cutTree(cell), "a cell of the column could not be cut");
            cutter.map.changedCells().newTreesThatAreUpdated.add(cell);
            int frames = 0;
            for (; watcher.cell(30, j).state != TerrainState::CUT && frames < 100; ++frames)
                scenario.run(Clock::kFrameSeconds);
            longest = std::max(longest, frames);
        }
        return longest;
    }

    /// Counts, for each cell that one sees cut and the other not, the checks in a row in which it has been so.
    void compare() {
        const auto& cells = ann.map.grid().cells();
        const auto& others = bob.map.grid().cells();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const bool differs = (cells[k].state == TerrainState::CUT) != (others[k].state == TerrainState::CUT);
            note(cellsApart[k], differs, longestCellApart);
        }
    }

    static void note(int& checksApart, bool differs, int& longest) {
        checksApart = differs ? checksApart + 1 : 0;
        longest = std::max(longest, checksApart);
    }

    Scenario scenario;
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    std::map<std::size_t, int> cellsApart;
    int longestCellApart = 0;
};

TEST_F(CutsTest, CrewsThatCutIntoAFireLeaveTheSameLinesOnEveryScreen) {
    std::vector<std::pair<Member*, const Unit*>> crews;
    const std::tuple<Member*, UnitType, double> orders[] = {
        {&bob, CUT_TEAM, 60},   {&bob, HOTSHOTS, 140}, {&bob, BULLDOZER, 220}, {&ann, CUT_TEAM, 300},
        {&ann, BULLDOZER, 380}, {&bob, CUT_TEAM, 460}, {&ann, CUT_TEAM, 540}};
    for (const auto& [member, type, x] : orders) {
        const Unit& crew = scenario.place(*member, type, {x, kRoadY});
        scenario.run(0.2);
        member->drag(crew.position(), {x + 30, 380});
        crews.emplace_back(member, &crew);
    }
    scenario.run(10);
    ann.lightFire({2, 14}, {78, 14});
    for (int second = 0; second < 240; ++second) {
        scenario.run(1);
        compare();
        // Whoever is held back by the fire on one screen and not on the other is given a new order meanwhile.
        if (second == 100) {
            for (const auto& [member, crew] : crews)
                member->drag(crew->position(), crew->position() + QPointF(40, 60));
        }
    }
    const auto hasStopped = [&](const auto& crew) {
        const Unit* copy = (crew.first == &ann ? bob : ann).copyOf(*crew.second);
        return crew.second->route().path().length() == 0 && copy && copy->route().path().length() == 0;
    };
    // The wood may burn for a long while yet, and hold a crew at its edge.
    ASSERT_TRUE(scenario.runUntil([&] { return std::ranges::all_of(crews, hasStopped); }, 900));
    scenario.run(1);
    compare();

    EXPECT_LE(longestCellApart, kMaxChecksApart) << "seconds";
    EXPECT_GT(ann.count(TerrainState::CUT), 300);
    EXPECT_EQ(ann.count(TerrainState::CUT), bob.count(TerrainState::CUT));
    for (const auto& [member, crew] : crews) {
        const Unit* copy = (member == &ann ? bob : ann).copyOf(*crew);
        ASSERT_NE(copy, nullptr);
        EXPECT_THAT(copy->position(), IsNear(crew->position(), 1e-6)) << crew->id().toStdString();
    }
}

// The commander sees a fire a moment before the others do, and its copy of another's crew would stop at the fire's
// edge while the owner's walks on into it.
TEST_F(CutsTest, ACrewIsHeldByFireWhereItsOwnersIsOnEveryScreen) {
    const Unit& crew = scenario.place(bob, CUT_TEAM, {300, kRoadY});
    bob.choose("Run");
    scenario.run(0.2);
    bob.drag(crew.position(), {300, 380});
    ASSERT_TRUE(scenario.runUntil([&] { return crew.position().y() > 90; }));
    ann.lightFire({30, 14}, {45, 14});
    const auto* ground = dynamic_cast<const GroundUnit*>(&crew);
    ASSERT_TRUE(scenario.runUntil([&] { return ground->speedVariantBasedOnTerrain() == 0; }, 20));
    scenario.run(1.5);
    EXPECT_EQ(ground->speedVariantBasedOnTerrain(), 0);
    EXPECT_THAT(ann.copyOf(crew)->position(), IsNear(crew.position(), 1));
}

// Cuts are news that anybody may bring of their own units; fire is not.
// At ten times the speed a second of game time is a tenth of a real one, and a record's way to the room and back
// takes two. Bob's cuts wait for every other tick of his, a second of game time each, so that Ann has each within four
// seconds of game time; waiting for every third, they took five.
TEST_F(CutsTest, AMembersCutReachesTheCommanderWithinFourGameSecondsAtTopSpeed) {
    constexpr int kFramesInFourGameSecondsAtTopSpeed = 12;
    EXPECT_LE(longestFramesForCutsToReach(bob, ann, 0.1), kFramesInFourGameSecondsAtTopSpeed);
}

// Ann's fires leave every other second of game time at top speed, but her cuts at each, and on these lines a record
// takes a second of game time to reach Bob: so he has each cut within two. A cut that waited for the fire's turn took
// three, and where a boat's water came and went over the cells that her crew cut, they differed on his screen without
// a break for longer than the word of the water and that of the cut together.
TEST_F(CutsTest, ACommandersCutReachesAMemberWithinTwoGameSecondsAtTopSpeed) {
    constexpr int kFramesInTwoGameSecondsAtTopSpeed = 6;
    EXPECT_LE(longestFramesForCutsToReach(ann, bob, 0.05), kFramesInTwoGameSecondsAtTopSpeed);
}

// Bob's crew cuts cells before he hears that they have caught on Ann's screen. Those that she has yet to tell of stay
// cut on every screen; those that she has told of burn on every screen, his too, once the word reaches him.
TEST_F(CutsTest, AMembersCutBeatsAFireOnlyUntilTheCommanderHasToldOfIt) {
    auto& toBeTold = ann.map.changedCells().newTreesThatAreUpdated;
    ann.map.fire().drawFire(QPointF(10, 30) * kBlitSize);
    ASSERT_TRUE(scenario.runUntil([&] { return toBeTold.isEmpty(); }, 2));
    ann.map.fire().drawFire(QPointF(20, 30) * kBlitSize);
    ASSERT_TRUE(ann.cell(10, 30).isCatchingTold);
    ASSERT_TRUE(ann.cell(20, 30).isCatching);
    const auto cutByBob = [&](int i, int j) {
        ASSERT_TRUE(bob.map.fire().cutTree(bob.cell(i, j)));
        bob.room.sendDataToServer(
            TerrainNewBlits{.listOfUpdatedTrees = {{.i = i, .j = j, .state = TerrainState::CUT}}});
    };
    cutByBob(10, 30);
    cutByBob(20, 30);
    scenario.run(3);
    EXPECT_EQ(ann.cell(10, 30).state, TerrainState::FIRE);
    EXPECT_EQ(bob.cell(10, 30).state, TerrainState::FIRE);
    EXPECT_EQ(ann.cell(20, 30).state, TerrainState::CUT);
    EXPECT_EQ(bob.cell(20, 30).state, TerrainState::CUT);
    EXPECT_FALSE(ann.cell(20, 30).isCatching);
}

TEST_F(CutsTest, AMembersCellsAreLetInOnlyAsCuts) {
    const CellStatus cut{.i = 5, .j = 20, .state = TerrainState::CUT};
    const CellStatus burning{.i = 6, .j = 20, .state = TerrainState::FIRE, .burnTime1 = 1, .burnTime2 = 1};
    bob.room.sendDataToServer(TerrainNewBlits{.listOfUpdatedTrees = {cut, burning}});
    bob.room.sendDataToServer(TerrainNewBlits{.targetUser = ann.room.myUserID(), .listOfUpdatedTrees = {cut}});
    scenario.run(1);
    EXPECT_EQ(ann.cell(5, 20).state, TerrainState::NORMAL);
    EXPECT_EQ(ann.cell(6, 20).state, TerrainState::NORMAL);

    ann.cell(7, 20).type = TerrainType::BUILDING;
    bob.room.sendDataToServer(
        TerrainNewBlits{.listOfUpdatedTrees = {cut, {.i = 7, .j = 20, .state = TerrainState::CUT}}});
    scenario.run(1);
    EXPECT_EQ(ann.cell(5, 20).state, TerrainState::CUT);
    EXPECT_EQ(ann.cell(7, 20).state, TerrainState::NORMAL) << "a building is not cut";
    EXPECT_EQ(ann.map.changedCells().treesThatAreUpdated.size(), 1U) << "for newcomers";
}

} // namespace
} // namespace outland::test
