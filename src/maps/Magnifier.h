#pragma once

#include "platform/Timeline.h"

#include <QRectF>

namespace outland {

class Camera;
struct GameContext;

/// On phones and tablets, a window above the finger that shows the piece of map which the finger hides.
class Magnifier {
public:
    static constexpr double kBorderPixels = 3;

    Magnifier(const GameContext& context, const Camera& camera);

    void openMinimap();
    void closeMinimap();

    /// Looks at a map point.
    void updateMinimap(QPointF target) { target_ = target; }

    double alpha() const { return alpha_; }
    QPointF target() const { return target_; }

    /// Stage pixels for each map pixel inside the window.
    double scale() const;

    /// The window on the stage, border included.
    QRectF frame() const;

private:
    void fadeTo(double alpha, double seconds);

    const Camera& camera_;
    const bool isAvailable_;
    Schedule fade_;
    double alpha_ = 0;
    QPointF target_;
};

} // namespace outland
