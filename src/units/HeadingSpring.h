#pragma once

#include <cmath>
#include <numbers>

namespace outland {

/// A heading, in radians, that swings toward its target the short way round.
class HeadingSpring {
public:
    double currentRotation() const { return current_; }
    void aimAt(double target) { target_ = target; }

    /// Holds still at a heading, from which it swings on toward its target.
    void settleAt(double rotation) {
        current_ = rotation;
        velocity_ = 0;
    }

    void step() {
        const double error = std::remainder(target_ - current_, 2 * std::numbers::pi);
        velocity_ = (velocity_ + error * kSpring) * kDamping;
        current_ += velocity_;
    }

private:
    static constexpr double kSpring = 0.1;
    static constexpr double kDamping = 0.6;

    double target_ = 0;
    double current_ = 0;
    double velocity_ = 0;
};

} // namespace outland
