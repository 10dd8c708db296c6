#include "service/Protocol.h"
#include "units/Player.h"

namespace outland::test {
namespace {

using enum UnitType;

struct SpecialUnits : testing::Test {
    Unit& copyOf(const Unit& unit, Player& player) { return *player.units.find(unit.type(), unit.id()); }

    Unit& zombieAt(QPointF at) {
        const AddUnit add{.userID = "1", .xPlacement = at.x(), .yPlacement = at.y(), .type = ZOMBIE, .unitID = "z"};
        owner.room.deliver(add, kRoomSenderID);
        guest.room.deliver(add, kRoomSenderID);
        return *owner.units.find(ZOMBIE, "z");
    }

    /// Sends a tank from the road to `crew` and has it taken aboard.
    Unit& tankWith(Unit& crew) {
        Unit& tank = owner.place(LOSCHPANZER);
        owner.order(tank, crew.position() + QPointF(-20, 0));
        owner.finish(tank);
        EXPECT_EQ(tank.passenger(), &crew);
        return tank;
    }

    Table table;
    Player& owner = table.join();
    Player& guest = table.join();
};

TEST_F(SpecialUnits, ACivilianOnBurningGroundDiesAndIsMourned) {
    const Unit& civilian = owner.place(CIVILIAN, {200, 320});
    owner.ignite(25, 40);
    owner.seconds(1.9);
    EXPECT_EQ(civilian.look().icon.frame, 2);
    EXPECT_THAT(owner.map.camera().viewport().center(), IsNear(civilian.position(), 1));
    EXPECT_TRUE(owner.notices.messages.empty());
    owner.seconds(0.2);
    EXPECT_FALSE(civilian.isInPlay());
    ASSERT_EQ(owner.notices.messages.size(), 1U);
    EXPECT_EQ(owner.notices.messages[0].title, "Civilian died!");
}

// A zombie takes the body before the 2 s are over: the civilian goes at once, and is still mourned.
TEST_F(SpecialUnits, ACivilianTakenWhileDyingIsStillMourned) {
    const Unit& civilian = owner.place(CIVILIAN, {200, 320});
    owner.ignite(25, 40);
    for (int frame = 0; frame < 30 && civilian.look().icon.frame != 2; ++frame)
        owner.seconds(1.0 / 30);
    ASSERT_EQ(civilian.look().icon.frame, 2);
    zombieAt(civilian.position() + QPointF(8, 0));
    owner.seconds(0.2);
    EXPECT_FALSE(civilian.isInPlay());
    EXPECT_TRUE(owner.notices.messages.empty());
    owner.seconds(2);
    ASSERT_EQ(owner.notices.messages.size(), 1U);
    EXPECT_EQ(owner.notices.messages[0].title, "Civilian died!");
}

// Both go by the ground underfoot alone, and differ only on chaparral and in shallow water.
TEST(Strolling, CiviliansAndZombiesHaveTheirOwnPaceOnEachGround) {
    using enum TerrainType;
    constexpr QRect kField{0, 20, 80, 40}; // Well away from the road.
    const struct {
        TerrainType type;
        std::optional<TerrainState> state = std::nullopt;
        std::uint8_t slopeClass = 0;
        QPointF at{200, 321};
        double civilian;
        double zombie;
    } grounds[] = {
        {.type = ROAD, .civilian = 1.5, .zombie = 1.5},
        {.type = GRAVEL, .civilian = 1.5, .zombie = 1.5},
        {.type = SAND, .civilian = 1.25, .zombie = 1.25},
        {.type = GRASS, .at = {200, 104}, .civilian = 1, .zombie = 1}, // Two cells from the road.
        {.type = BUSH, .civilian = 0.75, .zombie = 0.75},
        {.type = CHAPARRAL, .civilian = 0.75, .zombie = 1},
        {.type = TREE, .civilian = 0.5, .zombie = 0.5},
        {.type = MARSH, .civilian = 0.3, .zombie = 0.3},
        {.type = LAWN, .civilian = 1, .zombie = 1},
        {.type = WATER_SHALLOW, .civilian = 0.75, .zombie = 0.05},
        {.type = WATER_DEEP, .civilian = 0.05, .zombie = 0.05},
        {.type = TREE, .state = TerrainState::DEAD, .civilian = 0.5, .zombie = 0.5},
        {.type = TREE, .state = TerrainState::BURNT, .civilian = 0.8, .zombie = 0.8},
        {.type = TREE, .state = TerrainState::CUT, .civilian = 1, .zombie = 1},
        {.type = GRASS, .slopeClass = 1, .civilian = 0.6, .zombie = 1},
    };
    for (const auto& ground : grounds) {
        SCOPED_TRACE(testing::Message() << "case " << &ground - grounds);
        Player player;
        player.paint(kField, ground.type);
        if (ground.state)
            player.paint(kField, *ground.state);
        player.tilt(kField, ground.slopeClass);
        // A civilian judges the ground as it is put down, a zombie once it has someone to go after.
        EXPECT_EQ(paceOf(player.place(CIVILIAN, ground.at)), ground.civilian);
        player.placeAnywhere(CUT_TEAM, ground.at + QPointF(100, 0));
        player.room.deliver(
            AddUnit{.xPlacement = ground.at.x(), .yPlacement = ground.at.y(), .type = ZOMBIE, .unitID = "z"},
            kRoomSenderID);
        player.frames(1);
        EXPECT_EQ(paceOf(*player.units.find(ZOMBIE, "z")), ground.zombie);
    }
}

TEST_F(SpecialUnits, OnlyFireNextToAnExplosiveSetsItOffAndOnlyTheCommandersBlastIgnites) {
    const Unit& explosive = owner.place(EXPLOSIVE, {320, 320});
    owner.ignite(42, 40);
    table.seconds(2);
    EXPECT_FALSE(explosive.isDoomed());

    // The guest's copy waits for the word of the one who laid it, whose fire the guest does not hear of here.
    for (Player* player : {&owner, &guest})
        player->ignite(41, 41);
    owner.room.echoes = false;
    table.seconds(4);
    EXPECT_GT(owner.countCaught(), 10);
    EXPECT_EQ(guest.sounds.played.count("Explosion"), 0);

    for (const UnitUpdate& update : owner.room.sentOf<UnitUpdate>()) {
        if (update.type == EXPLOSIVE)
            guest.room.deliver(update, owner.room.myUserID());
    }
    table.seconds(4);
    EXPECT_EQ(guest.sounds.played.count("Explosion"), 1);
    EXPECT_EQ(guest.count(TerrainState::FIRE), 1);
}

// Once laid a charge is nobody's: the room was told of it once, and a newcomer never hears of it.
TEST_F(SpecialUnits, ALaidChargeIsToldOfOnceAndAgainOnlyToANewcomer) {
    const Unit& explosive = owner.place(EXPLOSIVE, {200, 200});
    EXPECT_FALSE(explosive.takesTouches());
    EXPECT_EQ(owner.room.sentOf<UnitUpdate>().size(), 1U);
    EXPECT_THAT(copyOf(explosive, guest).position(), IsNear(explosive.position(), 1e-6));

    const Unit* told = table.join().units.find(EXPLOSIVE, explosive.id());
    ASSERT_NE(told, nullptr);
    EXPECT_THAT(told->position(), IsNear(explosive.position(), 1e-6));
}

// The blast runs through its cells from west to east, and the owner's view follows each death in turn.
TEST_F(SpecialUnits, AnOwnerWhoLosesTwoUnitsToABlastIsShownTheEasternOne) {
    const Unit& east = owner.place(HOSE_TEAM, {256, 82});
    owner.place(CUT_TEAM, {216, 82});
    owner.place(EXPLOSIVE, {240, 82});
    owner.ignite(30, 10);
    owner.seconds(2);
    EXPECT_NEAR(owner.map.camera().viewport().center().x(), east.position().x(), 2) << "the west lies at 216";
}

// A charge counts game frames, which go on while the game is paused; the fire and the fading wait for the game.
TEST_F(SpecialUnits, APausedBlastKillsAtOnceAndLightsNothingUntilTheGameGoesOn) {
    const Unit& crew = owner.place(HOSE_TEAM, {200, 82});
    const Unit& explosive = owner.place(EXPLOSIVE, {240, 82});
    owner.clock.tweenClock().setGlobalTimeScale(0);
    owner.ignite(31, 10);
    owner.frames(31);
    EXPECT_FALSE(explosive.isDoomed()) << "the first look is in the 32nd frame";
    owner.frames(1);
    EXPECT_TRUE(explosive.isDoomed());
    EXPECT_EQ(crew.state(), UnitState::DEAD);
    owner.seconds(10);
    EXPECT_TRUE(crew.isInPlay());
    EXPECT_TRUE(explosive.isInPlay());
    EXPECT_EQ(owner.count(TerrainState::FIRE), 1);

    owner.clock.tweenClock().setGlobalTimeScale(1);
    owner.seconds(2.5);
    EXPECT_FALSE(crew.isInPlay());
    EXPECT_FALSE(explosive.isInPlay());
    EXPECT_GT(owner.count(TerrainState::FIRE), 1);
}

TEST_F(SpecialUnits, TheTankPrefersTheEliteAndSetsItsPassengerDownWhereItNextStops) {
    owner.place(CUT_TEAM, {200, 82});
    Unit& hotshots = owner.place(HOTSHOTS, {204, 82});
    owner.choose("Spray");
    Unit& tank = tankWith(hotshots);
    EXPECT_EQ(owner.wetCells(), 45) << "only the tank sprays";

    owner.order(tank, {400, 200});
    owner.seconds(3);
    EXPECT_EQ(hotshots.position(), tank.position());
    owner.finish(tank);
    owner.frames(1);
    EXPECT_TRUE(hotshots.isAfield());
    EXPECT_THAT(hotshots.position(), IsNear(QPointF(400, 200), 1e-6));
    EXPECT_GT(hotshots.look().sprayRadius, 0);
    EXPECT_EQ(tank.state(), UnitState::NORMAL);
    EXPECT_EQ(tank.targetUnit(), nullptr);
}

TEST_F(SpecialUnits, APassengerIsSafeFromZombiesAndBlasts) {
    Unit& crew = owner.place(CUT_TEAM, {200, 82});
    tankWith(crew);
    zombieAt({190, 82});
    owner.place(EXPLOSIVE, {200, 104});
    owner.ignite(25, 14);
    owner.seconds(5);
    EXPECT_EQ(owner.sounds.played.count("Explosion"), 1);
    EXPECT_TRUE(crew.isInPlay());
}

TEST_F(SpecialUnits, APassengerLeavesTheTankWhenItsOwnerMovesItOrGoes) {
    Unit& crew = guest.place(HOSE_TEAM, {200, 82});
    Unit& copy = copyOf(crew, owner);
    Unit& tank = owner.place(LOSCHPANZER);
    owner.order(tank, copy.position() + QPointF(-20, 0));
    // The word of the tank's arrival is still on its way to the guest, whose own copy would take the crew aboard too,
    // out of the guest's reach.
    owner.room.echoes = false;
    owner.finish(tank);
    owner.room.echoes = true;
    crew.sendUpdatedUnit(true);
    EXPECT_TRUE(copy.isAboard());
    guest.order(crew, {260, 82});
    EXPECT_TRUE(copy.isAfield());
    EXPECT_EQ(tank.targetUnit(), nullptr);

    owner.order(tank, copy.position());
    EXPECT_EQ(tank.targetPoint().pointName, "HelicopterPickup");
    owner.units.removeUnitsByUserID("2");
    EXPECT_EQ(tank.targetPoint().pointName, "targetNormal");
    owner.finish(tank);
    EXPECT_THAT(owner.units.layers().unitLayer(), testing::ElementsAre(&tank));
    EXPECT_EQ(tank.passenger(), nullptr);
}

TEST_F(SpecialUnits, ADismissedTankTakesItsPassengerOffTheMapButNotOutOfTheBudget) {
    Unit& crew = owner.place(CUT_TEAM, {200, 82});
    owner.command(tankWith(crew), "Dismiss");
    EXPECT_TRUE(owner.units.layers().unitLayer().empty());
    EXPECT_EQ(owner.units.numUnits(), 4);
}

} // namespace
} // namespace outland::test
