#include "support/Copies.h"
#include "support/IsNear.h"
#include "support/Printers.h"
#include "support/Scenario.h"
#include "support/TestMap.h"
#include "units/GroundUnit.h"
#include "units/Unit.h"

#include <gmock/gmock.h>

namespace outland::test {
namespace {

using enum UnitType;

constexpr double kRoadY = 82;
constexpr double kLaneY = 250;

/// Grass, with a road along rows 9 to 11, and along rows 30 to 32 a lane whose road turns to gravel halfway.
StoredGrid roadside() {
    StoredGrid grid = flatGrid(100, 40, TerrainType::GRASS);
    paint(grid, {0, 9, 100, 3}, TerrainType::ROAD);
    paint(grid, {0, 30, 50, 3}, TerrainType::ROAD);
    paint(grid, {50, 30, 50, 3}, TerrainType::GRAVEL);
    return grid;
}

/// A unit that one player sends across the map while the other watches.
struct Trip {
    const char* name;
    UnitType type;
    bool isTheCommanders; ///< Ann's, watched by Bob, rather than Bob's, watched by Ann.
    QPointF from;
    QPointF to;
    int gameSpeedPercent = 100;
    std::optional<int> gameSpeedOnTheWay; ///< What the commander sets once the unit is on its way.
};

void PrintTo(const Trip& trip, std::ostream* out) {
    *out << trip.name;
}

/// Signs a member in, puts it on a line of this delay, and has it enter and wait until it is in step with the room.
Member& joinOn(Scenario& scenario, const QString& name, double delaySeconds) {
    Member& member = scenario.arrive(name);
    member.line().delaySeconds = delaySeconds;
    scenario.enter(member);
    require(scenario.runUntil([&] { return isInStep(member); }), "the member did not get into the game");
    return member;
}

// Ann commands on a quick line and Bob is on a slow one, so that each record of a unit is a good few frames old when
// it shows the unit on the other screen.
struct CopiesInStepTest : testing::Test {

    /// At top speed Bob presses on his water bomber off the map and draws its path onto the map, at once or a frame
    /// after the press. Returns how far Ann's copy was from his at most, once the first word could have come.
    double farthestCopyOfATankerFlyingAsBobDraws(bool waitsAFrameAfterThePress) {
        const Unit& tanker = scenario.place(bob, BOMBER, {-60, 160});
        SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
        speed.setValue(speed.maximum());
        scenario.run(1);
        const Unit& copy = *ann.copyOf(tanker);
        const QPointF start = tanker.position();

        bob.press(start);
        if (waitsAFrameAfterThePress)
            scenario.run(Clock::kFrameSeconds);
        bob.move(start + QPointF(400, 100));
        double farthest = 0;
        for (int frame = 1; frame <= 20; ++frame) {
            scenario.run(Clock::kFrameSeconds);
            if (frame > 5)
                farthest = std::max(farthest, distance(tanker.position(), copy.position()));
        }
        bob.lift(start + QPointF(400, 100));
        EXPECT_GT(tanker.position().x(), 200);
        return farthest;
    }

    /// At top speed Bob places an engine at `at` and draws its path on ahead of it, 24 px a frame or as given, for 25
    /// frames, his finger first that far ahead of it. Returns how far Ann's copy was from his at most, once the first
    /// word could have come.
    double farthestCopyOfAnEngineDrivenOnAsBobDraws(QPointF at, double fingerStep = 24, double lead = 0) {
        const Unit& engine = scenario.place(bob, ENGINE, at);
        SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
        speed.setValue(speed.maximum());
        scenario.run(1);
        const Unit& copy = *ann.copyOf(engine);

        QPointF finger = engine.position();
        bob.press(finger);
        finger += QPointF(lead, 0);
        double farthest = 0;
        for (int frame = 1; frame <= 25; ++frame) {
            finger += QPointF(fingerStep, 0);
            bob.move(finger);
            scenario.run(Clock::kFrameSeconds);
            if (frame > 5)
                farthest = std::max(farthest, distance(engine.position(), copy.position()));
        }
        bob.lift(finger);
        return farthest;
    }

