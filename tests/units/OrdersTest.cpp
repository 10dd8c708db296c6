/*
 * Checks how a finger's stroke becomes a path and how units follow it, from the bare Route up to
 * placing, touches, command panels and speech bubbles. The Route tests step a path by hand; the
 * others work through a Player, whose presses, moves and lifts draw paths while simulated time
 * moves the units. Tests that need a second player's view join two to one Table. Time advances
 * only when a test asks for it, at 30 frames a second, so distances and fades can be worked out
 * exactly.
 */
#include "units/Player.h"

namespace outland::test {
namespace {

using enum UnitType;
using testing::ElementsAre;

TEST(Route, AddsWholePointsEveryTwentyPixelsShortOfTheFinger) {
    // A point is added while more than 20 pixels remain to the finger. A reach of 40 gives one, as
    // exactly 20 are left after it; 41 gives a second. The longest reach stops at 99, which with
    // the start makes the 100 that the route was given.
    for (const auto& [reach, added] : {std::pair(0, 0), {30, 1}, {40, 1}, {41, 2}, {100000, 99}}) {
        Route route(100, 1);
        route.start({0.4, 0.5});
        route.calculatePoints({0.4 + reach, 0.5});
        ASSERT_EQ(route.path().size(), 1 + added) << reach;
        if (added > 0) {
            // Points are rounded to whole pixels, so the start at (0.4, 0.5) leads to 20, 40 and
            // so on at a height of 1.
            EXPECT_EQ(route.path().points().back(), QPointF(20 * added, 1));
        }
    }
}

TEST(Route, TakesAWholeNumberOfFramesAndKeepsTheDistanceWhenItGrows) {
    // 100 pixels at 1.5 a frame would take 66.7 frames. The route takes 66, so each step is
    // slightly longer than 1.5 and the last one lands on the end.
    Route route(100, 1.5);
    route.start({0, 0});
    route.finishAt({100, 0});
    for (int frame = 0; frame < 33; ++frame)
        route.advance(1);

    // Copies are extended, so the original can run on to its own end below. Half of 100 pixels is
    // done; at twice the length the same 50 pixels are a quarter, and the progress has to shrink
    // or the unit would jump ahead.
    Route extended = route;
    extended.finishAt({100, 100});
    EXPECT_THAT(extended.path().pointAt(extended.progress()), IsNear(QPointF(50, 0), 1e-6));
    Route nudged = route;
    // Nine pixels more are too few to change the progress.
    nudged.finishAt({109, 0});
    EXPECT_EQ(nudged.progress(), route.progress());

    for (int frame = 33; frame < 66; ++frame) {
        EXPECT_LT(route.progress(), 1);
        route.advance(1);
    }
    EXPECT_EQ(route.progress(), 1);
}

TEST(Orders, APathOfNoStepsWaitsOutAPause) {
    Player player;
    Unit& engine = player.place(ENGINE);
    player.clock.tweenClock().setGlobalTimeScale(0);
    // Half a pixel is less than one step of the engine, so the path has no frames to wait for. It
    // must still not arrive while time stands still.
    player.order(engine, Player::kOnRoad + QPointF(0.5, 0));
    player.frames(3);
    EXPECT_THAT(engine.position(), IsNear(Player::kOnRoad, 1e-6));

    player.clock.tweenClock().setGlobalTimeScale(1);
    player.frames(1);
    EXPECT_EQ(engine.bubble().text(), "Engine \narrived!");
}

TEST(Orders, AUnitCoversItsSpeedTimesTheGameSpeedAndTurnsTheShortWay) {
    Player player;
    Unit& engine = player.place(ENGINE, {500, 82});
    Unit& crew = player.place(CUT_TEAM, {560, 82});
    player.clock.tweenClock().setGlobalTimeScale(2);
    player.order(engine, {100, 82});
    player.order(crew, {560, 300});
    player.seconds(5);
    // The engine's speed is 0.8 pixels a frame, doubled by the time scale, over the 150 frames of
    // five seconds: 240 pixels, from 500 to 260.
    EXPECT_THAT(engine.position(), IsNear(QPointF(500 - 0.8 * 2 * 150, 82), 1));
    // Facing west is pi or -pi, and either will do.
    EXPECT_NEAR(std::abs(engine.look().rotation), std::numbers::pi, 0.01);
    EXPECT_EQ(engine.dots().size(), 7U);
    EXPECT_NEAR(crew.heading(), std::numbers::pi / 2, 0.05);
    EXPECT_EQ(crew.look().rotation, 0) << "crews stay upright";

    // Aiming slightly to either side of west crosses the point where the angle jumps from pi to
    // -pi. The true turn is about 0.05, so a heading that took the long way round would miss by
    // far.
    for (const double side : {-3, 3}) {
        const double before = engine.heading();
        player.order(engine, engine.position() + QPointF(-60, side));
        player.seconds(0.5);
        EXPECT_NEAR(engine.heading(), before, 0.3);
    }
}

TEST(Orders, TheMarkerExtendsAPathAndAFullPathEndsTheDrawing) {
    Player player;
    Unit& crew = player.place(HOSE_TEAM);
    player.order(crew, {300, 82});
    player.seconds(2);
    const QPointF reached = crew.position();
    player.press({300, 82});
    // The strokes add up to some 3600 pixels, or 180 points at 20 pixels each, far more than a
    // path holds. The drawing thus ends by itself, before the finger lifts, and the panel opens.
    for (int stroke = 0; stroke < 8; ++stroke) {
        player.move({300, stroke % 2 == 0 ? 470.0 : 10.0});
        player.frames(1);
    }
    // Only eight frames have passed, so the crew has barely moved; a path begun anew at the marker
    // would have made it jump.
    EXPECT_THAT(crew.position(), IsNear(reached, 4));
    EXPECT_FALSE(crew.isCollect());
    EXPECT_EQ(player.units.commandHolder().title(), "Hose Team");

    player.lift({300, 10});
    player.drag(crew.targetPoint().position, {500, 400});
    EXPECT_EQ(crew.route().path().size(), 101);
}

// A fixed wing flies on along its marker's heading, so that must be the heading of the path's very end.
TEST(Orders, TheMarkerPointsAlongTheLastStretchOfThePath) {
    Player player;
    Unit& crew = player.place(HOSE_TEAM);
    player.press(Player::kOnRoad);
    player.move({300, 82});
    player.frames(1);
    player.lift({280, 105}); // Too short a stretch for a point of its own.
    EXPECT_NEAR(crew.targetPoint().rotation, 0, 1e-9);

    // Taking up the marker and letting go on the spot makes the short stretch count, and the
    // marker now points straight down from the road.
    player.press({280, 105});
    player.frames(1);
    player.lift({280, 105});
    EXPECT_NEAR(crew.targetPoint().rotation, std::numbers::pi / 2, 1e-9);
}

TEST(Orders, AStrokeGoesOnAfterItsUnitHasCaughtUpWithTheFinger) {
    Player player;
    Unit& engine = player.place(ENGINE);
    player.press(Player::kOnRoad);
    player.move({140, 82});
    player.seconds(3);
    EXPECT_EQ(player.sounds.played.count("HoseTeam"), 1) << "it arrives once, however long the finger rests";

    player.move({300, 82});
    player.lift({300, 82});
    player.finish(engine);
    EXPECT_THAT(engine.position(), IsNear(QPointF(300, 82), 1e-6));
}

TEST(Orders, TheMarkerOfAUnitThatWasStoppedDoesNotCarryItAcross) {
    Player player;
    player.tilt({20, 0, 5, 60}, 2);
    Unit& bulldozer = player.place(BULLDOZER);
    player.press(Player::kOnRoad);
    player.move({400, 82});
    // The steep strip runs from 160 to 200, so the bulldozer is halted while the finger is still
    // down, and that ends the stroke. The last move and the lift must not revive it.
    player.runUntil([&] { return !bulldozer.isCollect(); });
    player.move({401, 82});
    player.lift({401, 82});

    // The finger comes down where the marker would have been. A path left over from the halted
    // stroke would carry the bulldozer over the strip.
    player.drag({400, 82}, {500, 82});
    player.seconds(2);
    EXPECT_LT(bulldozer.position().x(), 180);
}

TEST(Placing, EachClassAsksForItsOwnGroundWithinTwoCells) {
    using enum TerrainType;
    const std::pair<UnitType, TerrainTypes> rules[] = {
        {CUT_TEAM, {ROAD, GRAVEL, BUILDING}}, {HOSE_TEAM, {ROAD, GRAVEL, BUILDING}},
        {HOTSHOTS, {ROAD, GRAVEL, BUILDING}}, {BRUSH_TRUCK, {ROAD, GRAVEL, BUILDING}},
        {BULLDOZER, {ROAD, GRAVEL}},          {ENGINE, {ROAD, GRAVEL}},
        {LOSCHPANZER, {ROAD, GRAVEL}},        {FIRE_BOAT, {WATER_DEEP}},
    };
    Player player;
    for (const auto& [type, suitable] : rules) {
        for (const TerrainType ground : {ROAD, GRAVEL, BUILDING, WATER_DEEP, WATER_SHALLOW}) {
            SCOPED_TRACE(testing::Message() << "unit " << int(type) << " by " << int(ground));
            player.units.removeAllUnits();
            player.cell(20, 40).type = ground;
            // At 185 the unit is in column 23, three from the ground in question; at 183 it is in
            // column 22 and within reach.
            Unit& unit = player.place(type, {23 * 8 + 1, 321});
            EXPECT_FALSE(unit.isPlaced());
            EXPECT_TRUE(unit.bubble().text().startsWith("I'm too far"));
            EXPECT_FALSE(player.units.commandHolder().isShown());

            // Only the drop that places the unit may reach the room, and a refused one sends
            // nothing.
            player.room.sent.clear();
            player.drag(unit.position(), {23 * 8 - 1, 321});
            EXPECT_EQ(unit.isPlaced(), suitable.contains(ground));
            EXPECT_EQ(player.room.sent.size(), unit.isPlaced() ? 1U : 0U);
        }
    }
}

TEST(Touches, TheNearestOwnUnitTakesTheFingerEvenOnAMapZoomedFarOut) {
    Table table;
    Player& player = table.join();
    Unit& left = player.place(CUT_TEAM, {100, 82});
    Unit& right = player.place(CUT_TEAM, {115, 82});
    table.join().place(ENGINE, {400, 82});

    // The finger is 5 pixels from the left crew and 10 from the right one.
    player.press({105, 82});
    EXPECT_TRUE(left.isCollect());
    EXPECT_FALSE(right.isCollect());
    // The unit goes away in the middle of its stroke, so the rest of the stroke has nothing to
    // move and must not open a panel.
    left.reset();
    player.move({200, 82});
    player.lift({200, 82});
    EXPECT_FALSE(player.units.commandHolder().isShown());

    const auto takes = [&](QPointF point) { return player.touches.touchDown(1, player.map.camera().toStage(point)); };
    EXPECT_FALSE(takes({400, 82})) << "another player's";
    EXPECT_FALSE(takes({175, 82}));
    // 175 is 60 pixels from the crew at 115, out of reach at first. Zoomed out, the same 60 pixels
    // of map are so short on the screen that the finger covers them.
    player.map.camera().maximizeMap({8000, 6000});
    EXPECT_TRUE(takes({175, 82}));
}

TEST(Commands, RadiosFollowTheModeAndDismissRemovesTheUnitEverywhere) {
    Table table;
    Player& owner = table.join();
    Player& other = table.join();
    Unit& crew = owner.place(HOTSHOTS);
    const auto shown = [&] {
        QStringList labels;
        // The star marks the selected command, so one list checks labels, order and selection
        // together.
        for (const UnitCommand& command : owner.units.commandHolder().commands())
            labels << (command.isSelected ? '*' + command.label : command.label);
        return labels;
    };
    EXPECT_THAT(shown(), ElementsAre("Run", "*Cut", "Spray", "Dismiss"));
    owner.choose("Run");
    EXPECT_THAT(shown(), ElementsAre("*Run", "Cut", "Spray", "Dismiss"));
    // The other player's copy of the crew has to show the new mode as well.
    EXPECT_EQ(other.units.unitList().at(0)->look().icon.frame, 1);

    other.add(ENGINE);
    EXPECT_FALSE(owner.units.commandHolder().isShown()) << "any new unit closes the panel";

    owner.command(crew, "Spray");
    owner.choose("Dismiss");
    EXPECT_FALSE(crew.isInPlay());
    EXPECT_EQ(owner.wetCells(), 0);
    EXPECT_EQ(owner.units.numUnits(), 0);
    EXPECT_EQ(other.units.find(HOTSHOTS, crew.id()), nullptr);
}

TEST(Bubbles, HintsStayWhileRemarksFade) {
    Player player;
    Unit& engine = player.place(ENGINE);
    player.seconds(10);
    // Neither ten seconds nor a touch elsewhere removes the hint; only the order does.
    engine.bubble().touchOutside();
    EXPECT_EQ(engine.bubble().text(), "Ready to spray water! \nI can only drive on ROADs.");

    player.order(engine, {130, 82});
    EXPECT_EQ(engine.bubble().kind(), SpeechBubble::Kind::None);
    player.finish(engine);
    // The remark is partly faded 5.5 seconds after the arrival and gone at 6.1.
    player.seconds(5.5);
    EXPECT_THAT(engine.bubble().alpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    player.seconds(0.6);
    EXPECT_EQ(engine.bubble().kind(), SpeechBubble::Kind::None);
}

TEST(Bubbles, AUnitOutOfSightShowsAtTheEdgeAndIsFetchedByATouch) {
    Player player;
    Unit& engine = player.place(ENGINE);
    player.order(engine, {160, 82});
    player.map.camera().moveMapTo({900, 82});
    player.seconds(1.5);
    EXPECT_EQ(engine.bubble().kind(), SpeechBubble::Kind::Edge);
    // What the unit says on arriving takes the place of the edge bubble, which returns only when
    // the words have faded.
    player.finish(engine);
    EXPECT_EQ(engine.bubble().kind(), SpeechBubble::Kind::Speech);
    player.seconds(6.1);
    EXPECT_EQ(engine.bubble().kind(), SpeechBubble::Kind::Edge);

    engine.bubble().touch();
    player.seconds(1.1);
    EXPECT_THAT(player.map.camera().viewport().center(), IsNear(engine.position(), 1));
    EXPECT_EQ(engine.bubble().kind(), SpeechBubble::Kind::None);
}

// Only the fade of what it said gives it back: a touch on the map that puts the words away leaves the edge alone.
TEST(Bubbles, ATouchThatClosesWhatAUnitOutOfSightSaidBringsNoEdgeBubble) {
    Player player;
    Unit& engine = player.place(ENGINE);
    player.order(engine, {160, 82});
    player.map.camera().moveMapTo({900, 82});
    player.finish(engine);
    ASSERT_EQ(engine.bubble().kind(), SpeechBubble::Kind::Speech);
    player.seconds(1);
    engine.bubble().touchOutside();
    EXPECT_EQ(engine.bubble().kind(), SpeechBubble::Kind::None);
    // Waits past the moment at which the fade would have ended, in case it still runs on and
    // brings the edge bubble back.
    player.seconds(6.1);
    EXPECT_EQ(engine.bubble().kind(), SpeechBubble::Kind::None);
}

} // namespace
} // namespace outland::test
