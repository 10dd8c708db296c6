/*
 * Turns the touches that the map's input reports into press, drag and release calls on units. A
 * finger that comes down is tested against the unit layers, and what it hits becomes a grip: a
 * unit, and whether its marker or its body was touched. The grip is kept under the finger's
 * number, so later moves go to the same unit however far the finger strays from it. A unit learns
 * the finger's new position before its handler runs.
 */
#include "units/UnitTouches.h"

#include "core/Atlas.h"
#include "maps/Map.h"
#include "units/Unit.h"
#include "units/UnitRegistry.h"

#include <QTransform>

namespace outland {
namespace {

// However far the map is zoomed out, a fingertip can hit what stands on it.
constexpr double kMinReachStagePixels = 22;

QSizeF sizeOf(const Atlas& atlas, const AtlasPicture& picture) {
    if (picture.name.isEmpty())
        return {0, 0};
    if (const AtlasRegion* region = atlas.region(picture.name))
        return region->size;
    // A picture without a region of its own is measured by the first of its frames.
    const auto frames = atlas.frames(picture.name + u'_');
    return frames.empty() ? QSizeF(0, 0) : frames.front().size;
}

// The night pictures are larger by the glow of their lamps, which is nothing to take hold of.
Decal bodyOf(const Unit& unit) {
    return {{QString::fromLatin1(unit.traits().dayPicture)}, unit.position(), unit.look().rotation};
}

} // namespace

UnitTouches::UnitTouches(UnitRegistry& registry, const Atlas& atlas) : registry_(registry), atlas_(atlas) {
    registry.map().input().setTouchTaker(this);
    // Grips hold bare pointers, so a unit that leaves the game mid-drag must take its grip along,
    // or the finger's next move would reach through a stale pointer.
    connect(&registry, &UnitRegistry::unitRemoved, this, [this](const Unit* unit) {
        std::erase_if(grips_, [unit](const auto& entry) { return entry.second.unit == unit; });
    });
}

UnitTouches::~UnitTouches() {
    registry_.map().input().setTouchTaker(nullptr);
}

bool UnitTouches::touchDown(int finger, QPointF stagePoint) {
    const auto grip = gripAt(registry_.map().camera().toMap(stagePoint));
    if (!grip)
        return false;
    // A second finger on a held unit is taken but gets no grip, so its moves and its lifting do
    // nothing.
    const bool isHeld = std::ranges::any_of(grips_, [&](const auto& entry) { return entry.second.unit == grip->unit; });
    if (isHeld)
        return true;
    grips_.insert_or_assign(finger, *grip);
    grip->unit->setFinger(stagePoint);
    if (grip->isOnMarker)
        grip->unit->onMouseDownTargetPoint();
    else
        grip->unit->onMouseDownUnit();
    return true;
}

void UnitTouches::touchMove(int finger, QPointF stagePoint) {
    const auto grip = follow(finger, stagePoint);
    if (!grip)
        return;
    if (grip->isOnMarker)
        grip->unit->onMouseMoveTargetPoint();
    else
        grip->unit->onMouseMoveUnit();
}

void UnitTouches::touchUp(int finger, QPointF stagePoint) {
    const auto grip = follow(finger, stagePoint);
    // The grip goes even if its unit takes touches no longer; `follow` has returned a copy, which
    // outlasts the entry.
    grips_.erase(finger);
    if (!grip)
        return;
    // The end of a quick stroke falls between two frames.
    grip->unit->followFinger();
    if (grip->isOnMarker)
        grip->unit->onMouseUpTargetPoint();
    else
        grip->unit->onMouseUpUnit();
}

std::optional<UnitTouches::Grip> UnitTouches::follow(int finger, QPointF stagePoint) {
    const auto entry = grips_.find(finger);
    if (entry == grips_.end() || !entry->second.unit->takesTouches())
        return std::nullopt;
    entry->second.unit->setFinger(stagePoint);
    return entry->second;
}

// Units being placed lie above the placed ones, and those above the markers. Among equals the nearest wins, so that
// each of a huddle can be had.
std::optional<UnitTouches::Grip> UnitTouches::gripAt(QPointF mapPoint) const {
    const auto nearestIn = [&](const std::vector<Unit*>& layer, bool isOnMarker) {
        std::optional<Grip> grip;
        std::optional<double> nearest;
        for (Unit* unit : layer) {
            if (!unit->takesTouches() || (isOnMarker && !unit->targetPoint().isShown))
                continue;
            const auto apart = hitDistance(isOnMarker ? Decal(unit->targetPoint()) : bodyOf(*unit), mapPoint);
            // The first hit is compared with itself and so passes; at equal distances the later in
            // the layer wins.
            if (apart && *apart <= nearest.value_or(*apart)) {
                nearest = apart;
                grip = {unit, isOnMarker};
            }
        }
        return grip;
    };
    const UnitLayers& layers = registry_.layers();
    if (const auto grip = nearestIn(layers.unitLayerInitial(), false))
        return grip;
    if (const auto grip = nearestIn(layers.unitLayer(), false))
        return grip;
    return nearestIn(layers.unitLayer(), true);
}

std::optional<double> UnitTouches::hitDistance(const Decal& decal, QPointF mapPoint) const {
    const QSizeF size = sizeOf(atlas_, decal.picture);
    // In the picture's own frame, with the pivot at the origin: a 40 by 10 picture spans x from
    // -20 to 20, or from 0 to 40 if it reaches forward.
    const QRectF box({decal.reachesForward ? 0 : -size.width() / 2, -size.height() / 2}, size);
    const double apart = distance(decal.position, mapPoint);
    // The reach is measured on the stage: at scale 0.5 it covers 44 map units. Beyond it, the
    // point is turned back by the picture's rotation to meet the upright box.
    if (apart * registry_.map().camera().scale() <= kMinReachStagePixels ||
        box.contains(QTransform().rotateRadians(-decal.rotation).map(mapPoint - decal.position)))
        return apart;
    return std::nullopt;
}

} // namespace outland
