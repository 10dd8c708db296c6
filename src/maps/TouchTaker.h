#pragma once

#include <QPointF>

namespace outland {

/// What stands on the map and may claim a finger before the ground gets it. All points are in stage pixels, so that
/// a resting finger stays true while the camera glides.
class TouchTaker {
public:
    virtual ~TouchTaker() = default;

    /// Whether the finger came down on something; if so, its moves and its release come here too.
    virtual bool touchDown(int finger, QPointF stagePoint) = 0;
    virtual void touchMove(int finger, QPointF stagePoint) = 0;
    virtual void touchUp(int finger, QPointF stagePoint) = 0;
};

} // namespace outland
