#pragma once

#include "platform/Timeline.h"

#include <QDateTime>
#include <QObject>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

namespace outland {

/// All the time there is in a game. The window advances it with each displayed frame, a test as fast as it likes.
class Clock : public QObject {
    Q_OBJECT

public:
    /// Game frames are of one length on every display, because some rules count them.
    static constexpr double kFrameSeconds = 1.0 / 30;

    /// A clock whose date is the system's.
    Clock() = default;

    /// A clock whose date begins at `start` and moves only when it is advanced.
    explicit Clock(const QDateTime& start) : start_(start) {}

    /// For whatever must go on while the game is paused or after it was left.
    Timeline& realTime() { return realTime_; }

    /// Game time. Its global time scale is the game speed; leaving or resetting a game cancels everything on it.
    Timeline& tweenClock() { return tweenClock_; }

    double gameSpeed() const { return tweenClock_.globalTimeScale(); }

    /// The game speed that the frame so many frames before the last one went at, 0 being the last. Of frames further
    /// back than it remembers, or before the first, the oldest that it knows, or the game speed now.
    double gameSpeedFramesAgo(int frames) const;

    QDateTime now() const;

    /// How far time has come from the last game frame to the next, 0 to 1; the view interpolates by it.
    double frameFraction() const { return sinceFrame_ / kFrameSeconds; }

    void advance(double seconds);

    /// How long it has been in real time since the clock was last advanced: what happens between two frames, such as
    /// a record coming in, happens that much after the clock's reading. 0 until a source is given.
    double sinceAdvance() const { return sinceAdvance_ ? std::max(0.0, sinceAdvance_()) : 0; }

    /// Whoever advances the clock knows how long ago that was; an empty source forgets it.
    void setSinceAdvance(std::function<double()> source) { sinceAdvance_ = std::move(source); }

signals:
    /// Thirty times a second of real time, whatever the game speed.
    void frame();

private:
    Timeline realTime_;
    Timeline tweenClock_;
    std::optional<QDateTime> start_;
    double sinceFrame_ = 0;
    std::deque<double> frameSpeeds_; ///< The last frame's first.
    std::function<double()> sinceAdvance_;
};

} // namespace outland
