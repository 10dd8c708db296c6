/*
 * Builds a unit's path while it is drawn and moves the unit along it as a share of its length. A
 * path is begun with start, extended by calculatePoints and closed by finishAt, which also derives
 * the progress per frame that advance then adds. The length and progress last seen are kept, so
 * that a path that grows does not carry the unit forward.
 */
#include "units/Route.h"

#include "core/GameData.h"
#include "core/Geometry.h"

#include <limits>

namespace outland {
namespace {

constexpr double kGapPixels = 20;
constexpr double kNoticeableGrowthPixels = 10;

// The sum of n steps of 1/n can fall just short of 1, which must not cost a frame.
constexpr double kArrivalTolerance = 1e-9;

} // namespace

std::span<const QPointF> Route::pointsAhead() const {
    return std::span(path_.points()).subspan(path_.passedCount(progress_));
}

void Route::clear() {
    path_.clear();
    progress_ = oldProgress_ = oldLength_ = 0;
}

void Route::start(QPointF from) {
    clear();
    path_.append(from);
}

void Route::calculatePoints(QPointF to) {
    if (path_.isEmpty())
        return;
    const QPointF from = path_.points().back();
    const double way = distance(from, to);
    // From (0,0) toward (50,0) this adds 20 and 40; the next call goes on from 40.
    for (double along = kGapPixels; along < way && !isFull(); along += kGapPixels) {
        const QPointF point = from + (to - from) * (along / way);
        path_.append({roundHalfUp(point.x()), roundHalfUp(point.y())});
    }
}

void Route::finishAt(QPointF end) {
    // Drawing stops at numDots_ points, so one more is an earlier end, which the new end replaces.
    if (path_.size() > numDots_)
        path_.removeLast();
    path_.append(end);
    updateSpeedAndProgress();
}

void Route::updateSpeedAndProgress() {
    if (speed_ <= 0)
        return;
    const double length = path_.length();
    const double steps = std::trunc(length / speed_);
    // A length of 100 at speed 1.6 gives 62 whole steps, so 1/62 a frame.
    speedOnPath_ = steps > 0 ? 1 / steps : std::numeric_limits<double>::infinity();
    // At 0.5 of 100 pixels, growth to 200 gives 0.25: still 50 pixels covered.
    if (oldLength_ > 0 && length - oldLength_ > kNoticeableGrowthPixels)
        progress_ = oldLength_ * oldProgress_ / length;
    oldLength_ = length;
    oldProgress_ = progress_;
}

void Route::advance(double frames) {
    // The speed can be infinite, and infinity times 0 would make the progress NaN.
    if (frames > 0)
        progress_ += speedOnPath_ * frames;
    if (progress_ > 1 - kArrivalTolerance)
        progress_ = 1;
    oldProgress_ = progress_;
}

bool Route::endsWithin(double frames) const {
    return progress_ + (frames > 0 ? speedOnPath_ * frames : 0) > 1 - kArrivalTolerance;
}

void Route::writeTo(UnitUpdate& update) const {
    update.points = path_.points();
    update.speed = speed_;
    update.progress = progress_;
    update.oldLength = oldLength_;
    update.oldProgress = oldProgress_;
}

void Route::readFrom(const UnitUpdate& update) {
    path_.clear();
    for (const QPointF point : update.points)
        path_.append(point);
    speed_ = update.speed;
    // The update below returns early at a speed of 0, which would leave the old path's pace in
    // force.
    speedOnPath_ = 0;
    progress_ = std::clamp(update.progress, 0.0, 1.0);
    oldLength_ = update.oldLength;
    oldProgress_ = std::clamp(update.oldProgress, 0.0, 1.0);
    updateSpeedAndProgress();
}

} // namespace outland
