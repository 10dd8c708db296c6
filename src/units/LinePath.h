#pragma once

#include <QPointF>

#include <optional>
#include <vector>

namespace outland {

/// A polyline in map pixels. A place on it is a progress: the share of its length that lies behind, 0 to 1.
class LinePath {
public:
    const std::vector<QPointF>& points() const { return points_; }
    int size() const { return static_cast<int>(points_.size()); }
    bool isEmpty() const { return points_.empty(); }
    double length() const { return isEmpty() ? 0 : distances_.back(); }

    /// Along the path from its first point to the point of that index.
    double lengthTo(std::size_t index) const { return distances_[index]; }

    void append(QPointF point);
    void removeLast();
    void clear();

    /// The path must not be empty.
    QPointF pointAt(double progress) const;

    /// The direction of travel in radians; none on a path without length.
    std::optional<double> headingAt(double progress) const;

    /// How many points lie behind `progress` or exactly at it.
    int passedCount(double progress) const;

private:
    /// The index of the point that ends the segment holding `progress`. That segment is never of zero length.
    std::size_t segmentEnd(double progress) const;

    std::vector<QPointF> points_;
    std::vector<double> distances_; ///< Of each point from the first, along the path.
};

} // namespace outland