    Scenario scenario{roadside(), 200};
    Member& ann = joinOn(scenario, "Ann", 0.03);
    Member& bob = joinOn(scenario, "Bob", 0.09);
};

struct TripTest : CopiesInStepTest, testing::WithParamInterface<Trip> {};

// While the unit goes, the copy is never farther from its owner's than half the way that the owner's goes in a frame,
// where a copy that took the record's word for where the unit is now would be three or four frames behind.
TEST_P(TripTest, ACopyGoesWhereItsOwnersIsNotWhereItWasWhenTheRecordLeft) {
    const Trip& trip = GetParam();
    Member& owner = trip.isTheCommanders ? ann : bob;
    Member& watcher = trip.isTheCommanders ? bob : ann;
    ann.panels.panelMainMenu()->gameSpeedSlider()->setValue(trip.gameSpeedPercent);
    Unit& unit = scenario.place(owner, trip.type, trip.from);
    scenario.run(2);
    const Unit* copy = watcher.copyOf(unit);
    ASSERT_NE(copy, nullptr);

    owner.drag(unit.position(), trip.to);
    ASSERT_TRUE(scenario.runUntil([&] { return copy->route().path().size() > 1; }, 2));
    const double width = owner.map.grid().terrainWidth();
    double lastStep = 0;
    double worstFrames = 0;
    int framesMoved = 0;
    // Until the unit has stood for a second or left the map.
    for (int stillFrames = 0; stillFrames < 30 && unit.position().x() < width;) {
        if (trip.gameSpeedOnTheWay && framesMoved == 30)
            ann.panels.panelMainMenu()->gameSpeedSlider()->setValue(*trip.gameSpeedOnTheWay);
        scenario.run(Clock::kFrameSeconds);
        const double step = distance(unit.position(), unit.look().previous.position);
        stillFrames = step == 0 ? stillFrames + 1 : 0;
        if (step > 0) {
            lastStep = step;
            ++framesMoved;
        }
        worstFrames = std::max(worstFrames, distance(copy->position(), unit.position()) / lastStep);
    }
    EXPECT_GE(framesMoved, 30);
    EXPECT_LE(worstFrames, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, TripTest,
    testing::Values(Trip{"AnAirTankerOnItsPathAndStraightOnPastIt", BOMBER, false, {100, 200}, {500, 250}},
                    Trip{"AnEngineOnTheRoad", ENGINE, false, {40, kRoadY}, {600, kRoadY}},
                    Trip{"TheCommandersEngineAtThriceTheSpeed", ENGINE, true, {40, kRoadY}, {700, kRoadY}, 300},
                    Trip{"AnAirTankerAsTheCommanderSpeedsUp", BOMBER, false, {100, 200}, {300, 250}, 100, 500},
                    Trip{"AnEngineAsTheCommanderPauses", ENGINE, false, {40, kRoadY}, {600, kRoadY}, 300, 0}),
    [](const testing::TestParamInfo<Trip>& info) { return std::string(info.param.name); });

// The owner tells of a new pace once the frame has taken its step at that pace, as a copy that hears of it goes on from
// there. Told from before the step, every copy drove on a frame behind the owner's, 6 px on gravel at top speed.
TEST_F(CopiesInStepTest, AtTopSpeedACopyDrivesOnInStepOnceItHearsOfANewPace) {
    const Unit& engine = scenario.place(bob, ENGINE, {40, kLaneY});
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    scenario.run(1);
    const Unit& copy = *ann.copyOf(engine);
    const auto paceOf = [](const Unit& unit) {
        return dynamic_cast<const GroundUnit&>(unit).speedVariantBasedOnTerrain();
    };
    bob.drag(engine.position(), {700, kLaneY});

    int framesOnGravel = 0;
    double farthestInFrames = 0;
    while (engine.route().path().length() > 0) {
        scenario.run(Clock::kFrameSeconds);
        const double step = distance(engine.position(), engine.look().previous.position);
        if (paceOf(engine) == 1 || paceOf(copy) != paceOf(engine) || step == 0)
            continue;
        ++framesOnGravel;
        farthestInFrames = std::max(farthestInFrames, distance(copy.position(), engine.position()) / step);
    }
    EXPECT_GT(framesOnGravel, 10);
    EXPECT_LE(farthestInFrames, 0.5);
}

// The owner judges a drop where it looks at the way ahead, often before the frame's step. Its word tells the tanker
// as it stands between two frames, so that at top speed, where a frame is 15 px and a twentieth of a load, every copy
// drops in step with the owner's once it has heard of the drop, from the first splash on.
TEST_F(CopiesInStepTest, AtTopSpeedEveryCopyOfATankerDropsInStepWithItsOwners) {
    ann.lightFire({40, 25}, {44, 25});
    const Unit& retardant = scenario.place(bob, RETARDANT_BOMBER, {-60, 40});
    const Unit& water = scenario.place(bob, BOMBER, {-60, 200});
    const std::array tankers{&retardant, &water};
    ASSERT_TRUE(scenario.runUntil([&] { return retardant.look().load == 1 && water.look().load == 1; }, 90));
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    scenario.run(1);
    bob.drag(retardant.position(), {500, 40});
    bob.drag(water.position(), {340, 200});

    std::array<bool, 2> isHeard{};
    double farthest = 0;
    double mostLoadApart = 0;
    for (int frame = 0; frame < 3 * 30; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        for (std::size_t index = 0; index < tankers.size(); ++index) {
            const Unit& tanker = *tankers[index];
            const Unit& copy = *ann.copyOf(tanker);
            isHeard[index] |= copy.state() == UnitState::WATER_DROP;
            if (!isHeard[index])
                continue;
            farthest = std::max(farthest, distance(tanker.position(), copy.position()));
            mostLoadApart = std::max(mostLoadApart, std::abs(tanker.look().load - copy.look().load));
        }
    }
    EXPECT_THAT(isHeard, testing::Each(true));
    EXPECT_LT(farthest, 8);
    EXPECT_LT(mostLoadApart, 0.01);
}

// A word of a path that is being drawn tells the unit as it stands once its frame has taken its step. At top speed,
// where a frame is 15 px, a word from before the step left every copy a frame behind until the next word.
TEST_F(CopiesInStepTest, AtTopSpeedACopyFliesAPathThatIsBeingDrawnInStepWithItsOwners) {
    EXPECT_LT(farthestCopyOfATankerFlyingAsBobDraws(false), 8);
}

// The first word of a new path goes at once, with little more than the unit's own spot in it, and the next only ten
// frames later. A plane waiting off the map would sit there on every other screen meanwhile, while its owner's flew
// in at 15 px a frame. So the path's first stretch goes at once as well.
TEST_F(CopiesInStepTest, AtTopSpeedACopyFliesOffAlongAPathFromItsFirstStretch) {
    EXPECT_LT(farthestCopyOfATankerFlyingAsBobDraws(true), 8);
}

// At top speed the word of a jump is more than a second of the game old when it comes, and a copy that began its fall
// then drifted apart from its owner's all the way down in the wind, and landed that much later. It falls on from where
// the owner's has come meanwhile. And where the commander turns the wind as Bob drops, Bob's jumper drifts with the
// wind that his screen has, and Ann's copy with it, not with the new one that her screen already has.
TEST_F(CopiesInStepTest, AtTopSpeedAJumpersCopyFallsInStepWithItsOwners) {
    Wind& wind = ann.map.wind();
    wind.stopRandomWind();
    wind.setArrow(99, 90);
    wind.sendWindInfo();
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    double y = 0;
    for (const bool turnsTheWind : {false, true}) {
        SCOPED_TRACE(turnsTheWind ? "as the wind turns" : "in a steady wind");
        bob.panels.panelAddUnits()->add(SMOKEJUMPER);
        scenario.run(0.5);
        Unit& plane = *bob.units.unitList().back();
        bob.drag(plane.position(), {100, y += 60});
        const Unit& jumper = *plane.passenger();
        const Unit& copy = *ann.copyOf(jumper);
        scenario.run(0.2);
        if (turnsTheWind) {
            wind.setArrow(99, 0);
            wind.sendWindInfo();
        }
        bob.choose("Drop Smokejumper");
        ASSERT_TRUE(scenario.runUntil([&] { return copy.state() == UnitState::PARACHUTING; }));
        const QPointF from = jumper.position();
        double farthest = 0;
        while (jumper.state() == UnitState::PARACHUTING) {
            farthest = std::max(farthest, distance(copy.position(), jumper.position()));
            scenario.run(Clock::kFrameSeconds);
        }
        EXPECT_GT(jumper.position().y() - from.y(), 50) << "Bob's wind took it down the map";
        EXPECT_LT(farthest, 8);
        scenario.run(Clock::kFrameSeconds);
        EXPECT_EQ(copy.state(), UnitState::CUT) << "Ann's copy came down with Bob's";
        wind.setArrow(99, 90);
        wind.sendWindInfo();
        scenario.run(1);
    }
}

// A finger lifts between two frames, a good part of a frame after the clock's reading that its word tells the unit at.
// At top speed a copy that counted the word's age from when it left made up a frame fewer than its owner's had taken,
// and flew a frame's 16 px behind it for as long as no word followed.
TEST_F(CopiesInStepTest, AtTopSpeedACopyFliesInStepAfterAFingerThatLiftsBetweenTwoFrames) {
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    const Unit& tanker = scenario.place(bob, BOMBER, {60, 160});
    scenario.run(Clock::kFrameSeconds);
    const Unit& copy = *ann.copyOf(tanker);
    const QPointF to = tanker.position() + QPointF(300, 60);
    bob.press(tanker.position());
    bob.move(to);
    scenario.service.clock.realTime().after(0.8 * Clock::kFrameSeconds, [&] { bob.lift(to); });
    double farthest = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        if (frame > 10)
            farthest = std::max(farthest, distance(tanker.position(), copy.position()));
    }
    ASSERT_FALSE(tanker.isCollect());
    EXPECT_GT(tanker.position().x(), to.x()) << "it flew on past the path's end";
    EXPECT_LT(farthest, 8);
}

// Only an aircraft's owner judges its crash, and at top speed the word of it is more than a second of the game old when
// it comes. Each copy has its wreck pulse that much less, so that it leaves every screen in the frame in which it
// leaves its owner's, where it stood on the others for the word's way.
TEST_F(CopiesInStepTest, AtTopSpeedAWreckLeavesEveryScreenWithItsOwners) {
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    const Unit& helicopter = scenario.place(ann, HELICOPTER, {500, 176});
    scenario.run(0.5);
    const Unit& tanker = scenario.place(bob, BOMBER, {100, 176});
    struct Wreck {
        const Unit& unit;
        const Member& owner;
        const Member& watcher;
        int leftOwnersAt = -1;
        int leftWatchersAt = -1;
    };
    std::array wrecks{Wreck{helicopter, ann, bob}, Wreck{tanker, bob, ann}};
    for (int frame = 0; frame < 300 && (wrecks[0].leftWatchersAt < 0 || wrecks[1].leftWatchersAt < 0); ++frame) {
        scenario.run(Clock::kFrameSeconds);
        for (Wreck& wreck : wrecks) {
            if (wreck.leftOwnersAt < 0 && !wreck.owner.copyOf(wreck.unit))
                wreck.leftOwnersAt = frame;
            if (wreck.leftWatchersAt < 0 && !wreck.watcher.copyOf(wreck.unit))
                wreck.leftWatchersAt = frame;
        }
    }
    for (const Wreck& wreck : wrecks) {
        SCOPED_TRACE(wreck.owner.room.playerName().toStdString());
        ASSERT_GE(wreck.leftOwnersAt, 0);
        EXPECT_LE(std::abs(wreck.leftWatchersAt - wreck.leftOwnersAt), 1);
    }
}

// At top speed an engine goes 8 px a frame, and the word of its path's first stretch holds only 20 px of road. Ten
// frames then passed before the next word, and every copy stood at that stretch's end while its owner's drove on
// along the stroke. A word goes once the copies would come to the end of what they know before it could reach them.
TEST_F(CopiesInStepTest, AtTopSpeedACopyDrivesOnAlongAPathThatIsBeingDrawn) {
    EXPECT_LT(farthestCopyOfAnEngineDrivenOnAsBobDraws({40, kRoadY}), 8);
    EXPECT_GT(bob.units.unitList().back()->position().x(), 200);
}

// Bob's finger leads his engine by two stretches, at its own top speed, 8 px a frame. Each word of the way drawn since
// came when Ann's copy had come to the end of the last and stood there, 20 px behind his. It drives on as the path last
// went, as far as the finger may have drawn unheard of.
TEST_F(CopiesInStepTest, AtTopSpeedACopyDrivesOnWithItsOwnersWhileTheFingerLeadsItByLittle) {
    EXPECT_LT(farthestCopyOfAnEngineDrivenOnAsBobDraws({40, kRoadY}, 8, 40), 8);
    EXPECT_GT(bob.units.unitList().back()->position().x(), 200);
}

// A word goes whenever the pace changes, also while the finger still draws: every copy drove on at the pace of the
// last word, a road's on gravel, until the next word came, and went 31 px too far. Now it goes too far only while the
// word is on its way: at most five frames, on the two lines, of the road's pace outrunning the gravel's.
TEST_F(CopiesInStepTest, AtTopSpeedACopyTakesUpANewPaceWhileThePathIsBeingDrawn) {
    const double farthest = farthestCopyOfAnEngineDrivenOnAsBobDraws({360, kLaneY});
    const Unit& engine = *bob.units.unitList().back();
    EXPECT_GT(engine.position().x(), 440) << "onto the gravel";
    const double topSpeed = ann.panels.panelMainMenu()->gameSpeedSlider()->maximum() / 100.0;
    const double outrunPerFrame = (1 - 0.7) * engine.route().speed() * topSpeed;
    EXPECT_LT(farthest, 5 * outrunPerFrame);
}

/// The wet ground on a member's screen, as the box around it: one vehicle's disc, or none.
QRect wetGround(const Member& member) {
    QRect wet;
    for (const TerrainCell& cell : member.map.grid().cells()) {
        if (cell.waterCount > 0)
            wet |= QRect(cell.position(), QSize(1, 1));
    }
    return wet;
}

// At top speed Bob draws his engine's way along the road more slowly than it drives, so that it catches up with his
// finger and stops to spray at the end of each stretch. Ann's copy heard of each stretch only once it had stopped at
// the end of the last, and sprayed there on her screen alone, at each stop, while his drove on. Every screen wets the
// discs of his word in the room's order, his own too, so both show the same discs one after the other.
TEST_F(CopiesInStepTest, AtTopSpeedEveryScreenWetsTheDiscsOfAnEngineThatCatchesUpWithTheFinger) {
    const Unit& engine = scenario.place(bob, ENGINE, {40, kRoadY});
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    scenario.run(1);

    std::map<const Member*, std::vector<QRect>> discs;
    const auto look = [&] {
        for (const Member* member : {&ann, &bob}) {
            std::vector<QRect>& seen = discs[member];
            if (const QRect wet = wetGround(*member); seen.empty() || seen.back() != wet)
                seen.push_back(wet);
        }
    };
    QPointF finger = engine.position();
    bob.press(finger);
    for (int frame = 1; frame <= 60; ++frame) {
        finger += QPointF(4, 0);
        bob.move(finger);
        scenario.run(Clock::kFrameSeconds);
        look();
    }
    bob.lift(finger);
    for (int frame = 1; frame <= 30; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        look();
    }
    EXPECT_GT(std::ranges::count_if(discs[&bob], [](QRect wet) { return !wet.isEmpty(); }), 3);
    EXPECT_EQ(discs[&ann], discs[&bob]);
    EXPECT_THAT(ann.copyOf(engine)->position(), IsNear(engine.position(), 1));
}

// The copy makes up its way frame by frame, so it arrives as the owner's does: once, at the end of the path.
TEST_F(CopiesInStepTest, ACopyThatHasCaughtUpArrivesOnceWhereItsOwnersDid) {
    Unit& engine = scenario.place(bob, ENGINE, {40, kRoadY});
    scenario.run(2);
    const qsizetype heardBefore = ann.sounds.played.count("HoseTeam");
    bob.drag(engine.position(), {200, kRoadY});
    ASSERT_TRUE(scenario.runUntil([&] { return engine.route().path().isEmpty(); }));
    scenario.run(1);
    const Unit* copy = ann.copyOf(engine);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->position(), engine.position());
    EXPECT_EQ(ann.sounds.played.count("HoseTeam") - heardBefore, 1);
}

// Ann slows the game from top speed while word of Bob's new path is on its way to her, so that her copy makes up some
// of his frames that went at ten times the speed after the change has taken hold: each goes at the speed of its time.
TEST_F(CopiesInStepTest, ACopyMakesUpEachOfItsOwnersFramesAtTheSpeedThatItWentAt) {
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    const Unit& tanker = scenario.place(bob, BOMBER, {-60, 160});
    const Unit& copy = *ann.copyOf(tanker);
    // The change takes hold a quarter of a second after Ann's choice; Bob's word takes four frames to reach her.
    for (const int framesBeforeTheChange : {1, 2, 3}) {
        SCOPED_TRACE(framesBeforeTheChange);
        speed.setValue(speed.maximum());
        scenario.run(2);
        speed.setValue(100);
        scenario.run(0.25 - framesBeforeTheChange * Clock::kFrameSeconds);
        const QPointF start = tanker.position();
        bob.drag(start, {400, 160});
        scenario.run(0.5);
        ASSERT_EQ(bob.clock.gameSpeed(), 1);
        EXPECT_GT(distance(tanker.position(), start), 20);
        EXPECT_LT(distance(tanker.position(), copy.position()), 1);
    }
}

// At top speed Bob draws his helicopter's way over a lake with his finger a little ahead of it: less than the word of
// the way drawn since takes to reach Ann, 120 ms, four frames of 12 px. Her copy came to the end of what it had heard
// of before each word, hovered there and pumped water while his flew on. It flies on as the path went until the word
// comes; and where his catches up with the finger, over the lake, the word of that comes at once and hers fills too.
TEST(HelicopterCopyTest, AtTopSpeedACopyFliesOnWithItsOwnersAcrossALakeWhileTheFingerDrawsJustAhead) {
    StoredGrid grid = roadside();
    paint(grid, {5, 14, 55, 14}, TerrainType::WATER_DEEP);
    Scenario scenario{std::move(grid)};
    Member& ann = joinOn(scenario, "Ann", 0.03);
    Member& bob = joinOn(scenario, "Bob", 0.09);
    const Unit& helicopter = scenario.place(bob, HELICOPTER, {80, 170});
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(speed.maximum());
    scenario.run(1);
    const Unit& copy = *ann.copyOf(helicopter);

    // East across the lake and onto the land with the finger 45 px ahead, moving 12 px a frame as the helicopter
    // flies; then back west with a finger that outruns it and waits for it over the water. Only the word of that
    // catch is on its way for a few frames, while the copy flies on.
    struct Stroke {
        double lead;
        double step;
        int frames;
        int mostFramesApart;
    };
    for (const Stroke& stroke : {Stroke{45, 12, 40, 0}, Stroke{0, -24, 12, 5}}) {
        QPointF finger = helicopter.position() + QPointF(stroke.lead, 0);
        bob.press(helicopter.position());
        int framesApart = 0;
        for (int frame = 1; frame <= 40; ++frame) {
            bob.move(finger);
            scenario.run(Clock::kFrameSeconds);
            if (frame < stroke.frames)
                finger += QPointF(stroke.step, 0);
            const bool isApart = distance(helicopter.position(), copy.position()) > 8 ||
                                 helicopter.state() != copy.state() ||
                                 std::abs(helicopter.look().load - copy.look().load) > 0.01;
            framesApart += frame > 6 && isApart;
        }
        bob.lift(finger);
        scenario.run(1);
        EXPECT_LE(framesApart, stroke.mostFramesApart) << "lead " << stroke.lead;
    }
    EXPECT_EQ(helicopter.look().load, 1) << "it filled where it caught up with the finger";
    EXPECT_EQ(copy.look().load, 1);
    EXPECT_THAT(copy.position(), IsNear(helicopter.position(), 1));
}

// At top speed Bob's plane flies east, and he draws its way off to the south with his finger a little ahead of it,
// less than the word of the way drawn since takes to reach Ann. His plane turns at once onto the stroke, but its
// picture swings round only slowly. Her copy came to the end of what it had heard of before each word and, unable to
// hover, flew straight on along that picture's heading, still half east, while his flew south. It flies on as the path
// went until the word comes. Then Bob's finger waits, and his plane catches up with it and flies straight on past it:
// the word of that goes at once, and her copy follows his.
TEST(PlaneCopyTest, AtTopSpeedACopyFliesOnWithItsOwnersAlongAStrokeThatTurnsItWhileTheFingerDrawsJustAhead) {
    Scenario scenario{roadside()};
    Member& ann = joinOn(scenario, "Ann", 0.03);
    Member& bob = joinOn(scenario, "Bob", 0.09);
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    for (const UnitType type : {BOMBER, RETARDANT_BOMBER}) {
        SCOPED_TRACE(static_cast<int>(type));
        const Unit& plane = scenario.place(bob, type, {60, 30});
        scenario.run(0.5);
        const Unit& copy = *ann.copyOf(plane);
        bob.drag(plane.position(), {500, 30});
        speed.setValue(speed.maximum());
        scenario.run(0.2);

        const double step = plane.route().speed() * speed.maximum() / 100.0;
        QPointF finger = plane.position() + QPointF(0, 45);
        bob.press(plane.position());
        // Once the first word could have come: while the finger leads, and once the plane has caught up with it.
        std::array<int, 2> framesApart{};
        for (int frame = 1; frame <= 24; ++frame) {
            bob.move(finger);
            scenario.run(Clock::kFrameSeconds);
            if (frame < 10)
                finger.ry() += step;
            if (frame > 6 && distance(plane.position(), copy.position()) > 8)
                ++framesApart[frame <= 10 ? 0 : 1];
        }
        bob.lift(finger);
        EXPECT_GT(plane.position().y(), 240) << "it flew south";
        EXPECT_EQ(framesApart[0], 0);
        EXPECT_LE(framesApart[1], 4) << "only while the word of the catch was on its way";
        speed.setValue(100);
        scenario.run(1);
    }
}

// At top speed Bob presses on his plane as it flies east and draws its way off to the south, slowly at first: for some
// frames his finger is too near to draw the path's first stretch, and the plane flies on meanwhile. That stretch began
// where he had pressed, and took his plane back there at once, 50 px, and every copy a word later.
TEST(PlaneCopyTest, AtTopSpeedAPlaneTakesUpItsNewPathFromWhereItHasFlownMeanwhile) {
    Scenario scenario{roadside()};
    Member& ann = joinOn(scenario, "Ann", 0.03);
    Member& bob = joinOn(scenario, "Bob", 0.09);
    SliderParam& speed = *ann.panels.panelMainMenu()->gameSpeedSlider();
    const Unit& plane = scenario.place(bob, BOMBER, {60, 30});
    scenario.run(0.5);
    const Unit& copy = *ann.copyOf(plane);
    bob.drag(plane.position(), {700, 30});
    speed.setValue(speed.maximum());
    scenario.run(0.2);

    const double step = plane.route().speed() * speed.maximum() / 100.0;
    QPointF finger = plane.position();
    bob.press(finger);
    double longestLeap = 0;
    int framesApart = 0;
    for (int frame = 1; frame <= 16; ++frame) {
        finger.ry() += frame <= 4 ? 7 : 20;
        bob.move(finger);
        scenario.run(Clock::kFrameSeconds);
        longestLeap = std::max(longestLeap, distance(plane.position(), plane.look().previous.position));
        framesApart += frame > 10 && distance(plane.position(), copy.position()) > 8;
    }
    bob.lift(finger);
    EXPECT_GT(plane.position().y(), 150) << "it flew south";
    EXPECT_LT(longestLeap, 1.1 * step);
    EXPECT_EQ(framesApart, 0);
}

// Bob aims his water bomber at a lake and, as it flies there, turns by hand the pump zone that it is to lay there.
// He holds his finger on it while the bomber arrives, lays the zone and turns to its heading: Ann's copy lays its zone
// and turns as his does, and not only once he lets go.
TEST(PumpZoneTest, ACopyLaysItsPumpZoneAlongTheHeadingThatItsOwnerIsStillTurning) {
    StoredGrid grid = roadside();
    paint(grid, {50, 15, 40, 20}, TerrainType::WATER_DEEP);
    Scenario scenario{std::move(grid)};
    Member& ann = joinOn(scenario, "Ann", 0.05);
    Member& bob = joinOn(scenario, "Bob", 0.05);
    const Unit& tanker = scenario.place(bob, BOMBER, {100, 200});
    const Unit& copy = *ann.copyOf(tanker);
    bob.drag(tanker.position(), {560, 200});
    scenario.run(1);
    const QPointF marker = tanker.targetPoint().position;
    bob.press(marker);
    bob.move(marker + QPointF(0, 100));
    ASSERT_NEAR(tanker.targetPoint().rotation, std::numbers::pi / 2, 0.01);
    ASSERT_TRUE(scenario.runUntil([&] { return tanker.route().path().isEmpty(); }, 10));
    double farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        scenario.run(Clock::kFrameSeconds);
        farthest = std::max(farthest, distance(tanker.position(), copy.position()));
    }
    EXPECT_GT(tanker.position().y(), marker.y() + 20);
    ASSERT_TRUE(copy.look().pumpZone.has_value());
    EXPECT_NEAR(copy.look().pumpZone->rotation, std::numbers::pi / 2, 0.01);
    EXPECT_LT(farthest, 1);
    bob.lift(marker + QPointF(0, 100));
    scenario.run(1);
    EXPECT_EQ(copy.look().pumpZone.has_value(), tanker.look().pumpZone.has_value());
    EXPECT_LT(distance(tanker.position(), copy.position()), 1);
}

