// How a unit is placed and given its path.

#include "maps/Map.h"
#include "units/Unit.h"
#include "units/UnitRegistry.h"
#include "units/Vicinity.h"

namespace outland {
namespace {

constexpr double kMaxFingerLeadPixels = 30;
constexpr int kPlacementSpreadCells = 2;

} // namespace

QPointF Unit::finger() const {
    return map().camera().toMap(fingerOnStage_);
}

void Unit::onMouseDownUnit() {
    playOrderSound();
    if (isPlaced()) {
        startNewPath();
        isNewLinepath_ = true;
    }
    bubble_.close();
}

void Unit::onMouseMoveUnit() {
    if (!isPlaced()) {
        jumpTo(finger());
        targetPoint_.position = position_;
    } else if (isCollect_) {
        targetPoint_.isShown = true;
    }
}

void Unit::onMouseUpUnit() {
    if (!isPlaced() && !tryToPlace())
        return;
    finishPath();
    showCommands();
}

void Unit::onMouseDownTargetPoint() {
    // A unit that was stopped short keeps its marker far ahead, and must not leap there.
    if (route_.path().length() == 0)
        route_.start(position());
    startDrawing();
}

void Unit::onMouseUpTargetPoint() {
    finishPath();
    showCommands();
}

bool Unit::tryToPlace() {
    const Placement& rule = traits_.placement;
    const bool isSuitable =
        rule.nearby.isEmpty() || Vicinity(map().grid(), position()).isTerrainNearby(rule.nearby, kPlacementSpreadCells);
    if (isSuitable)
        settle();
    callout(isSuitable ? rule.ready : rule.refusal, Closing::Stays);
    return isSuitable;
}

void Unit::settle() {
    isDragAndDrop_ = false;
    look_.isVisible = true;
    bubble_.close();
    registry_.layers().putOnUnitLayer(*this, traits_.isAirUnit ? UnitLayers::Depth::OnTop : UnitLayers::Depth::Beneath);
}

void Unit::startNewPath() {
    route_.start(position());
    targetPoint_.isShown = true;
    startDrawing();
}

void Unit::startDrawing() {
    isCollect_ = true;
    targetPoint_.position = finger();
    map().magnifier().updateMinimap(targetPoint_.position);
    map().magnifier().openMinimap();
}

void Unit::stopDrawing() {
    caughtUpAt_.reset();
    if (std::exchange(isCollect_, false))
        map().magnifier().closeMinimap();
}

void Unit::finishPath() {
    stopDrawing();
    route_.finishAt(targetPoint_.position);
    updateUnitOnNewTerrain();
    sendUpdatedUnit(true);
}

// Until word of a new path comes, the others' copies go on along the old one, and may arrive where this one never
// will. So the first word of a new path goes at once, whenever the last went. Each word goes once the frame has taken
// its step, so that it tells the unit as it stands between two frames: the copies then go on from there with the
// owner's next frame, where a word from before the step left them a frame behind it until the next word.
void Unit::collectPath() {
    if (!isCollect_)
        return;
    followFinger();
    isDrawingToTell_ = isCollect_;
}

// A unit that caught up with a slow finger has arrived, but the rest of the stroke is still meant for it.
void Unit::resumeStroke(QPointF finger) {
    if (!caughtUpAt_ || distance(*caughtUpAt_, finger) < kMaxFingerLeadPixels)
        return;
    caughtUpAt_.reset();
    if (route_.path().isEmpty()) {
        route_.start(position());
        targetPoint_.isShown = true;
    }
}

void Unit::followFinger() {
    if (!isCollect_)
        return;
    const QPointF point = finger();
    targetPoint_.position = point;
    updatePointTypeByTerrain();
    map().magnifier().updateMinimap(point);
    resumeStroke(point);

    const LinePath& path = route_.path();
    if (!path.isEmpty() && distance(path.points().back(), point) >= kMaxFingerLeadPixels) {
        route_.calculatePoints(point);
        route_.updateSpeedAndProgress();
    }
    // Also when nothing was added: a path taken up again at its marker ends in the stretch that the release drew.
    targetPoint_.rotation = path.headingAt(1).value_or(targetPoint_.rotation);
    drawLine();
    if (route_.isFull())
        onMouseUpUnit();
}

} // namespace outland
