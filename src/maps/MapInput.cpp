/*
 * Routes touches and the mouse wheel over the map. A finger belongs to the touch taker if that
 * claims it on the way down, and otherwise to the transform gesture, whose steps go to a selected
 * tool that takes drags, else to the fire, else to the camera. A stroke lasts from the first
 * finger down to the last one up; then the fire toggle goes off, the selected tools end and the
 * camera is released.
 */
#include "maps/MapInput.h"

#include "maps/Camera.h"
#include "maps/FireSimulation.h"
#include "maps/MapTool.h"
#include "maps/TouchTaker.h"

namespace outland {
namespace {

bool isSelected(const MapTool* tool) {
    return tool && tool->isSelected();
}

} // namespace

void MapInput::setFireSelected(bool isSelected) {
    // Signals real changes only, so `Map::dropCells` can switch the toggle off without asking
    // whether it was on.
    if (std::exchange(isFireSelected_, isSelected) != isSelected)
        emit fireSelectedChanged();
}

void MapInput::touchDown(int finger, QPointF point) {
    // A finger that is already down is not pressed twice; moves and lifts of unknown fingers are
    // dropped likewise.
    if (!fingers_.insert(finger).second)
        return;
    touch_ = point;
    camera_.grab();

    // Panels close first, so that the commands of a unit that is touched now stay open.
    emit touchedDown();
    if (taker_ && taker_->touchDown(finger, point))
        takenFingers_.insert(finger);
    else
        freeTransform_.press(finger, point);

    // Later fingers join the stroke that is under way. The first one starts it for the selected
    // tools even if the taker has claimed that finger.
    if (fingers_.size() > 1)
        return;
    for (MapTool* tool : tools_) {
        if (isSelected(tool))
            tool->beginStroke(camera_.toMap(point));
    }
}

void MapInput::touchMove(int finger, QPointF point) {
    if (!fingers_.contains(finger))
        return;
    touch_ = point;
    camera_.sampleThrow();
    const QPointF mapPoint = camera_.toMap(point);
    if (const auto step = freeTransform_.move(finger, point))
        onFreeTransform(*step, mapPoint);
    else if (taker_ && takenFingers_.contains(finger))
        taker_->touchMove(finger, point);
    emit touchMoved(mapPoint);
}

void MapInput::touchUp(int finger, QPointF point) {
    if (fingers_.erase(finger) == 0)
        return;
    touch_ = point;
    freeTransform_.lift(finger);
    // The stroke ends before the taker hears of the lift.
    if (fingers_.empty())
        endStroke();
    // The finger is forgotten first, so that it does not stay marked as taken when the taker was
    // unplugged in mid-touch.
    if (takenFingers_.erase(finger) > 0 && taker_)
        taker_->touchUp(finger, point);
}

void MapInput::onZoom(int wheelDelta) {
    // Until a finger or the mouse has been seen there is no place to zoom about, and the wheel
    // does nothing.
    if (touch_)
        camera_.onZoom(wheelDelta > 0, *touch_);
}

// A pinch zooms about the point between the fingers, not about the one that moved last, so that the ground stays
// under both.
void MapInput::onFreeTransform(const TransformGesture::Step& step, QPointF mapPoint) {
    const auto tool =
        std::ranges::find_if(tools_, [](const MapTool* each) { return isSelected(each) && each->takesDrags(); });
    if (tool != tools_.end())
        (*tool)->continueStroke(mapPoint);
    else if (isFireSelected_)
        fire_.drawFire(mapPoint);
    else
        camera_.panAndPinch(step.offset, step.scaleChange, step.centre);
}

void MapInput::endStroke() {
    if (isFireSelected_) {
        // The toggle is off before the signal goes out, so whoever handles it already reads
        // `isFireSelected` as false.
        setFireSelected(false);
        emit fireStrokeEnded();
    }
    for (MapTool* tool : tools_) {
        if (isSelected(tool))
            tool->endStroke();
    }
    camera_.release();
}

} // namespace outland