// A unit goes a frame's step further for each frame that a screen plays at the new speed, a third of a second of game
// time at top speed. So every screen, on whatever line, takes up each new speed in the commander's frame, a pause too.
TEST(GameSpeedTest, EveryScreenTakesUpANewSpeedInTheCommandersFrame) {
    Scenario scenario{roadside()};
    std::vector<Member*> members;
    for (const double delaySeconds : {0.02, 0.037, 0.05, 0.071, 0.1}) {
        members.push_back(&joinOn(scenario, QString("P%1").arg(members.size()), delaySeconds));
    }
    Member& chief = *members.front();
    // Records of the members' own, so that each knows how long its line is.
    for (Member* member : members)
        scenario.place(*member, UnitType::ENGINE, {40, kRoadY});
    scenario.run(3);

    SliderParam& slider = *chief.panels.panelMainMenu()->gameSpeedSlider();
    for (const int percent : {1000, 0, 300, 1000, 100}) {
        SCOPED_TRACE(percent);
        slider.setValue(percent);
        std::vector<int> framesTaken(members.size(), -1);
        for (int frame = 1; frame <= 30 && std::ranges::count(framesTaken, -1) > 0; ++frame) {
            scenario.run(Clock::kFrameSeconds);
            for (std::size_t index = 0; index < members.size(); ++index) {
                if (framesTaken[index] < 0 && members[index]->clock.gameSpeed() == percent / 100.0)
                    framesTaken[index] = frame;
            }
        }
        EXPECT_GT(framesTaken.front(), 0);
        EXPECT_THAT(framesTaken, testing::Each(framesTaken.front()));
        scenario.run(2);
    }
}

