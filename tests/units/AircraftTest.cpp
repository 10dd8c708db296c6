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
        for (int frame = 0; frame < 9000 && !condition(); ++frame)
            table.seconds(Clock::kFrameSeconds);
        ASSERT_TRUE(condition());
    }
    void fly(Unit& aircraft, QPointF to) {
        owner.order(aircraft, to);
        runUntil([&] { return aircraft.route().path().isEmpty(); });
    }

    /// An aircraft that has filled up just off the map's western edge.
    Unit& loaded(UnitType type, double y = 160) {
        Unit& aircraft = owner.place(type, {-60, y});
        runUntil([&] { return aircraft.look().load == 1; });
        return aircraft;
    }

    Unit& copyOf(const Unit& unit) { return *guest.units.find(unit.type(), unit.id()); }

    Table table;
    Player& owner = table.join();
    Player& guest = table.join();
};

TEST_F(InTheAir, EveryClassHasItsPicturesByDayAndByNight) {
    const Atlas& atlas = owner.assets.getAtlas();
    for (int code = 0; code <= int(HOTSHOTS); ++code)
        owner.room.deliver(AddUnit{.userID = "1", .type = UnitType(code), .unitID = "a"},
                           code == int(ZOMBIE) ? "0" : "1");
    EXPECT_EQ(owner.units.unitList().size(), 18U);
    for (const bool isNight : {false, true}) {
        owner.map.painter().setNight(isNight);
        for (const Unit* unit : owner.units.unitList()) {
            const UnitLook& look = unit->look();
            EXPECT_FALSE(atlas.frames(look.icon.name + u'_').empty()) << look.icon.name.toStdString();
            EXPECT_FALSE(atlas.frames(look.icon.name + "Mini_").empty()) << look.icon.name.toStdString();
            EXPECT_TRUE(look.loadPicture.isEmpty() || atlas.region(look.loadPicture));
        }
    }
}

TEST_F(InTheAir, FixedWingsFlyOffTheMapAndFillThereInTheirOwnTime) {
    const std::tuple<UnitType, double, int> cases[] = {
        {BOMBER, 1.5, 50}, {MARTIN_MARS, 1.3, 80}, {RETARDANT_BOMBER, 1.6, 70}, {P3RETARDANT_BOMBER, 1.6, 80}};
    for (const auto& [type, speed, fillSeconds] : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << int(type));
        Unit& tanker = owner.place(type, {500, 160});
        owner.frames(30);
        EXPECT_NEAR(tanker.position().x(), 500 + 30 * speed, 1e-6);
        owner.runUntil([&] { return tanker.state() == UnitState::OFFSCREEN; });
        EXPECT_EQ(tanker.look().countdownTag, QString::number(fillSeconds) + "s to FULL");
        owner.seconds(fillSeconds - 0.1);
        EXPECT_LT(tanker.look().load, 1);
        owner.seconds(0.1);
        EXPECT_EQ(tanker.look().countdownTag, "DONE!");
        EXPECT_TRUE(tanker.bubble().text().endsWith("FULL!"));
        EXPECT_NEAR(tanker.position().x(), 640 + 50, speed);
        EXPECT_NEAR(tanker.look().shadow.offset.x(), 1.5, 1e-6);
        tanker.reset();
    }
}

