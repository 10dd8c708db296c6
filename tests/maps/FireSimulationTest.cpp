/*
 * Lights cells on small maps, advances a test clock and checks how fire catches, spreads, burns
 * out, throws embers and yields to water. A cell that catches is first only marked as caught; its
 * state becomes FIRE when the broadcast, sent at a tick, comes back from the room. Tests therefore
 * tell apart what has caught, what was told to the room and what the state says, and switch the
 * room's echo off to hold a fire between these steps. Only the commander's client spreads fire and
 * burns it out, so several tests set who commands or hand the command over.
 */
#include "support/TestMap.h"

#include <gmock/gmock.h>

#include <set>

namespace outland::test {
namespace {

using enum TerrainState;
using enum TerrainType;
using testing::ElementsAre;

void burnOut(TestMap& game) {
    // Counts caught cells, not burning ones, so it also waits for those whose broadcast is still
    // on its way. It ends only where the fire can burn out.
    while (game.countCaught() > 0)
        game.clock.advance(1);
}

/// The mean position of the cells that have caught fire.
QPointF middleOfTheBurn(const TestMap& game) {
    QPointF sum;
    for (const TerrainCell& cell : game.map.grid().cells()) {
        if (cell.state == FIRE || cell.state == DEAD)
            sum += cell.position();
    }
    // Cell coordinates, not pixels. The caller must have something burning or dead, or this
    // divides by zero.
    return sum / (game.count(FIRE) + game.count(DEAD));
}

// The chance is built in steps, and their order shows in the results: a low chance is first raised
// to 0.15, then the slope adds or takes 0.3 for each 100 of height, then the other factors
// multiply. In the soaked and downhill row two negative values meet, (0.3 - 0.6) times -5, which
// must give 0 and not a chance of 1.5.
TEST(Fire, IgnitesAsOftenAsItsFactorsSay) {
    const struct {
        const char* name;
        TerrainCell cell;
        double chance;
        double expected;
    } cases[] = {
        {"tree", {}, 0.3, 0.36},
        {"scorched grass", {.type = GRASS, .state = BURNT}, 0.3, 0.3},
        {"raised to the minimum", {.type = GRASS}, -0.4, 0.15},
        {"uphill", {.elevation = 100, .type = GRASS}, 0.3, 0.6},
        {"the minimum comes before the slope", {.elevation = -100, .type = GRASS}, -0.4, 0},
        {"steep", {.type = GRASS, .impassableTerrainType = 2}, 0.8, 0.4},
        {"cliff", {.impassableTerrainType = 3}, 1000, 0.0012},
        {"retardant", {.type = GRASS, .hasRetardant = true}, 1, 0.2},
        {"damp", {.type = GRASS, .wetMultiplier = 0.3}, 1, 0.3},
        {"soaked and downhill", {.elevation = -200, .type = GRASS, .wetMultiplier = -5}, 0.3, 0},
        {"cut", {.state = CUT}, 1000, 0},
        {"dead", {.state = DEAD}, 1000, 0},
        {"sand", {.type = SAND}, 1000, 0},
        {"unknown type", {.type = TerrainType{200}}, 1000, 0},
    };
    // Two hundred tests go once through the pool of one game, and ten games even out the pools.
    std::vector<double> shares(std::size(cases));
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        TestMap game(flatGrid(1, 1), seed);
        for (std::size_t index = 0; index < shares.size(); ++index) {
            for (int test = 0; test < 200; ++test) {
                // Catching fire changes the cell, so each test starts from a whole new copy.
                game.cell(0, 0) = cases[index].cell;
                game.map.fire().treeCatchOnFire(game.cell(0, 0), {}, cases[index].chance);
                // Ten games of 200 tests make 2,000, so the sum is the share that caught.
                shares[index] += hasCaught(game.cell(0, 0)) / 2000.0;
                // Drops what the caught cell has started, so that nothing carries over into the
                // next test.
                game.map.fire().clear();
            }
        }
    }
    for (std::size_t index = 0; index < shares.size(); ++index)
        EXPECT_NEAR(shares[index], cases[index].expected, cases[index].expected == 0 ? 0 : 0.03) << cases[index].name;
}

// A cell has a base time of 12 to 18 seconds times the factor. It burns for one base time, or for
// 3 to 10 of them if it smoulders, and burnTime2 lies 0.8 of a base later. With 12 seconds and the
// factor 0.8 the base is 9.6, burnTime1 is 9.6 and burnTime2 is 17.28. A fire that comes from
// above, as at 60 or 900, burns slower, up to three times.
TEST(Fire, BurnsFasterUphillAndInWindAndSometimesSmoulders) {
    const struct {
        double sourceElevation;
        double windSpeed;
        double factor;
    } cases[] = {{0, 0, 0.8}, {60, 0, 1.6}, {900, 0, 2.4}, {-900, 0, 0.8 / 3}, {0, 99, 0.24}};
    for (const auto& [sourceElevation, windSpeed, factor] : cases) {
        TestMap game(20, 20);
        game.map.wind().updateWind(windSpeed, 0);
        std::set<int> pooledSeconds;
        std::set<int> smoulderFactors;
        int smouldering = 0;
        for (TerrainCell& cell : game.map.grid().cells()) {
            // The chance of 500 makes sure that all 400 cells catch, also where a long way
            // downhill takes something off it.
            game.map.fire().treeCatchOnFire(cell, {.elevation = sourceElevation}, 500);
            const double base = (cell.burnTime2 - cell.burnTime1) / 0.8;
            pooledSeconds.insert(roundToInt(100 * base / factor));
            smoulderFactors.insert(roundToInt(cell.burnTime1 / base));
            // No cell has the factor 2, so this parts the smouldering cells cleanly from the
            // others. About one in five is expected, 80 of 400.
            smouldering += cell.burnTime1 > 2 * base;
        }
        EXPECT_THAT(pooledSeconds, ElementsAre(1200, 1300, 1400, 1500, 1600, 1700, 1800)) << factor;
        EXPECT_THAT(smoulderFactors, ElementsAre(1, 3, 4, 5, 6, 7, 8, 9, 10));
        EXPECT_NEAR(smouldering, 80, 25);
    }
}

// The commander's cells burn, and scorch the ring, when the broadcast comes back, as everybody's do.
TEST(Fire, ByHandLightsFourCellsAndIsAnnouncedWithTheNextTickWhoseEchoSetsThemBurning) {
    TestMap game(6, 6);
    game.cell(2, 2).hasRetardant = true;
    game.cell(3, 3).impassableTerrainType = 2;
    // Lights the four cells around the corner nearest to the point: 21 and 27 both round to 24,
    // the corner shared by columns and rows 2 and 3.
    game.map.fire().drawFire({21, 27});
    EXPECT_EQ(game.map.grid().countAround({2, 2}, 0, 1, hasCaught), 4);
    EXPECT_EQ(game.count(FIRE) + game.count(BURNT), 0);
    EXPECT_FALSE(game.cell(2, 2).hasRetardant);
    // A fire lit by hand goes out a tenth of a second after burnTime1, instead of 0.8 of a base
    // time.
    EXPECT_DOUBLE_EQ(game.cell(2, 2).burnTime2, game.cell(2, 2).burnTime1 + 0.1);
    EXPECT_TRUE(game.cell(2, 2).isHandLit);

    // On a steep slope the chance is halved to 500: the cell burns as if the fire had come to it.
    const TerrainCell& steep = game.cell(3, 3);
    EXPECT_FALSE(steep.isHandLit);
    // The shortest possible gap: 12 seconds, times 0.8 on level ground, times 0.8 again. The tiny
    // allowance is for rounding.
    EXPECT_GE(steep.burnTime2 - steep.burnTime1, 0.8 * 0.8 * 12 - 1e-9);
    EXPECT_FALSE(game.map.tiles().tiles()[0].hasUpdated());
    EXPECT_TRUE(game.room.sent.empty());

    // Stops the fire's timers but not the ticks that broadcast, so the four cells can neither
    // spread nor go out during the minute. One message must be enough for all that time.
    game.clock.tweenClock().setGlobalTimeScale(0);
    game.clock.advance(60);
    ASSERT_EQ(game.room.sent.size(), 1u);
    const std::vector<CellStatus> sent = game.room.sentOf<TerrainNewBlits>()[0].listOfUpdatedTrees;
    EXPECT_EQ(sent.size(), 4u);
    EXPECT_TRUE(std::ranges::all_of(sent, [](const CellStatus& status) { return status.state == FIRE; }));
    EXPECT_EQ(game.map.grid().countAround({2, 2}, 0, 1, isOnFire), 4);
    // The ring around a block of 2 x 2 is a block of 4 x 4 less those four.
    EXPECT_EQ(game.count(BURNT), 12);
    EXPECT_EQ(game.map.fire().labelTotalTreesOnFire(), "4 trees on fire");
}

TEST(Fire, RunsDownwindAndUphill) {
    TestMap windy(61, 61);
    // Ninety degrees points south, since y grows downwards. The slope further down falls by 40 a
    // column to the east, so uphill there is west.
    windy.map.wind().updateWind(50, 90);
    StoredGrid slope = flatGrid(61, 61);
    for (std::size_t i = 0; i < slope.columns.size(); ++i)
        std::ranges::fill(slope.columns[i], StoredCell{.elevation = -40.0 * static_cast<double>(i), .bgID = 0});
    TestMap hilly(slope);

    for (const auto& [game, way] : {std::pair{&windy, QPointF(0, 1)}, {&hilly, QPointF(-1, 0)}}) {
        game->map.fire().drawFire({244, 244});
        game->clock.advance(150);
        // The four lit cells have their middle at 30.5, so this measures how many cells the burn
        // has moved along the expected way.
        EXPECT_GT(QPointF::dotProduct(middleOfTheBurn(*game) - QPointF(30.5, 30.5), way), 4);
    }
}

TEST(Fire, StopsAtWaterAndCongratulatesOnce) {
    TestMap game(sketchedGrid({"TTTTT~TTT", "TTTTT~TTT"}));
    // Makes the spread so strong that water alone can stop it.
    game.map.wind().baseFireSlider.setValue(50);
    for (const double x : {8, 32})
        game.map.fire().drawFire({x, 8});
    burnOut(game);
    // Time enough for a second congratulation, were there one, since two fires were lit.
    game.clock.advance(5);
    EXPECT_EQ(game.count(DEAD), 10);
    // The six trees beyond the water. The two water cells are in neither count, because the fire
    // beside them scorches them.
    EXPECT_EQ(game.count(NORMAL), 6);
    EXPECT_EQ(game.map.fire().labelTotalTreesOnFire(), "0 trees on fire");
    ASSERT_EQ(game.notices.alerts.size(), 1u);
    EXPECT_EQ(game.notices.alerts[0].message, "All fires have been extinguished!");
}

TEST(Fire, CongratulatesNobodyWhileTheWordOfAFireIsOnItsWay) {
    TestMap game(6, 6);
    // The cells stay caught but do not come to burn. A count of burning cells alone would read
    // zero here and take the fires for extinguished.
    game.room.echoes = false;
    game.map.fire().drawFire({21, 27});
    game.clock.advance(3);
    EXPECT_GT(game.countCaught(), 0);
    EXPECT_TRUE(game.notices.alerts.empty());
}

TEST(Fire, ListsEachBurningCellOnceWhicheverWayItChanges) {
    TestMap game(5, 5);
    const BurningList& list = game.map.fire().treesOnFire();
    for (int change = 0; change < 500; ++change) {
        TerrainCell& cell = game.cell(game.random.randomizeNumber(0, 4), game.random.randomizeNumber(0, 4));
        // Often sets a cell to the state it already has, or puts it out and lights it again, the
        // cases in which a list could hold a cell twice or keep a stale one.
        game.map.fire().setState(cell, static_cast<TerrainState>(game.random.randomizeNumber(0, 2)));
        const auto listed = list.oldestFirst();
        // A set drops duplicates, so this and the next check together show that each burning cell
        // is listed exactly once.
        ASSERT_EQ(std::set(listed.begin(), listed.end()).size(), std::size_t(game.count(FIRE)));
        ASSERT_EQ(list.size(), std::size_t(game.count(FIRE)));
        ASSERT_TRUE(std::ranges::all_of(listed, [](const TerrainCell* entry) { return isOnFire(*entry); }));
    }
}

// A member's cells burn on until the commander's word puts them out; one who comes to command burns them out itself.
TEST(Fire, SpreadsAndBurnsOutOnlyOnTheCommandersClientAndAtOnceAfterAHandOver) {
    TestMap game(9, 30);
    game.room.goOnline("me", "chief");
    for (int j = 0; j < 30; ++j)
        game.ignite(4, j, 10);
    // Long past the ten seconds of each fire, yet on a member's client the count has neither grown
    // nor shrunk.
    game.clock.advance(25);
    EXPECT_EQ(game.count(FIRE), 30);

    game.room.goOnline("me", "me");
    game.map.fire().takeOver();
    // The spread that was due is made at once, before the clock moves again.
    EXPECT_GT(game.countCaught(), 50);
    // The burn-out is counted from the hand-over, not from the lighting: it comes at ten seconds
    // from here, although 25 had already passed.
    game.clock.advance(9.9);
    EXPECT_EQ(toldStateOf(game.cell(4, 0)), FIRE);
    game.clock.advance(0.2);
    EXPECT_EQ(toldStateOf(game.cell(4, 0)), DEAD);
    EXPECT_EQ(game.cell(4, 0).state, FIRE) << "until the word of it comes back";
    game.clock.advance(1);
    EXPECT_EQ(game.cell(4, 0).state, DEAD);
}

TEST(Fire, AfterAHandOverSpreadsWhenItsSpreadIsDueEvenIfItHasBurntOutSinceThen) {
    TestMap game(sketchedGrid({"T\""}));
    game.map.wind().baseFireSlider.setValue(50);
    game.map.wind().updateWind(99, 0); // The grass to the east cannot escape a dry test.
    TerrainCell& tree = game.ignite(0, 0, 10);
    // Lets the tree die long before its second spread, which stays due at ten seconds.
    tree.burnTime2 = 2;
    // Eight pixels wide, so it wets the grass alone. The spread made at once on the hand-over then
    // fails, and only the later one, after the water has gone, can light the grass.
    game.map.drops().dropWater({12, 4}, 8, 2); // Soaks the grass for seven seconds.

    game.map.fire().takeOver();
    game.clock.advance(9.9);
    EXPECT_EQ(tree.state, DEAD);
    EXPECT_EQ(game.cell(1, 0).state, BURNT);
    game.clock.advance(0.2);
    EXPECT_TRUE(hasCaught(game.cell(1, 0)));
}

TEST(Fire, ThrowsEmbersDownwindOnlyFromAMassOfFire) {
    for (const int width : {2, 12}) {
        TestMap game(60, 100);
        game.map.wind().updateWind(99, 0);
        // The jumps are recorded but do not come back, so no ember takes off or lands.
        game.room.echoes = false;
        for (int index = 0; index < width * 100; ++index)
            game.ignite(index / 100, index % 100, 1);
        // Cut cells cannot catch, so the fire keeps its width, and the ground to the east is
        // unburnt when the embers are aimed.
        for (int j = 0; j < 100; ++j)
            game.map.fire().setState(game.cell(width, j), CUT);
        game.clock.advance(1.5);

        const auto jumps = game.room.sentOf<FireJump>();
        EXPECT_EQ(jumps.empty(), width == 2);
        for (const FireJump& jump : jumps) {
            // The wind blows due east, so a jump stays in its row.
            EXPECT_EQ(jump.toTerrain_j, jump.fromTerrain_j);
            EXPECT_GE(jump.toTerrain_i - jump.fromTerrain_i, 7);
            EXPECT_NE(game.cell(jump.toTerrain_i, jump.toTerrain_j).state, FIRE) << "not before it lands";
        }
    }
}

TEST(Fire, AimsAnEmberThatFallsOnHalfACellWithTheRoundedDegrees) {
    // At speed 20 the shortest throw is 3 cells: at 60 degrees, 2.6 south and just under 1.5 east.
    TestMap game(200, 40);
    game.map.wind().updateWind(20, 60);
    game.room.echoes = false;
    for (int index = 0; index < 200 * 20; ++index)
        game.ignite(index / 20, index % 20, 1);
    game.clock.advance(1.5);

    int shortThrows = 0;
    for (const FireJump& jump : game.room.sentOf<FireJump>()) {
        // Picks out the shortest throws by their 2.6 rows, rounded to 3. For them just under 1.5
        // columns must round to 1; exactly 1.5 would give 2.
        if (jump.toTerrain_j - jump.fromTerrain_j == 3) {
            ++shortThrows;
            EXPECT_EQ(jump.toTerrain_i - jump.fromTerrain_i, 1);
        }
    }
    // Makes sure that the check in the loop has run at all.
    EXPECT_GT(shortThrows, 0);
}

TEST(Fire, EmbersFlyEverywhereButLandOnlyForTheCommander) {
    for (const bool isCommander : {true, false}) {
        TestMap game(6, 6);
        game.room.goOnline("me", isCommander ? "me" : "chief");
        const Embers& embers = game.map.fire().embers();
        // Column 6 lies just outside a map of six columns, so no ember may take off.
        game.room.deliver(FireJump{0, 0, 6, 0}, "chief");
        EXPECT_TRUE(embers.visible().empty());

        // Three columns and four rows make five cells, at twenty seconds each a flight of 100
        // seconds.
        game.room.deliver(FireJump{0, 0, 3, 4}, "chief");
        game.clock.advance(50); // Half way, since in still air an ember flies as at speed 1.
        ASSERT_EQ(embers.visible().size(), 1u);
        EXPECT_LT(distance(embers.visible()[0].position, {12, 16}), 1e-6);
        EXPECT_EQ(game.count(FIRE), 0);

        // A second and a half after landing, which leaves time for the commander's broadcast to
        // come back. The ember is already fading but not yet gone.
        game.clock.advance(51.5);
        EXPECT_EQ(isOnFire(game.cell(3, 4)), isCommander);
        EXPECT_LT(embers.visible().at(0).alpha, 1);
        game.clock.advance(1);
        EXPECT_TRUE(embers.visible().empty());
    }
}

TEST(Fire, AnEmberTakesTwentySecondsACellOverTheWindSpeed) {
    // Five cells at twenty seconds are 100, divided by the speed. Zero counts as 1 to avoid an
    // endless flight, yet 0.5 is not raised to 1 and takes twice as long.
    for (const auto& [windSpeed, seconds] : {std::pair{0.0, 100.0}, {0.5, 200.0}, {4.0, 25.0}}) {
        TestMap game(6, 6);
        game.room.goOnline("me", "me");
        game.map.wind().updateWind(windSpeed, 0);
        game.room.deliver(FireJump{0, 0, 3, 4}, "me");
        game.clock.advance(seconds - 0.1);
        EXPECT_EQ(game.count(FIRE), 0) << windSpeed;
        game.clock.advance(0.2);
        // Asks whether the cell has caught, not whether it burns: the broadcast need not be back a
        // tenth of a second after landing.
        EXPECT_TRUE(hasCaught(game.cell(3, 4))) << windSpeed;
    }
}

TEST(Fire, CracklesWithEveryTwentyFirstSpreadThatCanBeHeard) {
    TestMap game(flatGrid(4, 21, SAND), 1, OsType::Android);
    for (int i = 0; i < 4; ++i) {
        // Sand does not catch, so each column makes just its own 21 spreads and one crackle. The
        // second column burns while the view is far away and stays silent, which leaves three
        // sounds that take turns.
        game.map.tiles().showVisibleGrid({i == 1 ? 5000.0 : 0.0, 0, 100, 100});
        for (int j = 0; j < 21; ++j)
            game.ignite(i, j, 1);
        game.clock.advance(1.5);
    }
    EXPECT_THAT(game.sounds.played, ElementsAre("Fire1", "Fire2", "Fire1"));
}

TEST(Drops, FallOnADisc) {
    // Below the width of one cell nothing is hit. From 8 pixels on, the cell that contains the
    // point is among the hits.
    for (const auto& [width, hits] : {std::pair{7, 0}, {8, 1}, {16, 1}, {35, 11}, {50, 27}}) {
        TestMap game(12, 12);
        game.map.drops().dropRetardant({47, 47}, width);
        EXPECT_EQ(
            std::ranges::count_if(game.map.grid().cells(), [](const TerrainCell& cell) { return cell.hasRetardant; }),
            hits);
        // Each hit cell is noted once for the next broadcast.
        EXPECT_EQ(game.map.changedCells().treesThatAreUpdated.size(), std::size_t(hits));
        EXPECT_EQ(game.cell(5, 5).hasRetardant, hits > 0);
    }
}

TEST(Drops, WetACellUntilItsLastHitHasEvaporated) {
    TestMap game(sketchedGrid({"T\"."}));
    Drops& drops = game.map.drops();
    drops.dropWater({8, 0}, 100, 2);
    EXPECT_DOUBLE_EQ(game.cell(1, 0).wetMultiplier, -5);
    EXPECT_TRUE(std::isfinite(game.cell(2, 0).wetMultiplier));
    game.clock.advance(1);
    drops.dropWater({8, 0}, 100, 2);
    // The timers of both drops still run for this cell, and they must not take its count below
    // zero.
    game.cell(1, 0).waterCount = 0; // As a broadcast may.

    const TerrainCell& tree = game.cell(0, 0);
    // Now 7.5 seconds after the first drop and 6.5 after the second: the first has evaporated at
    // seven seconds, the second has not.
    game.clock.advance(6.5);
    EXPECT_EQ(tree.waterCount, 1);
    EXPECT_NEAR(tree.wetMultiplier, 0.15, 1e-9);
    game.clock.advance(1);
    EXPECT_EQ(tree.wetMultiplier, 1);
    EXPECT_EQ(game.cell(1, 0).waterCount, 0);

    drops.dropRetardant({0, 0}, 8, 1.5);
    game.clock.advance(100);
    // Retardant does not evaporate: 1 - 0.35 x 1.5 is 0.475, and it still holds after 100 seconds.
    EXPECT_NEAR(tree.wetMultiplier, 0.475, 1e-9);
}

// Every hit has a chance of its own, also where the same fire is hit again: two drops leave 0.3 squared of the trees.
TEST(Drops, PutOutFiresByTheWaterFactor) {
    const struct {
        TerrainType type;
        int drops;
        int expected;
    } cases[] = {{TREE, 1, 280}, {TREE, 2, 364}, {GRASS, 1, 400}};
    for (const auto& [type, drops, expected] : cases) {
        TestMap game(20, 20, type);
        for (const TerrainCell& cell : game.map.grid().cells())
            game.ignite(cell.i, cell.j);
        for (int drop = 0; drop < drops; ++drop)
            game.map.drops().dropWater({80, 80}, 400, 2);
        EXPECT_NEAR(game.countTold(DEAD), expected, type == TREE ? 30 : 0);
        game.clock.advance(8);
        // After eight seconds the water's seven-second timers have run out too, which leaves one
        // timer for each surviving fire.
        EXPECT_EQ(game.clock.tweenClock().pendingCount(), std::size_t(game.count(FIRE)))
            << "the others' timers are gone";
    }
}

TEST(Drops, SprayHastensAFireUntilItIsReleased) {
    TestMap game(sketchedGrid({"T.T"}));
    Drops& drops = game.map.drops();
    TerrainCell& soaked = game.ignite(0, 0, 30);
    TerrainCell& released = game.ignite(2, 0, 30);
    // The first tree is sprayed twice and the second once, so that their paces differ.
    for (TerrainCell* cell : {&soaked, &soaked, &released})
        drops.spray(*cell, 1);
    game.clock.advance(5);
    drops.release(released);
    EXPECT_DOUBLE_EQ(released.wetMultiplier, 0.65);

    // Thirty seconds at three times the pace, then a fifth of thirty, three times as fast again once the broadcast of
    // the hastened burn-out has redrawn the cell at the next second; and ten of thirty done, with thirty to follow.
    for (const auto& [cell, seconds] : {std::pair{&soaked, 7.7}, {&released, 42.2}}) {
        // The seconds run on from the tree before: the first dies about 12.7 seconds after the
        // start, the second at about 55.
        game.clock.advance(seconds - 0.1);
        EXPECT_EQ(toldStateOf(*cell), FIRE);
        game.clock.advance(0.2);
        EXPECT_EQ(toldStateOf(*cell), DEAD);
    }
}

} // namespace
} // namespace outland::test