// A line that stalls holds records back for longer than any receiver can tell, so a copy makes up too little of the
// way and stays behind its owner's until the next word, which a unit that drives straight on does not send. Where the
// game goes on, some word mends it; in a pause, none came, on the one picture that the players stop to look at.
TEST(GameSpeedTest, OnceAPauseHoldsEveryCopyStandsWhereItsOwnersDoes) {
    Scenario scenario{roadside()};
    Member& chief = joinOn(scenario, "Chief", 0.02);
    Member& bob = joinOn(scenario, "Bob", 0.05);
    Unit& engine = scenario.place(bob, UnitType::ENGINE, {40, kRoadY});
    scenario.run(3);
    SliderParam& slider = *chief.panels.panelMainMenu()->gameSpeedSlider();
    slider.setValue(200);
    scenario.run(1);

    bob.line().isStalled = true;
    bob.drag(engine.position(), {780, kRoadY});
    scenario.run(0.5);
    bob.line().isStalled = false;
    scenario.run(0.5);
    const Unit& copy = *chief.copyOf(engine);
    ASSERT_GT(distance(engine.position(), copy.position()), Divergence::kFarPixels);

    slider.setValue(0);
    scenario.run(2);
    EXPECT_LT(engine.position().x(), 700) << "it arrived, where its copy would have caught up in any case";
    EXPECT_LT(distance(engine.position(), copy.position()), 1);
}

