#include "support/IsNear.h"
#include "support/Scenario.h"
#include "support/TestMap.h"
#include "units/Unit.h"

#include <gmock/gmock.h>

#include <set>

namespace outland::test {
namespace {

using enum UnitType;

constexpr int kColumns = 80;
constexpr int kRows = 60;
constexpr double kRoadY = 82;

/// Grass, with a road along rows 9 to 11, a thicket south of it in the east, and a lake in the last ten rows.
StoredGrid meadow() {
    StoredGrid grid = flatGrid(kColumns, kRows, TerrainType::GRASS);
    paint(grid, {0, 9, kColumns, 3}, TerrainType::ROAD);
    paint(grid, {60, 13, 20, 10}, TerrainType::BUSH);
    paint(grid, {0, 50, kColumns, 10}, TerrainType::WATER_DEEP);
    return grid;
}

/// How many cells are wet on one member's screen.
int wetCells(const Member& member) {
    return static_cast<int>(
        std::ranges::count_if(member.map.grid().cells(), [](const TerrainCell& cell) { return cell.waterCount > 0; }));
}

/// How many cells two members see with different water on them.
int wetDifferences(const Member& one, const Member& other) {
    const auto& ours = one.map.grid().cells();
    const auto& theirs = other.map.grid().cells();
    int differing = 0;
    for (std::size_t n = 0; n < ours.size(); ++n)
        differing += ours[n].waterCount != theirs[n].waterCount;
    return differing;
}

/// Ann commands a room in still air, and Bob is with her.
struct GroundUnitsTest : testing::Test {
    explicit GroundUnitsTest(const StoredGrid& ground = meadow(), ServerRules rules = {})
        : scenario(ground, 200, std::move(rules)) {
        ann.map.wind().stopRandomWind();
        ann.map.wind().setArrow(0, 0);
        ann.map.wind().sendWindInfo();
    }

    /// Orders a unit to a point and waits until its path has ended.
    void send(Member& member, const Unit& unit, QPointF to) {
        member.drag(unit.position(), to);
        ASSERT_TRUE(scenario.runUntil([&] { return unit.route().path().length() == 0; }));
        scenario.run(0.5);
    }

    /// Bob's crew walks off down the meadow while Ann's tank drives to where her screen shows it.
    struct CrewAndTank {
        const Unit& crew;
        const Unit& tank;
    };
    CrewAndTank crewWalkingOffAsAnnsTankComes() {
        const Unit& crew = scenario.place(bob, CUT_TEAM, {300, 104});
        const Unit& tank = scenario.place(ann, LOSCHPANZER, {200, kRoadY});
        scenario.run(0.5);
        bob.drag(crew.position(), {300, 360});
        scenario.run(0.5);
        ann.drag(tank.position(), ann.copyOf(crew)->position() + QPointF(5, 5));
        scenario.run(1);
        return {crew, tank};
    }

    /// Lights a fire and lets it run its course. Returns the cells around all that Bob saw it burn.
    QRect burnOut(QPoint from, QPoint to) {
        ann.lightFire(from, to);
        scenario.run(1);
        EXPECT_TRUE(scenario.runUntil([&] { return ann.count(TerrainState::FIRE) == 0; }, 400));
        scenario.run(5);
        QRect burnt;
        for (const TerrainCell& cell : bob.map.grid().cells()) {
            if (cell.state == TerrainState::DEAD || cell.state == TerrainState::FIRE)
                burnt |= QRect(cell.position(), QSize(1, 1));
        }
        return burnt;
    }

