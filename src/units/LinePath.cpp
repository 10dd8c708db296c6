/*
 * Keeps a polyline together with the running distance of each point, so that a progress is turned
 * into a place, a heading or a count by binary search. Points and distances change in step, and
 * the distances never decrease, which the searches need.
 */
#include "units/LinePath.h"

#include "core/Geometry.h"

namespace outland {

void LinePath::append(QPointF point) {
    // Read before the point is pushed: after (0,0) and (3,4), adding (3,10) stores 5 + 6 = 11.
    distances_.push_back(isEmpty() ? 0 : length() + distance(points_.back(), point));
    points_.push_back(point);
}

void LinePath::removeLast() {
    if (isEmpty())
        return;
    points_.pop_back();
    distances_.pop_back();
}

void LinePath::clear() {
    points_.clear();
    distances_.clear();
}

QPointF LinePath::pointAt(double progress) const {
    // A path without length has no segment to divide by, so it gives its last point.
    if (progress >= 1 || length() == 0)
        return points_.back();
    const std::size_t end = segmentEnd(progress);
    const double share = (progress * length() - distances_[end - 1]) / (distances_[end] - distances_[end - 1]);
    return points_[end - 1] + (points_[end] - points_[end - 1]) * share;
}

std::optional<double> LinePath::headingAt(double progress) const {
    if (length() == 0)
        return std::nullopt;
    const std::size_t end = segmentEnd(progress);
    return toRadians(point_direction(points_[end - 1], points_[end]));
}

int LinePath::passedCount(double progress) const {
    return static_cast<int>(std::ranges::upper_bound(distances_, progress * length()) - distances_.begin());
}

std::size_t LinePath::segmentEnd(double progress) const {
    // Points repeated at the end are left out, so progress 1 still finds a segment with length:
    // distances 0, 5, 11, 11 give index 2. The length must be above 0, or the range below would
    // start past its end.
    const auto firstAtTheEnd = std::ranges::lower_bound(distances_, length());
    return std::upper_bound(distances_.begin() + 1, firstAtTheEnd, progress * length()) - distances_.begin();
}

} // namespace outland
