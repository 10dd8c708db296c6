/*
 * Carries one jumper, found in the registry under the plane's own id, and lets it out over the
 * map. An arrival or the player's command leads to dropUnit, which sets the jumper down and starts
 * its fall; the jumper then calls letGo on its plane. When it leaves the map it calls pickupUnit,
 * which boards it again, so the two classes drive each other in a loop.
 */
#include "units/SmokejumperPlane.h"

#include "core/Kelvane.h"
#include "maps/Map.h"
#include "units/Smokejumper.h"
#include "units/UnitRegistry.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::SMOKEJUMPER_PLANE,
    .title = "Smokejumper Plane",
    .dayPicture = "SmokejumperPlane",
    .nightPicture = "SmokejumperPlaneNight",
    .framesPerSecond = 24,
    .speed = 1.5,
    .isAirUnit = true,
    .placement = {.ready = "Smokejumpers start on their own plane.\nCareful where they jump and land,\n"
                           "they could get injured! Smokejumpers can \nboard their plane again by moving OFF SCREEN."},
};

const QString kDropZone = QStringLiteral("SmokejumperDropZone");

} // namespace

SmokejumperPlane::SmokejumperPlane(UnitRegistry& registry, UnitOrigin origin)
    : Aircraft(registry, kTraits, std::move(origin)) {
    addNewPointType({.name = kDropZone, .framesPerSecond = kMarkerFramesPerSecond});
    setAutoDrop(true);
}

// Null while the registry holds no jumper with this id, so callers check it or rely on a passenger
// being aboard.
Smokejumper* SmokejumperPlane::smokejumper() const {
    return dynamic_cast<Smokejumper*>(registry().find(UnitType::SMOKEJUMPER, id()));
}

void SmokejumperPlane::initializeUnit() {
    Aircraft::initializeUnit();
    Smokejumper* jumper = smokejumper();
    // A jumper in any other state is already out, and boarding would set it back to ONBOARD.
    if (jumper && jumper->state() == UnitState::ONBOARD)
        jumper->board(*this);
}

std::vector<UnitCommand> SmokejumperPlane::ownCommands() {
    return {{.kind = UnitCommand::Kind::Toggle,
             .label = QStringLiteral("Auto Drop Smokejumper"),
             .isSelected = isAutoDropOn_,
             .run = [this] { setAutoDrop(!isAutoDropOn_); }},
            {.label = QStringLiteral("Drop Smokejumper"), .run = [this] { dropUnit(); }}};
}

// The marker follows the switch, so calling this with the present value still has a use: it puts
// the marker's picture back.
void SmokejumperPlane::setAutoDrop(bool isOn) {
    isAutoDropOn_ = isOn;
    showPointType(isOn ? kDropZone : kTargetNormal);
}

void SmokejumperPlane::pickupUnit(Smokejumper& jumper) {
    jumpTo(jumper.position());
    targetPoint_.rotation = jumper.targetPoint().rotation;
    jumper.board(*this);
    // The switch keeps its value here; the call brings back the drop zone marker that letGo
    // replaced.
    setAutoDrop(isAutoDropOn_);
}

// Only the owner's copy decides when the jumper leaves, since only it knows whether it drops by itself. The others
// let it go when the jumper's word of its jump arrives.
void SmokejumperPlane::arrivedAtDestination() {
    Aircraft::arrivedAtDestination();
    if (isAutoDropOn_ && speaksForUnit())
        dropUnit();
}

void SmokejumperPlane::dropUnit() {
    if (!passenger() || !terrainUnderUnit_)
        return;
    // The jumper must be set down before it parachutes, since the fall is reckoned from its
    // position at that moment.
    setDown();
    smokejumper()->parachute();
}

void SmokejumperPlane::letGo() {
    showPointType(kTargetNormal);
    context().kelvane.playEffect(Sound::GoGoGo, {.volume = 0.5});
}

void SmokejumperPlane::playOrderSound() {
    context().kelvane.playEffect(Sound::WaterBomberDropWater, {.fadeOutSeconds = isMyUnit() ? 6.0 : 0.0});
}

} // namespace outland
