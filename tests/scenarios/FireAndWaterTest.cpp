#include "support/Scenario.h"
#include "support/TestMap.h"
#include "units/Unit.h"
#include "units/Vicinity.h"

#include <gmock/gmock.h>

namespace outland::test {
namespace {

constexpr int kSide = 40;
constexpr int kRoadRow = 30;

/// Grass, with a road along one row.
StoredGrid field() {
    StoredGrid grid = flatGrid(kSide, kSide, TerrainType::GRASS);
    paint(grid, {0, kRoadRow, kSide, 1}, TerrainType::ROAD);
    return grid;
}

/// The cells where two members' grids differ in state or water, as "i,j".
QStringList differences(const Member& one, const Member& other) {
    QStringList differing;
    for (const TerrainCell& cell : one.map.grid().cells()) {
        const TerrainCell& copy = *other.map.grid().cell(cell.i, cell.j);
        if (copy.state != cell.state || copy.waterCount != cell.waterCount)
            differing << QString("%1,%2").arg(cell.i).arg(cell.j);
    }
    return differing;
}

/// Ann commands a grass field in still air, and Bob is with her.
struct FireAndWaterTest : testing::Test {
    FireAndWaterTest() {
        ann.map.wind().stopRandomWind();
        ann.map.wind().setArrow(0, 0);
        ann.map.wind().sendWindInfo();
        bob.line().delaySeconds = 0.05;
    }

