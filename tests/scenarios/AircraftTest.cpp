#include "support/Copies.h"
#include "support/IsNear.h"
#include "support/Scenario.h"
#include "support/TestMap.h"
#include "units/Unit.h"

#include <gmock/gmock.h>

namespace outland::test {
namespace {

using enum UnitType;
using testing::HasSubstr;

constexpr QPointF kInTheWood{700, 340};

/// Gravel, with a grove around (336, 176), a wood in the east and a lake along the south.
StoredGrid lakeside() {
    StoredGrid grid = flatGrid(100, 70, TerrainType::GRAVEL);
    paint(grid, {40, 21, 5, 3}, TerrainType::TREE);
    paint(grid, {70, 35, 30, 15}, TerrainType::TREE);
    paint(grid, {0, 60, 100, 10}, TerrainType::WATER_DEEP);
    return grid;
}

/// The cells that span the retardant in the two rows either side of a track along a cells' edge.
QRect retardantOf(const Member& member, int row) {
    QRect covered;
    for (const TerrainCell& cell : member.map.grid().cells()) {
        if (cell.hasRetardant && (cell.j == row || cell.j == row - 1))
            covered |= QRect(cell.position(), QSize(1, 1));
    }
    return covered;
}

/// Ann commands a room in still air. Bob, who does most of the flying, is on a slower line.
struct AircraftTest : testing::Test {
    AircraftTest() {
        ann.map.wind().stopRandomWind();
        blow(0, 0);
        bob.line().delaySeconds = 0.05;
    }

    /// A third player whose line is slow from the start, so that the others' copies of its units know how far behind
    /// its words come; once in the room with the map's state.
    Member& joinOnASlowLine(const QString& name, double delaySeconds) {
        Member& member = scenario.arrive(name);
        member.line().delaySeconds = delaySeconds;
        scenario.enter(member);
        require(scenario.runUntil([&] {
            return member.panels.hud()->isShown() && member.notices.status().isEmpty() &&
                   !member.units.isHearingOfUnits();
        }),
                "the member did not get into the room with the map's state");
        return member;
    }

    void blow(double speed, double direction) {
        ann.map.wind().setArrow(speed, direction);
        ann.map.wind().sendWindInfo();
        scenario.run(0.3);
    }

    /// Waits, and a moment longer for the news to reach everybody.
    void await(const std::function<bool()>& condition) {
        ASSERT_TRUE(scenario.runUntil(condition));
        scenario.run(0.2);
    }

    void fly(const Unit& aircraft, QPointF to) {
        bob.drag(aircraft.position(), to);
        await([&] { return aircraft.route().path().isEmpty(); });
    }

    /// One of Bob's units on his screen and on Ann's.
    std::array<const Unit*, 2> copiesOf(const Unit& unit) const { return {&unit, ann.copyOf(unit)}; }

    Unit& placePlane(QPointF point) {
        bob.panels.panelAddUnits()->add(SMOKEJUMPER);
        scenario.run(0.5);
        Unit& plane = *bob.units.unitList().back();
        bob.drag(plane.position(), point);
        return plane;
    }

