#pragma once

#include "units/LinePath.h"

#include <span>

namespace outland {

struct UnitUpdate;

/// A unit's path, how far along it the unit has come, and how fast it goes there.
class Route {
public:
    /// `numDots` is the most points that drawing gives the path; ending it may add one more.
    Route(int numDots, double speed) : numDots_(numDots), speed_(speed) {}

    const LinePath& path() const { return path_; }
    double speed() const { return speed_; } ///< Pixels per frame.
    double progress() const { return progress_; }
    double speedOnPath() const { return speedOnPath_; } ///< Progress per frame; infinite on a path of no steps.
    bool isFull() const { return path_.size() >= numDots_; }

    /// The points that are not passed yet, the end included.
    std::span<const QPointF> pointsAhead() const;

    void clear();
    void start(QPointF from);

    /// Appends evenly spaced points from the path's last one toward `to`, which is not itself added.
    void calculatePoints(QPointF to);

    /// Appends the point at which the path ends.
    void finishAt(QPointF end);

    /// To be called when the path has changed: a unit keeps the distance it has covered on a path that grew.
    void updateSpeedAndProgress();

    /// Moves on by so many frames' worth of way.
    void advance(double frames);

    /// Whether moving on by so many frames' worth of way would bring it to the end.
    bool endsWithin(double frames) const;

    void writeTo(UnitUpdate& update) const;
    void readFrom(const UnitUpdate& update);

private:
    LinePath path_;
    int numDots_;
    double speed_;
    double progress_ = 0;
    double speedOnPath_ = 0;
    double oldLength_ = 0;
    double oldProgress_ = 0;
};

} // namespace outland