    Scenario scenario{field()};
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
};

// Both copies of a tanker drop on Ann's new fire before the word of it has come back to either screen: it burns on
// neither when the water lands, so the water puts out nothing, and the wet fire burns alike on both.
TEST_F(FireAndWaterTest, WaterOnAFireWhoseWordIsOnItsWayPutsNothingOutOnAnyScreen) {
    const QPointF spot(10 * kBlitSize, 10 * kBlitSize);
    ann.lightFire({10, 10}, {11, 10});
    for (Member* member : {&ann, &bob})
        member->map.drops().dropWater(spot, 40);
    ASSERT_EQ(ann.count(TerrainState::FIRE) + ann.count(TerrainState::DEAD), 0);
    ASSERT_TRUE(scenario.runUntil([&] { return bob.count(TerrainState::FIRE) > 0; }, 2));
    EXPECT_GT(ann.count(TerrainState::FIRE), 0);

    scenario.run(12);
    EXPECT_GT(ann.count(TerrainState::DEAD), 0);
    EXPECT_THAT(differences(ann, bob), testing::IsEmpty()) << "once burnt out and dry";
}

// Each screen's copy of a tanker drops a few pixels from the others'. The game is paused before the first fire burns
// out, so that none burns out by itself while the commander's word is on its way; a pause takes hold a moment after
// the commander asks for it.
TEST_F(FireAndWaterTest, WhatADropPutsOutAndWhereItLaysRetardantIsTheCommandersWord) {
    for (const int row : {10, 12, 14})
        ann.lightFire({5, row}, {35, row});
    scenario.run(1.5 - GameSpeedControl::kTakesHoldSeconds);
    ann.session.gameSpeed().gameSpeedSlider().setValue(0);
    scenario.run(0.5);
    ASSERT_GT(bob.count(TerrainState::FIRE), 50);
    // Each screen's copy of a crew has cut a line where the retardant is to fall.
    for (Member* member : {&ann, &bob}) {
        for (int i = 0; i < kSide; ++i)
            member->map.fire().cutTree(member->cell(i, 22));
    }
    const auto dropOn = [](Member& member, QPointF offset) {
        for (int x = 8; x < 35; x += 6) {
            member.map.drops().dropWater(QPointF(x, 12) * kBlitSize + offset, 40, 2);
            member.map.drops().dropRetardant(QPointF(x, 22) * kBlitSize + offset, 40, 1.5);
        }
    };
    dropOn(ann, {});
    dropOn(bob, {9, 4});
    // What Ann's drops put out goes out on her screen too when the word of it comes back.
    scenario.run(1.5);
    const int burning = ann.count(TerrainState::FIRE);
    ASSERT_GT(ann.count(TerrainState::DEAD), 10);
    ASSERT_GT(burning, 10);

    scenario.run(1.5);
    EXPECT_EQ(ann.count(TerrainState::FIRE), burning);
    QStringList apart;
    for (const TerrainCell& cell : ann.map.grid().cells()) {
        const TerrainCell& copy = bob.cell(cell.i, cell.j);
        if (copy.state != cell.state || copy.hasRetardant != cell.hasRetardant)
            apart << QString("%1,%2").arg(cell.i).arg(cell.j);
    }
    EXPECT_THAT(apart, testing::IsEmpty());
}

// Ann lays retardant beside her new fire before its word has come back: her word of the retardant tells of cells
// still unscorched, and comes to every screen just after the fire that scorches them. They stay scorched on both.
TEST_F(FireAndWaterTest, RetardantToldBeforeAScorchLeavesTheScorchOnEveryScreen) {
    ann.lightFire({10, 10}, {13, 10});
    ann.map.drops().dropRetardant(QPointF(11.5, 12.5) * kBlitSize, 3 * kBlitSize, 1.5);
    ASSERT_TRUE(scenario.runUntil([&] { return ann.count(TerrainState::FIRE) > 0; }, 2));
    scenario.run(0.5);

    QStringList apart;
    int scorched = 0;
    for (const TerrainCell& cell : ann.map.grid().cells()) {
        const TerrainCell& copy = bob.cell(cell.i, cell.j);
        scorched += cell.hasRetardant && cell.state == TerrainState::BURNT ? 1 : 0;
        if (copy.state != cell.state || copy.hasRetardant != cell.hasRetardant)
            apart << QString("%1,%2").arg(cell.i).arg(cell.j);
    }
    ASSERT_GT(scorched, 0) << "the retardant fell beside the fire";
    EXPECT_THAT(apart, testing::IsEmpty());
}

// Ann's copy of a hose wets a burning cell just before it spreads, Bob's, a moment behind, just after: water hastens
// its burn-out on Ann's screen, and Bob's must not let it burn on for seconds after hers has gone out.
TEST_F(FireAndWaterTest, AFireBurnsOutWhenTheCommandersDoesHoweverTheWaterCameAtItsSpread) {
    ann.lightFire({10, 10}, {30, 10});
    TerrainCell* target = nullptr;
    for (int step = 0; step < 300 && !target; ++step) {
        scenario.run(0.1);
        for (TerrainCell& cell : ann.map.grid().cells()) {
            const std::optional<double> spreadsIn = ann.map.fire().waitsOf(cell).spreadsIn;
            if (!target && !cell.isHandLit && spreadsIn && *spreadsIn > 2 && cell.burnTime2 > 6)
                target = &cell;
        }
    }
    ASSERT_TRUE(target) << "no fire spread far enough";
    TerrainCell& bobs = bob.cell(target->i, target->j);
    const auto spreadsIn = [](const Member& member, const TerrainCell& cell) {
        return member.map.fire().waitsOf(cell).spreadsIn;
    };
    for (int step = 0; step < 100 && spreadsIn(ann, *target).value_or(0) > 0.3; ++step)
        scenario.run(0.1);
    ann.map.drops().spray(*target, 1);
    for (int step = 0; step < 100 && (!isOnFire(bobs) || spreadsIn(bob, bobs)); ++step)
        scenario.run(0.1);
    scenario.run(0.2);
    bob.map.drops().spray(bobs, 1);

    int apart = 0;
    int longest = 0;
    for (int check = 0; check < 200; ++check) {
        scenario.run(0.1);
        apart = bobs.state != target->state ? apart + 1 : 0;
        longest = std::max(longest, apart);
    }
    EXPECT_EQ(target->state, TerrainState::DEAD);
    EXPECT_LE(longest, 15) << "tenths of a second that the cell differed";
}

// Bob hears of each fire a moment after it caught on Ann's screen, and would see it burn out that moment later. Once
// the game is paused and Ann's word has come, every fire that is out on her screen is out on his, and no other.
TEST_F(FireAndWaterTest, AFireIsOutOnEveryScreenOnceTheCommandersWordHasComeAtAPause) {
    bob.line().delaySeconds = 0.2;
    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    for (const int row : {10, 14, 18})
        ann.lightFire({5, row}, {35, row});
    ASSERT_TRUE(scenario.runUntil([&] { return ann.count(TerrainState::DEAD) > 200; }));
    ann.session.gameSpeed().gameSpeedSlider().setValue(0);
    scenario.run(3);
    ASSERT_GT(ann.count(TerrainState::FIRE), 10);
    EXPECT_THAT(differences(ann, bob), testing::IsEmpty());
}

// Ann lights a fire just after her last word of fires, sends Cat the map at once, as to a newcomer who asks again, and
// leaves before her next word: Bob, who commands then, must have heard of the fire, or it would burn for good on
// Cat's screen alone, where only a commander's word puts it out.
TEST_F(FireAndWaterTest, WhoCommandsNextHasHeardOfEveryFireThatANewcomersChunkToldOf) {
    Member& cat = scenario.join("Cat");
    ann.lightFire({5, 5}, {6, 5});
    QObject watcher;
    int wordsOfFire = 0;
    bob.room.on<TerrainNewBlits>(&watcher, [&](const TerrainNewBlits&) { ++wordsOfFire; });
    const int heard = wordsOfFire;
    ASSERT_TRUE(scenario.runUntil([&] { return wordsOfFire > heard; }, 2));
    ann.lightFire({20, kRoadRow + 5}, {21, kRoadRow + 5});
    ann.map.sync().sendTerrainTo(cat.room.myUserID());
    scenario.run(0.3);
    ASSERT_TRUE(isOnFire(cat.cell(20, kRoadRow + 5)));
    scenario.quit(ann);
    ASSERT_TRUE(scenario.runUntil([&] { return bob.room.isGameMaster(); }));
    scenario.run(3);
    EXPECT_EQ(bob.cell(20, kRoadRow + 5).state, cat.cell(20, kRoadRow + 5).state);
}

// At ten times the speed a second of real time is ten of the game: a fire must not wait for it, though it may wait
// for two of the game, so that each record carries more of the front.
TEST_F(FireAndWaterTest, OthersHearOfANewFireWithinAFewGameSecondsAtAnySpeed) {
    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    scenario.run(0.5);
    for (int fire = 0; fire < 5; ++fire) {
        SCOPED_TRACE(fire);
        const int i = 5 + 7 * fire;
        ann.lightFire({i, 20}, {i + 1, 20});
        std::vector<QPoint> lit;
        for (const TerrainCell& cell : ann.map.grid().cells()) {
            if (hasCaught(cell) && cell.i >= i - 1)
                lit.push_back(cell.position());
        }
        ASSERT_FALSE(lit.empty());
        scenario.run(0.33);
        for (const QPoint cell : lit)
            EXPECT_NE(bob.cell(cell.x(), cell.y()).state, TerrainState::NORMAL);
    }
}

// On slow lines at ten times the speed the word of a fire takes seconds of game time to reach anybody, the commander
// included. Every screen sets a cell burning, scorches its neighbours and puts the fire out when the word comes, so on
// lines alike no cell of a spreading fire differs on Bob's screen for as long as the word takes, let alone for its
// scorch and its fire together.
TEST_F(FireAndWaterTest, NoCellOfASpreadingFireDiffersForLongAtTopSpeedOnSlowLines) {
    constexpr int kFramesInAGameSecondAtTopSpeed = 3;
    ann.line().delaySeconds = 0.1;
    bob.line().delaySeconds = 0.1;
    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    scenario.run(0.5);
    ann.lightFire({5, 5}, {6, 5});
    std::vector<int> framesApart(kSide * kSide);
    int longest = 0;
    for (int frame = 0; frame < 30 * 30; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        for (const TerrainCell& cell : ann.map.grid().cells()) {
            int& apart = framesApart[std::size_t(cell.i * kSide + cell.j)];
            apart = bob.cell(cell.i, cell.j).state != cell.state ? apart + 1 : 0;
            longest = std::max(longest, apart);
        }
    }
    ASSERT_GT(ann.count(TerrainState::DEAD), 200) << "the fire spread";
    EXPECT_LE(longest, kFramesInAGameSecondAtTopSpeed);
}

// The game is paused while Cat comes in: the painting of the map that she was sent waits for no game time.
TEST_F(FireAndWaterTest, ANewcomerGetsIntoAPausedGameAndSeesItsFires) {
    ann.lightFire({8, 10}, {12, 10});
    scenario.run(3);
    ann.session.gameSpeed().gameSpeedSlider().setValue(0);
    scenario.run(1);
    Member& cat = scenario.join("Cat");
    EXPECT_GT(cat.count(TerrainState::FIRE), 0);
    EXPECT_THAT(differences(ann, cat), testing::IsEmpty());
}

// Cat comes while fires burn, a tanker's water dries and a hose holds its disc on ground that retardant has marked.
TEST_F(FireAndWaterTest, ANewcomersFiresAndWaterGoOnFromWhereTheCommandersHadCome) {
    ann.lightFire({8, 10}, {12, 10});
    scenario.run(4);
    const QPointF tankerDrop(30 * kBlitSize, 12 * kBlitSize);
    const QPointF hose(20 * kBlitSize + 4, (kRoadRow - 1) * kBlitSize + 4);
    for (Member* member : {&ann, &bob}) {
        member->map.drops().dropWater(tankerDrop, 60);
        member->map.drops().dropRetardant(hose, 60);
    }
    scenario.place(bob, UnitType::HOSE_TEAM, hose);
    scenario.run(1);
    ASSERT_GT(ann.cell(20, kRoadRow - 1).waterCount, 0);

    Member& cat = scenario.join("Cat");
    ASSERT_GT(ann.count(TerrainState::FIRE), 0);
    ASSERT_GT(ann.cell(30, 12).waterCount, 0) << "the tanker's water has dried too soon for the test";
    std::map<std::pair<int, int>, int> checksApart;
    int longest = 0;
    for (int check = 0; check < 300; ++check) {
        scenario.run(0.1);
        for (const TerrainCell& cell : ann.map.grid().cells()) {
            const TerrainCell& copy = cat.cell(cell.i, cell.j);
            int& apart = checksApart[{cell.i, cell.j}];
            apart = copy.state != cell.state || copy.waterCount != cell.waterCount ? apart + 1 : 0;
            longest = std::max(longest, apart);
        }
    }
    EXPECT_LE(longest, 15) << "tenths of a second that a cell differed";
}

// A newcomer may hear of a hose team from its owner before the commander's cells under the hose have come, and those
// tell of the water there without the hose's hits, which the newcomer's own copy then holds already.
TEST_F(FireAndWaterTest, ANewcomerKeepsTheHitsOfAHoseThatCameBeforeTheCellsUnderIt) {
    const QPointF hose(20 * kBlitSize + 4, (kRoadRow - 1) * kBlitSize + 4);
    const Unit& team = scenario.place(bob, UnitType::HOSE_TEAM, hose);
    // Retardant on most of the field, so that the newcomer's cells come in chunks, those under the hose last.
    ann.map.drops().dropRetardant({160, 160}, 320);
    ann.map.drops().dropRetardant(hose, 60);
    scenario.run(1);
    ASSERT_GT(ann.map.changedCells().treesThatAreUpdated.size(), 1000u);

    Member& cat = scenario.arrive("Cat");
    ann.line().delaySeconds = 0.5;
    scenario.enter(cat);
    require(scenario.runUntil([&] { return cat.panels.hud()->isShown(); }, 30), "Cat did not get into the room");
    bob.drag(team.position(), team.position());
    scenario.run(0.3);
    ASSERT_NE(cat.copyOf(team), nullptr);
    ASSERT_EQ(cat.cell(20, kRoadRow - 1).waterCount, 1) << "the cells came before the hose team";
    scenario.run(3);
    ASSERT_GT(ann.cell(22, kRoadRow - 1).waterCount, 0);
    EXPECT_THAT(differences(ann, cat), testing::IsEmpty());
}

// A hose team's disc lies around the cell that it stands in, so a newcomer's copy, which takes up the work where the
// owner's stands by then, wets the disc that the copies who saw it walk in wet.
TEST_F(FireAndWaterTest, ANewcomerWetsTheDiscOfAHoseTeamThatStoppedWithinItsCell) {
    const double row = (kRoadRow - 1) * kBlitSize;
    const QPointF stop(16 * kBlitSize + 1, row);
    const Unit& team = scenario.place(bob, UnitType::HOSE_TEAM, {10 * kBlitSize, row});
    bob.drag(team.position(), stop);
    ASSERT_TRUE(scenario.runUntil([&] { return team.position() == stop; }, 60));
    scenario.run(1);
    ASSERT_THAT(differences(ann, bob), testing::IsEmpty());

    Member& cat = scenario.join("Cat");
    scenario.run(1);
    ASSERT_GT(cat.cell(16, kRoadRow - 1).waterCount, 0);
    EXPECT_THAT(differences(ann, cat), testing::IsEmpty());
}

TEST_F(FireAndWaterTest, ATouchTurnsAVehiclesWaterOffOnEveryScreenAtOnce) {
    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    const QPointF road(4 * kBlitSize, kRoadRow * kBlitSize + 4);
    const Unit& engine = scenario.place(bob, UnitType::ENGINE, road);
    bob.drag(engine.position(), road + QPointF(40, 0));
    scenario.run(1);
    ASSERT_GT(ann.copyOf(engine)->look().sprayRadius, 0);
    const qsizetype ordersHeard = ann.sounds.played.count("Engine");

    bob.press(engine.position());
    bob.move(engine.position() + QPointF(10, 0));
    scenario.run(0.15);
    EXPECT_EQ(ann.copyOf(engine)->look().sprayRadius, 0);
    EXPECT_THAT(differences(ann, bob), testing::IsEmpty()) << "while the finger still draws";
    bob.lift(engine.position() + QPointF(10, 0));
    scenario.run(1);
    EXPECT_THAT(differences(ann, bob), testing::IsEmpty());
    EXPECT_EQ(ann.sounds.played.count("Engine"), ordersHeard + 1) << "the order sounds once";
}

// Placed beside a house in a wood, a brush truck stands where it cannot drive. Sent off, it meets the trees at once,
// wets the ground there and turns back to where it stood, which it cannot take either: it has arrived all the same,
// once, and every screen keeps the disc where it met the trees.
TEST_F(FireAndWaterTest, ABrushTruckHemmedInByTreesArrivesOnceWhereverItTurnsBack) {
    StoredGrid wood = flatGrid(kSide, kSide, TerrainType::TREE);
    paint(wood, {10, 10, 1, 1}, TerrainType::BUILDING);
    Scenario inWood{wood};
    Member& ann = inWood.join("Ann");
    Member& bob = inWood.join("Bob");
    bob.line().delaySeconds = 0.05;
    const Unit& truck = inWood.place(bob, UnitType::BRUSH_TRUCK, {12 * kBlitSize, 10 * kBlitSize + 4});
    inWood.run(1);
    for (const QPointF towards : {QPointF(60, 0), QPointF(0, 60), QPointF(-40, 40)}) {
        SCOPED_TRACE(towards.x());
        const qsizetype arrivals = bob.sounds.played.count("HoseTeam");
        bob.drag(truck.position(), truck.position() + towards);
        inWood.run(2);
        EXPECT_EQ(bob.sounds.played.count("HoseTeam"), arrivals + 1);
        EXPECT_THAT(differences(ann, bob), testing::IsEmpty());
    }
}

// At top speed a truck's last step takes it a few pixels into a burning tree at its path's end. Its owner's copy
// meets the fire in the next frame, where it stands with no way left, and turns back out of it with its water: every
// screen must hear of that, or each keeps the disc where its own copy stopped, for as long as the truck stands there.
TEST_F(FireAndWaterTest, ATruckThatArrivesInAFireTurnsBackOutOfItOnEveryScreen) {
    StoredGrid roads = flatGrid(kSide, kSide, TerrainType::ROAD);
    paint(roads, {20, 14, 6, 12}, TerrainType::TREE);
    Scenario onRoads{roads};
    Member& ann = onRoads.join("Ann");
    Member& bob = onRoads.join("Bob");
    bob.line().delaySeconds = 0.05;
    // A point stands in the cell whose corner lies nearest. The truck goes 8 px a frame at top speed, and from here its
    // last step takes it from a cell whose disc lies around another into the burning one.
    const double row = 20 * kBlitSize;
    const Unit& truck = onRoads.place(bob, UnitType::BRUSH_TRUCK, {16 * kBlitSize - 1, row});
    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    onRoads.run(0.5);
    ann.lightFire({20, 20}, {21, 20});
    ASSERT_TRUE(onRoads.runUntil([&] { return isBurning(bob.cell(20, 20)); }, 10));

    bob.drag(truck.position(), {20 * kBlitSize - 1, row});
    ASSERT_TRUE(onRoads.runUntil([&] { return truck.look().sprayRadius > 0; }, 10));
    onRoads.run(0.5);
    EXPECT_LT(truck.position().x(), 20 * kBlitSize - 4) << "the truck did not meet the fire";
    EXPECT_EQ(ann.copyOf(truck)->position(), truck.position());
    EXPECT_THAT(differences(ann, bob), testing::IsEmpty());
}

/// Ann commands a wood with a breeze to the east, and has laid retardant over its eastern part; Bob is with her.
struct EmberTest : testing::Test {
    static constexpr int kColumns = 60;
    static constexpr int kRows = 30;
    static constexpr int kRetardantFrom = 14;