// A civilian whose owner has left, and whom nobody has led since, has nobody to speak for it: the commander, who
// judges its fate, tells where it stands in a pause, or a copy that heard of its last walk late stood off for good.
TEST(GameSpeedTest, InAPauseTheCommanderTellsWhereACivilianStandsWhoseOwnerHasLeft) {
    Scenario scenario{roadside()};
    Member& chief = joinOn(scenario, "Chief", 0.02);
    Member& bob = joinOn(scenario, "Bob", 0.05);
    Member& cy = joinOn(scenario, "Cy", 0.03);
    Unit& civilian = scenario.place(bob, CIVILIAN, {40, kRoadY});
    scenario.place(bob, ENGINE, {40, kRoadY + 15});
    scenario.run(3);
    SliderParam& slider = *chief.panels.panelMainMenu()->gameSpeedSlider();
    slider.setValue(200);
    scenario.run(1);

    cy.line().isStalled = true;
    bob.drag(civilian.position(), {780, kRoadY});
    scenario.run(2);
    const Unit& chiefs = *chief.copyOf(civilian);
    const Unit& cys = *cy.copyOf(civilian);
    scenario.quit(bob);
    scenario.run(1);
    cy.line().isStalled = false;
    scenario.run(1);
    ASSERT_GT(distance(chiefs.position(), cys.position()), Divergence::kFarPixels);

    slider.setValue(0);
    scenario.run(2);
    EXPECT_LT(chiefs.position().x(), 700) << "it arrived, where its copy would have caught up in any case";
    EXPECT_LT(distance(chiefs.position(), cys.position()), 1);
}