    Scenario scenario;
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
};

TEST_F(GroundUnitsTest, AMemberAndANewcomerSeeEveryClassWhereItsOwnerDoes) {
    bob.line().delaySeconds = 0.05;
    double x = 20;
    for (const UnitType type :
         {CUT_TEAM, CIVILIAN, HOSE_TEAM, HOTSHOTS, BULLDOZER, ENGINE, BRUSH_TRUCK, LOSCHPANZER, FIRE_BOAT}) {
        const QPointF start{x += 40, type == FIRE_BOAT ? 420 : kRoadY};
        scenario.place(bob, type, start);
        scenario.run(0.2);
        bob.drag(start, start + QPointF(250, type == ENGINE || type == FIRE_BOAT ? 0 : 90));
    }
    Member& cat = scenario.join("Cat");
    scenario.run(3);

    ASSERT_EQ(bob.units.unitList().size(), 9U);
    for (const auto& [isUnderway, pixels] : {std::pair(true, 5.0), {false, 1e-6}}) {
        for (const Unit* unit : bob.units.unitList()) {
            SCOPED_TRACE(testing::Message() << "unit " << int(unit->type()));
            EXPECT_EQ(unit->route().progress() > 0.03, isUnderway);
            for (const Member* other : {&ann, &cat}) {
                const Unit* copy = other->copyOf(*unit);
                ASSERT_NE(copy, nullptr);
                EXPECT_THAT(copy->position(), IsNear(unit->position(), pixels));
                EXPECT_EQ(copy->look().nameTag, unit->type() == CIVILIAN ? "" : "Bob(guest)");
                EXPECT_EQ(copy->look().sprayRadius, unit->look().sprayRadius);
            }
        }
        if (isUnderway)
            scenario.run(200);
    }
    EXPECT_GT(bob.count(TerrainState::CUT), 200);
    EXPECT_EQ(ann.count(TerrainState::CUT), bob.count(TerrainState::CUT));
    EXPECT_EQ(cat.count(TerrainState::CUT), bob.count(TerrainState::CUT));
    EXPECT_EQ(bob.units.numUnits(), 4 + 5 + 15 + 10 + 13 + 8 + 18 + 25);
    EXPECT_EQ(ann.units.numUnits(), 0);
}

TEST_F(GroundUnitsTest, ANewcomerDoesNotPutAUnitOnTheMapThatIsStillBeingPlaced) {
    bob.panels.panelAddUnits()->add(BULLDOZER);
    const Member& cat = scenario.join("Cat");
    EXPECT_FALSE(ann.units.unitList().at(0)->look().isVisible);
    EXPECT_EQ(ann.count(TerrainState::CUT), 0);

    const Unit& bulldozer = *bob.units.unitList().at(0);
    bob.drag(bulldozer.position(), {100, kRoadY});
    scenario.run(0.5);
    EXPECT_NE(cat.copyOf(bulldozer), nullptr);
}

TEST_F(GroundUnitsTest, AMembersClosedLineHoldsTheCommandersFire) {
    const Unit& crew = scenario.place(bob, HOTSHOTS, {201, 105});
    for (const QPointF corner : {QPointF(321, 105), {321, 225}, {201, 225}, {201, 105}})
        send(bob, crew, corner);

    EXPECT_EQ(burnOut({31, 20}, {35, 20}), QRect(QPoint(27, 15), QPoint(39, 27)));
}

TEST_F(GroundUnitsTest, GrassThatAMemberHasHosedDoesNotIgnite) {
    const Unit& crew = scenario.place(bob, HOSE_TEAM, {121, kRoadY});
    send(bob, crew, {121, 395});
    bob.choose("Run");
    send(bob, crew, {300, 380});
    EXPECT_EQ(ann.copyOf(crew)->look().sprayRadius, 0);

    const QRect burnt = burnOut({3, 30}, {8, 30});
    EXPECT_GT(burnt.height(), 20);
    EXPECT_EQ(burnt.right(), 12) << "the strip begins at column 13";
}

TEST_F(GroundUnitsTest, EveryCopyOfAHoseTeamWetsAndDriesTheGroundWithItsMode) {
    bob.line().delaySeconds = 0.05;
    const Unit& crew = scenario.place(bob, HOSE_TEAM, {121, kRoadY});
    send(bob, crew, {121, 200});
    ASSERT_EQ(wetCells(bob), 21);

    for (const char* mode : {"Run", "Spray", "Run"}) {
        SCOPED_TRACE(mode);
        bob.choose(mode);
        scenario.run(0.5);
        EXPECT_EQ(wetCells(bob), mode == std::string("Run") ? 0 : 21);
        EXPECT_EQ(wetDifferences(ann, bob), 0);
        EXPECT_EQ(ann.copyOf(crew)->look().sprayRadius, crew.look().sprayRadius);
    }
}

TEST_F(GroundUnitsTest, EveryCopyOfAWaterVehicleHoldsItsDiscAsTheOwnersDoes) {
    bob.line().delaySeconds = 0.05;
    const Unit& engine = scenario.place(bob, ENGINE, {100, kRoadY});
    const Unit& boat = scenario.place(bob, FIRE_BOAT, {200, 440});
    send(bob, engine, {300, kRoadY});
    send(bob, boat, {400, 440});
    const int discs = wetCells(bob);
    ASSERT_GT(discs, 109 + 600);
    EXPECT_EQ(wetDifferences(ann, bob), 0);

    const Member& cat = scenario.join("Cat");
    scenario.run(1);
    EXPECT_EQ(wetDifferences(cat, bob), 0) << "a newcomer's copies stood still since they came";
    EXPECT_EQ(cat.copyOf(boat)->look().sprayRadius, 150);

    // A touch that starts no path turns the engine's water off all the same.
    bob.press(engine.position());
    bob.lift(engine.position());
    scenario.run(0.5);
    EXPECT_EQ(wetCells(bob), discs - 109);
    for (const Member* other : {static_cast<const Member*>(&ann), &cat}) {
        EXPECT_EQ(wetDifferences(*other, bob), 0);
        EXPECT_EQ(other->copyOf(engine)->look().sprayRadius, 0);
    }
}

// Where the ground stops a vehicle depends on where within a cell it stands, and copies stand a little apart. Here a
// stretch of road that only Bob's screen has stands for such a copy: his engine stops where the owner's does, and holds
// the same disc.
TEST_F(GroundUnitsTest, AWaterVehicleStopsWhereTheGroundStopsItsOwnersAndNowhereElse) {
    bob.line().delaySeconds = 0.05;
    for (int i = 20; i <= 30; ++i) {
        for (int j = 12; j <= 14; ++j)
            bob.cell(i, j).type = TerrainType::ROAD;
    }
    const Unit& engine = scenario.place(ann, ENGINE, {200, kRoadY});
    send(ann, engine, {200, 300});
    ASSERT_LT(engine.position().y(), 120) << "the grass stopped it";
    scenario.run(1);
    EXPECT_THAT(bob.copyOf(engine)->position(), IsNear(engine.position(), 1));
    EXPECT_EQ(bob.copyOf(engine)->route().path().length(), 0);
    EXPECT_EQ(wetDifferences(ann, bob), 0);
}

// Fire scorches the ground on each screen at its own moment, and a crew runs slower over it. Here a stretch that only
// Bob's screen shows burnt out stands for that moment: his copy keeps pace with the owner's all the same.
TEST_F(GroundUnitsTest, ACopyKeepsItsOwnersPaceOverGroundThatBurntOnItsScreenAlone) {
    for (int j = 14; j <= 23; ++j) {
        for (int i = 23; i <= 26; ++i)
            bob.cell(i, j).state = TerrainState::DEAD;
    }
    const Unit& crew = scenario.place(ann, CUT_TEAM, {200, kRoadY});
    ann.choose("Run");
    scenario.run(0.5);
    ann.drag(crew.position(), {200, 400});
    scenario.run(15);
    ASSERT_GT(crew.position().y(), 200) << "past the stretch";
    ASSERT_GT(crew.route().path().length(), 0) << "and still on its way";
    EXPECT_THAT(bob.copyOf(crew)->position(), IsNear(crew.position(), 1));
}

// A bulldozer that drives, and does not cut, stops at fire. Here fire that only Bob's screen shows in its way stands
// for fire that reaches his screen a moment before the owner's: his copy drives on with Ann's, and stops where hers
// does at the commander's fire.
TEST_F(GroundUnitsTest, ABulldozerStopsAtFireWhereItsOwnersDoes) {
    for (int i = 23; i <= 26; ++i)
        bob.cell(i, 20).state = TerrainState::FIRE;
    const Unit& dozer = scenario.place(ann, BULLDOZER, {200, kRoadY});
    ann.choose("Drive");
    scenario.run(0.5);
    ann.drag(dozer.position(), {200, 400});
    scenario.run(15);
    ASSERT_GT(dozer.position().y(), 180) << "past the fire on Bob's screen";
    EXPECT_THAT(bob.copyOf(dozer)->position(), IsNear(dozer.position(), 1));

    ann.lightFire({22, 30}, {28, 30});
    scenario.run(15);
    ASSERT_EQ(dozer.route().path().length(), 0) << "it stopped at Ann's fire";
    EXPECT_THAT(bob.copyOf(dozer)->position(), IsNear(dozer.position(), 1));
    EXPECT_EQ(bob.copyOf(dozer)->route().path().length(), 0);
}

// A crew turns back at a cliff to where it last stood well, and a copy that judged that by itself would turn back from
// a place of its own. Here a cliff that begins two rows early on Bob's screen alone stands for such a copy.
TEST_F(GroundUnitsTest, ACrewTurnsBackAtACliffWhereItsOwnersDoes) {
    bob.line().delaySeconds = 0.05;
    for (int i = 0; i < kColumns; ++i) {
        for (Member* member : {&ann, &bob}) {
            for (int j = member == &bob ? 18 : 20; j <= 22; ++j)
                member->cell(i, j).impassableTerrainType = 3;
        }
    }
    const Unit& crew = scenario.place(ann, CUT_TEAM, {200, kRoadY});
    ann.choose("Run");
    scenario.run(0.5);
    send(ann, crew, {200, 300});
    ASSERT_GT(crew.position().y(), 150) << "it came up to the cliff";
    scenario.run(1);
    EXPECT_THAT(bob.copyOf(crew)->position(), IsNear(crew.position(), 1));
    EXPECT_EQ(bob.copyOf(crew)->route().path().length(), 0);
}

TEST_F(GroundUnitsTest, ADismissedUnitLeavesEveryScreenAndStopsItsWorkThere) {
    Member& cat = scenario.join("Cat");
    const Unit& tanker = scenario.place(bob, BOMBER, {300, 200});
    const Unit& crew = scenario.place(bob, HOSE_TEAM, {121, kRoadY});
    send(bob, crew, {121, 200});
    ASSERT_GT(wetCells(ann), 0);

    bob.choose("Dismiss");
    bob.drag(tanker.position(), {600, 100});
    bob.choose("Dismiss");
    scenario.run(10);
    for (const Member* member : {&ann, &bob, &cat}) {
        EXPECT_EQ(member->copyOf(crew), nullptr);
        EXPECT_EQ(member->copyOf(tanker), nullptr);
        EXPECT_EQ(wetCells(*member), 0);
    }
    EXPECT_EQ(bob.units.numUnits(), 0);
}

TEST_F(GroundUnitsTest, TheTankFetchesACivilianThroughAGrassFire) {
    const Unit& civilian = scenario.place(bob, CIVILIAN, {200, 330});
    const Unit& tank = scenario.place(bob, LOSCHPANZER, {200, kRoadY});
    bob.drag(tank.position(), {200, 315});
    scenario.run(7);
    EXPECT_EQ(ann.copyOf(tank)->targetPoint().pointName, "HelicopterPickup");
    ASSERT_TRUE(scenario.runUntil([&] { return civilian.isAboard(); }, 20));

    ann.lightFire({15, 33}, {35, 33});
    bob.drag(tank.position(), {200, 40});
    ASSERT_TRUE(scenario.runUntil([&] { return tank.terrainUnderUnit()->state == TerrainState::FIRE; }, 20));
    ASSERT_TRUE(scenario.runUntil([&] { return civilian.isAfield(); }, 20));
    EXPECT_THAT(civilian.position(), IsNear(QPointF(200, 40), 1e-6));
    EXPECT_FALSE(bob.notices.panelGameOver()->isShown());

    // Nothing of the ride is sent. Every copy of the tank carries the civilian itself, and a newcomer learns where it
    // stands from its next update.
    const Member& cat = scenario.join("Cat");
    EXPECT_THAT(ann.copyOf(tank)->position(), IsNear(tank.position(), 1e-6));
    ASSERT_NE(cat.copyOf(civilian), nullptr);
    EXPECT_THAT(cat.copyOf(civilian)->position(), IsNear(civilian.position(), 1e-6));
}

// Every copy of the tank marks the crew at the end of the path its owner drew, so on every screen the crew rides
// with it, and no helicopter takes what the tank has marked.
TEST_F(GroundUnitsTest, TheTankCarriesItsPassengerOnEveryScreen) {
    const Unit& crew = scenario.place(bob, CUT_TEAM, {300, 104});
    const Unit& helicopter = scenario.place(bob, HELICOPTER, {300, 300});
    const Unit& tank = scenario.place(ann, LOSCHPANZER, {200, kRoadY});
    scenario.run(0.5);
    ann.drag(tank.position(), ann.copyOf(crew)->position() + QPointF(5, 5));
    scenario.run(0.5);
    bob.drag(helicopter.position(), crew.position() + QPointF(10, 10));
    scenario.run(0.5);
    for (const Member* member : {&ann, &bob}) {
        EXPECT_EQ(member->copyOf(tank)->targetUnit(), member->copyOf(crew));
        EXPECT_EQ(member->copyOf(helicopter)->targetUnit(), nullptr);
    }

    ASSERT_TRUE(scenario.runUntil([&] { return crew.isAboard() && ann.copyOf(crew)->isAboard(); }, 20));
    ann.drag(tank.position(), {500, kRoadY});
    scenario.run(3);
    for (const Member* member : {&ann, &bob}) {
        EXPECT_TRUE(member->copyOf(crew)->isAboard());
        EXPECT_THAT(member->copyOf(crew)->position(), IsNear(tank.position(), 2));
    }
    ASSERT_TRUE(scenario.runUntil([&] { return crew.isAfield() && ann.copyOf(crew)->isAfield(); }, 30));
    scenario.run(1);
    for (const Member* member : {&ann, &bob})
        EXPECT_THAT(member->copyOf(crew)->position(), IsNear(QPointF(500, kRoadY), 2));
}

// A copy that heard late of the tank's slowing down on the way has set the passenger down at the end already, and
// then drives the last stretch again with nobody aboard. It learns from the owner's word that the tank has set its
// passenger down, and stands in the same mode as the owner's.
TEST_F(GroundUnitsTest, EveryCopyOfTheTankEndsItsRideInTheOwnersMode) {
    const Unit& crew = scenario.place(ann, CUT_TEAM, {300, 104});
    const Unit& tank = scenario.place(ann, LOSCHPANZER, {200, kRoadY});
    scenario.run(0.5);
    send(ann, tank, crew.position() + QPointF(5, 5));
    ASSERT_TRUE(crew.isAboard());

    ann.drag(tank.position(), {560, 140});
    scenario.run(0.3);
    bob.line().isStalled = true;
    ASSERT_TRUE(scenario.runUntil([&] { return crew.isAfield(); }, 30));
    scenario.run(2);
    bob.line().isStalled = false;
    scenario.run(5);
    EXPECT_EQ(tank.state(), UnitState::NORMAL);
    EXPECT_EQ(bob.copyOf(tank)->state(), tank.state());
    EXPECT_TRUE(bob.copyOf(crew)->isAfield());
}

// Until the owner's word puts it back on the way, such a copy shows the passenger on the ground where the owner's
// still carries it. From that word on it carries the passenger again, and sets it down where the owner's does.
TEST_F(GroundUnitsTest, ACopyOfTheTankThatArrivedFirstTakesItsPassengerBackAtTheOwnersWord) {
    const Unit& crew = scenario.place(ann, CUT_TEAM, {300, 104});
    const Unit& tank = scenario.place(ann, LOSCHPANZER, {200, kRoadY});
    scenario.run(0.5);
    send(ann, tank, crew.position() + QPointF(5, 5));
    ASSERT_TRUE(crew.isAboard());

    ann.drag(tank.position(), {560, 140});
    scenario.run(0.3);
    bob.line().isStalled = true;
    const Unit& copy = *bob.copyOf(crew);
    ASSERT_TRUE(scenario.runUntil([&] { return copy.isAfield(); }, 30));
    ASSERT_TRUE(crew.isAboard());
    bob.line().isStalled = false;
    scenario.run(0.5);
    EXPECT_TRUE(copy.isAboard());
    ASSERT_TRUE(scenario.runUntil([&] { return crew.isAfield(); }, 30));
    scenario.run(1);
    EXPECT_TRUE(copy.isAfield());
    EXPECT_THAT(copy.position(), IsNear(crew.position(), 2));
}

// Likewise a copy that heard late of the slowing down on the way to a civilian has taken it aboard at the end already.
// The owner's word puts it back on the way, and the civilian where it stood, and the copy takes it aboard again as it
// arrives a second time, instead of setting it down there on its screen alone.
TEST_F(GroundUnitsTest, EveryCopyOfTheTankTakesItsPassengerAboardOnceAtTheEndOfItsPath) {
    const Unit& civilian = scenario.place(ann, CIVILIAN, {300, 200});
    const Unit& tank = scenario.place(ann, LOSCHPANZER, {200, kRoadY});
    scenario.run(0.5);
    ann.drag(tank.position(), civilian.position() + QPointF(5, 5));
    scenario.run(0.3);
    bob.line().isStalled = true;
    ASSERT_TRUE(scenario.runUntil([&] { return civilian.isAboard(); }, 30));
    scenario.run(2);
    bob.line().isStalled = false;
    scenario.run(15);
    EXPECT_TRUE(bob.copyOf(civilian)->isAboard());
    EXPECT_EQ(bob.copyOf(tank)->passenger(), bob.copyOf(civilian));
    EXPECT_EQ(bob.copyOf(tank)->state(), tank.state());
}

// Bob's copy of the tank, ahead of Ann's, has set his civilian down in the fire already, where it burns. His word of
// its death reaches Ann while her tank still carries it, and it dies on her screen too, instead of riding on dead.
TEST_F(GroundUnitsTest, APassengerDiesAboardAtTheWordOfTheScreenThatSawItBurn) {
    const Unit& civilian = scenario.place(bob, CIVILIAN, {300, 200});
    const Unit& tank = scenario.place(ann, LOSCHPANZER, {200, kRoadY});
    scenario.run(0.5);
    send(ann, tank, ann.copyOf(civilian)->position() + QPointF(5, 5));
    ASSERT_TRUE(ann.copyOf(civilian)->isAboard());
    ASSERT_TRUE(civilian.isAboard());

    // Into the thicket, where the tank slows down.
    const QPointF end(540, 150);
    ann.drag(tank.position(), end);
    ASSERT_TRUE(scenario.runUntil([&] { return tank.position().x() > 420; }, 30));
    const QPoint cell = (end / kBlitSize).toPoint();
    ann.lightFire(cell - QPoint(3, 3), cell + QPoint(3, 3));
    scenario.run(1.5);
    bob.line().isStalled = true;
    ASSERT_TRUE(scenario.runUntil([&] { return civilian.isDoomed(); }, 30));
    ASSERT_TRUE(ann.copyOf(civilian)->isAboard());
    bob.line().isStalled = false;
    scenario.run(3);
    EXPECT_EQ(ann.copyOf(civilian), nullptr);
}

// Bob's crew walks on while Ann's tank comes for it, and its word from the way leaves him just before his copy of the
// tank arrives and takes it aboard. The word reaches Ann after her tank has taken the crew aboard too, and must not set
// it down there: on Bob's screen it rides, and nobody tells otherwise.
TEST_F(GroundUnitsTest, AWordFromTheWayThatComesAfterTheCrewBoardedLeavesItAboard) {
    const auto [crew, tank] = crewWalkingOffAsAnnsTankComes();
    ASSERT_EQ(bob.copyOf(tank)->targetUnit(), &crew);

    // As a change of pace on the way would: Bob's word goes on along the path that his last one brought.
    bob.line().isStalled = true;
    ASSERT_GT(crew.route().path().length(), 0);
    const_cast<Unit&>(crew).sendUpdatedUnit(true);
    ASSERT_TRUE(scenario.runUntil([&] { return crew.isAboard() && tank.passenger(); }, 30));
    bob.line().isStalled = false;
    scenario.run(2);
    EXPECT_TRUE(ann.copyOf(crew)->isAboard());
    EXPECT_EQ(tank.passenger(), ann.copyOf(crew));
    EXPECT_EQ(bob.copyOf(tank)->passenger(), &crew);
}

// Bob's crew walks on while Ann's tank comes for it, and her word that the tank has marked it reaches Bob late, when on
// his screen the crew has walked on out of reach of her path's end. Her word names whom her tank marked, so his copy
// fetches that crew too, and it rides on both screens.
TEST_F(GroundUnitsTest, EveryCopyOfTheTankFetchesTheCrewThatItsOwnerMarked) {
    const Unit& crew = scenario.place(bob, CUT_TEAM, {300, 104});
    const Unit& tank = scenario.place(ann, LOSCHPANZER, {200, kRoadY});
    scenario.run(0.5);
    bob.drag(crew.position(), {300, 560});
    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    scenario.run(0.5);
    bob.line().isStalled = true;
    ann.drag(tank.position(), ann.copyOf(crew)->position() + QPointF(5, 5));
    ASSERT_EQ(tank.targetUnit(), ann.copyOf(crew));
    scenario.run(3);
    bob.line().isStalled = false;
    ASSERT_TRUE(scenario.runUntil([&] { return tank.passenger() && bob.copyOf(tank)->route().path().isEmpty(); }, 30));
    scenario.run(1);
    EXPECT_EQ(bob.copyOf(tank)->passenger(), &crew);
    EXPECT_TRUE(crew.isAboard());
}

// Likewise Bob's crew dies on the way on his screen, just before his copy of the tank comes to it, and the word of
// its death, along the path that it walked, reaches Ann after her tank has taken it aboard: it dies there too.
TEST_F(GroundUnitsTest, WordOfADeathOnTheWayReachesAPassengerThatBoardedMeanwhile) {
    const auto [crew, tank] = crewWalkingOffAsAnnsTankComes();

    bob.line().isStalled = true;
    ASSERT_GT(crew.route().path().length(), 0);
    const_cast<Unit&>(crew).die();
    const_cast<Unit&>(crew).sendUpdatedUnit(true);
    ASSERT_TRUE(scenario.runUntil([&] { return tank.passenger(); }, 30));
    bob.line().isStalled = false;
    scenario.run(3);
    EXPECT_EQ(ann.copyOf(crew), nullptr);
}

// Ann draws the tank's next path slowly, and Bob's copy comes to the end of the first stretch that it heard of while
// her finger still draws on. It is not the end of her path: her tank carries the crew on, and so does Bob's.
TEST_F(GroundUnitsTest, ACopyOfTheTankThatCatchesUpWithTheDrawingKeepsItsPassenger) {
    const Unit& crew = scenario.place(bob, CUT_TEAM, {300, 104});
    const Unit& tank = scenario.place(ann, LOSCHPANZER, {200, kRoadY});
    scenario.run(0.5);
    send(ann, tank, ann.copyOf(crew)->position() + QPointF(5, 5));
    ASSERT_TRUE(crew.isAboard());

    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    scenario.run(1);
    const QPointF from = tank.position();
    ann.press(from);
    for (int step = 1; step <= 12; ++step) {
        ann.move(from + QPointF(20 * step, 0));
        scenario.run(1.0 / 30);
    }
    ann.lift(from + QPointF(240, 0));
    ASSERT_TRUE(scenario.runUntil([&] { return ann.copyOf(crew)->isAfield(); }, 30));
    scenario.run(1);
    EXPECT_TRUE(crew.isAfield());
    EXPECT_THAT(crew.position(), IsNear(ann.copyOf(crew)->position(), 2));
}

// At top speed Ann's carrier catches up with her slow finger again and again as she draws it past Bob's hose team, and
// once beside it. That is no end of her path, and the mark only the finger passing by, of which no other screen hears:
// her carrier takes nobody on a ride that no copy would see. But where her finger lifts beside the crew, after her
// carrier has caught up with it there, the drawing ends there: her carrier goes the rest of the way to the marker, and
// fetches the crew on every screen, where it stood short of the marker with no way left, and fetched nobody anywhere.
TEST_F(GroundUnitsTest, ACarrierThatCatchesUpWithTheFingerFetchesOnlyWhereTheDrawingEnds) {
    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    for (const auto& [type, column] : {std::pair(LOSCHPANZER, 200.0), std::pair(HELICOPTER, 380.0)}) {
        SCOPED_TRACE(static_cast<int>(type));
        const Unit& crew = scenario.place(bob, HOSE_TEAM, {column + 120, 104});
        const Unit& carrier = scenario.place(ann, type, {column, kRoadY});
        scenario.run(1);
        const auto drawSlowly = [&](QPointF to) {
            const QPointF from = carrier.position();
            const int steps = roundToInt(distance(from, to) / 3);
            ann.press(from);
            for (int step = 1; step <= steps; ++step) {
                ann.move(from + (to - from) * step / steps);
                scenario.run(1.0 / 30);
            }
            scenario.run(0.2);
            ann.lift(to);
            scenario.run(2);
        };

        drawSlowly({column + 200, 96});
        for (const Member* member : {&ann, &bob}) {
            SCOPED_TRACE(member->room.playerName().toStdString());
            EXPECT_TRUE(member->copyOf(crew)->isAfield());
            EXPECT_THAT(member->copyOf(crew)->position(), IsNear(crew.position(), 1e-6));
        }

        drawSlowly({column + 130, 96});
        for (const Member* member : {&ann, &bob}) {
            SCOPED_TRACE(member->room.playerName().toStdString());
            EXPECT_TRUE(member->copyOf(crew)->isAboard());
            EXPECT_EQ(member->copyOf(carrier)->passenger(), member->copyOf(crew));
        }
    }
}

// Ann touches her helicopter a moment before it comes to Bob's civilian, and draws it away. Bob's copy, which has not
// heard of that yet, comes to the end of the old path and takes the civilian aboard. Ann's word brings a path that
// begins short of that end: his copy lets the civilian go where it stood, and it rides on no screen.
TEST_F(GroundUnitsTest, ACopyOfTheHelicopterThatArrivedAheadOfATouchLetsItsPassengerGo) {
    const Unit& civilian = scenario.place(bob, CIVILIAN, {300, 300});
    const Unit& helicopter = scenario.place(ann, HELICOPTER, {300, 120});
    scenario.run(0.5);
    const QPointF end = ann.copyOf(civilian)->position();
    ann.drag(helicopter.position(), end + QPointF(5, 5));
    ASSERT_TRUE(scenario.runUntil([&] { return distance(helicopter.position(), end) < 4; }, 30));
    ASSERT_EQ(helicopter.passenger(), nullptr);
    bob.line().isStalled = true;
    ann.drag(helicopter.position(), {500, 120});
    ASSERT_TRUE(scenario.runUntil([&] { return bob.copyOf(helicopter)->passenger(); }, 2));
    bob.line().isStalled = false;
    scenario.run(2);
    for (const Member* member : {&ann, &bob}) {
        SCOPED_TRACE(member->room.playerName().toStdString());
        EXPECT_TRUE(member->copyOf(civilian)->isAfield());
        EXPECT_EQ(member->copyOf(helicopter)->passenger(), nullptr);
    }
}

// Bob draws his hose team on, a little each frame, as Ann's tank comes to fetch it. Cat's line falls silent as her
// copy of the tank arrives and takes the crew aboard, and Bob's word drawn on, which left before his own copy came
// aboard, reaches her only then. It tells of a crew on its way, but it cannot take the crew off: it rides on every
// screen.
TEST_F(GroundUnitsTest, AWordDrawnOnBeforeThePassengerCameAboardLeavesItAboard) {
    const Unit& crew = scenario.place(bob, HOSE_TEAM, {300, 104});
    const Unit& tank = scenario.place(ann, LOSCHPANZER, {220, kRoadY});
    Member& cat = scenario.join("Cat");
    scenario.run(1);
    ann.drag(tank.position(), ann.copyOf(crew)->position() + QPointF(5, 5));
    QPointF finger = crew.position();
    bob.press(finger);
    const auto drawOn = [&] {
        finger += QPointF(0, 1);
        bob.move(finger);
        scenario.run(1.0 / 30);
    };
    for (int frame = 0; frame < 10; ++frame)
        drawOn();
    ASSERT_EQ(tank.passenger(), nullptr);
    cat.line().isStalled = true;
    for (int frame = 0; frame < 600 && !(cat.copyOf(tank)->passenger() && crew.isAboard()); ++frame)
        drawOn();
    ASSERT_TRUE(crew.isAboard());
    ASSERT_TRUE(cat.copyOf(tank)->passenger());
    cat.line().isStalled = false;
    drawOn();
    bob.lift(finger);
    scenario.run(2);
    for (const Member* member : {&ann, &bob, &cat}) {
        SCOPED_TRACE(member->room.playerName().toStdString());
        EXPECT_TRUE(member->copyOf(crew)->isAboard());
        EXPECT_EQ(member->copyOf(tank)->passenger(), member->copyOf(crew));
    }
}

/// The meadow with a pond in it, between rows 44 and 49.
struct PondTest : GroundUnitsTest {
    static StoredGrid withPond() {
        StoredGrid grid = meadow();
        paint(grid, {28, 44, 8, 6}, TerrainType::WATER_DEEP);
        return grid;
    }
    PondTest() : GroundUnitsTest(withPond()) {}
};

// Ann draws her tank's path across the pond to Bob's civilian, and her finger rests there while the tank meets the
// deep water. Only where the drawing ends is a mark one to fetch, and no other screen has heard of it yet: her tank,
// stopped short, takes nobody aboard, as no other screen's copy does.
TEST_F(PondTest, TheTankStoppedShortWhileTheFingerStillDrawsTakesNobodyAboard) {
    const Unit& civilian = scenario.place(bob, CIVILIAN, {320, 376});
    const Unit& tank = scenario.place(ann, LOSCHPANZER, {180, kRoadY});
    scenario.run(0.5);
    send(ann, tank, {180, 376});
    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    scenario.run(1);
    const QPointF from = tank.position();
    ann.press(from);
    for (int step = 1; step <= 5; ++step) {
        ann.move(from + QPointF(30 * step, 0));
        scenario.run(1.0 / 30);
    }
    ASSERT_EQ(tank.targetUnit(), ann.copyOf(civilian));
    ASSERT_TRUE(scenario.runUntil([&] { return tank.route().path().isEmpty(); }, 5));
    EXPECT_EQ(tank.passenger(), nullptr);
    ann.lift(from + QPointF(150, 0));
    scenario.run(3);
    for (const Member* member : {&ann, &bob}) {
        EXPECT_TRUE(member->copyOf(civilian)->isAfield());
        EXPECT_EQ(member->copyOf(tank)->passenger(), nullptr);
    }
}

// Ann's tank carries Bob's hose team towards the pond, and her finger rests across it while the tank meets the deep
// water. Her tank, stopped short, sets the crew down there. Bob's copy does not judge the water, and drives on to the
// end of the stretch that it heard of, and sets the crew down there, before her word comes. The crew's own owner tells
// where it stands, and it stands there on both screens, wetting one disc.
TEST_F(PondTest, APassengerSetDownApartOnTwoScreensStandsWhereItsOwnersWas) {
    const Unit& crew = scenario.place(bob, HOSE_TEAM, {180, 104});
    const Unit& tank = scenario.place(ann, LOSCHPANZER, {180, kRoadY});
    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    scenario.run(0.5);
    send(bob, crew, {180, 376});
    send(ann, tank, ann.copyOf(crew)->position() + QPointF(5, 5));
    ASSERT_TRUE(crew.isAboard());
    const QPointF from = tank.position();
    ann.press(from);
    for (int step = 1; step <= 4; ++step) {
        ann.move(from + QPointF(21 * step, 0));
        scenario.run(1.0 / 30);
    }
    ASSERT_TRUE(scenario.runUntil([&] { return ann.copyOf(crew)->isAfield(); }, 5));
    bob.line().isStalled = true;
    ASSERT_TRUE(scenario.runUntil([&] { return crew.isAfield(); }, 5));
    bob.line().isStalled = false;
    scenario.run(1);
    ann.lift(from + QPointF(84, 0));
    scenario.run(3);
    ASSERT_TRUE(crew.isAfield());
    EXPECT_THAT(ann.copyOf(crew)->position(), IsNear(crew.position(), 1e-6));
    EXPECT_EQ(wetDifferences(ann, bob), 0);
}

// Ann's tank is on its way to fetch Bob's crew when Cat comes in. Bob's line is the slower, so Cat hears of the tank,
// and of whom it has marked, before he hears of the crew. Her copy of the tank marks the crew once she has heard of it,
// and carries it off as the others do.
TEST_F(GroundUnitsTest, ANewcomerWhoHearsOfTheTankBeforeItsMarkFetchesTheCrewAsTheOthersDo) {
    const Unit& crew = scenario.place(bob, HOSE_TEAM, {600, 104});
    const Unit& tank = scenario.place(ann, LOSCHPANZER, {200, kRoadY});
    scenario.run(0.5);
    ann.drag(tank.position(), ann.copyOf(crew)->position() + QPointF(5, 5));
    scenario.run(0.5);
    bob.line().delaySeconds = 0.3;
    Member& cat = scenario.join("Cat");
    ASSERT_GT(tank.route().path().length(), 0) << "the tank arrived before Cat came in";
    ASSERT_TRUE(scenario.runUntil([&] { return crew.isAboard(); }, 60));
    scenario.run(1);
    EXPECT_TRUE(cat.copyOf(crew)->isAboard());
    EXPECT_EQ(cat.copyOf(tank)->passenger(), cat.copyOf(crew));
}

// A newcomer learns from the passenger's own update that it rides, and in which carrier: the one where it is.
TEST_F(GroundUnitsTest, ANewcomerSeesThePassengerRideAndGetOffWhereTheOthersDo) {
    const Unit& crew = scenario.place(bob, HOSE_TEAM, {300, 104});
    const Unit& tank = scenario.place(ann, LOSCHPANZER, {200, kRoadY});
    scenario.run(0.5);
    send(ann, tank, ann.copyOf(crew)->position() + QPointF(5, 5));
    ASSERT_TRUE(crew.isAboard());

    Member& cat = scenario.join("Cat");
    scenario.run(1);
    ASSERT_NE(cat.copyOf(crew), nullptr);
    EXPECT_TRUE(cat.copyOf(crew)->isAboard());
    EXPECT_EQ(cat.copyOf(tank)->passenger(), cat.copyOf(crew));
    send(ann, tank, {500, kRoadY});
    for (const Member* member : {&ann, &bob, &cat}) {
        EXPECT_TRUE(member->copyOf(crew)->isAfield());
        EXPECT_THAT(member->copyOf(crew)->position(), IsNear(QPointF(500, kRoadY), 2));
    }
}

// A helicopter's order holds the crew that it comes for on every screen, each as it hears of the order, and the crew
// walks on further on some screens than on others: at top speed a cell or more. Its owner's word of where it stopped
// puts every copy there, to wait for the helicopter and board it in one place.
TEST_F(GroundUnitsTest, ACrewThatAHelicopterHoldsWaitsWhereItsOwnersStopped) {
    Member& cat = scenario.join("Cat");
    for (Member* member : {&ann, &bob, &cat})
        member->line().delaySeconds = 0.1;
    const Unit& crew = scenario.place(ann, CUT_TEAM, {100, kRoadY});
    const Unit& helicopter = scenario.place(bob, HELICOPTER, {100, 440});
    scenario.run(0.5);
    ann.session.gameSpeed().gameSpeedSlider().setValue(1000);
    scenario.run(1);
    ann.drag(crew.position(), {600, kRoadY});
    scenario.run(1);
    bob.drag(helicopter.position(), bob.copyOf(crew)->position() + QPointF(10, 10));
    ASSERT_TRUE(scenario.runUntil([&] { return crew.route().path().isEmpty(); }, 2));
    scenario.run(0.4);
    ASSERT_FALSE(crew.isAboard());
    for (const Member* member : {&bob, &cat}) {
        EXPECT_TRUE(member->copyOf(crew)->route().path().isEmpty());
        EXPECT_THAT(member->copyOf(crew)->position(), IsNear(crew.position(), 1e-6));
    }
    ASSERT_TRUE(scenario.runUntil([&] { return crew.isAboard(); }, 10));
    scenario.run(0.5);
    for (const Member* member : {&bob, &cat})
        EXPECT_TRUE(member->copyOf(crew)->isAboard());
}

TEST_F(GroundUnitsTest, ABlastKillsTheUnprotectedForEverybody) {
    const QPointF centre{320, 104};
    const Unit& explosive = scenario.place(ann, EXPLOSIVE, centre);
    const std::tuple<UnitType, QPoint, bool> bystanders[] = {
        {CUT_TEAM, {7, 0}, false}, {CUT_TEAM, {-8, 0}, true}, {CIVILIAN, {5, -5}, false}, {HOTSHOTS, {0, -4}, true}};
    std::vector<std::pair<const Unit*, bool>> fates;
    for (const auto& [type, cells, survives] : bystanders)
        fates.emplace_back(&scenario.place(bob, type, centre + cells * kBlitSize), survives);
    ann.drag(centre, centre + QPointF(0, 30));
    EXPECT_THAT(explosive.position(), IsNear(centre, 1e-6)) << "once laid it cannot be moved";

    ann.lightFire({40, 24}, {40, 21});
    ASSERT_TRUE(scenario.runUntil([&] { return explosive.isDoomed(); }));
    scenario.run(6);

    for (Member* member : {&ann, &bob}) {
        EXPECT_EQ(member->sounds.played.count("Explosion"), 1);
        EXPECT_EQ(member->sounds.played.count("Scream"), 2);
        EXPECT_EQ(member->copyOf(explosive), nullptr);
        for (const auto& [unit, survives] : fates)
            EXPECT_EQ(member->copyOf(*unit) != nullptr, survives) << unit->id().toStdString();
    }
    EXPECT_EQ(bob.units.numUnits(), 4 + 15);
}

// Fire reaches each screen at its own moment, and here a fire that only Bob's screen shows beside the charge stands for
// that moment: his copy waits for the word of the commander, who laid it. Then each owner's copy judges whom the blast
// takes, and a civilian's copies die of the blast, not of fire.
TEST_F(GroundUnitsTest, AChargeGoesOffAtItsLayersWordAndEachOwnerJudgesWhomItTakes) {
    bob.line().delaySeconds = 0.05;
    const QPointF centre{320, 104};
    const Unit& explosive = scenario.place(ann, EXPLOSIVE, centre);
    const Unit& crew = scenario.place(bob, CUT_TEAM, centre + QPointF(3, 0) * kBlitSize);
    const Unit& civilian = scenario.place(bob, CIVILIAN, centre + QPointF(-3, 0) * kBlitSize);
    const QPoint under = nearestCellPosition(centre);
    bob.cell(under.x() + 1, under.y()).state = TerrainState::FIRE;
    scenario.run(3);
    ASSERT_NE(bob.copyOf(explosive), nullptr);
    EXPECT_FALSE(bob.copyOf(explosive)->isDoomed());
    EXPECT_TRUE(crew.isInPlay() && !crew.isDoomed());

    ann.lightFire({40, 24}, {40, 21});
    ASSERT_TRUE(scenario.runUntil([&] { return explosive.isDoomed(); }));
    scenario.run(0.5);
    ASSERT_NE(ann.copyOf(civilian), nullptr);
    EXPECT_TRUE(ann.copyOf(civilian)->isDoomed());
    EXPECT_NE(ann.copyOf(civilian)->look().icon.frame, 2) << "the picture of one who burnt";
    scenario.run(6);
    for (Member* member : {&ann, &bob}) {
        EXPECT_EQ(member->copyOf(crew), nullptr);
        EXPECT_EQ(member->copyOf(civilian), nullptr);
    }
}

TEST_F(GroundUnitsTest, ACivilianTakesAnybodysOrderButOnlyWithAFirefighterNear) {
    const Unit& civilian = scenario.place(ann, CIVILIAN, {200, kRoadY});
    scenario.place(bob, HOTSHOTS, {200, 110});
    scenario.place(bob, ENGINE, {149, kRoadY});
    scenario.run(0.2);
    const Unit& copy = *bob.copyOf(civilian);
    bob.drag(copy.position(), {200, 200});
    EXPECT_EQ(copy.route().path().length(), 0);

    scenario.place(bob, ENGINE, {151, kRoadY});
    scenario.run(0.2);
    EXPECT_EQ(copy.look().icon.frame, 1);
    bob.drag(copy.position(), {400, kRoadY});
    scenario.run(10);
    EXPECT_EQ(civilian.look().icon.frame, 0) << "out of earshot, but it walks on";
    EXPECT_NEAR(civilian.position().x(), 243, 1);
    EXPECT_THAT(copy.position(), IsNear(civilian.position(), 1));

    scenario.quit(bob);
    const Member& cat = scenario.join("Cat");
    ASSERT_NE(cat.copyOf(civilian), nullptr);
    EXPECT_THAT(cat.copyOf(civilian)->position(), IsNear(civilian.position(), 1));
    EXPECT_EQ(cat.copyOf(civilian)->userID(), ann.room.myUserID());
}

// A press on a civilian who takes no order, with no firefighter near on that screen, leaves it at its pace there: it
// used to slow to a walk on that screen alone, off the road, until it entered the next cell.
TEST_F(GroundUnitsTest, APressOnACivilianWhoTakesNoOrderLeavesItsPaceAlone) {
    const Unit& civilian = scenario.place(ann, CIVILIAN, {200, kRoadY});
    scenario.place(bob, ENGINE, {151, kRoadY});
    scenario.run(0.2);
    const Unit& copy = *bob.copyOf(civilian);
    bob.drag(copy.position(), {500, kRoadY});
    ASSERT_TRUE(scenario.runUntil([&] { return civilian.position().x() > 250; }, 30));
    ASSERT_EQ(copy.look().icon.frame, 0) << "out of earshot";
    bob.press(copy.position());
    bob.lift(copy.position());
    scenario.run(1);
    EXPECT_THAT(copy.position(), IsNear(civilian.position(), 0.5));
}

// Whichever order the room relays last is the one that every screen follows, the screen that gave the other too.
TEST_F(GroundUnitsTest, TwoOrdersToACivilianAtOnceEndWithTheSameOneEverywhere) {
    bob.line().delaySeconds = 0.05;
    const Unit& civilian = scenario.place(ann, CIVILIAN, {200, kRoadY});
    scenario.place(ann, ENGINE, {180, kRoadY});
    scenario.place(bob, ENGINE, {220, kRoadY});
    scenario.run(0.5);
    const Unit& copy = *bob.copyOf(civilian);
    ann.drag(civilian.position(), {200, 20});
    bob.drag(copy.position(), {200, 300});
    scenario.run(5);
    EXPECT_GT(civilian.position().y(), kRoadY) << "Bob's word came last";
    EXPECT_THAT(copy.position(), IsNear(civilian.position(), 0.5));
    EXPECT_THAT(copy.targetPoint().position, IsNear(civilian.targetPoint().position, 0.5));
}

// Copies a few pixels apart step into fire at other moments, or some not at all. Here fire that only Bob's screen
// shows stands for such a copy: his civilian walks on through it, and burns where the owner's does.
TEST_F(GroundUnitsTest, ACivilianBurnsWhereItsOwnersDoesAndNowhereElse) {
    const Unit& civilian = scenario.place(ann, CIVILIAN, {200, kRoadY});
    scenario.place(ann, ENGINE, {230, kRoadY + 8});
    scenario.run(0.5);
    for (int j = 9; j <= 11; ++j)
        bob.cell(27, j).state = TerrainState::FIRE;
    ann.drag(civilian.position(), {240, kRoadY});
    scenario.run(12);
    ASSERT_NE(bob.copyOf(civilian), nullptr);
    EXPECT_THAT(bob.copyOf(civilian)->position(), IsNear(civilian.position(), 1));

    ann.lightFire({28, 14}, {32, 14});
    ann.drag(civilian.position(), {240, 160});
    EXPECT_TRUE(scenario.runUntil([&] { return !civilian.isInPlay() && !bob.copyOf(civilian); }, 30));
}

// Whoever leads a civilian speaks for its way, not for its fate: fire that only Bob's screen shows reaches Ann's
// civilian while he is still leading it, and his copy walks on with hers.
TEST_F(GroundUnitsTest, ACivilianThatAnotherLeadsBurnsOnlyWhereItsOwnersDoes) {
    const Unit& civilian = scenario.place(ann, CIVILIAN, {200, kRoadY});
    scenario.place(ann, ENGINE, {230, kRoadY + 8});
    scenario.run(0.5);
    const Unit& copy = *bob.copyOf(civilian);
    bob.press(copy.position());
    bob.move({300, kRoadY});
    scenario.run(1);
    const QPoint under = nearestCellPosition(copy.position());
    bob.cell(under.x(), under.y()).state = TerrainState::FIRE;
    scenario.run(2);
    ASSERT_NE(bob.copyOf(civilian), nullptr);
    EXPECT_FALSE(copy.isDoomed());
    EXPECT_THAT(copy.position(), IsNear(civilian.position(), 1));
    bob.lift({300, kRoadY});
}

// Once its owner has left, the commander judges whether a civilian burns, and the others follow: here fire that only
// Cat's screen shows under it stands for a copy a few pixels apart.
TEST_F(GroundUnitsTest, TheCommanderJudgesTheCivilianOfOneWhoHasLeft) {
    Member& cat = scenario.join("Cat");
    scenario.place(bob, CIVILIAN, {200, 140});
    scenario.run(0.5);
    const Unit& civilian = *ann.units.unitList().front();
    scenario.quit(bob);
    scenario.run(1);
    const QPoint under = nearestCellPosition(civilian.position());
    cat.cell(under.x(), under.y()).state = TerrainState::FIRE;
    scenario.run(5);
    ASSERT_NE(cat.copyOf(civilian), nullptr);
    EXPECT_FALSE(cat.copyOf(civilian)->isDoomed());

    ann.lightFire(under + QPoint(4, 0), under + QPoint(1, 0));
    EXPECT_TRUE(scenario.runUntil([&] { return !civilian.isInPlay() && !cat.copyOf(civilian); }, 30));
}

// Anybody may lead a civilian, so anybody's record for one is read; but a word that it has died counts only from its
// owner, or from the commander, who speaks for the civilians of those who have left.
TEST_F(GroundUnitsTest, OnlyItsOwnerOrTheCommanderTellsThatACivilianHasBurnt) {
    Member& eve = scenario.join("Eve");
    const Unit& civilian = scenario.place(bob, CIVILIAN, {200, kRoadY});
    scenario.run(0.5);
    eve.room.sendDataToServer(UnitUpdate{.userID = eve.room.myUserID(),
                                         .playerName = "Eve",
                                         .id = civilian.id(),
                                         .type = CIVILIAN,
                                         .x = civilian.position().x(),
                                         .y = civilian.position().y(),
                                         .state = UnitState::DEAD});
    scenario.run(10);
    for (Member* member : {&ann, &bob, &eve}) {
        const Unit* copy = member->copyOf(civilian);
        ASSERT_NE(copy, nullptr) << member->room.playerName().toStdString();
        EXPECT_FALSE(copy->isDoomed()) << member->room.playerName().toStdString();
    }
}

TEST_F(GroundUnitsTest, ForgedUnitRecordsChangeNothing) {
    Member& eve = scenario.join("Eve");
    const Unit& engine = scenario.place(bob, ENGINE, {100, kRoadY});
    const Unit& civilian = scenario.place(bob, CIVILIAN, {200, 200});
    const Unit& own = scenario.place(eve, ENGINE, {300, kRoadY});
    const QString eveID = eve.room.myUserID();
    const auto forged = [](const QString& userID, UnitType type, const QString& id, double x = 400) {
        return UnitUpdate{.userID = userID, .playerName = "Eve", .id = id, .type = type, .x = x, .y = kRoadY};
    };
    UnitUpdate endless = forged(eveID, ENGINE, own.id());
    endless.points = {{400, kRoadY}, {qInf(), 0}};
    const GameData forgeries[] = {
        forged(bob.room.myUserID(), ENGINE, engine.id()),
        forged(eveID, ENGINE, engine.id()),
        forged(eveID, ENGINE, own.id(), qQNaN()),
        forged(eveID, ENGINE, own.id(), 1e300),
        endless,
        forged(eveID, EXPLOSIVE, "new"),
        forged(eveID, ZOMBIE, "new"),
        forged(eveID, POLICE, "new"),
        AddUnit{.userID = eveID, .type = ENGINE, .unitID = engine.id()},
        AddUnit{.userID = eveID, .type = CIVILIAN, .unitID = civilian.id()},
        ResetUnitsByUserID{.userID = eveID, .type = ENGINE, .unitID = engine.id()},
        ResetUnitsByUserID{.userID = eveID, .type = CIVILIAN, .unitID = civilian.id()},
        ResetUnitsByUserID{.userID = eveID, .unitID = own.id()},
    };
    scenario.run(0.5);
    const auto census = [](const Member& member) {
        std::vector<std::tuple<QString, QString, QPointF>> units;
        for (const Unit* unit : member.units.unitList())
            units.emplace_back(unit->id(), unit->userID(), unit->position());
        return units;
    };
    const auto before = census(ann);
    ASSERT_EQ(before.size(), 3U);

    for (const GameData& forgery : forgeries) {
        SCOPED_TRACE(testing::Message() << "forgery " << &forgery - forgeries);
        eve.room.sendDataToServer(forgery);
        scenario.run(0.2);
        ASSERT_EQ(census(ann), before);
        ASSERT_EQ(census(bob), before);
    }
    eve.room.sendDataToServer(forged(eveID, ENGINE, own.id()));
    scenario.run(0.2);
    EXPECT_EQ(ann.copyOf(own)->position().x(), 400) << "the same record does move a unit of her own";
}

// The attack: a member who has spent her budget sends an update for a helicopter that nobody bought. Every
// screen counts each member's units as it knows them, the room relays in one order, so all refuse alike.
TEST(BudgetTest, EveryScreenHoldsEachMemberToTheBudgetAndAnyNewcomerSeesWhatWasBought) {
    Scenario scenario{meadow(), 30};
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    Member& eve = scenario.join("Eve");
    const QString eveID = eve.room.myUserID();
    const auto census = [](const Member& member) {
        std::set<std::tuple<int, QString, QString>> units;
        for (const Unit* unit : member.units.unitList())
            units.emplace(int(unit->type()), unit->id(), unit->userID());
        return units;
    };
    const auto countOf = [&](const Member& member, UnitType type) {
        return std::ranges::count(member.units.unitList(), type, &Unit::type);
    };
    const auto helicopter = [&](const QString& id) {
        return UnitUpdate{.userID = eveID, .playerName = "Eve", .id = id, .type = HELICOPTER, .x = 300, .y = 200};
    };

    scenario.place(ann, HOTSHOTS, {100, kRoadY});
    scenario.place(bob, MARTIN_MARS, {300, 300});
    // Pressed twice before the first comes back: the menu lets both go, and no screen takes the second.
    eve.panels.panelAddUnits()->add(BOMBER);
    eve.panels.panelAddUnits()->add(BOMBER);
    scenario.run(1);
    for (const Member* member : {&ann, &bob, &eve})
        ASSERT_EQ(countOf(*member, BOMBER), 1);
    const Unit* bomber = eve.units.unitList().back();
    eve.drag(bomber->position(), {500, 100});
    scenario.place(eve, CUT_TEAM, {200, kRoadY});
    scenario.place(eve, HOSE_TEAM, {250, kRoadY});
    scenario.run(1);
    ASSERT_EQ(eve.units.numUnits(), 29);

    eve.room.sendDataToServer(helicopter("forged"));
    eve.room.sendDataToServer(AddUnit{.userID = eveID, .type = CUT_TEAM, .unitID = "over"});
    eve.room.sendDataToServer(AddUnit{.userID = eveID, .type = CIVILIAN, .unitID = "free"});
    scenario.run(1);
    for (const Member* member : {&ann, &bob, &eve}) {
        EXPECT_EQ(countOf(*member, BOMBER), 1);
        EXPECT_EQ(countOf(*member, HELICOPTER), 0);
        EXPECT_EQ(countOf(*member, CUT_TEAM), 1);
        EXPECT_EQ(countOf(*member, CIVILIAN), 1) << "what is free needs no budget";
    }
    eve.room.sendDataToServer(AddUnit{.userID = eveID, .type = HOTSHOTS, .unitID = "second"});
    eve.room.sendDataToServer(AddUnit{.userID = eveID, .type = MARTIN_MARS, .unitID = "second"});
    eve.units.dismiss(*eve.units.find(BOMBER, bomber->id()));
    eve.room.sendDataToServer(AddUnit{.userID = eveID, .type = HOTSHOTS, .unitID = "second"});
    eve.room.sendDataToServer(helicopter("bought"));
    scenario.run(1);
    for (const Member* member : {&ann, &bob}) {
        EXPECT_EQ(countOf(*member, BOMBER), 0) << "a dismissed unit gives its points back on every screen";
        EXPECT_EQ(countOf(*member, HOTSHOTS), 1) << "one to the map, whoever owns it";
        EXPECT_EQ(countOf(*member, MARTIN_MARS), 1);
        EXPECT_NE(member->units.find(HELICOPTER, "bought"), nullptr);
    }
    EXPECT_EQ(census(bob), census(ann));

    // Bob has spent all of his budget: a newcomer takes each unit as its owner resends it, her civilian still in hand
    // too. Eve's own screen holds no copy of the helicopter that she made up by hand, so nobody resends that.
    const Member& cat = scenario.join("Cat");
    scenario.run(1);
    auto told = census(ann);
    std::erase_if(told, [](const auto& unit) { return std::get<1>(unit) == "bought"; });
    EXPECT_EQ(census(cat), told);
}

// A newcomer that asked before the others' units had reached it would keep its own second one, and then refuse the
// first when its owner tells of it.
TEST(BudgetTest, ANewcomerAsksForAOnePerMapKindOnlyOnceItHasHeardOfTheUnitsOnTheMap) {
    Scenario scenario{meadow(), 30};
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    const Unit& mars = scenario.place(bob, MARTIN_MARS, {300, 300});
    scenario.run(1);
    Member& cat = scenario.arrive("Cat");
    scenario.enter(cat);
    ASSERT_TRUE(scenario.runUntil([&] { return cat.panels.hud()->isShown(); }, 10));

    QSet<QString> refusals;
    for (int frame = 0; frame < 10 / Clock::kFrameSeconds; ++frame) {
        cat.panels.panelAddUnits()->add(MARTIN_MARS);
        for (; cat.notices.hasAlert(); cat.notices.pressAlertButton())
            refusals << cat.notices.alertMessage();
        scenario.run(Clock::kFrameSeconds);
    }
    EXPECT_EQ(refusals, QSet<QString>({"The units on the map are still arriving. Try again in a moment.",
                                       "There can only be one Martin Mars on the map at a time."}));
    for (const Member* member : {&ann, &bob, &cat})
        EXPECT_EQ(std::ranges::count(member->units.unitList(), MARTIN_MARS, &Unit::type), 1);
    EXPECT_NE(cat.copyOf(mars), nullptr);
}

// Bob asks for two units as Cat asks for the map, and only the first fits his budget. Cat has yet to hear of his
// engine: were she to take up both, she would keep the second, which no other screen has, and refuse the engine. She
// takes each unit from his word of it on the map, and a jumper that he buys as she asks for the units with its plane,
// of which alone he tells.
TEST(BudgetTest, ANewcomerTakesNoUnitThatItCannotYetJudge) {
    Scenario scenario{meadow(), 50};
    scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    const Unit& engine = scenario.place(bob, ENGINE, {100, kRoadY});
    scenario.run(1);
    Member& cat = scenario.arrive("Cat");
    int presses = 0;
    QObject::connect(&bob.room, &Room::received, &bob.game, [&](const GameData& record) {
        if (std::holds_alternative<RequestMapData>(record) && presses == 0) {
            ++presses;
            bob.panels.panelAddUnits()->add(LOSCHPANZER);
            bob.panels.panelAddUnits()->add(MARTIN_MARS);
        } else if (std::holds_alternative<RequestUnitList>(record) && presses == 1) {
            ++presses;
            bob.panels.panelAddUnits()->add(SMOKEJUMPER);
        }
    });
    scenario.enter(cat);
    ASSERT_TRUE(scenario.runUntil([&] { return cat.panels.hud()->isShown(); }, 30));
    scenario.run(3);
    ASSERT_EQ(presses, 2);
    ASSERT_EQ(bob.units.numUnits(), 46);
    const auto waiting = [&](UnitType type) -> const Unit& {
        const auto unit = std::ranges::find(bob.units.unitList(), type, &Unit::type);
        require(unit != bob.units.unitList().end(), "a unit did not come");
        return **unit;
    };
    const Unit& tank = waiting(LOSCHPANZER);
    const Unit& plane = waiting(SMOKEJUMPER_PLANE);
    bob.drag(tank.position(), {200, kRoadY});
    bob.drag(plane.position(), {300, 300});
    scenario.run(1);

    for (const Unit* unit : {&engine, &tank, &plane, &waiting(SMOKEJUMPER)})
        EXPECT_NE(cat.copyOf(*unit), nullptr) << unit->id().toStdString();
    EXPECT_EQ(std::ranges::count(cat.units.unitList(), MARTIN_MARS, &Unit::type), 0);
    EXPECT_EQ(cat.units.unitList().size(), bob.units.unitList().size());
}

// Bob holds his hotshots in hand as Cat comes: every screen that heard them bought counts them as the one crew of that
// kind on the map, and against his budget. Cat, who had not, took up a crew of her own that no other screen has, and
// then refused Bob's once he placed it.
TEST(BudgetTest, ANewcomerHearsOfTheUnitsStillInTheirOwnersHands) {
    Scenario scenario{meadow(), 30};
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    bob.panels.panelAddUnits()->add(HOTSHOTS);
    scenario.run(1);
    ASSERT_EQ(bob.units.unitList().size(), 1U);
    const Unit& elite = *bob.units.unitList().front();
    ASSERT_FALSE(elite.isPlaced());
    Member& cat = scenario.join("Cat");

    cat.panels.panelAddUnits()->add(HOTSHOTS);
    EXPECT_EQ(cat.notices.alertMessage(), "Hotshots are an elite team and there can only be one on the map at a time.");
    cat.room.sendDataToServer(AddUnit{.userID = cat.room.myUserID(), .type = HOTSHOTS, .unitID = "second"});
    bob.room.sendDataToServer(AddUnit{.userID = bob.room.myUserID(), .type = LOSCHPANZER, .unitID = "over"});
    scenario.run(1);
    bob.drag(elite.position(), {100, kRoadY});
    scenario.run(1);
    for (const Member* member : {&ann, &cat}) {
        SCOPED_TRACE(member->room.playerName().toStdString());
        const Unit* copy = member->copyOf(elite);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->isPlaced());
        EXPECT_EQ(member->units.unitList().size(), 1U) << "the crew is the one on the map, and spent Bob's budget";
    }
}

// Bob presses for a tank as Cat's request for the units reaches him, so that the room relays his request after hers
// and his answer, which could not tell of it, goes before it. Cat, who could not yet judge the request, leaves it to
// his word: without it she has no tank, which counts against his budget on every other screen, until he places it.
TEST(BudgetTest, ANewcomerHearsOfAUnitBoughtAsItsOwnerAnswered) {
    Scenario scenario{meadow(), 100};
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    scenario.place(bob, ENGINE, {100, kRoadY});
    scenario.run(1);
    Member& cat = scenario.arrive("Cat");
    bool pressed = false;
    QObject::connect(&bob.room, &Room::received, &bob.game, [&](const GameData& record) {
        if (std::holds_alternative<RequestUnitList>(record) && !std::exchange(pressed, true))
            bob.panels.panelAddUnits()->add(LOSCHPANZER);
    });
    scenario.enter(cat);
    ASSERT_TRUE(scenario.runUntil([&] { return cat.panels.hud()->isShown(); }, 30));
    scenario.run(3);
    ASSERT_TRUE(pressed);
    const auto held = [](const Member& member) {
        std::set<std::tuple<int, QString, bool>> units;
        for (const Unit* unit : member.units.unitList())
            units.emplace(int(unit->type()), unit->id(), unit->isPlaced());
        return units;
    };
    ASSERT_EQ(held(bob).size(), 2U);
    EXPECT_EQ(held(ann), held(bob));
    EXPECT_EQ(held(cat), held(bob));
}

// Bob buys his hotshots while Cat still hears of the units, after his answer, and holds them in hand. Cat left them
// to his word of them on the map, so once she had heard of the units she let herself buy a crew of her own.
TEST(BudgetTest, ANewcomerJudgesTheUnitsBoughtWhileItHeardOnceItHasHeard) {
    Scenario scenario{meadow(), 30};
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
    Member& cat = scenario.arrive("Cat");
    bool isPressed = false;
    QObject::connect(&bob.room, &Room::received, &bob.game, [&](const GameData& record) {
        if (std::holds_alternative<RequestUnitList>(record) && !std::exchange(isPressed, true))
            bob.panels.panelAddUnits()->add(HOTSHOTS);
    });
    scenario.enter(cat);
    ASSERT_TRUE(scenario.runUntil([&] { return cat.panels.hud()->isShown() && !cat.units.isHearingOfUnits(); }, 30));
    scenario.run(1);
    ASSERT_TRUE(isPressed);
    ASSERT_EQ(bob.units.unitList().size(), 1U);
    const Unit& elite = *bob.units.unitList().front();

    cat.panels.panelAddUnits()->add(HOTSHOTS);
    EXPECT_EQ(cat.notices.alertMessage(), "Hotshots are an elite team and there can only be one on the map at a time.");
    bob.drag(elite.position(), {100, kRoadY});
    scenario.run(1);
    for (const Member* member : {&ann, &cat}) {
        SCOPED_TRACE(member->room.playerName().toStdString());
        ASSERT_NE(member->copyOf(elite), nullptr);
        EXPECT_EQ(member->units.unitList().size(), 1U);
    }
}

/// Stripes of road and of grass, so that wherever a zombie rises a crew can be placed near it.
StoredGrid allotments() {
    StoredGrid grid = flatGrid(kColumns, kRows, TerrainType::GRASS);
    for (int j = 0; j < kRows; j += 4)
        paint(grid, {0, j, kColumns, 1}, TerrainType::ROAD);
    return grid;
}

struct ZombieTest : GroundUnitsTest {
    ZombieTest() : GroundUnitsTest(allotments(), {.zombieSeed = 1}) {}

