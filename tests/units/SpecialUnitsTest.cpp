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

TEST_F(SpecialUnits, OnlyFireNextToAnExplosiveSetsItOffAndOnlyTheCommandersBlastIgnites) {
    const Unit& explosive = owner.place(EXPLOSIVE, {320, 320});
    owner.ignite(42, 40);
    table.seconds(2);
    EXPECT_FALSE(explosive.isDoomed());

    for (Player* player : {&owner, &guest})
        player->ignite(41, 41);
    owner.room.echoes = false;
    table.seconds(4);
    EXPECT_GT(owner.count(TerrainState::FIRE), 10);
    EXPECT_EQ(guest.sounds.played.count("Explosion"), 1);
    EXPECT_EQ(guest.count(TerrainState::FIRE), 1);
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
    Unit& tank = tankWith(copy);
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
