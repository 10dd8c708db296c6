/*
 * Puts ground units on painted and tilted maps and checks how fast they go, where they halt, what
 * they say, and which cells they cut or wet. A test typically shapes the map, places a unit,
 * orders it east, lets simulated time run until a condition or an arrival, and then reads its
 * position, pace, bubble and the cells around it. The order of these steps matters, because units
 * judge ground as they enter cells and a change of the map shows only from then on. Cells are 8
 * pixels wide, so expected stops such as 236 and 244 are the centres of columns 29 and 30.
 */
#include "units/Player.h"

namespace outland::test {
namespace {

using enum UnitType;
using enum TerrainType;

// Rectangles count cells while points count pixels, so this one covers 640 by 480 pixels.
constexpr QRect kEverywhere{0, 0, 80, 60};
constexpr QRect kEast{30, 0, 50, 60}; // From x = 240 on.
// The left edge of column 25 and the top of row 40: 200 / 8 is 25 and 321 / 8 is just over 40. The
// cells that the tests name further down rest on this, so moving the point shifts what they
// expect.
constexpr QPointF kInField{200, 321};
constexpr QPointF kFarEast{440, 321};
// Has to be negative, because 0 is a real pace in the table: a cutting bulldozer gets into deep
// water and then makes no headway.
constexpr double kStops = -1;

/// A unit in the field, away from the road, in the mode of that label.
Unit& fieldUnit(Player& player, UnitType type, const char* mode = nullptr) {
    // place would leave a unit unplaced where its class finds no suitable ground within two cells,
    // which is the usual case out here.
    Unit& unit = player.placeAnywhere(type, kInField);
    // Without a label the unit keeps the mode it starts in. The cutting tests count on a cut team
    // and a bulldozer starting out cutting.
    if (mode)
        player.command(unit, mode);
    return unit;
}

/// The pace that a unit takes on the first cell it enters once `prepare` has changed the map.
template <typename Prepare>
double paceAfter(Player& player, UnitType type, const char* mode, Prepare prepare) {
    // One Player serves a whole table of measurements, so the units, ground, state and slope of
    // the previous one all have to go. Without these four steps a burnt or tilted map would leak
    // into the next pace.
    player.units.removeAllUnits();
    player.paint(kEverywhere, GRASS);
    player.paint(kEverywhere, TerrainState::NORMAL);
    player.tilt(kEverywhere, 0);
    Unit& unit = fieldUnit(player, type, mode);
    // The map changes only after the unit stands in its mode on flat grass, so the new pace can
    // come only from entering a cell, not from being placed.
    prepare();
    const TerrainCell* start = unit.terrainUnderUnit();
    player.order(unit, kFarEast);
    // The second condition is for a unit that is halted before it leaves its cell. Its path is
    // emptied, and waiting for a new cell alone would not end.
    player.runUntil([&] { return unit.terrainUnderUnit() != start || unit.route().path().length() == 0; });
    // A halted unit may still hold the pace it had before, so the empty path decides, not the
    // pace.
    return unit.route().path().length() > 0 ? paceOf(unit) : kStops;
}

TEST(GroundUnits, EachHasItsOwnPaceOnEachGround) {
    // These and the states below follow the order of the table's columns; reordering one without
    // the other compares the wrong paces.
    constexpr TerrainType kTypes[] = {ROAD, GRAVEL, SAND, GRASS,         BUSH,      CHAPARRAL,
                                      TREE, MARSH,  LAWN, WATER_SHALLOW, WATER_DEEP};
    constexpr TerrainState kStatesOfForest[] = {TerrainState::DEAD, TerrainState::BURNT, TerrainState::CUT};
    constexpr double X = kStops;
    // The last column is the grass pace times a factor of the unit's own. Hotshots have 0.6, so
    // cutting drops from 0.32 to 0.192; a hose team has 0.4, so spraying drops from 0.6 to 0.24.
    const struct {
        UnitType type;
        const char* mode;
        // Eleven types of ground, three states of forest and one slope make the fifteen.
        double paces[15];
    } rows[] = {
        // clang-format off
        //                     road gravel sand grass bush  chap. tree  marsh lawn shal. deep  dead burnt  cut   sloping grass
        {CUT_TEAM,    "Run",   {1.2, 1.2, 1,   1,    0.75, 0.75, 0.5,  0.3,  1,   0.75, 0.05, 0.5, 0.8,   1,    0.6}},
        {CUT_TEAM,    "Cut",   {0.5, 0.5, 0.5, 0.12, 0.06, 0.06, 0.04, 0.2,  1,   0.75, 0.05, 0.5, 0.012, 0.04, 0.072}},
        {HOTSHOTS,    "Run",   {1.2, 1.2, 1,   1,    0.75, 0.75, 0.5,  0.3,  1,   0.75, 0.05, 0.5, 0.8,   1,    0.6}},
        {HOTSHOTS,    "Cut",   {0.5, 0.5, 0.5, 0.32, 0.16, 0.16, 0.08, 0.2,  1,   0.75, 0.05, 0.5, 0.05,  0.08, 0.192}},
        {HOTSHOTS,    "Spray", {0.7, 0.7, 0.7, 0.8,  0.5,  0.5,  0.2,  0.25, 1,   1,    0.05, 0.8, 0.4,   0.2,  0.48}},
        {HOSE_TEAM,   "Run",   {1.2, 1.2, 1,   1,    0.5,  0.5,  0.25, 0.3,  1,   0.75, 0.05, 0.5, 0.8,   1,    0.4}},
        {HOSE_TEAM,   "Spray", {0.7, 0.7, 0.7, 0.6,  0.4,  0.4,  0.15, 0.25, 1,   1,    0.05, 0.8, 0.4,   0.15, 0.24}},
        {BULLDOZER,   "Drive", {1.2, 1.2, 1,   1,    0.75, 0.75, 1,    0.3,  1,   0.75, 0.05, 0.5, 0.8,   1,    X}},
        {BULLDOZER,   "Cut",   {0.6, 0.6, 0.6, 0.5,  0.3,  0.3,  0.15, 0.05, 1,   0.1,  0,    0.5, 0.8,   0.15, X}},
        {ENGINE,      nullptr, {1,   0.7, X,   X,    X,    X,    X,    X,    X,   X,    X,    X,   X,     X,    X}},
        {BRUSH_TRUCK, nullptr, {1,   0.7, 0.7, 0.6,  0.4,  0.4,  X,    X,    X,   0.2,  X,    0.35, X,    0.5,  X}},
        {LOSCHPANZER, nullptr, {1,   1,   0.8, 0.9,  0.8,  0.8,  X,    X,    X,   0.4,  X,    0.8, X,     0.8,  0.72}},
        {FIRE_BOAT,   nullptr, {X,   X,   X,   X,    X,    X,    X,    X,    X,   0.4,  1,    X,   X,     X,    X}},
        // clang-format on
    };
    Player player;
    for (const auto& row : rows) {
        std::vector<double> paces;
        const auto measure = [&](auto prepare) { paces.push_back(paceAfter(player, row.type, row.mode, prepare)); };
        for (const TerrainType type : kTypes)
            measure([&] { player.paint(kEverywhere, type); });
        for (const TerrainState state : kStatesOfForest) {
            // The grass that paceAfter lays has to become forest first, since these columns give
            // the paces on dead, burnt and cut trees.
            measure([&] {
                player.paint(kEverywhere, TREE);
                player.paint(kEverywhere, state);
            });
        }
        // Nothing is painted here, so the slope is measured on the grass that paceAfter has just
        // laid.
        measure([&] { player.tilt(kEverywhere, 1); });
        // Pointwise also fails if the lengths differ, so a forgotten column shows up. DoubleEq
        // allows for rounding in the last places, as a product like 0.32 times 0.6 need not be the
        // very double written as 0.192.
        EXPECT_THAT(paces, testing::Pointwise(testing::DoubleEq(), row.paces))
            << "unit " << int(row.type) << ' ' << row.mode;
    }
}

TEST(GroundUnits, OnlyRunningSawyersGainFromARoadTwoCellsAway) {
    Player player;
    // The unit walks along row 40, so a road in row 42 is two cells off. The 1.2 is the pace on
    // the road itself, against 1 on plain grass; 0.12 is the ordinary cutting pace on grass.
    const auto besideRoad = [&] { player.paint({0, 42, 80, 1}, ROAD); };
    EXPECT_EQ(paceAfter(player, CUT_TEAM, "Run", besideRoad), 1.2);
    EXPECT_EQ(paceAfter(player, CUT_TEAM, "Cut", besideRoad), 0.12);
    EXPECT_EQ(paceAfter(player, HOSE_TEAM, "Run", besideRoad), 1);
}

TEST(GroundUnits, EachStopsWhereItMustAndSaysWhy) {
    constexpr const char* kCliff = "That's a cliff!\nMust find another way!";
    constexpr const char* kSteep = "That terrain is too steep!\nMust find another way!";
    const struct {
        UnitType type;
        TerrainType west;
        TerrainType east;
        std::uint8_t eastSlope;
        const char* says; // Null if it gets through.
        // The default is the centre of column 30, the first one of the eastern ground. The others
        // are centres too: 236 lies one column short of it, 252 one column further in, and 204 in
        // column 25, where the unit began.
        double stopsAt = 244;
    } cases[] = {
        {CUT_TEAM, LAWN, LAWN, 2, kCliff},
        {HOSE_TEAM, LAWN, LAWN, 3, kCliff, 236},
        {CUT_TEAM, ROAD, ROAD, 3, nullptr},
        {BULLDOZER, ROAD, ROAD, 1, kSteep},
        {ENGINE, ROAD, ROAD, 2, nullptr},
        {ENGINE, ROAD, GRASS, 1, kSteep, 252},
        {ENGINE, ROAD, GRASS, 0, "I can not \ngo further from \nthe road!", 252},
        {BRUSH_TRUCK, GRASS, GRASS, 1, kSteep},
        {BRUSH_TRUCK, GRASS, TREE, 0, "Terrain too \nthick, I can not \ngo further!", 252},
        {LOSCHPANZER, GRASS, GRASS, 2, kSteep},
        {LOSCHPANZER, GRASS, MARSH, 0, "Terrain too thick, \nI can not go further!", 252},
        {FIRE_BOAT, WATER_DEEP, SAND, 0, "I can not \ngo further!"},
        {FIRE_BOAT, WATER_SHALLOW, GRASS, 0, "I can not \ngo further!", 204},
    };
    for (const auto& each : cases) {
        // The index is the distance of the element from the start of the array, so the loop must
        // bind a reference; a copy would have an unrelated address.
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        Player player;
        player.paint(kEverywhere, each.west);
        // The east is painted over the west, so the two steps can't be swapped.
        player.paint(kEast, each.east);
        player.tilt(kEast, each.eastSlope);
        Unit& unit = fieldUnit(player, each.type);
        player.order(unit, {300, 321});
        player.finish(unit);
        // A unit that gets through ends at the 300 it was ordered to. The tolerance of a pixel
        // covers the whole steps in which units move.
        EXPECT_NEAR(unit.position().x(), each.says ? each.stopsAt : 300, 1);
        if (each.says) {
            EXPECT_EQ(unit.bubble().text(), each.says);
        }
    }
}

// A unit looks around the cell that holds it, which near a corner is not the nearest cell.
TEST(Vicinity, CountsFootholdsAroundTheCellThatHoldsThePoint) {
    constexpr QPointF kNearCorner{167.5, 167.5}; // In cell (20, 20), but nearest the corner of (21, 21).
    // The cases pin down a rule for the 3 by 3 block around cell (20, 20): three cells of class 1
    // suffice, and the centre counts as one of them. So a centre of 2 needs three gentle
    // neighbours, a centre of 1 only two more. A centre of 3 fails even with eight gentle
    // neighbours. The cells (22, 22), (21, 22) and (22, 21) adjoin (21, 21) but not (20, 20), so
    // that case fails if the point is rounded to the nearest corner.
    const struct {
        QPointF point;
        std::optional<std::uint8_t> centre;
        std::vector<QPoint> gentle; // Of class 1 amid class 2.
        bool passes;
    } cases[] = {
        {kNearCorner, 3, {{19, 19}, {20, 19}, {21, 19}, {19, 20}, {21, 20}, {19, 21}, {20, 21}, {21, 21}}, false},
        {kNearCorner, 2, {{19, 19}, {21, 19}, {19, 21}}, true},
        {kNearCorner, 2, {{19, 19}, {21, 21}}, false},
        {kNearCorner, 1, {{19, 19}, {21, 21}}, true},
        {kNearCorner, 2, {{22, 22}, {21, 22}, {22, 21}}, false},
        {{-4, 100}, std::nullopt, {{0, 11}, {0, 12}, {0, 13}}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        Player player;
        player.tilt(kEverywhere, 2);
        for (const QPoint cell : each.gentle)
            player.tilt({cell, QSize(1, 1)}, 1);
        // The last point lies left of the map and has no cell to tilt; the three gentle cells on
        // the map's edge are enough for it.
        if (each.centre)
            player.tilt({20, 20, 1, 1}, *each.centre);
        EXPECT_EQ(Vicinity(player.map.grid(), each.point).isPassableTerrainNearby(1), each.passes);
    }

    Player player;
    player.paint({22, 20, 1, 1}, TerrainState::CUT);
    player.paint({20, 17, 1, 1}, WATER_DEEP);
    // Distances count from cell (20, 20): the cut cell is two columns to the right and the water
    // three rows up. Counted from (21, 21), the water would be four rows away and the last check
    // would fail.
    const Vicinity around(player.map.grid(), kNearCorner);
    EXPECT_TRUE(around.isTerrainNearby(TerrainState::CUT, 2));
    EXPECT_FALSE(around.isTerrainNearby(TerrainState::CUT, 1));
    EXPECT_FALSE(around.isTerrainNearby(TerrainTypes{WATER_DEEP}, 2));
    EXPECT_TRUE(around.isTerrainNearby(TerrainTypes{WATER_DEEP}, 3));
}

TEST(GroundUnits, FireHoldsThemUntilItIsOut) {
    const struct {
        UnitType type;
        const char* mode;
        TerrainType burning;
        // Where the unit stands once the fire is out, which is 300 if it resumes its path without
        // a new order. Only the bulldozer in Drive stays where the fire held it.
        double endsAt;
        bool waits = true;
        TerrainType ground = GRASS;
    } cases[] = {
        // clang-format off
        {CUT_TEAM, "Run", GRASS, 300},
        {HOSE_TEAM, "Spray", GRASS, 300},
        {BULLDOZER, "Cut", GRASS, 300},
        {BULLDOZER, "Drive", GRASS, 236},
        {ENGINE, nullptr, GRASS, 300, true, ROAD},
        {BRUSH_TRUCK, nullptr, BUSH, 300},
        {LOSCHPANZER, nullptr, TREE, 300},
        {LOSCHPANZER, nullptr, BUSH, 300, false},
        // clang-format on
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        Player player;
        player.paint(kEverywhere, each.ground);
        // A single burning column over the full height, so that no unit can pass beside it.
        const QRect front{30, 0, 1, 60};
        player.paint(front, each.burning);
        player.paint(front, TerrainState::FIRE);
        Unit& unit = fieldUnit(player, each.type, each.mode);
        player.order(unit, {300, 321});
        // Long enough for a held unit to reach the fire and for the one that drives through
        // burning bush to get all the way to 300. The held ones wait at 236, in the last column
        // before the fire.
        player.seconds(20);
        EXPECT_NEAR(unit.position().x(), each.waits ? 236 : 300, 1);

        // Only the state changes, so the fire is gone while the ground keeps its type.
        player.paint(front, TerrainState::DEAD);
        player.finish(unit);
        EXPECT_NEAR(unit.position().x(), each.endsAt, 1);
    }
}

TEST(GroundUnits, SteepGroundUnderAUnitHeldByFireStopsItOnce) {
    Player player;
    player.paint(kEast, TerrainState::FIRE);
    Unit& bulldozer = fieldUnit(player, BULLDOZER);
    player.order(bulldozer, kFarEast);
    player.seconds(10);
    // The slope comes before the fire goes out, so the bulldozer already stands on steep ground
    // when it is free to move.
    player.tilt(kEverywhere, 2);
    player.paint(kEast, TerrainState::DEAD);
    player.room.sent.clear();
    player.seconds(2);
    // Two seconds are 60 frames, so a stop that repeated itself on each frame would send far more
    // than two messages.
    EXPECT_LE(player.room.sent.size(), 2U);
    EXPECT_EQ(bulldozer.route().path().length(), 0);
}

// A cut team that stops cutting among trees goes on at its cutting pace until the next cell. Hotshots judge their cell
// at once, which they have just cut.
TEST(GroundUnits, OnlyHotshotsJudgeTheirCellAnewWhenTheyStopCutting) {
    // The cutting pace among trees, then the pace right after the switch to Run.
    const std::tuple<UnitType, double, double> cases[] = {{CUT_TEAM, 0.04, 0.04}, {HOTSHOTS, 0.08, 1}};
    for (const auto& [type, cutting, switched] : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << int(type));
        Player player;
        player.paint(kEverywhere, TREE);
        Unit& crew = fieldUnit(player, type);
        const auto enterNextCell = [&] {
            player.order(crew, kFarEast);
            const TerrainCell* cell = crew.terrainUnderUnit();
            player.runUntil([&] { return crew.terrainUnderUnit() != cell; });
        };
        enterNextCell();
        ASSERT_EQ(paceOf(crew), cutting);
        player.command(crew, "Run");
        // The hotshots find cut forest under them, where running goes at 1. The cut team still has
        // 0.04 although its mode has changed.
        EXPECT_EQ(paceOf(crew), switched);
        enterNextCell();
        // In the next cell both are among standing trees, where the running pace is 0.5.
        EXPECT_EQ(paceOf(crew), 0.5);
    }
}

// A cut team grumbles as it enters the trees rather than at each of them, and speaks up at a fire that stops it.
TEST(GroundUnits, ACuttingCrewGrumblesOnEnteringTheTreesAndAtFire) {
    // Which remark is spoken is left open, so any of the five will do here, and likewise for the
    // fire.
    const QStringList treeWords{
        "These dense trees\n are slow to \ncut through!",
        "Is there an \neasier path?",
        "A bulldozer would \nbe nice right \nabout now!",
        "I'm a lot faster \ncutting grasslands \nor bushes!",
        "I hope I don't \nhave to cut much more \nof this dense forest.",
    };
    const QStringList fireWords{
        "We can't go \nany further, fire \nis too strong!",
        "It's too hot!",
        "Are you kidding? \nWe're not going \nin there!",
        "Let's head another \nway, fire is \nblocking us!",
        "Whoa! Hot! Hot!",
    };
    Player player;
    player.paint(kEast, TREE);
    Unit& crew = fieldUnit(player, CUT_TEAM);
    player.order(crew, kFarEast);
    player.runUntil([&] { return crew.terrainUnderUnit()->type == TREE; });
    EXPECT_TRUE(treeWords.contains(crew.bubble().text())) << crew.bubble().text().toStdString();

    // The first remark would otherwise still be showing, and an empty text could not prove that
    // the second tree drew no new one.
    crew.bubble().close();
    const TerrainCell* firstTree = crew.terrainUnderUnit();
    player.runUntil([&] { return crew.terrainUnderUnit() != firstTree; });
    EXPECT_EQ(crew.bubble().text(), "") << "not at each tree";

    // The crew has just entered column 31, so the fire is two columns ahead and it still has a way
    // to go. It halts at 260, the centre of column 32, right beside the flames.
    player.ignite(33, 40);
    player.runUntil([&] { return crew.look().icon.frame == 2; });
    EXPECT_NEAR(crew.position().x(), 260, 1);
    EXPECT_TRUE(fireWords.contains(crew.bubble().text())) << crew.bubble().text().toStdString();
}

// A house lets the truck be placed, but with lawn all round it has nowhere to drive, and says so at once.
TEST(GroundUnits, ABrushTruckPlacedByAHouseInAGardenStopsAtOnceAndSprays) {
    Player player;
    player.paint(kEverywhere, LAWN);
    player.cell(25, 40).type = BUILDING;
    // At 216 the truck is in column 27, two columns from the house, which is as far off as a house
    // still counts.
    const Unit& truck = player.place(BRUSH_TRUCK, {216, 321});
    EXPECT_TRUE(truck.isPlaced());
    EXPECT_EQ(truck.bubble().text(), "Terrain too \nthick, I can not \ngo further!");
    // The full disc of a brush truck: being stopped at once counts as standing, so the water
    // starts without any drive.
    EXPECT_EQ(player.wetCells(), 49);
}

TEST(GroundUnits, OffTheMapMostHurryAndBoast) {
    // Only the hose team speeds up, from 0.3 or less on marsh to 10. The bulldozer's 0.05 equals
    // its cutting pace on marsh and the boat's 1 its pace on deep water, yet the bulldozer boasts
    // all the same.
    const std::tuple<UnitType, double, bool> cases[] = {
        {HOSE_TEAM, 10, true}, {BULLDOZER, 0.05, true}, {FIRE_BOAT, 1, false}};
    for (const auto& [type, pace, boasts] : cases) {
        Player player;
        player.paint(kEverywhere, type == FIRE_BOAT ? WATER_DEEP : MARSH);
        Unit& unit = player.placeAnywhere(type, {10, 321});
        player.order(unit, {-200, 321});
        player.runUntil([&] { return !unit.terrainUnderUnit(); });
        // Leaving the map is seen as soon as there is no cell under the unit; one more frame lets
        // it act on that.
        player.frames(1);
        EXPECT_EQ(paceOf(unit), pace);
        EXPECT_EQ(unit.bubble().text() == "Look at me, \nI'm super fast!", boasts);
    }
}

// A crew that a blast has doomed walks on while it pulses. What it says on arrival then is not bound to its mode.
TEST(GroundUnits, ADyingCrewWalksOnAndOnlyTheHoseTeamStillSaysItHasArrived) {
    // The first pair names its type and the braced one converts to it, so the list has a single
    // element type.
    for (const auto& [type, says] : {std::pair(HOSE_TEAM, "Hose Team \narrived!"), {CUT_TEAM, ""}}) {
        SCOPED_TRACE(testing::Message() << "unit " << int(type));
        Player player;
        player.paint(kEverywhere, LAWN);
        Unit& crew = fieldUnit(player, type);
        const QPointF end = kInField + QPointF(24, 0);
        player.order(crew, end);
        const TerrainCell* start = crew.terrainUnderUnit();
        player.runUntil([&] { return crew.terrainUnderUnit() != start; });
        // The crew is doomed in the middle of its walk, with most of the 24 pixels still ahead, so
        // reaching the end shows that dying didn't cut the path short.
        crew.die();
        player.finish(crew);
        EXPECT_TRUE(crew.isInPlay());
        EXPECT_EQ(crew.position(), end);
        EXPECT_EQ(crew.bubble().text(), says);
    }
}

TEST(Cutting, CrewsCutTwoCellsWideAndTheBulldozerThreeButNeverABuilding) {
    // With the path in row 40, the crew's second row lies below it and the bulldozer's two others
    // above it.
    for (const auto& [type, rows] : {std::pair(CUT_TEAM, std::vector{40, 41}), {BULLDOZER, {38, 39, 40}}}) {
        Player player;
        player.cell(28, 40).type = BUILDING;
        // Dead ground in the way must stay dead: cutting may not overwrite a state that is already
        // there.
        player.map.fire().setState(player.cell(29, 40), TerrainState::DEAD);
        Unit& unit = fieldUnit(player, type);
        player.order(unit, {280, 321});
        player.finish(unit);
        std::vector<int> cut;
        // Column 31 starts at 248, past the house and the dead cell and short of the end at 280,
        // so the unit has crossed it completely.
        for (const TerrainCell& cell : player.map.grid().column(31)) {
            if (cell.state == TerrainState::CUT)
                cut.push_back(cell.j);
        }
        EXPECT_EQ(cut, rows);
        EXPECT_EQ(player.cell(28, 40).state, TerrainState::NORMAL);
        EXPECT_EQ(player.cell(29, 40).state, TerrainState::DEAD);
    }
}

TEST(Cutting, ABulldozerDrivenIntoTreesLowersItsBladeAndTellsTheRoom) {
    Player player;
    player.paint(kEast, TREE);
    Unit& bulldozer = fieldUnit(player, BULLDOZER, "Drive");
    player.order(bulldozer, kFarEast);
    player.runUntil([&] { return bulldozer.state() == UnitState::CUT; });
    // The switch comes on reaching the trees, while the first of them is still whole.
    EXPECT_EQ(player.cell(30, 40).state, TerrainState::NORMAL);
    // Nobody chose a command here, so the room and the panel have to learn of the new mode from
    // the unit itself.
    EXPECT_EQ(player.room.sentOf<UnitUpdate>().back().state, UnitState::CUT);
    EXPECT_TRUE(player.units.commandHolder().commands().at(1).isSelected);
}

TEST(Spraying, EachHasItsOwnDiscAndStrength) {
    const struct {
        UnitType type;
        const char* mode;
        TerrainType ground;
        // Trees narrow the nozzle of a crew, from 21 cells to 13 for a hose team. The boat's 1101
        // cells make a disc with a radius of about 19, which just fits between row 40 and the
        // bottom of the map; nearer the edge the count would drop.
        int cells;
        double wetMultiplier;
    } cases[] = {
        {HOSE_TEAM, nullptr, GRASS, 21, -0.5},   {HOSE_TEAM, nullptr, TREE, 13, 0.825},
        {HOTSHOTS, "Spray", GRASS, 37, -1.1},    {HOTSHOTS, "Spray", TREE, 21, 0.755},
        {ENGINE, nullptr, ROAD, 109, -0.1},      {BRUSH_TRUCK, nullptr, GRASS, 49, -2.3},
        {LOSCHPANZER, nullptr, GRASS, 45, -2.3}, {FIRE_BOAT, nullptr, GRASS, 1101, -5},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        Player player;
        player.paint(kEverywhere, each.ground);
        Unit& unit = fieldUnit(player, each.type, each.mode);
        // Ten pixels lead from column 25 into column 26, because the ground sets the nozzle as a
        // crew enters a cell. The wetness is then read from the cell where the unit stands.
        player.order(unit, {210, 321});
        player.finish(unit);
        EXPECT_EQ(player.wetCells(), each.cells);
        EXPECT_NEAR(player.cell(26, 40).wetMultiplier, each.wetMultiplier, 1e-9);
        unit.reset();
        EXPECT_EQ(player.wetCells(), 0);
    }
}

// Off the map no ground sets the nozzle; one that was never set sprays wider than a hose team's on open ground.
TEST(Spraying, ANozzleNeverSetByTheGroundIsWide) {
    for (const UnitType type : {HOSE_TEAM, HOTSHOTS}) {
        SCOPED_TRACE(testing::Message() << "unit " << int(type));
        Player player;
        Unit& crew = player.place(type, {-5, 82});
        ASSERT_TRUE(crew.isPlaced());
        ASSERT_EQ(crew.terrainUnderUnit(), nullptr);
        player.command(crew, "Run");
        player.choose("Spray");
        // The centre falls in column -1, so only the three right-hand columns of the disc are on
        // the map, with 7, 5 and 3 cells.
        EXPECT_EQ(player.wetCells(), 15) << "the disc of 37 cells, less what lies off the map";
    }
}

TEST(Spraying, AVehicleSpraysOnlyWhileItStands) {
    Table table;
    Player& owner = table.join();
    Player& other = table.join();
    Unit& engine = owner.place(ENGINE);
    // The second leg starts while the engine is spraying, so its first check also shows that the
    // water stops when it drives off.
    for (const double x : {200, 300}) {
        owner.order(engine, {x, 82});
        table.seconds(1);
        EXPECT_EQ(owner.wetCells() + other.wetCells(), 0);
        table.seconds(4);
        EXPECT_EQ(owner.wetCells(), 109);
        EXPECT_EQ(other.wetCells(), 109);
    }
    // The owner hears one more engine than the other player, ahead of the pairs that go with each
    // departure and arrival.
    EXPECT_EQ(owner.sounds.played, QStringList({"Engine", "Engine", "HoseTeam", "Engine", "HoseTeam"}));
    EXPECT_EQ(other.sounds.played, QStringList({"Engine", "HoseTeam", "Engine", "HoseTeam"}));
}

} // namespace
} // namespace outland::test
