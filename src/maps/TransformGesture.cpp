/*
 * Reduces the fingers to their centre and their mean distance from it, and reports how that pose
 * changed since the last step, once past the slop.
 */
#include "maps/TransformGesture.h"

#include "core/Geometry.h"

namespace outland {
namespace {

/// No finger taps without slipping a little.
constexpr double kSlopPixels = 3;

} // namespace

void TransformGesture::press(int finger, QPointF point) {
    fingers_[finger] = point;
    // A new finger shifts the centre, and the next move must not count that as panning.
    last_ = pose();
}

std::optional<TransformGesture::Step> TransformGesture::move(int finger, QPointF point) {
    const auto held = fingers_.find(finger);
    if (held == fingers_.end())
        return std::nullopt;
    held->second = point;

    const Pose now = pose();
    // Until the gesture begins, last_ stays put, so slow slips add up: 2 pixels and then 2 more
    // begin it.
    hasBegun_ = hasBegun_ || distance(last_.centre, now.centre) + std::abs(now.spread - last_.spread) >= kSlopPixels;
    if (!hasBegun_)
        return std::nullopt;

    // One finger has zero spread. Two going from 100 to 200 pixels apart take it from 50 to 100, a
    // scale change of 2.
    const bool isPinch = last_.spread > 0 && now.spread > 0;
    const Step step{now.centre - last_.centre, isPinch ? now.spread / last_.spread : 1, last_.centre};
    last_ = now;
    return step;
}

void TransformGesture::lift(int finger) {
    fingers_.erase(finger);
    last_ = pose();
    hasBegun_ = hasBegun_ && !fingers_.empty();
}

TransformGesture::Pose TransformGesture::pose() const {
    const auto count = static_cast<double>(fingers_.size());
    Pose pose;
    for (const auto& [finger, point] : fingers_)
        pose.centre += point / count;
    for (const auto& [finger, point] : fingers_)
        pose.spread += distance(pose.centre, point) / count;
    return pose;
}

} // namespace outland
