/*
 * Checks how Camera fits, zooms, pans, throws and glides over a map, and how Magnifier follows a
 * finger on it. The fixture puts a 2048 x 1536 map on a 1024 x 768 stage, so each test starts at
 * scale 0.5. Animations move only when the test advances the clock, which makes exact positions
 * along the way predictable.
 */
#include "maps/Camera.h"

#include "maps/Magnifier.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace outland {
namespace {

/// A stage of 1024 x 768 with a margin of 384, on a map of twice its size.
class CameraTest : public testing::Test, public test::TestContext {
protected:
    CameraTest() : TestContext(1, OsType::Android) {
        camera.onResizeStage({1024, 768});
        camera.maximizeMap({2048, 1536});
    }

    // Each frame samples, pans and then waits 0.1 s, so a step of 10 px lets go at 100 px a
    // second.
    void drag(QPointF step, int frames) {
        camera.grab();
        for (int frame = 0; frame < frames; ++frame) {
            camera.sampleThrow();
            camera.panAndPinch(step, 1, {});
            clock.advance(0.1);
        }
        camera.release();
    }

    Camera camera{clock};
};

TEST_F(CameraTest, FitsAndCentresAMap) {
    EXPECT_EQ(camera.viewport(), QRectF(0, 0, 2048, 1536));
    EXPECT_EQ(camera.minZoomPercent(), 50);

    // The height decides: 768 / 3072 = 0.25. The map is then 250 px wide and centred at (1024 -
    // 250) / 2 = 387.
    camera.maximizeMap({1000, 3072});
    EXPECT_EQ(camera.scale(), 0.25);
    EXPECT_EQ(camera.position(), QPointF(387, 0));
}

TEST_F(CameraTest, WheelAndSliderZoomAboutTheirPointsWithinLimits) {
    const QPointF pointer(100, 200);
    camera.onZoom(true, pointer);
    EXPECT_DOUBLE_EQ(camera.zoomPercent(), 55);
    // At scale 0.5 the pointer was over (200, 400), and the zoom must leave that point under it.
    EXPECT_EQ(camera.toMap(pointer), QPointF(200, 400));

    const QPointF middle = camera.viewport().center();
    camera.setZoomPercent(398);
    EXPECT_EQ(camera.viewport().center(), middle);
    // A full step from 398 would pass the upper limit of 400, so the scale stops at 4; likewise 52
    // stops at the fit scale below.
    camera.onZoom(true, pointer);
    EXPECT_EQ(camera.scale(), 4);

    camera.setZoomPercent(52);
    camera.onZoom(false, pointer);
    EXPECT_EQ(camera.scale(), 0.5);
}

TEST_F(CameraTest, PinchHasNoUpperLimitAndStopsDeadAtTheFitScale) {
    // 0.5 x 20 = 10, well past the wheel's limit. The map point (200, 200) lay under the fingers
    // at (100, 100) and moves with them by 5 px.
    camera.panAndPinch({5, 0}, 20, {100, 100});
    EXPECT_EQ(camera.scale(), 10);
    EXPECT_EQ(camera.toStage({200, 200}), QPointF(105, 100));

    const QPointF before = camera.position();
    // 10 x 0.01 = 0.1 is below the fit scale, so the scale is held at 0.5 and the map does not
    // move at all, not even by the pan.
    camera.panAndPinch({5, 0}, 0.01, {100, 100});
    EXPECT_EQ(camera.scale(), 0.5);
    EXPECT_EQ(camera.position(), before);
}

TEST_F(CameraTest, AThrowCarriesOnAndComesToRestInTheSafeZone) {
    camera.setZoomPercent(100);
    drag({-10, 0}, 3);
    // Zooming about the middle puts the map at (-512, -384), and three steps of -10 lead to -542.
    EXPECT_EQ(camera.position(), QPointF(-542, -384));
    clock.advance(2.1);
    EXPECT_EQ(camera.position(), QPointF(-642, -384)) << "100 px a second, eased out over 2 s";

    drag({-200, 200}, 3);
    clock.advance(0.5);
    // The drag ends at (-1242, 216). The throw of 2000 px a second is then stopped by the bounds,
    // x at -1408 and y at the margin of 384.
    EXPECT_EQ(camera.position(), QPointF(1024 - 2048 - 384, 384));
}

TEST_F(CameraTest, ATouchStopsAThrow) {
    camera.setZoomPercent(100);
    drag({-10, 0}, 3);
    clock.advance(0.2);
    camera.grab();
    const QPointF held = camera.position();
    clock.advance(2);
    EXPECT_EQ(camera.position(), held);
}

TEST_F(CameraTest, ANarrowMapSlidesBackUnthrownAndOnlyAResizeCentresIt) {
    // At scale 0.5 this map is 100 px wide and centred at 462. The drag takes it to -138, from
    // where it slides back to the nearer bound, 384; the other one is 1024 - 100 - 384 = 540.
    camera.maximizeMap({200, 1536});
    drag({-200, 0}, 3);
    clock.advance(1.6);
    EXPECT_EQ(camera.position(), QPointF(384, 0));

    drag({}, 1);
    clock.advance(1.6);
    EXPECT_EQ(camera.position(), QPointF(384, 0)) << "a tap does not fling it to the other bound";

    camera.onResizeStage({1100, 768});
    EXPECT_EQ(camera.position(), QPointF(500, 0));
}

TEST_F(CameraTest, GlidesToAPointWhileTheGameIsPaused) {
    clock.tweenClock().setGlobalTimeScale(0);
    camera.moveMapTo({0, 0});
    clock.advance(0.5);
    // The glide takes a second from scale 0.5 to 1, so it is halfway at 0.75, although the tweens
    // of the game stand still.
    EXPECT_NEAR(camera.scale(), 0.75, 1e-6);
    clock.advance(0.6);
    EXPECT_EQ(camera.viewport(), QRectF(-512, -384, 1024, 768));
}

TEST_F(CameraTest, TheMagnifierHoversAboveTheFingerExceptOnDesktops) {
    Magnifier magnifier(context, camera);
    magnifier.openMinimap();
    magnifier.updateMinimap({600, 1000});
    clock.advance(0.25);
    EXPECT_EQ(magnifier.alpha(), 1);
    // The finger is at (300, 500) on the stage and the frame 130 px above it. At the top edge the
    // frame is held at 30 instead of leaving the stage.
    EXPECT_EQ(magnifier.frame().center(), QPointF(300, 370));
    magnifier.updateMinimap({600, 0});
    EXPECT_EQ(magnifier.frame().center(), QPointF(300, 30));
    magnifier.closeMinimap();
    clock.advance(0.55);
    EXPECT_EQ(magnifier.alpha(), 0);

    context.osType = OsType::Desktop;
    Magnifier onDesktop(context, camera);
    onDesktop.openMinimap();
    clock.advance(1);
    EXPECT_EQ(onDesktop.alpha(), 0);
}

} // namespace
} // namespace outland
