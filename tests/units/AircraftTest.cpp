/*
 * Plays aircraft through two whole games at one table: the owner gives orders, and the guest's
 * copies show what reaches another player. The tests follow a flight from filling up to dropping,
 * the marking of crews, collisions, and smokejumpers with their planes. Terrain and fire are set
 * on each player's map separately, so a test that needs them on both screens sets them through
 * `everywhere`. Map points are in pixels and cells are 8 pixels wide, so cell (25, 20) begins at
 * (200, 160).
 */
#include "units/Player.h"

namespace outland::test {
namespace {

using enum UnitType;

constexpr QRect kLake{0, 30, 80, 10}; // y from 240 to 320.

struct InTheAir : testing::Test {
    template <typename Change>
    void everywhere(Change change) {
        change(owner);
        change(guest);
    }

    template <typename Condition>
    void runUntil(Condition condition) {
        // Gives up after 9000 frames so that a condition that never holds cannot hang the test.
        // The assertion leaves just this helper, and the calling test goes on after the failure is
        // recorded.
        for (int frame = 0; frame < 9000 && !condition(); ++frame)
            table.seconds(Clock::kFrameSeconds);
        ASSERT_TRUE(condition());
    }
    void fly(Unit& aircraft, QPointF to) {
        owner.order(aircraft, to);
        // An empty path is the sign of arrival. An order that yields no path therefore counts as
        // arrived at once.
        runUntil([&] { return aircraft.route().path().isEmpty(); });
    }

    /// An aircraft that has filled up just off the map's western edge.
    Unit& loaded(UnitType type, double y = 160) {
        Unit& aircraft = owner.place(type, {-60, y});
        runUntil([&] { return aircraft.look().load == 1; });
        return aircraft;
    }

    // Found by type and id, which both games share. The result is dereferenced unchecked, so the
    // guest must already hold the unit.
    Unit& copyOf(const Unit& unit) { return *guest.units.find(unit.type(), unit.id()); }