    /// The room's zombie on Ann's screen, the commander's, once it stands on Bob's too, over a line of this delay.
    const Unit& risenZombie(double bobsDelaySeconds) {
        bob.line().delaySeconds = bobsDelaySeconds;
        require(scenario.runUntil([&] { return !ann.units.unitList().empty() && !bob.units.unitList().empty(); }),
                "the zombie did not rise on both screens");
        return *ann.units.unitList().front();
    }

    /// Up or down the map from where the zombie rose, towards its farther edge.
    static QPointF uplandOf(QPointF grave) { return {0, grave.y() < kRows * kBlitSize / 2 ? 1.0 : -1.0}; }

    /// Turns a stretch of a column to water on one screen alone, which stands for a copy a few pixels apart that
    /// reaches the water where another does not.
    static void flood(Member& member, QPointF at) {
        const QPoint middle = nearestCellPosition(at);
        for (int j = middle.y() - 3; j <= middle.y() + 3; ++j) {
            if (TerrainCell* cell = member.map.grid().cell(middle.x(), j))
                cell->type = TerrainType::WATER_SHALLOW;
        }
    }
};

TEST_F(ZombieTest, OneFromTheRoomCatchesWhomItScentsAndDiesOnItsWayToTheNext) {
    ASSERT_TRUE(scenario.runUntil([&] { return !ann.units.unitList().empty() && !bob.units.unitList().empty(); }));
    const Unit& zombie = *ann.units.unitList().front();
    const Unit& copy = *bob.units.unitList().front();
    EXPECT_TRUE(copy.look().isVisible);
    const QPointF grave = zombie.position();
    const QPointF inland{grave.x() < kColumns * kBlitSize / 2 ? 1.0 : -1.0, 0};

    const Unit& elite = scenario.place(bob, HOTSHOTS, grave + inland * 10);
    const Unit& far = scenario.place(bob, CIVILIAN, grave + inland * 301);
    scenario.run(2);
    EXPECT_EQ(copy.position(), grave);

    const Unit& crew = scenario.place(bob, HOSE_TEAM, grave + inland * 60);
    ASSERT_TRUE(scenario.runUntil([&] { return !crew.isInPlay(); }, 15));
    scenario.run(0.5);
    EXPECT_EQ(ann.copyOf(crew), nullptr);
    EXPECT_EQ(zombie.bubble().text(), "Gotchya!");
    EXPECT_EQ(bob.units.numUnits(), 15);

    const QPoint ahead = nearestCellPosition(grave + inland * 110);
    ann.session.editor().settings = {
        .tool = TerrainEditor::Tool::Brush, .type = TerrainType::WATER_SHALLOW, .brushSize = 20};
    ann.drag((ahead - QPoint(0, 2)) * kBlitSize, (ahead + QPoint(0, 2)) * kBlitSize);
    EXPECT_TRUE(scenario.runUntil([&] { return !zombie.isInPlay() && !copy.isInPlay(); }, 15));
    EXPECT_TRUE(elite.isInPlay() && far.isInPlay());
}

// A newcomer hears of the units owner by owner, so its list holds them in another order, and a zombie that went by
// that order would hunt another unit there. Each screen hunts the one that the zombie's owner chose, and only the
// owner's copy catches.
TEST_F(ZombieTest, EveryScreenSeesTheZombieHuntAndTakeTheSameUnit) {
    const Unit& zombie = risenZombie(0.05);
    const QPointF grave = zombie.position();
    const QPointF inland{grave.x() < kColumns * kBlitSize / 2 ? 1.0 : -1.0, 0};
    const QPointF upland = uplandOf(grave);
    // Each waits in the middle of every view, where anybody may pick it up, until its owner's word puts it down.
    const auto settled = [&](const Unit& unit) -> const Unit& {
        scenario.run(0.5);
        return unit;
    };
    const Unit& farthest = settled(scenario.place(bob, CIVILIAN, grave + inland * 100));
    const Unit& middle = settled(scenario.place(ann, CIVILIAN, grave + upland * 90));
    const Unit& nearest = settled(scenario.place(bob, CIVILIAN, grave + (inland + upland) * 57));
    Member& cat = scenario.join("Cat");

    ASSERT_TRUE(scenario.runUntil([&] { return !nearest.isInPlay(); }, 30))
        << "the first by name, Ann's, or a later one closer";
    scenario.run(1);
    for (const Member* member : {&ann, &bob, &cat}) {
        SCOPED_TRACE(member->room.playerName().toStdString());
        const Unit* copy = member->copyOf(zombie);
        ASSERT_NE(copy, nullptr);
        EXPECT_THAT(copy->position(), IsNear(zombie.position(), 2));
        EXPECT_EQ(member->copyOf(nearest), nullptr);
        EXPECT_NE(member->copyOf(middle), nullptr);
        EXPECT_NE(member->copyOf(farthest), nullptr);
    }
}

// Copies a few pixels apart reach water at other moments, or some not at all. Here water that only Bob's screen has
// stands for such a copy: his zombie walks on through it, and falls where the owner's does.
TEST_F(ZombieTest, AZombieDiesWhereItsOwnersDoesAndNowhereElse) {
    ASSERT_TRUE(scenario.runUntil([&] { return !ann.units.unitList().empty() && !bob.units.unitList().empty(); }));
    const Unit& zombie = *ann.units.unitList().front();
    const Unit& copy = *bob.units.unitList().front();
    const QPointF grave = zombie.position();
    const QPointF inland{grave.x() < kColumns * kBlitSize / 2 ? 1.0 : -1.0, 0};
    flood(bob, grave + inland * 30);
    const Unit& civilian = scenario.place(ann, CIVILIAN, grave + inland * 60);
    ASSERT_TRUE(scenario.runUntil([&] { return !civilian.isInPlay(); }, 20));
    scenario.run(2);
    EXPECT_TRUE(copy.isInPlay());
    EXPECT_THAT(copy.position(), IsNear(zombie.position(), 2));

    flood(ann, zombie.position() + inland * 16);
    scenario.place(ann, CIVILIAN, zombie.position() + inland * 40);
    EXPECT_TRUE(scenario.runUntil([&] { return !zombie.isInPlay() && !copy.isInPlay(); }, 15));
}

// The commander whom the room gave the zombie leaves, and the one who takes over judges it for everybody: the other
// member's copy walks on through water that only its own screen has, and sees the same catch.
TEST_F(ZombieTest, TheNextCommanderJudgesTheZombieOnceTheOneWhomTheRoomGaveItHasLeft) {
    Member& cat = scenario.join("Cat");
    const auto allSeeIt = [&] {
        return std::ranges::all_of(std::initializer_list<Member*>{&ann, &bob, &cat},
                                   [](const Member* member) { return !member->units.unitList().empty(); });
    };
    ASSERT_TRUE(scenario.runUntil(allSeeIt));
    scenario.quit(ann);
    ASSERT_TRUE(scenario.runUntil([&] { return bob.room.isGameMaster() || cat.room.isGameMaster(); }, 10));
    Member& chief = bob.room.isGameMaster() ? bob : cat;
    Member& other = &chief == &bob ? cat : bob;
    const Unit& zombie = *chief.units.unitList().front();
    const Unit& copy = *other.copyOf(zombie);
    const QPointF grave = zombie.position();
    const QPointF inland{grave.x() < kColumns * kBlitSize / 2 ? 1.0 : -1.0, 0};

    flood(other, grave + inland * 30);
    const Unit& civilian = scenario.place(chief, CIVILIAN, grave + inland * 60);
    ASSERT_TRUE(scenario.runUntil([&] { return !civilian.isInPlay(); }, 20));
    scenario.run(2);
    EXPECT_TRUE(copy.isInPlay());
    EXPECT_THAT(copy.position(), IsNear(zombie.position(), 2));
    EXPECT_EQ(other.copyOf(civilian), nullptr);
}

// Cat hears of the zombie from Ann before she hears of Bob's engine, which it hunts, from Bob over a slower line. Her
// copy found nobody where the engine had stood, and walked on that way while the engine drove off across its path.
TEST_F(ZombieTest, ANewcomerHuntsWithTheZombieTheUnitThatItHearsOfLater) {
    const Unit& zombie = risenZombie(0.05);
    const QPointF grave = zombie.position();
    const QPointF inland{grave.x() < kColumns * kBlitSize / 2 ? 1.0 : -1.0, 0};
    const Unit& engine = scenario.place(bob, ENGINE, grave + uplandOf(grave) * 100);
    scenario.run(1);
    bob.drag(engine.position(), engine.position() + inland * 250);
    scenario.run(1);
    bob.line().delaySeconds = 0.3;
    Member& cat = scenario.arrive("Cat");
    scenario.enter(cat);
    ASSERT_TRUE(scenario.runUntil([&] { return cat.copyOf(zombie) && cat.copyOf(engine); }, 30));

    // The commander's own copy strays up to 4 px from where the others' stand before it tells them again.
    double farthest = 0;
    for (int frame = 0; frame < 6 / Clock::kFrameSeconds && engine.isInPlay(); ++frame) {
        scenario.run(Clock::kFrameSeconds);
        farthest = std::max(farthest, distance(cat.copyOf(zombie)->position(), zombie.position()));
    }
    EXPECT_LT(farthest, 5);
}

// The others' copies walk on after the unit that the commander's zombie caught until they hear of the catch. At top
// speed, across the stripes where its pace changes and its words come often, they stood a few pixels on from it until
// it next chose, seconds of the game later.
TEST_F(ZombieTest, EveryCopyStandsWhereTheZombieCaught) {
    const Unit& zombie = risenZombie(0.1);
    const Unit& copy = *bob.copyOf(zombie);
    const QPointF grave = zombie.position();
    const QPointF upland = uplandOf(grave);
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    const Unit& civilian = scenario.place(ann, CIVILIAN, grave + upland * 120);
    ASSERT_TRUE(scenario.runUntil([&] { return !civilian.isInPlay(); }, 20));
    // Until the zombie's next choice, once word of the catch has come.
    scenario.run(0.2);
    double farthest = 0;
    for (int frame = 0; frame < 8; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        farthest = std::max(farthest, distance(copy.position(), zombie.position()));
    }
    EXPECT_LT(farthest, 1);
    EXPECT_EQ(bob.copyOf(civilian), nullptr);
}

// Each copy walked on after the unit that the commander's zombie had caught until the word of the catch came, and was
// then taken back: a line's delay each time, 8 px at top speed over a line of a tenth of a second.
TEST_F(ZombieTest, EveryCopyGoesOnAsTheZombieDoesOnceItReachesItsPrey) {
    const Unit& zombie = risenZombie(0.1);
    const Unit& copy = *bob.copyOf(zombie);
    const QPointF grave = zombie.position();
    const Unit& civilian = scenario.place(ann, CIVILIAN, grave + uplandOf(grave) * 60);
    scenario.run(0.5);
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    double farthest = 0;
    for (int frame = 0; frame < 60 && bob.copyOf(civilian); ++frame) {
        scenario.run(Clock::kFrameSeconds);
        farthest = std::max(farthest, distance(copy.position(), zombie.position()));
    }
    EXPECT_EQ(bob.copyOf(civilian), nullptr);
    EXPECT_LT(farthest, 1);
}

// A zombie that has caught one of a crowd goes after the next at once. The copies stood where it caught until its
// next choice had held for a few frames, and then were told of it a line's delay late, so through a crowd caught one
// after another at top speed they stood over ten pixels behind the commander's for seconds of the game.
TEST_F(ZombieTest, EveryCopyGoesAfterTheNextOfACrowdAsSoonAsTheZombieHasCaughtOne) {
    const Unit& zombie = risenZombie(0.1);
    const Unit& copy = *bob.copyOf(zombie);
    const QPointF grave = zombie.position();
    const QPointF upland = uplandOf(grave);
    // Nearest first, so that each is the next that it chooses.
    std::vector<const Unit*> crowd;
    for (const double along : {40.0, 70.0, 100.0}) {
        crowd.push_back(&scenario.place(ann, CIVILIAN, grave + upland * along));
        scenario.run(0.5);
    }
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    ASSERT_TRUE(scenario.runUntil([&] { return !crowd.front()->isInPlay(); }, 20));
    // Until it catches the next: past that, its pace changes from stripe to stripe and the copies follow a word late.
    double farthest = 0;
    for (int frame = 0; frame < 60 && crowd[1]->isInPlay(); ++frame) {
        scenario.run(Clock::kFrameSeconds);
        farthest = std::max(farthest, distance(copy.position(), zombie.position()));
    }
    EXPECT_FALSE(crowd[1]->isInPlay()) << "it catches the next";
    EXPECT_LT(farthest, 5);
}

// The commander tells where its zombie stands once the frame has taken its step. Told from before the step, every copy
// went on from there a frame behind, two pixels at top speed, and any other gap came on top of that.
TEST_F(ZombieTest, EveryCopyWalksInStepWithTheZombie) {
    const Unit& zombie = risenZombie(0.1);
    const Unit& copy = *bob.copyOf(zombie);
    const QPointF grave = zombie.position();
    const QPointF inland{grave.x() < kColumns * kBlitSize / 2 ? 1.0 : -1.0, 0};
    // Along its row of grass, where its pace holds. It has set out after the farther when the nearer comes, and the
    // word of its new choice leaves as it walks.
    scenario.place(ann, CIVILIAN, grave + inland * 250);
    scenario.run(0.5);
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    const Unit& civilian = scenario.place(ann, CIVILIAN, grave + inland * 200);
    scenario.run(1);
    double farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        farthest = std::max(farthest, distance(copy.position(), zombie.position()));
    }
    EXPECT_GT(distance(zombie.position(), grave), 30) << "the zombie goes after the civilian";
    EXPECT_TRUE(civilian.isInPlay());
    EXPECT_LT(farthest, 0.5);
}

