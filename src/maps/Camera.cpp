/*
 * Moves and scales the map on the stage, at once for drags, pinches and zooming, and over time for
 * glides, throws and slides. A gesture runs from grab() through pairs of sampleThrow() and
 * panAndPinch() to release(), which turns the older sample into a speed. The timed movements share
 * one schedule, so a new gesture or zoom cancels whatever is under way. Each new position goes
 * through place(), which announces it.
 */
#include "maps/Camera.h"

#include "core/Geometry.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr double kMaxScale = 4;
constexpr double kWheelStep = 0.05;
constexpr double kGlideSeconds = 1;
constexpr double kSlideBackSeconds = 1.5;

constexpr double kThrowResistance = 20; // Pixels per second, lost each second.
constexpr double kMinThrowSeconds = 0.1;
constexpr double kMaxThrowSeconds = 2;
constexpr double kOvershootSeconds = 0.3;

} // namespace

struct Camera::Axis {
    double stage;
    double map;
    double margin;

    // True when the far bound is below zero. With a stage of 1024 and a margin of 384, a map of
    // 800 overflows (224 < 384), but one of 600 does not and is centred at 212.
    bool overflows() const { return stage - map < margin; }

    /// The bounds of a very narrow map cross; taken as they come, each tap would fling it from one to the other.
    double clamp(double position) const {
        // For a stage of 1024, a map of 2000 and a margin of 384, the position runs from -1360 to
        // 384, so either edge of the map may come 384 pixels into the stage.
        const double farBound = stage - map - margin;
        return std::clamp(position, std::min(farBound, margin), std::max(farBound, margin));
    }

    double safe(double position) const { return overflows() ? clamp(position) : (stage - map) / 2; }

    /// Where a pinch leaves the map: as wanted while it is in the safe zone.
    double pinched(double position, double wanted) const {
        // Here clamp() serves as a test: it returns the position unchanged only if that is within
        // the bounds.
        return overflows() && clamp(position) == position ? wanted : safe(position);
    }

    // A speed that falls evenly to zero covers half the way of a constant one: 200 pixels per
    // second over 2 seconds make 200 pixels.
    double rest(double position, double velocity, double seconds) const {
        return clamp(position + velocity * seconds / 2);
    }

    /// A throw that runs into a bound may overshoot it, but only briefly.
    double throwLimit(double position, double velocity, double seconds) const {
        const double freeWay = velocity * seconds / 2;
        const double end = rest(position, velocity, seconds);
        if (end == position + freeWay)
            return seconds;
        // The share is clamped because a map already beyond the bound is pulled against its throw,
        // which gives a negative share. Even slowing covers 1 - (1 - t)² of the way by time t,
        // hence the root below. If a bound cuts a way of 200 to 150 in a 2 second throw, the share
        // is 0.75, the bound is reached after 1 second and the limit is 1.3.
        const double share = freeWay == 0 ? 0 : std::clamp((end - position) / freeWay, 0.0, 1.0);
        return std::min(seconds, seconds * (1 - std::sqrt(1 - share)) + kOvershootSeconds);
    }
};

Camera::Camera(Clock& clock) : time_(clock.realTime()), motion_(time_) {}

Camera::Axis Camera::horizontal() const {
    return {stage_.width(), mapSize_.width() * scale_, safeZoneBuffer_};
}

Camera::Axis Camera::vertical() const {
    return {stage_.height(), mapSize_.height() * scale_, safeZoneBuffer_};
}

bool Camera::isOnStage(QPointF mapPoint) const {
    const QPointF point = toStage(mapPoint);
    return point.x() > 0 && point.x() < stage_.width() && point.y() > 0 && point.y() < stage_.height();
}

double Camera::fitScale() const {
    if (mapSize_.isEmpty())
        return 1;
    return std::min(stage_.width() / mapSize_.width(), stage_.height() / mapSize_.height());
}

void Camera::onResizeStage(QSizeF stage) {
    // An empty stage would make the fit scale zero, and toMap() divides by the scale.
    if (stage.isEmpty())
        return;
    stage_ = stage;
    if (mapSize_.isEmpty())
        safeZoneBuffer_ = roundHalfUp(stage.height() / 2);
    else
        applySafeZone();
}

void Camera::maximizeMap(QSizeF mapSize) {
    motion_.cancel();
    mapSize_ = mapSize;
    emit showVisibleGrid(true);
    place(stageCentre() - QPointF(mapSize.width(), mapSize.height()) * fitScale() / 2, fitScale());
}

void Camera::moveMapTo(QPointF mapPoint) {
    motion_.cancel();
    emit showVisibleGrid(true);
    // At full size a map point lies at itself plus the position, so the target position is the
    // centre minus the point.
    const auto glide = [this, from = position_, to = stageCentre() - mapPoint, scale = scale_](double share) {
        place(from + (to - from) * share, std::lerp(scale, 1.0, share));
    };
    motion_.tween({.duration = kGlideSeconds, .easing = Easing::SineInOut, .onUpdate = glide});
}

