/*
 * Runs units in simulated rooms where each member has a unit list and map cells of its own, and
 * compares those copies once messages have had time to travel. Units are placed for one member,
 * simulated time passes, and the other members' view is checked.
 */
#include "support/Scenario.h"
#include "support/TestMap.h"
#include "units/Unit.h"

#include <gmock/gmock.h>

namespace outland::test {
namespace {

using enum UnitType;

/// Gravel, with a lake in the last rows.
StoredGrid shore() {
    StoredGrid grid = flatGrid(120, 100, TerrainType::GRAVEL);
    for (auto& column : grid.columns) {
        // Rows 90 to 99 become water. At 8 units a cell, the fire boat's y of 760 falls in row 95.
        for (StoredCell& cell : std::span(column).last(10))
            cell.type = TerrainType::WATER_DEEP;
    }
    return grid;
}

struct UnitsTest : testing::Test {
    Scenario scenario{shore(), 300};
    Member& ann = scenario.join("Ann");
    Member& bob = scenario.join("Bob");
};

TEST_F(UnitsTest, EveryClassStaysInStepOverTheWireForAMemberAndANewcomer) {
    double y = -30;
    for (const UnitType type : {BOMBER, CUT_TEAM, MARTIN_MARS, HOSE_TEAM, HELICOPTER, HOTSHOTS, RETARDANT_BOMBER,
                                BULLDOZER, P3RETARDANT_BOMBER, ENGINE, BRUSH_TRUCK, LOSCHPANZER, FIRE_BOAT}) {
        y += 50;
        Unit& unit = scenario.place(bob, type, {50, type == FIRE_BOAT ? 760 : y});
        bob.drag(unit.position(), unit.position() + QPointF(850, 0));
    }
    bob.panels.panelAddUnits()->add(SMOKEJUMPER);
    scenario.run(0.5);
    bob.drag(bob.units.unitList().back()->position(), {50, 680});
    // Cat joins with the units already under way, so it has to catch up on what Ann could follow
    // from the start.
    Member& cat = scenario.join("Cat");
    scenario.run(3);

    // Thirteen units were placed, and the panel's single add accounts for the other two.
    ASSERT_EQ(bob.units.unitList().size(), 15U);
    for (const Unit* unit : bob.units.unitList()) {
        SCOPED_TRACE(testing::Message() << "unit " << int(unit->type()));
        EXPECT_GT(unit->position().x(), 60);
        for (const Member* other : {&ann, &cat}) {
            const Unit* copy = other->copyOf(*unit);
            ASSERT_NE(copy, nullptr);
            EXPECT_LT(distance(copy->position(), unit->position()), 12);
            EXPECT_EQ(copy->state(), unit->state());
        }
    }
}

TEST_F(UnitsTest, ACollisionGroundsBothPilotsAndSetsFireToTheWreck) {
    // Both members' cells need the tree. The helicopter's place (400, 200) is cell (50, 25), where
    // the wreck must burn.
    for (Member* member : {&ann, &bob})
        member->cell(50, 25).type = TerrainType::TREE;
    scenario.place(ann, HELICOPTER, {400, 200});
    scenario.place(bob, BOMBER, {200, 200});
    scenario.run(7);

    for (Member* member : {&ann, &bob}) {
        EXPECT_TRUE(member->units.unitList().empty());
        EXPECT_EQ(member->cell(50, 25).state, TerrainState::FIRE);
        member->panels.panelAddUnits()->add(HELICOPTER);
        EXPECT_EQ(member->notices.alertTitle(), "Collision Penalty!");
    }
}

} // namespace
} // namespace outland::test