// Across the stripes of road its pace changes at every few steps. Every copy went on at the pace of the last word, and
// the commander's told again only once its own zombie had gone a few pixels from theirs: some pixels apart at each
// stripe, and more over a line of a tenth of a second.
TEST_F(ZombieTest, EveryCopyTakesThePaceOfTheGroundUnderIt) {
    const Unit& zombie = risenZombie(0.1);
    const Unit& copy = *bob.copyOf(zombie);
    const QPointF grave = zombie.position();
    const Unit& civilian = scenario.place(ann, CIVILIAN, grave + uplandOf(grave) * 250);
    scenario.run(0.5);
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    double farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        farthest = std::max(farthest, distance(copy.position(), zombie.position()));
    }
    EXPECT_GT(distance(zombie.position(), grave), 3 * 4 * kBlitSize) << "the zombie crosses stripes of road";
    EXPECT_TRUE(civilian.isInPlay());
    EXPECT_LT(farthest, 1);
}

// The commander's word told of the unit that its zombie hunts by where that unit stood on the commander's screen. An
// engine driving by had gone on by the time that the word came, beyond reach of that place, and the copy walked on
// there, and past it, while the commander's zombie turned after the engine: tens of pixels apart within seconds.
TEST_F(ZombieTest, EveryCopyHuntsTheUnitThatTheZombieChoseWhereverThatUnitHasGone) {
    const Unit& zombie = risenZombie(0.2);
    const Unit& copy = *bob.copyOf(zombie);
    const QPointF grave = zombie.position();
    const QPointF inland{grave.x() < kColumns * kBlitSize / 2 ? 1.0 : -1.0, 0};
    // Along the stripe of road nearest the zombie, across its way.
    const double stripe = 4 * kBlitSize;
    const double roadY = std::floor((grave + uplandOf(grave) * 30).y() / stripe) * stripe + kBlitSize / 2;
    const QPointF start{grave.x() - inland.x() * 40, roadY};
    const Unit& engine = scenario.place(bob, ENGINE, start);
    scenario.run(0.5);
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    bob.drag(engine.position(), start + inland * 300);
    double farthest = 0;
    for (int frame = 0; frame < 150 && engine.isInPlay(); ++frame) {
        scenario.run(Clock::kFrameSeconds);
        farthest = std::max(farthest, distance(copy.position(), zombie.position()));
    }
    EXPECT_FALSE(engine.isInPlay()) << "the zombie catches the engine";
    EXPECT_LT(farthest, 15);
}