    Table table;
    Player& owner = table.join();
    Player& guest = table.join();
};

TEST_F(InTheAir, EveryClassHasItsPicturesByDayAndByNight) {
    const Atlas& atlas = owner.assets.getAtlas();
    // All records carry the id "a", so the registry has to tell units apart by type as well as by
    // id.
    for (int code = 0; code <= int(HOTSHOTS); ++code)
        owner.room.deliver(AddUnit{.userID = "1", .type = UnitType(code), .unitID = "a"},
                           code == int(ZOMBIE) ? "0" : "1");
    EXPECT_EQ(owner.units.unitList().size(), 18U);
    for (const bool isNight : {false, true}) {
        owner.map.painter().setNight(isNight);
        for (const Unit* unit : owner.units.unitList()) {
            const UnitLook& look = unit->look();
            // The underscore ends the name, so the `Mini` pictures cannot pass for the full-sized
            // ones.
            EXPECT_FALSE(atlas.frames(look.icon.name + u'_').empty()) << look.icon.name.toStdString();
            EXPECT_FALSE(atlas.frames(look.icon.name + "Mini_").empty()) << look.icon.name.toStdString();
            EXPECT_TRUE(look.loadPicture.isEmpty() || atlas.region(look.loadPicture));
        }
    }
}

TEST_F(InTheAir, FixedWingsFlyOffTheMapAndFillThereInTheirOwnTime) {
    // Each case gives the type, its speed in pixels per frame and its filling time in seconds. A
    // `BOMBER` placed at x 500 is at 545 after 30 frames.
    const std::tuple<UnitType, double, int> cases[] = {
        {BOMBER, 1.5, 50}, {MARTIN_MARS, 1.3, 80}, {RETARDANT_BOMBER, 1.6, 70}, {P3RETARDANT_BOMBER, 1.6, 80}};
    for (const auto& [type, speed, fillSeconds] : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << int(type));
        Unit& tanker = owner.place(type, {500, 160});
        owner.frames(30);
        EXPECT_NEAR(tanker.position().x(), 500 + 30 * speed, 1e-6);
        owner.runUntil([&] { return tanker.state() == UnitState::OFFSCREEN; });
        EXPECT_EQ(tanker.look().countdownTag, QString::number(fillSeconds) + "s to FULL");
        // Stops a tenth of a second short to pin the moment: a `BOMBER` is not yet full after 49.9
        // seconds and is full at 50.
        owner.seconds(fillSeconds - 0.1);
        EXPECT_LT(tanker.look().load, 1);
        owner.seconds(0.1);
        EXPECT_EQ(tanker.look().countdownTag, "DONE!");
        EXPECT_TRUE(tanker.bubble().text().endsWith("FULL!"));
        // It waits 50 pixels beyond the edge at x 640. The tolerance is one frame's travel, since
        // it halts on a whole frame.
        EXPECT_NEAR(tanker.position().x(), 640 + 50, speed);
        EXPECT_NEAR(tanker.look().shadow.offset.x(), 1.5, 1e-6);
        tanker.reset();
    }
}

TEST_F(InTheAir, WaterTankersKeepTheirLoadWhereNothingBurns) {
    for (const UnitType type : {BOMBER, MARTIN_MARS}) {
        Unit& tanker = loaded(type);
        fly(tanker, {300, 160});
        EXPECT_EQ(tanker.look().load, 1);
        EXPECT_TRUE(tanker.look().countdownTag.isEmpty());
        owner.room.sendDataToServer(ResetUnitsByUserID{"1"});
    }
}

// Every copy of a loaded tanker, the owner's too, flies to the release point at the pace that the whole path gives.
TEST_F(InTheAir, ALoadedTankerFliesToTheReleasePointOnEveryScreen) {
    for (const UnitType type : {BOMBER, MARTIN_MARS, RETARDANT_BOMBER, P3RETARDANT_BOMBER}) {
        SCOPED_TRACE(testing::Message() << "unit " << int(type));
        Unit& tanker = loaded(type);
        owner.order(tanker, {300, 160});
        // The first entry is the owner's own unit, so its end point is checked as well; the speed
        // comparison tells something for the guest's copy alone.
        for (const Unit* copy : {&tanker, &copyOf(tanker)}) {
            EXPECT_EQ(copy->route().path().points().back(), QPointF(300, 160));
            EXPECT_EQ(copy->route().speedOnPath(), tanker.route().speedOnPath());
        }
        tanker.reset();
    }
}

TEST_F(InTheAir, TheMartinMarsSkimsOnWhenFullAndDropsOnArrivingOverFire) {
    owner.paint({0, 30, 80, 10}, TerrainType::WATER_DEEP);
    Unit& tanker = owner.place(MARTIN_MARS, {-45, 280});
    owner.order(tanker, {0, 280});
    owner.seconds(17.2);
    EXPECT_EQ(tanker.look().load, 1);
    // Still pumping with a full load: filling up does not end the run over the water.
    EXPECT_EQ(tanker.state(), UnitState::WATER_PUMP);

    owner.order(tanker, {400, 100});
    owner.runUntil([&] { return distance(tanker.position(), {400, 100}) < 2; });
    // The fire starts when the tanker is within 2 pixels of its goal, in cell (50, 12), which
    // covers (400, 100). The drop must therefore be decided on arrival and not when the order is
    // given.
    owner.ignite(50, 12);
    owner.finish(tanker);
    EXPECT_EQ(tanker.state(), UnitState::WATER_DROP);
}

TEST_F(InTheAir, AimingAcrossDeepWaterGivesUpThePumpZoneEvenIfThePathEndsOnLand) {
    everywhere([](Player& player) { player.paint(kLake, TerrainType::WATER_DEEP); });
    for (const UnitType type : {BOMBER, MARTIN_MARS}) {
        SCOPED_TRACE(testing::Message() << "unit " << int(type));
        Unit& tanker = owner.place(type, {300, 100});
        fly(tanker, {300, 260});
        ASSERT_TRUE(copyOf(tanker).look().pumpZone);

        owner.press(tanker.position());
        // The finger passes over row 35, inside the lake, and is lifted over row 12, outside it.
        // Crossing the water is enough to give up the old zone, on the guest's screen too.
        owner.move({500, 280});
        // The owner's picture is checked after a frame has passed and while the finger is still
        // down.
        owner.frames(1);
        EXPECT_FALSE(tanker.look().pumpZone) << "the marker has taken the zone's picture";
        owner.move({500, 100});
        owner.lift({500, 100});
        EXPECT_FALSE(copyOf(tanker).look().pumpZone);

        fly(tanker, {400, 270});
        everywhere([&](Player& player) {
            const auto& zone = player.units.find(type, tanker.id())->look().pumpZone;
            ASSERT_TRUE(zone);
            EXPECT_THAT(zone->position, IsNear(QPointF(400, 270), 1e-6));
        });
        tanker.reset();
    }
}

TEST_F(InTheAir, AtTopSpeedAnAircraftStillFindsTheWaterAtTheVeryShore) {
    owner.paint(kLake, TerrainType::WATER_DEEP);
    // At ten times the speed a frame covers ten times the distance, yet y 240 is the first pixel
    // of the lake's first row. Stopping at 239.9 would put the helicopter in row 29, outside the
    // lake.
    owner.clock.tweenClock().setGlobalTimeScale(10);
    Unit& helicopter = owner.place(HELICOPTER, {200, 120});
    fly(helicopter, {200, 240});
    EXPECT_EQ(helicopter.state(), UnitState::WATER_PUMP);
}

TEST_F(InTheAir, APausedDropLetsNothingFall) {
    Unit& helicopter = loaded(HELICOPTER);
    fly(helicopter, {200, 160});
    owner.clock.tweenClock().setGlobalTimeScale(0);
    owner.command(helicopter, "Drop Water");
    // Five seconds pass with the game's time standing still. Water released meanwhile would show
    // up as a `waterCount` above 1 once time runs again.
    owner.seconds(5);
    owner.clock.tweenClock().setGlobalTimeScale(1);
    owner.seconds(1);
    EXPECT_EQ(owner.cell(25, 20).waterCount, 1);
    EXPECT_FALSE(owner.units.commandHolder().commands().front().isEnabled);
}

TEST_F(InTheAir, TheHelicopterDipsOverDeepWaterAndEmptiesOverFire) {
    everywhere([](Player& player) {
        player.paint(kLake, TerrainType::WATER_DEEP);
        player.ignite(25, 20);
    });
    Unit& helicopter = owner.place(HELICOPTER);
    // The first flight goes to the fire with an empty tank, so that the later drop at the same
    // point can be put down to the load taken up in between.
    fly(helicopter, {200, 160});
    EXPECT_EQ(helicopter.state(), UnitState::NORMAL) << "it has nothing to drop";
    fly(helicopter, {200, 280});
    EXPECT_EQ(helicopter.targetPoint().pointName, "HelicopterPumpZone");
    table.seconds(2);
    EXPECT_EQ(copyOf(helicopter).look().load, 1);

    fly(helicopter, {200, 160});
    EXPECT_EQ(helicopter.targetPoint().pointName, "HelicopterDropZone");
    table.seconds(0.5);
    EXPECT_EQ(helicopter.look().load, 0);
    // The guest hears from the commander what the water put out.
    table.seconds(1);
    // Adding the two counts checks both screens at once, because neither can be negative.
    EXPECT_EQ(owner.count(TerrainState::FIRE) + guest.count(TerrainState::FIRE), 0);
}

TEST_F(InTheAir, ACrewsOwnOrderCallsTheHelicopterOffAndNoOtherCarrierTakesItsMark) {
    Unit& crew = guest.place(HOSE_TEAM, {300, 82});
    Unit& helicopter = owner.place(HELICOPTER, {300, 400});
    owner.order(helicopter, crew.position());
    Unit& tank = owner.place(LOSCHPANZER);
    // The helicopter has already marked the crew, so a second carrier sent to the same point gets
    // no target.
    owner.order(tank, crew.position());
    EXPECT_EQ(tank.targetUnit(), nullptr);

    // The crew is the guest's and the helicopter the owner's, so the cancellation has to cross
    // from one game to the other and clear both the target and the path.
    guest.order(crew, {400, 82});
    for (const Unit* each : {&helicopter, &copyOf(helicopter)}) {
        EXPECT_EQ(each->targetUnit(), nullptr);
        EXPECT_TRUE(each->route().path().isEmpty());
    }
}

TEST_F(InTheAir, AHelicopterWithWaterMarksNobody) {
    const Unit& crew = owner.place(CUT_TEAM);
    Unit& helicopter = loaded(HELICOPTER);
    fly(helicopter, crew.position());
    EXPECT_EQ(crew.carrier(), nullptr);
}

TEST_F(InTheAir, TwoThatComeTooCloseAreWarnedAndThenCrashOnEveryClient) {
    QStringList crashes;
    everywhere([&](Player& player) {
        QObject::connect(&player.units, &UnitRegistry::ownAircraftCrashed,
                         [&](const QString& own, const QString& other) { crashes << own + '/' + other; });
    });
    const Unit& hovering = owner.place(HELICOPTER, {400, 400});
    guest.add(HELICOPTER);
    guest.drag(guest.units.unitList().back()->position(), {400, 340});
    table.seconds(1);
    // The other helicopter is straight above, and y grows downward, so the arrow's angle is minus
    // a quarter turn.
    EXPECT_NEAR(hovering.look().collisionArrow.value(), -std::numbers::pi / 2, 1e-6);
    owner.add(BOMBER);
    owner.press(owner.units.unitList().back()->position());
    // The bomber is held 10 pixels from the hovering helicopter, far inside crashing distance, but
    // the finger is never lifted.
    owner.move({400, 390});
    table.seconds(1);
    EXPECT_TRUE(crashes.isEmpty()) << "60 pixels are enough, and what is being placed does not count";

    // Five pixels closer brings the two from 60 to 55 pixels apart, which is too close.
    guest.drag({400, 340}, {400, 345});
    guest.kelvane.setActive(false); // The crash is heard also by a player whose game is in the background.
    table.seconds(2);
    // Each client reports its own aircraft first, so one crash gives two entries with the names
    // swapped, in either order.
    EXPECT_THAT(crashes, testing::UnorderedElementsAre("Player1/Player2", "Player2/Player1"));
    EXPECT_GE(guest.sounds.played.count("Crash"), 1);
    EXPECT_EQ(owner.cell(50, 50).state, TerrainState::FIRE);
    // The wreck stays in play for a moment after the crash. Half a second later both helicopters
    // are gone, and the one unit left on each screen is the bomber still being placed.
    EXPECT_TRUE(hovering.isInPlay());
    table.seconds(0.5);
    everywhere([](Player& player) { EXPECT_EQ(player.units.unitList().size(), 1U); });
}

struct Smokejumpers : InTheAir {
    // The members are ready before this body runs, so the plane can be dragged here. Adding the
    // jumper brings a plane with the same id, so `jumper` must stay declared before `plane`.
    Smokejumpers() { owner.drag(plane.position(), {100, 160}); }