// A unit that dies pulses away on game time, which a pause holds still. So it stood on every screen that had seen it
// crash for as long as the pause lasted, and a player who came in meanwhile was never told of it.
TEST(GameSpeedTest, ANewcomerToAPausedGameSeesAWreckThatPulsesOnEveryOtherScreen) {
    Scenario scenario{roadside()};
    Member& chief = joinOn(scenario, "Chief", 0.02);
    Member& bob = joinOn(scenario, "Bob", 0.05);
    SliderParam& slider = *chief.panels.panelMainMenu()->gameSpeedSlider();
    slider.setValue(0);
    scenario.run(1);
    scenario.place(bob, UnitType::HELICOPTER, {400, 200});
    scenario.run(1);
    scenario.place(chief, UnitType::HELICOPTER, {420, 200});
    scenario.run(1);
    const auto isAlive = [](const Unit* unit) { return !unit->isDoomed(); };
    ASSERT_LT(std::ranges::count_if(bob.units.unitList(), isAlive), 2) << "nothing crashed";

    Member& cy = joinOn(scenario, "Cy", 0.03);
    scenario.run(1);
    for (const Member* member : {&bob, &cy}) {
        SCOPED_TRACE(member->room.playerName().toStdString());
        const Divergence apart = compareCopies(chief, *member);
        EXPECT_EQ(apart.missing + apart.extra, 0);
    }
    slider.setValue(100);
    scenario.run(4);
    EXPECT_THAT(cy.units.unitList(), testing::Each(testing::Truly(isAlive))) << "the wreck pulsed away";
}