// A unit at the edge of the zombie's scent makes its choice flit with each step between two others on either side, and
// it goes nowhere. The others hear of its choices at most twice a second: at top speed, their copies must not walk
// off after the one named last, nor stand apart once the game pauses.
// Where its choice flits between two units on one side, each chosen in turn as it walks after the other, the zombie
// still goes somewhere. The others' copies walk its way as its word tells them, and keep up with it, where copies
// that stood until the next word fell behind by the way that each word had taken.
TEST_F(ZombieTest, EveryCopyKeepsUpWithAZombieThatWalksOnWhileItsChoiceFlits) {
    const Unit& zombie = risenZombie(0.05);
    const Unit& copy = *bob.copyOf(zombie);
    const QPointF grave = zombie.position();
    const double across = grave.x() < kColumns * kBlitSize / 2 ? 1 : -1;
    const double ahead = grave.y() < kRows * kBlitSize / 2 ? 1 : -1;
    // In that order: the one at the edge of its scent comes and goes as the zombie walks after one or the other.
    for (const QPointF offset :
         {QPointF(299 * across, 0), QPointF(-60 * across, 120 * ahead), QPointF(60 * across, 100 * ahead)}) {
        scenario.place(ann, CIVILIAN, grave + offset);
        scenario.run(0.5);
    }
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    scenario.run(1);
    const QPointF from = zombie.position();
    double farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        farthest = std::max(farthest, distance(copy.position(), zombie.position()));
    }
    EXPECT_GT(distance(zombie.position(), from), 40) << "the zombie walks";
    EXPECT_LT(farthest, 7);
}

