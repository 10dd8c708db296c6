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

TEST_F(SpecialUnits, ACivilianTakesAnybodysOrderButOnlyWithAFirefighterNear) {
    Unit& civilian = owner.place(CIVILIAN, {200, 82});
    Unit& copy = copyOf(civilian, guest);
    guest.place(HOTSHOTS, {200, 110});
    guest.place(ENGINE, {149, 82});
    table.seconds(0.1);
    guest.order(copy, {200, 200});
    EXPECT_EQ(copy.route().path().length(), 0);

    guest.place(ENGINE, {151, 82});
    table.seconds(0.1);
    EXPECT_EQ(copy.look().icon.frame, 1);
    guest.order(copy, {400, 82});
    table.seconds(10);
    EXPECT_EQ(civilian.look().icon.frame, 0) << "out of earshot, but it walks on";
    EXPECT_NEAR(civilian.position().x(), 200 + 4 + 0.15 * 260, 1);
    EXPECT_THAT(copy.position(), IsNear(civilian.position(), 0.01));
    EXPECT_EQ(civilian.userID(), "1");
}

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

TEST_F(SpecialUnits, ABlastKillsTheUnprotectedEverywhereAndIgnitesOnlyForTheCommander) {
    const QPointF centre{320, 320};
    Unit& explosive = owner.place(EXPLOSIVE, centre);
    const std::tuple<UnitType, QPoint, bool> bystanders[] = {
        {CUT_TEAM, {7, 0}, false}, {CUT_TEAM, {-8, 0}, true}, {CIVILIAN, {5, 5}, false}, {HOTSHOTS, {0, -4}, true}};
    std::vector<const Unit*> units;
    for (const auto& [type, cells, survives] : bystanders)
        units.push_back(&owner.placeAnywhere(type, centre + cells * kBlitSize));
    owner.drag(centre, {100, 400});
    EXPECT_THAT(explosive.position(), IsNear(centre, 1e-6)) << "once laid it cannot be moved";

    owner.ignite(42, 40);
    table.seconds(2);
    EXPECT_FALSE(explosive.isDoomed());
    for (Player* player : {&owner, &guest})
        player->ignite(41, 41);
    owner.room.echoes = false;
    table.seconds(4);

    for (Player* player : {&owner, &guest}) {
        EXPECT_EQ(player->sounds.played.count("Explosion"), 1);
        EXPECT_EQ(player->units.find(EXPLOSIVE, explosive.id()), nullptr);
        for (std::size_t n = 0; n < units.size(); ++n)
            EXPECT_EQ(player->units.find(units[n]->type(), units[n]->id()) != nullptr, std::get<2>(bystanders[n])) << n;
    }
    EXPECT_GT(owner.count(TerrainState::FIRE), 10);
    EXPECT_EQ(guest.count(TerrainState::FIRE), 1);
}

TEST_F(SpecialUnits, AZombieCatchesWhomItScentsAndDrownsOnItsWayToTheNext) {
    const Unit& elite = owner.placeAnywhere(HOTSHOTS, {110, 320});
    const Unit& far = owner.place(CIVILIAN, {401, 320});
    const Unit& zombie = zombieAt({100, 320});
    EXPECT_TRUE(copyOf(zombie, guest).look().isVisible);
    table.seconds(2);
    EXPECT_EQ(zombie.position(), QPointF(100, 320));

    const Unit& near = owner.place(CIVILIAN, {160, 320});
    table.seconds(8);
    EXPECT_EQ(zombie.bubble().text(), "Gotchya!");
    for (Player* player : {&owner, &guest}) {
        EXPECT_EQ(player->units.find(CIVILIAN, near.id()), nullptr);
        player->paint({22, 0, 2, 60}, TerrainType::WATER_SHALLOW);
    }
    table.seconds(6);
    EXPECT_FALSE(zombie.isInPlay());
    EXPECT_EQ(guest.units.find(ZOMBIE, "z"), nullptr);
    EXPECT_TRUE(elite.isInPlay() && far.isInPlay());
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