// A player's line may get worse, or better, while it plays. It believes the line from what has come back of late: its
// records, or a pong when it sends nothing. One that went on believing the line as it had been took each record to be
// younger or older than it was, and paused, and made up a unit's way, a good few frames off the commander.
TEST(GameSpeedTest, AMemberWhoseLineChangedTakesUpANewSpeedInTheCommandersFrame) {
    struct Change {
        double fromSeconds;
        double toSeconds;
        bool sendsRecords;
    };
    for (const Change change : {Change{0.001, 0.2, true}, Change{0.001, 0.2, false}, Change{0.3, 0.01, false}}) {
        SCOPED_TRACE(testing::Message() << change.fromSeconds << " s to " << change.toSeconds << " s, "
                                        << (change.sendsRecords ? "sending records" : "sending nothing"));
        Scenario scenario{roadside()};
        Member& chief = scenario.arrive("Chief");
        scenario.enter(chief);
        Member& bob = joinOn(scenario, "Bob", change.fromSeconds);
        Unit& engine = scenario.place(bob, UnitType::ENGINE, {40, kRoadY});
        scenario.run(3);

        bob.line().delaySeconds = change.toSeconds;
        for (const double x : {200, 40}) {
            if (change.sendsRecords)
                bob.drag(engine.position(), {x, kRoadY});
            scenario.run(3);
        }
        SliderParam& slider = *chief.panels.panelMainMenu()->gameSpeedSlider();
        for (const int percent : {1000, 0}) {
            SCOPED_TRACE(percent);
            slider.setValue(percent);
            int chiefsFrame = 0;
            int bobsFrame = 0;
            for (int frame = 1; frame <= 30 && (chiefsFrame == 0 || bobsFrame == 0); ++frame) {
                scenario.run(Clock::kFrameSeconds);
                if (chiefsFrame == 0 && chief.clock.gameSpeed() == percent / 100.0)
                    chiefsFrame = frame;
                if (bobsFrame == 0 && bob.clock.gameSpeed() == percent / 100.0)
                    bobsFrame = frame;
            }
            EXPECT_GT(chiefsFrame, 0);
            EXPECT_EQ(bobsFrame, chiefsFrame);
            scenario.run(2);
        }
    }
}

} // namespace
} // namespace outland::test