// The word of the way that a zombie walks while its choice flits tells a point just ahead of it, and a copy took it for
// the place of a unit to hunt whenever one stood within reach of it: in a crowd each copy went after a unit that the
// commander's zombie had not chosen, and stood by it while the commander's walked on past.
TEST_F(ZombieTest, EveryCopyWalksOnPastAUnitInItsWayWhileItsChoiceFlits) {
    const Unit& zombie = risenZombie(0.05);
    const Unit& copy = *bob.copyOf(zombie);
    const QPointF grave = zombie.position();
    const double across = grave.x() < kColumns * kBlitSize / 2 ? 1 : -1;
    const double ahead = grave.y() < kRows * kBlitSize / 2 ? 1 : -1;
    // The last comes after the two between which the choice flits, and is never closer than both of them.
    for (const QPointF offset : {QPointF(299 * across, 0), QPointF(-60 * across, 120 * ahead),
                                 QPointF(60 * across, 100 * ahead), QPointF(0, 60 * ahead)}) {
        scenario.place(ann, CIVILIAN, grave + offset);
        scenario.run(0.5);
    }
    const Unit& inTheWay = *ann.units.unitList().back();
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    scenario.run(1);
    double farthest = 0;
    double nearestToTheOneInTheWay = 1e9;
    for (int frame = 0; frame < 120; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        farthest = std::max(farthest, distance(copy.position(), zombie.position()));
        nearestToTheOneInTheWay = std::min(nearestToTheOneInTheWay, distance(zombie.position(), inTheWay.position()));
    }
    EXPECT_TRUE(inTheWay.isInPlay());
    EXPECT_LT(nearestToTheOneInTheWay, 30) << "the zombie passes by it";
    EXPECT_LT(farthest, 7);
}