    EmberTest() {
        ann.map.wind().stopRandomWind();
        ann.map.wind().setArrow(10, 0);
        ann.map.wind().sendWindInfo();
        bob.line().delaySeconds = 0.05;
        for (int i = kRetardantFrom; i < kColumns; i += 2) {
            for (int j = 0; j < kRows; j += 2)
                ann.map.drops().dropRetardant(QPointF(i, j) * kBlitSize, 40, 1.5);
        }
        scenario.run(2);
    }

    Scenario scenario{flatGrid(kColumns, kRows, TerrainType::TREE)};
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
};

// A block of fire throws embers downwind onto the retardant, each some seconds in flight at this wind. The commander's
// roll for an ember, as it is thrown, burns the retardant away where it is to land: every screen hears of that within
// a word of fire, not once the ember has landed and the cell caught, or never where it does not catch.
TEST_F(EmberTest, AnEmbersTargetLosesItsRetardantOnEveryScreenAlike) {
    for (int row = 4; row < kRows - 4; ++row)
        ann.lightFire({4, row}, {10, row});
    QObject watcher;
    int ontoRetardant = 0;
    bob.room.on<FireJump>(&watcher, [&](const FireJump& jump) {
        ontoRetardant += bob.cell(jump.toTerrain_i, jump.toTerrain_j).hasRetardant ? 1 : 0;
    });
    std::vector<int> tenthsApart(kColumns * kRows);
    int longest = 0;
    for (int tenth = 0; tenth < 300; ++tenth) {
        scenario.run(0.1);
        for (const TerrainCell& cell : ann.map.grid().cells()) {
            int& apart = tenthsApart[std::size_t(cell.i * kRows + cell.j)];
            apart = bob.cell(cell.i, cell.j).hasRetardant != cell.hasRetardant ? apart + 1 : 0;
            longest = std::max(longest, apart);
        }
    }
    ASSERT_GT(ontoRetardant, 0) << "no ember flew onto the retardant";
    EXPECT_LE(longest, 20) << "tenths of a second that a cell's retardant differed";
}

} // namespace
} // namespace outland::test