    Scenario scenario{lakeside(), 200};
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
};

struct WaterTankerTest : AircraftTest, testing::WithParamInterface<UnitType> {};

TEST_P(WaterTankerTest, FillsPutsOutAFireAndReturnsToItsPumpZone) {
    const Unit& tanker = scenario.place(bob, GetParam(), {60, 380});
    bob.drag(tanker.position(), {60, 520});
    EXPECT_TRUE(tanker.bubble().text().startsWith("Rotate the bomber's"));
    bob.drag({60, 555}, {200, 520});
    EXPECT_TRUE(tanker.bubble().text().isEmpty());
    await([&] { return tanker.look().load == 1; });
    for (const Unit* copy : copiesOf(tanker)) {
        EXPECT_EQ(copy->look().load, 1);
        ASSERT_TRUE(copy->look().pumpZone);
        EXPECT_NEAR(copy->look().pumpZone->rotation, 0, 1e-9) << "the drag turned it from south to east";
    }

    bob.drag(tanker.position(), {600, 176});
    await([&] { return tanker.position().y() < 340; });
    ann.lightFire({40, 22}, {44, 22});
    await([&] { return bob.count(TerrainState::FIRE) > 0; });
    bob.drag({600, 176}, {240, 176});
    EXPECT_FALSE(tanker.look().dropPreviews.empty());
    await([&] { return tanker.state() == UnitState::WATER_DROP; });
    EXPECT_GT(ann.count(TerrainState::FIRE), 0);
    scenario.run(4);
    EXPECT_EQ(ann.count(TerrainState::FIRE), 0);
    EXPECT_EQ(bob.count(TerrainState::FIRE), 0);

    await([&] { return tanker.state() == UnitState::WATER_PUMP; });
    for (const Unit* copy : copiesOf(tanker)) {
        EXPECT_EQ(copy->state(), UnitState::WATER_PUMP);
        EXPECT_THAT(copy->position(), IsNear(QPointF(60, 520), 15));
    }

    await([&] { return tanker.look().load == 1; });
    bob.drag(tanker.position(), {400, 100});
    bob.choose("Clear PumpZone");
    scenario.run(0.2);
    for (const Unit* copy : copiesOf(tanker))
        EXPECT_FALSE(copy->look().pumpZone);
}

INSTANTIATE_TEST_SUITE_P(Aircraft, WaterTankerTest, testing::Values(BOMBER, MARTIN_MARS),
                         [](const auto& test) { return test.param == BOMBER ? "Bomber" : "MartinMars"; });

TEST_F(AircraftTest, RetardantFallsAlongThePathsEndOnlyWhileActivated) {
    struct Line {
        UnitType type;
        double y;
        double leadPixels;
        double lengthPixels;
    };
    for (const auto& [type, y, leadPixels, lengthPixels] :
         {Line{RETARDANT_BOMBER, 96, 12 * 20, 288}, Line{P3RETARDANT_BOMBER, 400, 14 * 20, 360}}) {
        SCOPED_TRACE(testing::Message() << "unit " << int(type));
        const Unit& tanker = scenario.place(bob, type, {-60, y});
        bob.choose("DEACTIVATED");
        await([&] { return tanker.look().load == 1; });
        fly(tanker, {100, y});
        for (const Unit* copy : copiesOf(tanker)) {
            EXPECT_EQ(copy->look().load, 1);
            EXPECT_EQ(copy->targetPoint().alpha, 0.4);
        }

        bob.drag(tanker.position(), {560, y});
        bob.choose("ACTIVATED");
        await([&] { return tanker.look().load == 0; });
        for (Member* member : {&ann, &bob}) {
            const QRect line = retardantOf(*member, roundToInt(y / kBlitSize));
            EXPECT_NEAR(line.left() * kBlitSize, 560 - leadPixels, 25);
            EXPECT_NEAR(line.width() * kBlitSize, lengthPixels, 25);
        }
    }
}

// Every screen's copy of a tanker drops by itself, so whether a hit puts a fire out must not be each screen's own roll:
// it is the commander's, which the others hear with its next broadcast of cells.
TEST_F(AircraftTest, TheSameDropsPutOutTheSameFiresOnEveryScreen) {
    for (const int row : {37, 41, 45})
        ann.lightFire({72, row}, {98, row});
    scenario.run(1.5);
    std::vector<QPoint> burning;
    for (const TerrainCell& cell : ann.map.grid().cells()) {
        if (isOnFire(cell) && isOnFire(bob.cell(cell.i, cell.j)))
            burning.push_back(cell.position());
    }
    ASSERT_GT(burning.size(), 100U);

    for (Member* member : {&ann, &bob}) {
        Drops& drops = member->map.drops();
        for (double x = 590; x < 800; x += 50) {
            drops.dropWater({x, 296}, 50, 2);
            drops.dropRetardant({x, 360}, 45, 1.5);
        }
    }
    std::vector<QPoint> putOutByAnn;
    std::ranges::copy_if(burning, std::back_inserter(putOutByAnn),
                         [&](QPoint cell) { return toldStateOf(ann.cell(cell.x(), cell.y())) != TerrainState::FIRE; });
    scenario.run(1.1);
    int putOut = 0;
    for (const QPoint cell : burning) {
        const bool isPutOut = std::ranges::find(putOutByAnn, cell) != putOutByAnn.end();
        // A cell lit by hand soon burns out by itself, on Bob's screen a moment after Ann's.
        if (!isPutOut && !isOnFire(ann.cell(cell.x(), cell.y())))
            continue;
        EXPECT_EQ(isOnFire(bob.cell(cell.x(), cell.y())), !isPutOut) << cell.x() << ", " << cell.y();
        putOut += isPutOut;
    }
    EXPECT_GT(putOut, 40);
    EXPECT_LT(putOut, int(burning.size()) - 20) << "some trees burn on";
}

// A loaded tanker's owner flies the path it sent, to its very end and at the pace that the others fly it, so that
// every client sees it in one place and judges its collisions from there.
TEST_F(AircraftTest, ALoadedTankerFliesWhereItsOwnerSaysOnEveryScreen) {
    std::vector<const Unit*> tankers;
    double y = 40;
    for (const UnitType type : {BOMBER, RETARDANT_BOMBER, P3RETARDANT_BOMBER})
        tankers.push_back(&scenario.place(bob, type, {-60, y += 120}));
    await([&] { return std::ranges::all_of(tankers, [](const Unit* tanker) { return tanker->look().load == 1; }); });

    for (const Unit* tanker : tankers)
        bob.drag(tanker->position(), {500, tanker->position().y()});
    double farthest = 0;
    for (int frame = 0; frame < 15 * 30; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        for (const Unit* tanker : tankers) {
            if (const Unit* copy = ann.copyOf(*tanker))
                farthest = std::max(farthest, distance(tanker->position(), copy->position()));
        }
    }
    EXPECT_LT(farthest, 5);
}

// A drop returns to the state in which the mode last changed, which here is the drop itself.
TEST_F(AircraftTest, ATankerSwitchedOffInMidDropHoversInItOnEveryClient) {
    const Unit& tanker = scenario.place(bob, RETARDANT_BOMBER, {-60, 96});
    await([&] { return tanker.look().load == 1; });
    bob.drag(tanker.position(), {400, 96});
    await([&] { return tanker.state() == UnitState::WATER_DROP; });
    scenario.run(0.5);
    bob.choose("DEACTIVATED");
    await([&] { return tanker.look().load == 0 && ann.copyOf(tanker)->look().load == 0; });
    scenario.run(1);
    for (const Unit* copy : copiesOf(tanker))
        EXPECT_EQ(copy->state(), UnitState::WATER_DROP);
}

/// The cells that hold retardant on a member's screen.
std::vector<QPoint> retardantCells(const Member& member) {
    std::vector<QPoint> cells;
    for (const TerrainCell& cell : member.map.grid().cells()) {
        if (cell.hasRetardant)
            cells.push_back(cell.position());
    }
    return cells;
}

// A copy cannot tell a path that is still being drawn from one that is done, so it waits for the owner's word.
TEST_F(AircraftTest, ATankerDropsOnlyWhenItsOwnersPathIsDrawnAndAtOneSpotOnEveryScreen) {
    const Unit& tanker = scenario.place(bob, RETARDANT_BOMBER, {-60, 96});
    bob.choose("DEACTIVATED");
    await([&] { return tanker.look().load == 1; });
    fly(tanker, {100, 96});
    bob.choose("ACTIVATED");
    scenario.run(0.2);

    bob.press(tanker.position());
    for (int step = 1; step <= 20; ++step) {
        bob.move(tanker.position() + QPointF(20 * step, 0));
        scenario.run(Clock::kFrameSeconds);
    }
    scenario.run(0.5);
    for (const Unit* copy : copiesOf(tanker))
        EXPECT_NE(copy->state(), UnitState::WATER_DROP);
    EXPECT_TRUE(retardantCells(ann).empty());

    bob.lift(tanker.position() + QPointF(300, 0));
    await([&] { return tanker.look().load == 0 && ann.copyOf(tanker)->look().load == 0; });
    EXPECT_FALSE(retardantCells(bob).empty());
    EXPECT_EQ(retardantCells(ann), retardantCells(bob));
}

/// The cells whose water differs between two members' screens.
int cellsOfOtherWater(Member& one, const Member& other) {
    return static_cast<int>(std::ranges::count_if(other.map.grid().cells(), [&](const TerrainCell& cell) {
        return one.cell(cell.i, cell.j).waterCount != cell.waterCount;
    }));
}

// Every copy drops by itself until the owner's word that the drop has ended, which comes a moment after the owner's
// touch: a splash that a copy let go meanwhile lay on that screen alone for seconds. Cat's line is slow from the start,
// so that Ann's copy knows how far behind his word comes and keeps in step with his tanker, and the touch comes a frame
// before his next splash is due. His next drop splashes where his does on every screen, even though each copy dropped
// a few frames longer the last time. A word in mid-drop, here of a command, has each
// copy go on from the owner's spot, and it drops on from there as the owner's did, not a second time.
TEST_F(AircraftTest, ATankerTouchedInMidDropLeavesItsOwnersWaterOnEveryScreen) {
    Member& cat = joinOnASlowLine("Cat", 0.1);
    scenario.run(0.3);
    const Unit& tanker = scenario.place(cat, MARTIN_MARS, {60, 380});
    cat.drag(tanker.position(), {60, 520});
    cat.drag({60, 555}, {200, 520});
    await([&] { return tanker.look().load == 1; });
    const auto waterOn = [](const Member& member) {
        int water = 0;
        for (const TerrainCell& cell : member.map.grid().cells())
            water += cell.waterCount;
        return water;
    };
    const auto fly = [&](QPointF to) {
        cat.drag(tanker.position(), to);
        await([&] { return tanker.route().path().isEmpty(); });
    };
    for (const int row : {40, 46}) {
        const double y = row * kBlitSize;
        fly({300, y});
        ann.lightFire({70, row}, {99, row});
        cat.drag(tanker.position(), {790, y});
        await([&] { return tanker.state() == UnitState::WATER_DROP; });
        if (row == 46) {
            scenario.run(1);
            cat.choose("Clear PumpZone");
            break;
        }
        for (int water = waterOn(cat); waterOn(cat) == water;)
            scenario.run(Clock::kFrameSeconds);
        for (int frame = 1; frame < 10; ++frame)
            scenario.run(Clock::kFrameSeconds);
        cat.drag(tanker.position(), {100, y});
        scenario.run(0.5);
        ASSERT_NE(ann.copyOf(tanker)->state(), UnitState::WATER_DROP);
        EXPECT_EQ(cellsOfOtherWater(ann, cat), 0);
    }
    // It flies off the map before its bucket is empty, and fills there.
    await(
        [&] { return tanker.state() == UnitState::OFFSCREEN && ann.copyOf(tanker)->state() == UnitState::OFFSCREEN; });
    EXPECT_GT(waterOn(cat), 0);
    EXPECT_EQ(cellsOfOtherWater(ann, cat), 0);
}

// Only the owner judges a crash, and a copy drops on until the word of it comes: what it let go meanwhile lay on that
// screen alone until it dried, seconds of the game later. Cat's line is slow from the start, so that Ann's copy keeps
// in step with his tanker, and slow enough for a splash to fall on the word's way.
TEST_F(AircraftTest, ATankerThatCrashesInMidDropLeavesItsOwnersWaterOnEveryScreen) {
    Member& cat = joinOnASlowLine("Cat", 0.4);
    const Unit& tanker = scenario.place(cat, BOMBER, {-60, 176});
    await([&] { return tanker.look().load == 1 && ann.copyOf(tanker)->look().load == 1; });
    scenario.place(ann, HELICOPTER, {440, 176});
    ann.lightFire({40, 22}, {44, 22});
    await([&] { return cat.count(TerrainState::FIRE) > 0; });
    cat.drag(tanker.position(), {336, 176});
    await([&] { return !tanker.isInPlay() && !ann.copyOf(tanker); });
    EXPECT_GT(std::ranges::count_if(cat.map.grid().cells(), [](const TerrainCell& cell) { return cell.waterCount; }),
              0);
    EXPECT_EQ(cellsOfOtherWater(ann, cat), 0);
}

// The owner's command to drop reaches every copy, which empties its bucket where the owner's did.
TEST_F(AircraftTest, AHelicopterDropsAtItsOwnersCommandOnEveryScreen) {
    const Unit& helicopter = scenario.place(bob, HELICOPTER, {400, 300});
    fly(helicopter, {400, 520});
    await([&] { return helicopter.look().load == 1; });
    fly(helicopter, {400, 200});
    bob.choose("Drop Water");
    await([&] { return helicopter.look().load == 0; });
    for (const Unit* copy : copiesOf(helicopter))
        EXPECT_EQ(copy->look().load, 0);
    int wetOnBob = 0;
    int otherOnAnn = 0;
    for (const TerrainCell& cell : bob.map.grid().cells()) {
        wetOnBob += cell.waterCount > 0;
        otherOnAnn += ann.cell(cell.i, cell.j).waterCount != cell.waterCount;
    }
    EXPECT_GT(wetOnBob, 0);
    EXPECT_EQ(otherOnAnn, 0);
}

// Off the map, as over deep water, every copy of a helicopter fills frame by frame. Each screen takes up a new game
// speed a frame or more apart from the others, so the copies come back onto the map with a little more or less
// water, and once the fill has ended short of full nothing else would tell them what the bucket holds.
TEST_F(AircraftTest, AHelicopterHoldsWhatItsOwnersHoldsOnEveryScreenOnceItStopsFilling) {
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    const Unit& helicopter = scenario.place(bob, HELICOPTER, {-40, 300});
    scenario.run(1);
    bob.drag(helicopter.position(), {300, 300});
    speed.setValue(speed.maximum());
    await([&] {
        return std::ranges::all_of(copiesOf(helicopter), [](const Unit* copy) { return copy->position().x() > 100; });
    });
    ASSERT_GT(helicopter.look().load, 0);
    ASSERT_LT(helicopter.look().load, 1) << "it came onto the map before it was full";
    EXPECT_EQ(ann.copyOf(helicopter)->look().load, helicopter.look().load);
}

TEST_F(AircraftTest, TheHelicopterRescuesAnothersCrewButNeedsAClearing) {
    const Unit& crew = scenario.place(ann, CUT_TEAM, {300, 82});
    ann.drag(crew.position(), {600, 82});
    const Unit& helicopter = scenario.place(bob, HELICOPTER, {100, 82});
    scenario.run(0.2);
    fly(helicopter, bob.copyOf(crew)->position() + QPointF(10, 10));
    EXPECT_THAT(helicopter.position(), IsNear(QPointF(300, 82), 5)) << "the crew stopped and waited";
    EXPECT_EQ(ann.copyOf(helicopter)->passenger(), &crew);

    fly(helicopter, kInTheWood);
    EXPECT_TRUE(helicopter.bubble().text().contains("drop a unit on \ndense trees"));
    EXPECT_TRUE(crew.isAboard());

    fly(helicopter, {200, 400});
    ann.drag(crew.position(), {200, 440});
    await([&] { return crew.route().path().isEmpty(); });
    for (const Member* member : {&ann, &bob}) {
        EXPECT_TRUE(member->copyOf(crew)->isAfield());
        EXPECT_THAT(member->copyOf(crew)->position(), IsNear(QPointF(200, 440), 1e-6));
    }
}

// A change of mode is no order to go anywhere, on the screen that sent it or on any other. A new path is, and the
// helicopter's owner says where it stopped.
TEST_F(AircraftTest, OnlyACrewsNewPathCallsTheHelicopterOffAndItStopsInOnePlaceForAll) {
    Member& cat = scenario.join("Cat");
    const Unit& helicopter = scenario.place(bob, HELICOPTER, {100, 82});
    const Unit& crew = scenario.place(ann, CUT_TEAM, {300, 82});
    const auto everyCopyOf = [&](const Unit& unit) {
        return std::array<const Unit*, 3>{ann.copyOf(unit), bob.copyOf(unit), cat.copyOf(unit)};
    };
    scenario.run(0.5);
    bob.drag(helicopter.position(), bob.copyOf(crew)->position() + QPointF(10, 10));
    scenario.run(1);
    ann.choose("Run");
    await([&] {
        return std::ranges::all_of(everyCopyOf(helicopter),
                                   [](const Unit* copy) { return copy->route().path().isEmpty(); });
    });
    for (const Unit* copy : everyCopyOf(crew)) {
        EXPECT_TRUE(copy->isAboard());
        EXPECT_EQ(copy->state(), UnitState::NORMAL);
    }

    fly(helicopter, {500, 82});
    fly(helicopter, {200, 300});
    bob.drag(helicopter.position(), bob.copyOf(crew)->position() + QPointF(10, 10));
    scenario.run(1);
    ann.drag(crew.position(), {600, 300});
    scenario.run(1);
    for (const Unit* copy : everyCopyOf(helicopter)) {
        EXPECT_EQ(copy->targetUnit(), nullptr);
        EXPECT_TRUE(copy->route().path().isEmpty());
        EXPECT_THAT(copy->position(), IsNear(helicopter.position(), 1e-6));
    }
    for (const Unit* copy : everyCopyOf(crew))
        EXPECT_FALSE(copy->isAboard());
}

// The finger may pass a crew on the way and mark it for a moment. Only where the drawing ends does the helicopter
// stop the crew, on every screen at the owner's lift.
TEST_F(AircraftTest, AHelicoptersPathThatOnlyPassesACrewStopsItOnNoScreen) {
    const Unit& helicopter = scenario.place(bob, HELICOPTER, {100, 300});
    const Unit& crew = scenario.place(ann, CUT_TEAM, {300, 82});
    ann.drag(crew.position(), {700, 82});
    scenario.run(0.5);
    bob.press(helicopter.position());
    bob.move(bob.copyOf(crew)->position());
    scenario.run(0.5);
    bob.move({500, 300});
    scenario.run(0.5);
    bob.lift({500, 300});
    scenario.run(1);
    for (const Member* member : {&ann, &bob}) {
        EXPECT_EQ(member->copyOf(crew)->carrier(), nullptr);
        EXPECT_FALSE(member->copyOf(crew)->route().path().isEmpty());
        EXPECT_THAT(member->copyOf(crew)->position(), IsNear(crew.position(), 2));
    }
}

// Until word of a new path comes, the others' copies fly on along the old one and may arrive where the owner's never
// will. So the first word of a new path goes at once, even right after the word that ended the last.
TEST_F(AircraftTest, AHelicopterCalledAwayJustBeforeAPickupTakesNobodyOnAnyScreen) {
    const Unit& crew = scenario.place(ann, CUT_TEAM, {300, 82});
    const Unit& helicopter = scenario.place(bob, HELICOPTER, {286, 82});
    scenario.run(1);
    bob.drag(helicopter.position(), bob.copyOf(crew)->position());
    scenario.run(3 * Clock::kFrameSeconds);
    bob.press(helicopter.position());
    for (int frame = 0; frame < 15; ++frame) {
        bob.move(helicopter.position() + QPointF(-60, 60));
        scenario.run(Clock::kFrameSeconds);
    }
    bob.lift(helicopter.position() + QPointF(-60, 60));
    scenario.run(2);
    ASSERT_EQ(helicopter.passenger(), nullptr);
    for (const Unit* copy : copiesOf(helicopter))
        EXPECT_EQ(copy->passenger(), nullptr);
    for (const Member* member : {&ann, &bob})
        EXPECT_FALSE(member->copyOf(crew)->isAboard());
}

// Only the helicopter's owner judges its crash, and the others hear of it a moment later: by then their copies may
// have reached the crew and taken it aboard. A wreck carries nobody, so on every screen the crew stands on the ground
// again, where its own owner says.
TEST_F(AircraftTest, AHelicopterThatCrashesJustShortOfItsPickupLeavesTheCrewOnTheGroundOnEveryScreen) {
    Member& cat = scenario.join("Cat");
    cat.line().delaySeconds = 0.01;
    const Unit& crew = scenario.place(ann, HOSE_TEAM, {300, 82});
    const Unit& helicopter = scenario.place(bob, HELICOPTER, {100, 82});
    scenario.place(ann, HELICOPTER, {300, 23});
    scenario.run(1);
    bob.drag(helicopter.position(), bob.copyOf(crew)->position());
    scenario.run(0.3);
    bob.line().delaySeconds = 1;
    await([&] { return helicopter.isDoomed(); });
    ASSERT_EQ(helicopter.passenger(), nullptr) << "the owner's copy crashed before it reached the crew";
    scenario.run(4);
    for (const Member* member : {&ann, &bob, &cat}) {
        ASSERT_FALSE(member->units.find(HELICOPTER, helicopter.id()));
        EXPECT_FALSE(member->copyOf(crew)->isAboard());
        EXPECT_TRUE(member->copyOf(crew)->isAfield());
        EXPECT_THAT(member->copyOf(crew)->position(), IsNear(crew.position(), 1e-6));
    }

    ann.drag(crew.position(), {200, 200});
    await([&] { return crew.route().path().isEmpty(); });
    scenario.run(1);
    for (const Member* member : {&ann, &bob, &cat})
        EXPECT_THAT(member->copyOf(crew)->position(), IsNear(QPointF(200, 200), 1e-6));
}

// A unit still in its owner's hand is nowhere yet for the others, so no carrier takes it on any screen.
TEST_F(AircraftTest, NoCarrierMarksAUnitThatIsStillBeingPlaced) {
    const Unit& helicopter = scenario.place(ann, HELICOPTER, {100, 82});
    bob.panels.panelAddUnits()->add(CUT_TEAM);
    scenario.run(0.5);
    const Unit& crew = *bob.units.unitList().back();
    ASSERT_FALSE(crew.isPlaced());
    ann.drag(helicopter.position(), crew.position());
    await([&] { return helicopter.route().path().isEmpty() && bob.copyOf(helicopter)->route().path().isEmpty(); });
    for (const Member* member : {&ann, &bob}) {
        EXPECT_EQ(member->copyOf(helicopter)->targetUnit(), nullptr);
        EXPECT_FALSE(member->copyOf(crew)->isAboard());
    }
}

TEST_F(AircraftTest, AJumperDriftsIsInjuredByATreeAndBoardsAgainOffTheMap) {
    constexpr int kInjuredFrame = 4;
    blow(99, 90);
    const Unit& plane = placePlane({400, 240});
    const Unit& jumper = *plane.passenger();
    fly(plane, {700, 240});
    EXPECT_EQ(ann.copyOf(jumper)->state(), UnitState::PARACHUTING);
    scenario.run(5);
    for (int attempt = 0; attempt < 2; ++attempt)
        bob.drag(jumper.position(), {500, 100});
    scenario.run(9.9);
    for (const Unit* copy : copiesOf(jumper)) {
        EXPECT_THAT(copy->position(), IsNear(kInTheWood, 6));
        EXPECT_EQ(copy->look().icon.frame, kInjuredFrame);
        EXPECT_EQ(copy->look().countdownTag, "20s delay");
    }
    EXPECT_FALSE(jumper.targetPoint().isShown);
    EXPECT_EQ(bob.count(TerrainState::CUT), 0);

    scenario.run(20);
    bob.drag(jumper.position(), {860, jumper.position().y()});
    bob.choose("Run");
    await([&] { return jumper.isAboard(); });
    for (const Unit* copy : copiesOf(plane)) {
        EXPECT_THAT(copy->position(), IsNear(QPointF(800, kInTheWood.y()), 15));
        EXPECT_NE(copy->passenger(), nullptr);
    }

    // This landing changes the mode back to "Cut". The line has cleared, so word of it overtakes Ann's own copy.
    bob.line().delaySeconds = 0.15;
    bob.drag(plane.position(), {700, 240});
    await([&] { return jumper.state() == UnitState::PARACHUTING; });
    bob.line().delaySeconds = 0.01;
    scenario.run(6);
    for (const Unit* copy : copiesOf(jumper)) {
        EXPECT_EQ(copy->state(), UnitState::CUT);
        EXPECT_EQ(copy->look().icon.frame, kInjuredFrame);
    }
}

// Only the owner knows whether its plane drops by itself. Bob's drops by hand on the way, in a wind.
TEST_F(AircraftTest, AJumperLeavesItsPlaneOnEveryScreenWhereItsOwnerDropsIt) {
    blow(40, 90);
    const Unit& plane = placePlane({100, 100});
    const Unit& jumper = *plane.passenger();
    scenario.run(1);
    bob.drag(plane.position(), {300, 100});
    bob.choose("Auto Drop Smokejumper");
    await([&] { return plane.route().path().isEmpty(); });
    for (const Unit* copy : copiesOf(jumper))
        EXPECT_TRUE(copy->isAboard());

    bob.drag(plane.position(), {800, 100});
    await([&] { return plane.position().x() > 500; });
    bob.choose("Drop Smokejumper");
    scenario.run(6);
    ASSERT_EQ(jumper.state(), UnitState::CUT);
    for (const Unit* copy : copiesOf(jumper)) {
        EXPECT_FALSE(copy->isAboard());
        EXPECT_EQ(copy->state(), UnitState::CUT);
        EXPECT_THAT(copy->position(), IsNear(jumper.position(), 1));
    }
}

// A jumper whom the wind takes beside the map boards its plane there. Word of the owner's landing reaches Ann's copy
// after it has come down and boarded, or while it still falls.
TEST_F(AircraftTest, AJumperThatComesDownBesideTheMapBoardsItsPlaneOnEveryScreen) {
    blow(99, 180);
    double y = 40;
    for (const auto& [jumpDelaySeconds, landingDelaySeconds] : {std::pair(0.05, 0.5), std::pair(0.5, 0.01)}) {
        SCOPED_TRACE(testing::Message() << "word of the landing after " << landingDelaySeconds << " s");
        const Unit& plane = placePlane({300, y += 120});
        const Unit& jumper = *plane.passenger();
        fly(plane, {40, y});
        bob.line().delaySeconds = jumpDelaySeconds;
        await([&] { return ann.copyOf(jumper)->state() == UnitState::PARACHUTING; });
        bob.line().delaySeconds = landingDelaySeconds;
        await([&] { return jumper.isAboard(); });
        scenario.run(1);
        ASSERT_LT(jumper.position().x(), 0);
        for (const Unit* copy : copiesOf(jumper)) {
            EXPECT_TRUE(copy->isAboard());
            EXPECT_EQ(copy->state(), UnitState::ONBOARD);
        }
        EXPECT_EQ(ann.copyOf(plane)->passenger(), ann.copyOf(jumper));
        EXPECT_THAT(ann.copyOf(plane)->position(), IsNear(plane.position(), 1));
    }
}

// With its plane gone, nothing fetches a jumper that walks off the map: it walks on as any crew, back onto the map too,
// and goes on cutting there on every screen.
TEST_F(AircraftTest, AJumperWhosePlaneHasGoneWalksOffTheMapAndBackAsACrew) {
    Unit& plane = placePlane({100, 100});
    const Unit& jumper = *plane.passenger();
    fly(plane, {60, 100});
    await([&] { return jumper.state() == UnitState::CUT; });
    bob.units.dismiss(plane);
    bob.drag(jumper.position(), {-30, jumper.position().y()});
    await([&] { return jumper.route().path().isEmpty(); });
    bob.drag(jumper.position(), {60, jumper.position().y()});
    await([&] { return jumper.route().path().isEmpty(); });
    scenario.run(1);
    for (const Unit* copy : copiesOf(jumper))
        EXPECT_EQ(copy->state(), UnitState::CUT);
}

TEST_F(AircraftTest, EachCollisionLightsAFireAndGroundsThePilotsLongerEvenAfterARestart) {
    const auto collide = [&] {
        scenario.place(ann, HELICOPTER, {336, 176});
        const Unit& tanker = scenario.place(bob, BOMBER, {100, 176});
        await([&] { return tanker.isDoomed(); });
        scenario.run(2.5);
        EXPECT_TRUE(ann.units.unitList().empty());
        EXPECT_TRUE(bob.units.unitList().empty());
    };
    const auto messageOf = [](Member& member) { return member.notices.panelGameOver()->message().toStdString(); };
    const auto isGrounded = [](Member& member) {
        member.panels.panelAddUnits()->add(HELICOPTER);
        const bool isRefused = member.notices.alertTitle() == "Collision Penalty!";
        if (isRefused)
            member.notices.pressAlertButton();
        return isRefused;
    };

    collide();
    EXPECT_EQ(messageOf(bob), "Bob(guest) and Ann(guest) have collided. \n\nThere is a delay penalty of 0:00:30\n"
                              "before you can add another aircraft. \n\nThis penalty is cumulative so be careful.");
    EXPECT_EQ(bob.cell(42, 22).state, TerrainState::FIRE);
    scenario.run(26);
    EXPECT_TRUE(isGrounded(ann));
    EXPECT_TRUE(isGrounded(bob));

    scenario.run(2);
    collide();
    EXPECT_THAT(messageOf(ann), HasSubstr("0:01:00"));
    Member& back = scenario.join("Bob", Scenario::SignIn::Guest, scenario.quit(bob));
    scenario.run(45);
    EXPECT_TRUE(isGrounded(back));
    scenario.run(13);
    EXPECT_FALSE(isGrounded(back));
}

// Bob's plane turns away on his screen, and flies on into Ann's helicopter on hers until word of the turn arrives.
TEST_F(AircraftTest, AnAircraftCrashesOnEveryScreenWhereItsOwnersCrashedAndNowhereElse) {
    const Unit& plane = placePlane({100, 100});
    const QString helicopterID = scenario.place(ann, HELICOPTER, {400, 100}).id();
    await([&] { return plane.position().x() > 300; });
    bob.line().delaySeconds = 1.5;
    bob.drag(plane.position(), {300, 460});
    await([&] { return !ann.units.find(HELICOPTER, helicopterID); });
    scenario.run(4);
    EXPECT_FALSE(bob.units.find(HELICOPTER, helicopterID));
    ASSERT_TRUE(plane.isInPlay());
    ASSERT_TRUE(ann.copyOf(plane));

    // Bob's line is quick again, which he learns from the first of his records that comes back.
    bob.line().delaySeconds = 0.01;
    bob.drag(plane.position(), {200, 460});
    scenario.run(0.5);
    bob.drag(plane.position(), {100, 400});
    scenario.run(0.5);
    EXPECT_THAT(ann.copyOf(plane)->position(), IsNear(plane.position(), 5));
    EXPECT_NE(ann.copyOf(plane)->passenger(), nullptr);
}

// Each screen takes up a new game speed a frame or more apart from the others, so a plane's last step before it holds
// off the map is as long on no two of them.
TEST_F(AircraftTest, APlaneHoldsOffTheMapAtOneSpotOnEveryScreenWhateverTheGameSpeed) {
    const Unit& tanker = scenario.place(bob, RETARDANT_BOMBER, {60, 100});
    fly(tanker, {560, 100});
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    await([&] {
        return std::ranges::all_of(copiesOf(tanker), [](const Unit* copy) { return copy->position().x() > 840; });
    });
    scenario.run(1);
    EXPECT_THAT(ann.copyOf(tanker)->position(), IsNear(tanker.position(), 0.5));
    EXPECT_THAT(tanker.position(), IsNear(QPointF(850, 100), 0.5)) << "50 px past the edge";
}

// The owner sends a new path at most once each ten frames, so a path drawn at once after another reaches the others
// only after the owner's copy has begun to turn along it. The others' copies must then swing on from the owner's
// heading, or they fly out elsewhere.
TEST_F(AircraftTest, AnAircraftThatTurnsBeforeTheOthersHearOfItFliesOutWhereItsOwnersDoes) {
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    const Unit& tanker = scenario.place(bob, RETARDANT_BOMBER, {100, 100});
    scenario.run(0.5);
    bob.drag(tanker.position(), tanker.position() + QPointF(60, 0));
    scenario.run(Clock::kFrameSeconds);
    bob.press(tanker.position());
    for (int frame = 0; frame < 8; ++frame) {
        bob.move(tanker.position() + QPointF(40, 60));
        scenario.run(Clock::kFrameSeconds);
    }
    bob.lift(tanker.position() + QPointF(40, 60));
    const QRectF nearTheMap = QRectF(0, 0, 800, 560).adjusted(-45, -45, 45, 45);
    await([&] {
        return std::ranges::none_of(copiesOf(tanker),
                                    [&](const Unit* copy) { return nearTheMap.contains(copy->position()); });
    });
    EXPECT_THAT(ann.copyOf(tanker)->position(), IsNear(tanker.position(), 1));
}

TEST_F(AircraftTest, AMemberAndANewcomerSeeEveryAircraftAndItsLoadAsTheOwnerDoes) {
    double y = -20;
    for (const UnitType type : {BOMBER, MARTIN_MARS, HELICOPTER, RETARDANT_BOMBER, P3RETARDANT_BOMBER})
        scenario.place(bob, type, {-60, y += 80});
    const Unit& plane = placePlane({-60, y + 80});
    scenario.run(10);
    for (const Unit* unit : bob.units.layers().unitLayer())
        bob.drag(unit->position(), {600, unit->position().y()});
    Member& cat = scenario.join("Cat");
    scenario.run(3);

    ASSERT_EQ(bob.units.unitList().size(), 7U);
    for (const Unit* unit : bob.units.unitList()) {
        SCOPED_TRACE(testing::Message() << "unit " << int(unit->type()));
        EXPECT_GT(unit->position().x(), 0);
        for (const Member* other : {&ann, &cat}) {
            const Unit* copy = other->copyOf(*unit);
            ASSERT_NE(copy, nullptr);
            EXPECT_TRUE(copy->look().isVisible);
            EXPECT_THAT(copy->position(), IsNear(unit->position(), 12));
            EXPECT_NEAR(copy->look().load, unit->look().load, 0.01);
            EXPECT_EQ(copy->state(), unit->state());
        }
    }

    // The newcomer has linked the two by their id, so its own copy of the plane drops the jumper.
    const Unit* jumper = cat.copyOf(*plane.passenger());
    EXPECT_EQ(cat.copyOf(plane)->passenger(), jumper);
    await([&] { return jumper->state() == UnitState::CUT; });
    EXPECT_THAT(jumper->position(), IsNear(QPointF(600, y + 80), 1e-6));
}

// Cat comes into the room on a slow line while Bob's jumper falls, slowly, at a tenth of the speed. Her copy, which
// first heard of it in mid-fall, fell from there for the whole of the fall, and stood in the air until the word of his
// landing came, the line's way after he came down.
TEST_F(AircraftTest, ANewcomerSeesAJumperInMidFallComeDownWhenAndWhereItsOwnersDoes) {
    blow(99, 90);
    const Unit& plane = placePlane({100, 100});
    const Unit& jumper = *plane.passenger();
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(10);
    scenario.run(1);
    bob.choose("Drop Smokejumper");
    Member& cat = joinOnASlowLine("Cat", 0.2);
    const Unit* copy = cat.copyOf(jumper);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(jumper.state(), UnitState::PARACHUTING) << "it was still falling when Cat came";
    ASSERT_EQ(copy->state(), UnitState::PARACHUTING);
    speed.setValue(100);
    int framesApart = 0;
    double farthest = 0;
    for (int frame = 0;
         frame < 30 * 30 && (copy->state() == UnitState::PARACHUTING || jumper.state() == UnitState::PARACHUTING);
         ++frame) {
        scenario.run(Clock::kFrameSeconds);
        framesApart += copy->state() != jumper.state();
        farthest = std::max(farthest, distance(copy->position(), jumper.position()));
    }
    EXPECT_EQ(jumper.state(), UnitState::CUT);
    EXPECT_LE(framesApart, 1);
    EXPECT_LT(farthest, 8);
}

// A jumper rides its plane wherever the plane goes: in its owner's hand, where nobody tells a newcomer of the plane,
// and out of the game, when the plane is dismissed or crashes, where the jumper stays aboard, still paid for. Every
// screen, a newcomer's too, holds what Bob's does.
TEST_F(AircraftTest, EveryScreenHoldsAJumperAboardWhereItsOwnerDoes) {
    const auto expectTheSameUnits = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const Member& member : scenario.members()) {
            const Divergence divergence = compareCopies(ann, member);
            EXPECT_EQ(divergence.missing, 0) << member.room.playerName().toStdString();
            EXPECT_EQ(divergence.extra, 0) << member.room.playerName().toStdString();
        }
    };
    bob.panels.panelAddUnits()->add(SMOKEJUMPER);
    scenario.run(0.5);
    Unit& plane = *bob.units.unitList().back();
    ASSERT_NE(plane.passenger(), nullptr);
    const QString dismissedID = plane.id();
    Member& cat = scenario.join("Cat");
    scenario.run(3);
    expectTheSameUnits("while Bob holds the plane");
    ASSERT_NE(cat.copyOf(plane), nullptr);
    EXPECT_FALSE(cat.copyOf(plane)->isPlaced());
    EXPECT_NE(cat.copyOf(plane)->passenger(), nullptr);

    bob.drag(plane.position(), {100, 300});
    scenario.run(1);
    expectTheSameUnits("once it is placed");
    bob.choose("Dismiss");
    const Unit& crashing = placePlane({100, 100});
    const QString crashedID = crashing.id();
    scenario.run(1);
    scenario.place(ann, HELICOPTER, crashing.position() + QPointF(200, 0));
    await([&] { return !crashing.isInPlay(); });
    scenario.run(3);
    ASSERT_EQ(bob.units.numUnits(), 2 * 15);

    Member& dan = scenario.join("Dan");
    scenario.run(3);
    expectTheSameUnits("once the planes have gone");
    for (const QString& id : {dismissedID, crashedID}) {
        EXPECT_NE(dan.units.find(SMOKEJUMPER, id), nullptr);
        EXPECT_EQ(dan.units.find(SMOKEJUMPER_PLANE, id), nullptr);
    }
}

} // namespace
} // namespace outland::test
