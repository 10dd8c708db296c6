#pragma once

#include "maps/TransformGesture.h"

#include <QObject>

#include <array>
#include <set>

namespace outland {

class Camera;
class FireSimulation;
class MapTool;
class TouchTaker;

/// Decides what a touch on the map is for: a unit, a tool, lighting a fire, or else moving the camera.
/// Points are in stage pixels unless said otherwise.
class MapInput : public QObject {
    Q_OBJECT

public:
    /// Of two selected tools, the earlier gets a drag.
    enum class Tool { Line, Editor };

    MapInput(Camera& camera, FireSimulation& fire) : camera_(camera), fire_(fire) {}

    /// Whoever plugs something in sets null again before it goes.
    void setTool(Tool place, MapTool* tool) { tools_.at(static_cast<std::size_t>(place)) = tool; }
    void setTouchTaker(TouchTaker* taker) { taker_ = taker; }

    /// The fire toggle. While it is on a drag lights fires; it lasts for one stroke.
    bool isFireSelected() const { return isFireSelected_; }
    void setFireSelected(bool isSelected);

    void touchDown(int finger, QPointF point);
    void touchMove(int finger, QPointF point);
    void touchUp(int finger, QPointF point);

    /// A mouse moves over the map with no button down.
    void hover(QPointF point) { touch_ = point; }

    /// Zooms about the place where the map last saw a finger or the mouse.
    void onZoom(int wheelDelta);

signals:
    /// A finger came down on the map or on anything that stands on it: panels close, and the player is not idle.
    void touchedDown();

    /// Where a moving finger is, in map pixels.
    void touchMoved(QPointF mapPoint);

    void fireSelectedChanged();
    void fireStrokeEnded();

private:
    void onFreeTransform(const TransformGesture::Step& step, QPointF mapPoint);
    void endStroke();

    Camera& camera_;
    FireSimulation& fire_;
    std::array<MapTool*, 2> tools_{};
    TouchTaker* taker_ = nullptr;
    TransformGesture freeTransform_;
    std::set<int> fingers_;
    std::set<int> takenFingers_;
    std::optional<QPointF> touch_;
    bool isFireSelected_ = false;
};

} // namespace outland