void Camera::grab() {
    motion_.cancel();
    emit showVisibleGrid(true);
    // Both samples start alike, so a finger that lifts without moving gives no speed.
    previous_ = latest_ = {position_, time_.now()};
}

void Camera::sampleThrow() {
    // Several moves may come within one displayed frame, and no time lies between those.
    if (time_.now() > latest_.seconds)
        previous_ = latest_;
    latest_ = {position_, time_.now()};
}

void Camera::panAndPinch(QPointF offset, double scaleChange, QPointF about) {
    QPointF position = position_;
    if (scaleChange != 1) {
        // At the fit scale the pinch stops: the position stays and the offset of this step is
        // dropped.
        if (scale_ * scaleChange <= fitScale()) {
            place(position_, fitScale());
            return;
        }
        // Must come before horizontal() and vertical(), which measure the map at the current
        // scale.
        scale_ *= scaleChange;
        // Keeps the map point under `about` in place: with `about` at 500, position 100 and a
        // change of 2, the position becomes -300.
        const QPointF wanted = about + (position_ - about) * scaleChange;
        position = {horizontal().pinched(position_.x(), wanted.x()), vertical().pinched(position_.y(), wanted.y())};
    }
    place(position + offset, scale_);
    emit showVisibleGrid(false);
}

void Camera::release() {
    motion_.cancel();
    emit showVisibleGrid(true);
    // Measured up to now, so holding the finger still before lifting it slows the throw.
    const double elapsed = time_.now() - previous_.seconds;
    if (elapsed > 0 && horizontal().overflows() && vertical().overflows())
        throwMap((position_ - previous_.position) / elapsed);
    else
        slideBack();
}

void Camera::throwMap(QPointF velocity) {
    const double speed = std::max(std::abs(velocity.x()), std::abs(velocity.y()));
    // A speed of 30 flies for 1.5 seconds; anything from 40 up flies for 2.
    const double freeSeconds = std::clamp(speed / kThrowResistance, kMinThrowSeconds, kMaxThrowSeconds);
    // Both directions take the shorter time, so that they stop together.
    const double seconds = std::min(horizontal().throwLimit(position_.x(), velocity.x(), freeSeconds),
                                    vertical().throwLimit(position_.y(), velocity.y(), freeSeconds));
    const QPointF rest(horizontal().rest(position_.x(), velocity.x(), seconds),
                       vertical().rest(position_.y(), velocity.y(), seconds));

    // The cubic that leaves at the finger's speed and stops at `rest`; where no bound is hit, a quadratic ease-out.
    const auto fly = [this, from = position_, rest, push = velocity * seconds](double t) {
        place(from + (rest - from) * t * t * (3 - 2 * t) + push * t * (1 - t) * (1 - t), scale_);
    };
    // The easing is linear because the cubic already slows down; another one would change the
    // speed at the start.
    motion_.tween(
        {.duration = seconds, .easing = Easing::Linear, .onUpdate = fly, .onComplete = [this] { applySafeZone(); }});
}

void Camera::slideBack() {
    // Uses clamp() and not safe(), so a small map is brought within its bounds but not centred.
    const QPointF to(horizontal().clamp(position_.x()), vertical().clamp(position_.y()));
    const auto slide = [this, from = position_, to](double share) { place(from + (to - from) * share, scale_); };
    motion_.tween(
        {.duration = kSlideBackSeconds, .onUpdate = slide, .onComplete = [this] { emit showVisibleGrid(false); }});
}

void Camera::onZoom(bool zoomsIn, QPointF about) {
    // A tiny map fits the stage at more than the largest scale; zooming in must not shrink it.
    const double largest = std::max(kMaxScale, fitScale());
    zoomAbout(about, zoomsIn ? std::min(scale_ + kWheelStep, largest) : std::max(scale_ - kWheelStep, fitScale()));
}

double Camera::minZoomPercent() const {
    // A tiny map may fit at more than 400 percent, and the minimum must not pass the maximum.
    return std::clamp(roundHalfUp(fitScale() * 100), 1.0, maxZoomPercent());
}

double Camera::maxZoomPercent() const {
    return kMaxScale * 100;
}

void Camera::setZoomPercent(double percent) {
    zoomAbout(stageCentre(), std::clamp(percent, minZoomPercent(), maxZoomPercent()) / 100);
}

void Camera::zoomAbout(QPointF stagePoint, double scale) {
    // A slide still under way aims at a position that means something else at the new scale.
    motion_.cancel();
    emit showVisibleGrid(true);
    // toMap() still uses the old scale and position here, as place() changes them only afterwards.
    place(stagePoint - toMap(stagePoint) * scale, scale);
}

void Camera::applySafeZone() {
    place({horizontal().safe(position_.x()), vertical().safe(position_.y())}, scale_);
    emit showVisibleGrid(false);
}

void Camera::place(QPointF position, double scale) {
    // Position and scale are both set before the signal, so receivers never see a new one with an
    // old one.
    position_ = position;
    scale_ = scale;
    emit moved();
}

} // namespace outland
