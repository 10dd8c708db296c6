#include "units/Explosive.h"

#include "core/Kelvane.h"
#include "core/Room.h"
#include "maps/Map.h"
#include "units/UnitRegistry.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::EXPLOSIVE,
    .dayPicture = "Explosive",
    .nightPicture = "ExplosiveNight",
    .speed = 0.1,
    .turnsPicture = false,
    .isNeutral = true,
    .placement = {.promptClosing = Closing::Fades, .ready = "Explosives will go boom \nif caught on fire!"},
};

constexpr UnitTypes kKillList{UnitType::BRUSH_TRUCK, UnitType::BULLDOZER, UnitType::CIVILIAN,   UnitType::CUT_TEAM,
                              UnitType::ENGINE,      UnitType::HOSE_TEAM, UnitType::SMOKEJUMPER};

constexpr int kFramesBetweenChecks = 30;
constexpr double kExplosionRadiusPixels = 60;
constexpr double kBlastSeconds = 2;
constexpr double kBlastScale = 5;
constexpr double kFireChanceAtCentre = 0.5;
constexpr int kBlownFrame = 1;

/// From 1 at the centre of a blast to 0 at its rim, and below that beyond it.
double closeness(const TerrainCell& centre, const TerrainCell& cell) {
    return 1 - distance(centre.corner(), cell.corner()) / kExplosionRadiusPixels;
}

} // namespace

Explosive::Explosive(UnitRegistry& registry, UnitOrigin origin) : Unit(registry, kTraits, std::move(origin)) {}

// Once laid it is nobody's: it takes no more touches and sends nothing more.
void Explosive::onMouseUpUnit() {
    Unit::onMouseUpUnit();
    origin_.isMyUnit = false;
}

// Fire reaches each screen at its own moment, so the copy of the one who laid it alone watches for it, and its word
// sets off every other copy.
void Explosive::advanceTime() {
    if (!speaksForUnit())
        return;
    if (checkIfFireCounter_ > kFramesBetweenChecks) {
        checkIfFireCounter_ = 0;
        if (isTouchedByFire()) {
            explode();
            sendUpdatedUnit(true);
        }
    }
    ++checkIfFireCounter_;
}

bool Explosive::speaksForUnit() const {
    return userID() == context().room.myUserID();
}

void Explosive::afterUpdate(const UnitUpdate& update) {
    lookAtCell();
    if (update.state == UnitState::DEAD && terrainUnderUnit_)
        explode();
}

bool Explosive::isTouchedByFire() const {
    const auto burns = [](const TerrainCell& cell) { return cell.state == TerrainState::FIRE; };
    return terrainUnderUnit_ && map().grid().countAround(terrainUnderUnit_->position(), -1, 1, burns) > 0;
}

void Explosive::explode() {
    disable();
    isDoomed_ = true;
    look_.icon.frame = kBlownFrame;
    blast();
    const auto billow = [this](double share) {
        look_.scale = std::lerp(1.0, kBlastScale, share);
        look_.alpha = 1 - share;
    };
    schedule_.tween({.duration = kBlastSeconds, .onUpdate = billow, .onComplete = [this] { reset(); }});
    context().kelvane.playEffect(Sound::Explosion);
}

// The fire runs outward with the blast, and grows less likely as it goes. Whoever stands in it dies at once, cell by
// cell, so that an owner who loses several units sees the view end on the last of them.
void Explosive::blast() {
    const bool lightsFire = context().room.isGameMaster();
    const std::vector units(registry().unitList());
    const int reach = floorToInt(kExplosionRadiusPixels / kBlitSize);
    map().grid().forEachAround(terrainUnderUnit_->position(), -reach, reach, [&](TerrainCell& cell) {
        const double share = closeness(*terrainUnderUnit_, cell);
        if (share <= 0)
            return;
        if (lightsFire) {
            schedule_.after((1 - share) * kBlastSeconds, [this, &cell, share] {
                map().fire().treeCatchOnFire(cell, cell, kFireChanceAtCentre * share);
            });
        }
        for (Unit* unit : units) {
            if (kKillList.contains(unit->type()) && unit->terrainUnderUnit() == &cell)
                unit->catchBlast();
        }
    });
}

void Explosive::writeUpdate(UnitUpdate& update) {
    update.state = isDoomed_ ? UnitState::DEAD : state_;
    update.speedVariantBasedOnTerrain = 1;
}

} // namespace outland
