/*
 * Fades the window in and out and derives its place and scale from the camera and the last target
 * at each call. Both fades share one schedule, and a new fade cancels the one that is running.
 */
#include "maps/Magnifier.h"

#include "core/GameContext.h"
#include "maps/Camera.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr double kMagnification = 1.3;
constexpr double kOpenSeconds = 0.2;
constexpr double kCloseSeconds = 0.5;
constexpr double kAboveFingerPixels = 130;
constexpr double kHighestCentrePixels = 30;

} // namespace

Magnifier::Magnifier(const GameContext& context, const Camera& camera)
    : camera_(camera), isAvailable_(context.osType != OsType::Desktop), fade_(context.clock.realTime()) {}

void Magnifier::openMinimap() {
    // Opening starts from nothing even in the middle of a closing fade, while closing starts from
    // the alpha reached so far.
    alpha_ = 0;
    if (isAvailable_)
        fadeTo(1, kOpenSeconds);
}

void Magnifier::closeMinimap() {
    fadeTo(0, kCloseSeconds);
}

double Magnifier::scale() const {
    return kMagnification * camera_.scale();
}

QRectF Magnifier::frame() const {
    const QSizeF stage = camera_.stageSize();
    const QPointF finger = camera_.toStage(target_);
    QRectF frame(0, 0, stage.width() / 1.5 + 2 * kBorderPixels, stage.height() / 1.3 + 2 * kBorderPixels);
    // With the finger at y = 100 the centre would be at -30, so it is held at 30.
    frame.moveCenter({finger.x(), std::max(kHighestCentrePixels, finger.y() - kAboveFingerPixels)});
    return frame;
}

void Magnifier::fadeTo(double alpha, double seconds) {
    fade_.cancel();
    fade_.tween({.duration = seconds, .onUpdate = toward(alpha_, alpha)});
}

} // namespace outland
