#pragma once

#include <QPointF>

#include <map>
#include <optional>

namespace outland {

/// Tells pans and pinches from taps, and measures them step by step.
class TransformGesture {
public:
    struct Step {
        QPointF offset;
        double scaleChange = 1;
        QPointF centre; ///< Between the fingers, before the step.
    };

    void press(int finger, QPointF point);

    /// None for a finger that is not down here, and while the fingers have hardly moved.
    std::optional<Step> move(int finger, QPointF point);

    void lift(int finger);

private:
    struct Pose {
        QPointF centre;
        double spread = 0;
    };

    Pose pose() const;

    std::map<int, QPointF> fingers_;
    Pose last_;
    bool hasBegun_ = false;
};

} // namespace outland