TEST_F(InTheAir, AWaterTankerFillsPutsOutAFireAndReturnsToItsPumpZone) {
    everywhere([](Player& player) {
        player.paint(kLake, TerrainType::WATER_DEEP);
        player.paint({30, 18, 4, 4}, TerrainState::FIRE);
    });
    Unit& tanker = owner.place(BOMBER, {60, 100});
    const Unit& copy = copyOf(tanker);
    owner.order(tanker, {60, 280});
    EXPECT_TRUE(tanker.bubble().text().startsWith("Rotate the bomber's"));
    owner.drag({60, 330}, {200, 280});
    EXPECT_TRUE(owner.kelvane.settings().calloutBomberPumpZone());
    EXPECT_NEAR(tanker.targetPoint().rotation, 0, 1e-9) << "the drag turns the zone";
    runUntil([&] { return tanker.state() == UnitState::WATER_PUMP; });
    table.seconds(10.1);
    for (const Unit* each : {&std::as_const(tanker), &copy}) {
        EXPECT_EQ(each->look().load, 1);
        EXPECT_EQ(each->state(), UnitState::NORMAL);
    }

    owner.drag(tanker.position(), {560, 160});
    owner.drag({560, 160}, {180, 160});
    EXPECT_EQ(tanker.look().decals.size(), 1U + 4) << "the zone and the previews";
    runUntil([&] { return tanker.state() == UnitState::WATER_DROP; });
    table.seconds(4.4);
    EXPECT_GT(tanker.look().load, 0);
    EXPECT_EQ(owner.count(TerrainState::FIRE), 0);
    EXPECT_EQ(guest.count(TerrainState::FIRE), 0);

    runUntil([&] { return tanker.state() == UnitState::WATER_PUMP; });
    EXPECT_THAT(tanker.position(), IsNear(QPointF(60, 280), 4));
    EXPECT_THAT(copy.position(), IsNear(tanker.position(), 4));

    table.seconds(11);
    owner.command(tanker, "Clear PumpZone");
    EXPECT_TRUE(tanker.look().decals.empty());
    EXPECT_TRUE(copy.look().decals.empty());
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

TEST_F(InTheAir, TheMartinMarsSkimsOnWhenFullAndDropsOnArrivingOverFire) {
    owner.paint({0, 30, 80, 10}, TerrainType::WATER_DEEP);
    Unit& tanker = owner.place(MARTIN_MARS, {-45, 280});
    owner.order(tanker, {0, 280});
    owner.seconds(17.2);
    EXPECT_EQ(tanker.look().load, 1);
    EXPECT_EQ(tanker.state(), UnitState::WATER_PUMP);

    owner.order(tanker, {400, 100});
    owner.runUntil([&] { return distance(tanker.position(), {400, 100}) < 2; });
    owner.ignite(50, 12);
    owner.finish(tanker);
    EXPECT_EQ(tanker.state(), UnitState::WATER_DROP);
}

TEST_F(InTheAir, RetardantFallsAlongThePathsEndOnlyWhileActivated) {
    const auto line = [](Player& player) {
        QRect covered;
        for (const TerrainCell& cell : player.map.grid().cells())
            covered |= cell.hasRetardant ? QRect(cell.i, cell.j, 1, 1) : QRect();
        return covered;
    };
    Unit& tanker = loaded(P3RETARDANT_BOMBER);
    owner.command(tanker, "DEACTIVATED");
    fly(tanker, {40, 160});
    EXPECT_EQ(copyOf(tanker).targetPoint().alpha, 0.4);
    EXPECT_TRUE(line(owner).isEmpty() && line(guest).isEmpty());

    owner.order(tanker, {500, 160});
    owner.choose("ACTIVATED");
    runUntil([&] { return tanker.look().load == 0; });
    for (Player* player : {&owner, &guest}) {
        EXPECT_NEAR(line(*player).left() * kBlitSize, 500 - 14 * 20, 40);
        EXPECT_NEAR(line(*player).width() * kBlitSize, 225 * 1.6, 30);
        EXPECT_EQ(line(*player).height(), 5);
        EXPECT_EQ(player->sounds.played.count("WaterBomberDropWater"), player == &owner ? 5 : 4);
    }
}

TEST_F(InTheAir, APausedDropLetsNothingFall) {
    Unit& helicopter = loaded(HELICOPTER);
    fly(helicopter, {200, 160});
    owner.clock.tweenClock().setGlobalTimeScale(0);
    owner.command(helicopter, "Drop Water");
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
    EXPECT_EQ(owner.count(TerrainState::FIRE) + guest.count(TerrainState::FIRE), 0);
}

TEST_F(InTheAir, TheHelicopterRescuesAnothersCrewButNeedsAClearing) {
    everywhere([](Player& player) { player.paint({40, 20, 10, 10}, TerrainType::TREE); });
    Unit& crew = guest.place(CUT_TEAM, {300, 82});
    guest.order(crew, {600, 82});
    Unit& helicopter = owner.place(HELICOPTER);
    fly(helicopter, {310, 95});
    EXPECT_THAT(helicopter.position(), IsNear(QPointF(300, 82), 1e-6));
    EXPECT_EQ(copyOf(helicopter).passenger(), &crew);

    fly(helicopter, {360, 200});
    EXPECT_TRUE(helicopter.bubble().text().contains("drop a unit on \ndense trees"));
    EXPECT_TRUE(crew.isAboard());
    fly(helicopter, {200, 400});
    for (Player* player : {&owner, &guest}) {
        const Unit& rescued = *player->units.find(CUT_TEAM, crew.id());
        EXPECT_TRUE(rescued.isAfield());
        EXPECT_THAT(rescued.position(), IsNear(QPointF(200, 400), 1e-6));
    }
}

TEST_F(InTheAir, ACrewsOwnOrderCallsTheHelicopterOffAndNoOtherCarrierTakesItsMark) {
    Unit& crew = guest.place(HOSE_TEAM, {300, 82});
    Unit& helicopter = owner.place(HELICOPTER, {300, 400});
    owner.order(helicopter, crew.position());
    Unit& tank = owner.place(LOSCHPANZER);
    owner.order(tank, crew.position());
    EXPECT_EQ(tank.targetUnit(), nullptr);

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
    EXPECT_NEAR(hovering.look().collisionArrow.value(), -std::numbers::pi / 2, 1e-6);
    owner.add(BOMBER);
    owner.press(owner.units.unitList().back()->position());
    owner.move({400, 390});
    table.seconds(1);
    EXPECT_TRUE(crashes.isEmpty()) << "60 pixels are enough, and what is being placed does not count";

    guest.drag({400, 340}, {400, 345});
    table.seconds(2);
    EXPECT_THAT(crashes, testing::UnorderedElementsAre("Player1/Player2", "Player2/Player1"));
    EXPECT_EQ(owner.cell(50, 50).state, TerrainState::FIRE);
    EXPECT_TRUE(hovering.isInPlay());
    table.seconds(0.5);
    everywhere([](Player& player) { EXPECT_EQ(player.units.unitList().size(), 1U); });
}

struct Smokejumpers : InTheAir {
    Smokejumpers() { owner.drag(plane.position(), {100, 160}); }

    Unit& jumper = owner.add(SMOKEJUMPER);
    Unit& plane = *owner.units.find(SMOKEJUMPER_PLANE, jumper.id());
};

TEST_F(Smokejumpers, AJumperDriftsIsInjuredByATreeAndBoardsAgainOffTheMap) {
    EXPECT_EQ(owner.units.numUnits(), 15);
    everywhere([](Player& player) {
        player.map.wind().updateWind(40, 90);
        player.paint({0, 21, 80, 39}, TerrainType::TREE);
    });
    fly(plane, {600, 160});
    EXPECT_EQ(jumper.state(), UnitState::PARACHUTING);
    const QPointF landing = QPointF(600, 160) + owner.map.wind().windVector() * 150;
    table.seconds(15);
    owner.order(jumper, {500, 100});
    for (const Unit* each : {&jumper, &copyOf(jumper)}) {
        EXPECT_THAT(each->position(), IsNear(landing, 1e-6));
        EXPECT_EQ(each->look().icon.frame, 4);
        EXPECT_EQ(each->look().countdownTag, "20s delay");
    }
    EXPECT_EQ(owner.count(TerrainState::CUT), 0);

    table.seconds(20.1);
    owner.order(jumper, {700, landing.y()});
    owner.choose("Run");
    runUntil([&] { return jumper.isAboard(); });
    EXPECT_THAT(plane.position(), IsNear(QPointF(637, landing.y()), 3));
    EXPECT_EQ(copyOf(plane).passenger(), &copyOf(jumper));

    fly(plane, {300, 82});
    table.seconds(5.1);
    EXPECT_EQ(jumper.state(), UnitState::CUT);
    EXPECT_EQ(copyOf(jumper).state(), UnitState::CUT);
}

TEST_F(Smokejumpers, AJumperBlownOffTheMapIsBackAboard) {
    owner.map.wind().updateWind(99, 0);
    fly(plane, {620, 160});
    table.seconds(5.1);
    EXPECT_EQ(plane.passenger(), &jumper);
    EXPECT_EQ(jumper.state(), UnitState::ONBOARD);
}

TEST_F(Smokejumpers, ADropByTheButtonReachesTheOthersWithTheJumpersFirstOrder) {
    owner.choose("Auto Drop Smokejumper");
    EXPECT_EQ(plane.targetPoint().pointName, "targetNormal");
    owner.choose("Drop Smokejumper");
    owner.choose("Drop Smokejumper");
    table.seconds(5.1);
    EXPECT_EQ(owner.sounds.played.count("GoGoGo"), 1);
    EXPECT_TRUE(copyOf(jumper).isAboard());

    owner.order(jumper, {100, 400});
    table.seconds(3);
    EXPECT_EQ(paceOf(jumper), 0.5);
    EXPECT_TRUE(copyOf(jumper).isAfield());
    EXPECT_THAT(copyOf(jumper).position(), IsNear(jumper.position(), 3));
}

TEST_F(Smokejumpers, AJumperClimbsWhereOtherCrewsCannotAndCutsAsItGoes) {
    owner.tilt({0, 0, 80, 60}, 2);
    owner.paint({0, 25, 80, 35}, TerrainType::BUSH);
    owner.choose("Drop Smokejumper");
    owner.seconds(5.1);
    owner.order(jumper, {100, 240});
    owner.finish(jumper);
    EXPECT_THAT(jumper.position(), IsNear(QPointF(100, 240), 1e-6));
    EXPECT_EQ(paceOf(jumper), 0.3);
    EXPECT_EQ(owner.cell(12, 28).state, TerrainState::CUT);
}

TEST_F(Smokejumpers, ANewcomerFindsTheJumperAboardAndNobodyElseCanBringItsPlane) {
    Player& newcomer = table.join();
    const Unit* seen = newcomer.units.find(SMOKEJUMPER_PLANE, jumper.id());
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->passenger(), newcomer.units.find(SMOKEJUMPER, jumper.id()));

    owner.choose("Dismiss");
    guest.room.sendDataToServer(AddUnit{.userID = "2", .type = SMOKEJUMPER_PLANE, .unitID = jumper.id()});
    EXPECT_TRUE(owner.units.layers().unitLayerInitial().empty());
    EXPECT_FALSE(table.join().units.find(SMOKEJUMPER, jumper.id())->look().isVisible);
}

TEST_F(Smokejumpers, ASupportersJumperIsFasterAndWearsAStarEverywhere) {
    owner.room.sendDataToServer(
        AddUnit{.userID = "1", .type = SMOKEJUMPER, .unitID = "star", .isSmokejumperBacker = true});
    for (Player* player : {&guest, &table.join()}) {
        EXPECT_EQ(player->units.find(SMOKEJUMPER, "star")->route().speed(), 0.54);
        EXPECT_TRUE(player->units.find(SMOKEJUMPER, "star")->look().hasStar);
        EXPECT_FALSE(player->units.find(SMOKEJUMPER, jumper.id())->look().hasStar);
    }
}

} // namespace
} // namespace outland::test