// Among three, its choice may flit at each step between two of them, and the zombie zigzags up to where it comes to
// stand, and steps to and fro there. Its way turns faster than any word could follow: each copy went on a word late
// along the way that the zombie had left, 3 to 12 px from it for as long as the zigzag lasted.
TEST_F(ZombieTest, EveryCopyZigzagsWithAZombieWhoseChoiceFlitsAtEachStep) {
    const Unit& zombie = risenZombie(0.1);
    const Unit& copy = *bob.copyOf(zombie);
    const QPointF grave = zombie.position();
    const double across = grave.x() < kColumns * kBlitSize / 2 ? -1 : 1;
    const double up = -uplandOf(grave).y();
    std::vector<const Unit*> crowd;
    for (const QPointF offset :
         {QPointF(-270 * across, -230 * up), QPointF(140 * across, -140 * up), QPointF(-50 * across, -70 * up)}) {
        crowd.push_back(&scenario.place(ann, CIVILIAN, grave + offset));
        scenario.run(0.5);
    }
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    // Past the word that it has turned from the one that it went after until then.
    scenario.run(1.5);
    const QPointF from = zombie.position();
    double farthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        farthest = std::max(farthest, distance(copy.position(), zombie.position()));
    }
    EXPECT_GT(distance(zombie.position(), from), 20) << "the zombie zigzags on";
    EXPECT_TRUE(std::ranges::all_of(crowd, &Unit::isInPlay));
    EXPECT_LT(farthest, 1);
}

