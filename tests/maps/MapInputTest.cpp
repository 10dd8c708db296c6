/*
 * Feeds touches, wheel turns and pointer moves to the map's input and checks who gets them: a unit
 * under the finger, a tool, the fire toggle or the camera. Spies take the place of the tools and
 * the units and log the calls they receive as letters. The fixture is itself a test map, with the
 * camera set so that stage and map coordinates agree at first, so positions can be compared
 * directly.
 */
#include "maps/MapInput.h"

#include "maps/MapTool.h"
#include "maps/TouchTaker.h"
#include "support/TestMap.h"

#include <gtest/gtest.h>

namespace outland {
namespace {

/// Spells out what it is told: b, c and e for a stroke's beginning, continuation and end.
struct SpyTool : MapTool {
    bool isSelected() const override { return isOn; }
    bool takesDrags() const override { return isBrush; }
    void beginStroke(QPointF) override { log += 'b'; }
    void continueStroke(QPointF point) override {
        log += 'c';
        // Kept to show that the tool receives map points right up to the end of the drag.
        last = point;
    }
    void endStroke() override { log += 'e'; }

    bool isOn = false;
    bool isBrush = true;
    std::string log;
    QPointF last;
};

/// Takes the fingers that come down left of x = 50.
struct SpyTaker : TouchTaker {
    // A true answer claims the finger, and its later moves and release then come here instead of
    // to the map.
    bool touchDown(int, QPointF point) override { return point.x() < 50; }
    void touchMove(int, QPointF) override { log += 'm'; }
    void touchUp(int, QPointF) override { log += 'u'; }

    std::string log;
};

/// A phone's stage of 256 x 256, which shows the top-left corner of a map of two tiles at full size.
class MapInputTest : public testing::Test, public test::TestMap {
protected:
    MapInputTest() : TestMap(test::flatGrid(200, 64), 1, OsType::Android) {
        camera.onResizeStage({256, 256});
        // Puts the map point 128, 128 in the middle of the stage, which brings the camera's
        // position to 0, 0.
        camera.moveMapTo({128, 128});
        clock.advance(1.1);
    }

    void drag(QPointF from, QPointF to) {
        // Reports two moves, the halfway point and the end, so a tool that gets the whole drag
        // logs "bcce".
        input.touchDown(0, from);
        input.touchMove(0, (from + to) / 2);
        input.touchMove(0, to);
        input.touchUp(0, to);
    }

    Camera& camera = map.camera();
    MapInput& input = map.input();
};

TEST_F(MapInputTest, ADragPansAndCullsButASlippingTapDoesNot) {
    drag({100, 100}, {101, 101});
    EXPECT_EQ(camera.position(), QPointF(0, 0));

    input.touchDown(0, {100, 100});
    input.touchMove(0, {60, 90});
    // The whole way of the finger counts, including the first pixels in which it might still have
    // been a tap.
    EXPECT_EQ(camera.position(), QPointF(-40, -10));
    EXPECT_TRUE(map.tiles().tiles()[0].isAttached);
    // The second tile begins at x = 1024, far beyond the 256 pixels on view. The finger is still
    // down, so tiles are culled during the drag.
    EXPECT_FALSE(map.tiles().tiles()[1].isAttached);
}

TEST_F(MapInputTest, APinchKeepsTheGroundUnderBothFingersAndGoesOnAsAPan) {
    input.touchDown(0, {100, 100});
    input.touchDown(1, {140, 100});
    input.touchMove(0, {80, 100});
    input.touchMove(1, {160, 100});
    // The fingers were 40 pixels apart and are now 80, so the scale is 2 and a map x lands at 2x -
    // 120: 100 at 80 and 140 at 160.
    EXPECT_EQ(camera.toStage({100, 100}), QPointF(80, 100));
    EXPECT_EQ(camera.toStage({140, 100}), QPointF(160, 100));

    input.touchUp(0, {80, 100});
    // The finger that stays moves by -10, and the ground under it follows without a jump when the
    // other lifts.
    input.touchMove(1, {150, 100});
    EXPECT_EQ(camera.toStage({140, 100}), QPointF(150, 100));
}

TEST_F(MapInputTest, TheWheelWaitsUntilTheMapHasSeenThePointer) {
    // No pointer position is known yet, so there is no point to zoom about and the turn is
    // dropped.
    input.onZoom(120);
    EXPECT_EQ(camera.scale(), 1);
    input.hover({10, 10});
    input.onZoom(-120);
    EXPECT_DOUBLE_EQ(camera.scale(), 0.95);
}

TEST_F(MapInputTest, TheFireToggleLightsOneStrokeInPlaceOfAPan) {
    input.setFireSelected(true);
    drag({80, 80}, {160, 80});
    EXPECT_EQ(camera.position(), QPointF(0, 0));
    // It burns once its broadcast has come back.
    clock.advance(1);
    // Two fires of four cells each, though the drag reports three points.
    EXPECT_EQ(count(TerrainState::FIRE), 8);
    EXPECT_EQ(cell(20, 10).state, TerrainState::FIRE);
    EXPECT_FALSE(map.particles().fire().empty());

    // The toggle was used up by the stroke before, so this drag lights nothing more.
    drag({80, 160}, {160, 160});
    EXPECT_EQ(count(TerrainState::FIRE), 8);
}

TEST_F(MapInputTest, ADragGoesToTheFirstToolThatWantsIt) {
    SpyTool line;
    SpyTool editor;
    input.setTool(MapInput::Tool::Line, &line);
    input.setTool(MapInput::Tool::Editor, &editor);
    line.isOn = editor.isOn = true;
    input.setFireSelected(true);
    drag({80, 80}, {160, 80});
    EXPECT_EQ(line.log, "bcce");
    EXPECT_EQ(line.last, QPointF(160, 80));
    // The editor hears of the beginning and the end, but the moves go to the line alone.
    EXPECT_EQ(editor.log, "be");
    EXPECT_EQ(count(TerrainState::FIRE), 0);
    EXPECT_EQ(camera.position(), QPointF(0, 0));

    line.isOn = editor.isBrush = false;
    drag({160, 80}, {80, 80});
    // The log runs on from the first drag. With drags declined the editor again gets no moves,
    // only one more "be".
    EXPECT_EQ(editor.log, "bebe");
    EXPECT_EQ(camera.position(), QPointF(-80, 0)) << "a fill leaves the drag to the camera";
}

TEST_F(MapInputTest, AFingerOnAUnitClosesPanelsButLeavesTheMapToOtherFingers) {
    SpyTaker taker;
    input.setTouchTaker(&taker);
    int touches = 0;
    QObject::connect(&input, &MapInput::touchedDown, [&] { ++touches; });

    input.touchDown(0, {10, 10});
    input.touchMove(0, {90, 90});
    // The signal comes even though the finger is claimed, since open panels must close for it too.
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(camera.position(), QPointF(0, 0));

    // The first finger is still down, but it belongs to the unit, so this one pans by itself
    // instead of starting a pinch.
    input.touchDown(1, {200, 200});
    input.touchMove(1, {180, 200});
    input.touchUp(1, {180, 200});
    input.touchUp(0, {90, 90});
    EXPECT_EQ(camera.toStage({0, 0}), QPointF(-20, 0));
    // One move and one release, both from the first finger; the second leaves no trace here.
    EXPECT_EQ(taker.log, "mu");
}

} // namespace
} // namespace outland