    Unit& jumper = owner.add(SMOKEJUMPER);
    Unit& plane = *owner.units.find(SMOKEJUMPER_PLANE, jumper.id());
};

TEST_F(Smokejumpers, AJumperBlownOffTheMapIsBackAboard) {
    owner.map.wind().updateWind(99, 0);
    // The goal is 20 pixels from the eastern edge, and the strong wind carries the jumper across
    // it. The 5.1 seconds that follow cover a whole fall.
    fly(plane, {620, 160});
    table.seconds(5.1);
    EXPECT_EQ(plane.passenger(), &jumper);
    EXPECT_EQ(jumper.state(), UnitState::ONBOARD);
}

TEST_F(Smokejumpers, ADropByTheButtonReachesTheOthersAtOnce) {
    owner.choose("Auto Drop Smokejumper");
    EXPECT_EQ(plane.targetPoint().pointName, "targetNormal");
    owner.choose("Drop Smokejumper");
    // The second press must do nothing: the "GoGoGo" sound is counted once below.
    owner.choose("Drop Smokejumper");
    table.seconds(0.1);
    EXPECT_EQ(copyOf(jumper).state(), UnitState::PARACHUTING);
    table.seconds(5);
    EXPECT_EQ(owner.sounds.played.count("GoGoGo"), 1);
    EXPECT_FALSE(copyOf(jumper).isAboard());
    EXPECT_EQ(copyOf(jumper).state(), UnitState::CUT);
    EXPECT_THAT(copyOf(jumper).position(), IsNear(jumper.position(), 1e-6));

    owner.order(jumper, {100, 400});
    table.seconds(3);
    EXPECT_EQ(paceOf(jumper), 0.5);
    EXPECT_TRUE(copyOf(jumper).isAfield());
    // A walking copy may trail its original by up to 3 pixels, whereas the landing point above has
    // to match.
    EXPECT_THAT(copyOf(jumper).position(), IsNear(jumper.position(), 3));
}

// No wind drifts a jumper across the map, and a copy does not slide off to wherever a forged jump has it land.
TEST_F(Smokejumpers, ACopyFallsWithItsOwnWindWhereAJumpSaysItLandsFarOff) {
    const QPointF from = copyOf(jumper).position();
    const UnitUpdate jump{.userID = "1",
                          .id = jumper.id(),
                          .type = SMOKEJUMPER,
                          .x = from.x(),
                          .y = from.y(),
                          .state = UnitState::PARACHUTING,
                          .landingX = 1e6,
                          .landingY = -1e6};
    // Handed straight to the guest's room under the owner's id, so the owner's own jumper takes no
    // part in this jump.
    guest.room.deliver(jump, "1");
    table.seconds(5.1);
    EXPECT_EQ(copyOf(jumper).state(), UnitState::CUT);
    EXPECT_LT(distance(copyOf(jumper).position(), from), 300);
}

TEST_F(Smokejumpers, AJumperClimbsWhereOtherCrewsCannotAndCutsAsItGoes) {
    owner.tilt({0, 0, 80, 60}, 2);
    // The bush begins at row 25, y 200, so the walk from the landing place to y 240 leads through
    // it. Cell (12, 28) covers x 96 to 104 and y 224 to 232, on that way.
    owner.paint({0, 25, 80, 35}, TerrainType::BUSH);
    owner.choose("Drop Smokejumper");
    owner.seconds(5.1);
    owner.order(jumper, {100, 240});
    owner.finish(jumper);
    EXPECT_THAT(jumper.position(), IsNear(QPointF(100, 240), 1e-6));
    EXPECT_EQ(paceOf(jumper), 0.3);
    EXPECT_EQ(owner.cell(12, 28).state, TerrainState::CUT);
}

TEST_F(Smokejumpers, AJumperLeavesWithItsPlaneButIsStillPaidForAndNobodyElseCanBringThePlaneBack) {
    owner.choose("Dismiss");
    EXPECT_EQ(owner.units.numUnits(), 15);
    // The guest asks for a plane under the dismissed jumper's id but with its own user id. An
    // empty initial layer on the owner's side shows that no plane came of it.
    guest.room.sendDataToServer(AddUnit{.userID = "2", .type = SMOKEJUMPER_PLANE, .unitID = jumper.id()});
    EXPECT_TRUE(owner.units.layers().unitLayerInitial().empty());
    // A newcomer holds the jumper too, for the owner's budget, but draws it nowhere and has no plane for it either.
    const Player& newcomer = table.join();
    const Unit* left = newcomer.units.find(SMOKEJUMPER, jumper.id());
    ASSERT_NE(left, nullptr);
    const UnitLayers& layers = newcomer.units.layers();
    // Both layers are searched, since a unit in either of them would be drawn.
    EXPECT_EQ(std::ranges::count(layers.unitLayer(), left) + std::ranges::count(layers.unitLayerInitial(), left), 0);
    EXPECT_EQ(newcomer.units.find(SMOKEJUMPER_PLANE, jumper.id()), nullptr);
}

TEST_F(Smokejumpers, ASupportersJumperIsFasterAndWearsAStarEverywhere) {
    owner.room.sendDataToServer(
        AddUnit{.userID = "1", .type = SMOKEJUMPER, .unitID = "star", .isSmokejumperBacker = true});
    // The list is built before the loop starts, so the newcomer joins after the jumper was added
    // and must learn of the star from the room's state, while the guest heard the record itself.
    for (Player* player : {&guest, &table.join()}) {
        EXPECT_EQ(player->units.find(SMOKEJUMPER, "star")->route().speed(), 0.54);
        EXPECT_TRUE(player->units.find(SMOKEJUMPER, "star")->look().hasStar);
        EXPECT_FALSE(player->units.find(SMOKEJUMPER, jumper.id())->look().hasStar);
    }
}

} // namespace
} // namespace outland::test