TEST_F(ZombieTest, EveryCopyStandsWithAZombieWhoseChoiceFlits) {
    const Unit& zombie = risenZombie(0.05);
    const Unit& copy = *bob.copyOf(zombie);
    const QPointF grave = zombie.position();
    const QPointF inland{grave.x() < kColumns * kBlitSize / 2 ? 1.0 : -1.0, 0};
    // In that order on Ann's screen: the first within scent is the one that the zombie leaves for a closer one.
    for (const double along : {310.0, -140.0, 100.0}) {
        scenario.place(ann, CIVILIAN, grave + inland * along);
        scenario.run(0.5);
    }
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    scenario.run(2);
    const QPointF standing = zombie.position();
    double farthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        farthest = std::max(farthest, distance(copy.position(), zombie.position()));
    }
    EXPECT_THAT(zombie.position(), IsNear(standing, 5)) << "the choice does not flit";
    EXPECT_LE(farthest, 6);

    speed.setValue(0);
    scenario.run(1);
    EXPECT_THAT(copy.position(), IsNear(zombie.position(), 6));
}

// Each owner tells a newcomer of its units. A laid explosive answers to nobody, and the zombies outlast the commander
// whom the room gave them to.
TEST_F(ZombieTest, ANewcomerSeesTheZombiesAndTheExplosivesAlreadyOnTheMap) {
    ASSERT_TRUE(scenario.runUntil([&] { return !ann.units.unitList().empty() && !bob.units.unitList().empty(); }));
    scenario.place(ann, EXPLOSIVE, {300, 300});
    scenario.run(1);
    const auto seesWhatTheCommanderSees = [](const Member& newcomer, const Member& commander) {
        for (const Unit* unit : commander.units.unitList()) {
            SCOPED_TRACE(testing::Message() << "unit " << int(unit->type()));
            const Unit* copy = newcomer.copyOf(*unit);
            ASSERT_NE(copy, nullptr);
            EXPECT_TRUE(copy->look().isVisible && copy->isPlaced());
            EXPECT_THAT(copy->position(), IsNear(unit->position(), 1e-6));
        }
    };
    ASSERT_EQ(ann.units.unitList().size(), 2U);
    seesWhatTheCommanderSees(scenario.join("Cat"), ann);

    scenario.quit(ann);
    ASSERT_TRUE(scenario.runUntil([&] { return bob.room.isGameMaster(); }, 10));
    ASSERT_EQ(bob.units.unitList().size(), 1U) << "the explosive went with its commander";
    seesWhatTheCommanderSees(scenario.join("Dan"), bob);
}

} // namespace
} // namespace outland::test
