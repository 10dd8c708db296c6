#pragma once

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>

// Angles measure from +x toward +y, which is clockwise on the screen.

namespace outland {

/// The nearest whole number, halves going up: -2.5 gives -2.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// The floor of any number as an int that is safe to add offsets to. What is not a number lies far off every map.
inline int floorToInt(double value) {
    constexpr double kLimit = 1 << 30;
    return static_cast<int>(value > -kLimit ? std::floor(std::min(value, kLimit)) : -kLimit);
}

inline int roundToInt(double value) {
    return floorToInt(value + 0.5);
}

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

inline double distance(QPointF from, QPointF to) {
    const QPointF way = to - from;
    return std::sqrt(way.x() * way.x() + way.y() * way.y());
}

/// The vector of a length and a direction.
inline QPointF polar(double length, double radians) {
    return QPointF(std::cos(radians), std::sin(radians)) * length;
}

/// The direction from one point to another in degrees, above -180 and at most 180; 0 between equal points.
inline double point_direction(QPointF from, QPointF to) {
    // Adding 0 turns a difference of -0 into 0: across, -0 would give -180 rather than 180; along, equal points
    // would face 180 rather than 0.
    return toDegrees(std::atan2(to.y() - from.y() + 0.0, to.x() - from.x() + 0.0));
}

} // namespace outland
