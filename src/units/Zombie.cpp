#include "units/Zombie.h"

#include "core/Kelvane.h"
#include "maps/Map.h"
#include "units/Bystanders.h"
#include "units/UnitRegistry.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::ZOMBIE,
    .dayPicture = "Zombie",
    .nightPicture = "ZombieNight",
    .speed = 0.2,
    .turnsPicture = false,
    .isNeutral = true,
};

constexpr GroundRules kRules{.hurriesOffMap = false};
constexpr Paces kPaces = strolling(0.05, 1);
constexpr TerrainTypes kWater{TerrainType::WATER_DEEP, TerrainType::WATER_SHALLOW};

constexpr double kScentPixels = 300;
constexpr double kCatchPixels = 15;
constexpr double kBubbleHeightPixels = 20;
constexpr double kToppledRadians = toRadians(80);
constexpr double kToppleSeconds = 1;

// Neither the effects volume nor the background quiets a zombie.
void blare(Kelvane& kelvane, Sound sound, double volume = 1) {
    kelvane.sounds().play(nameOf(sound), {.volume = volume});
}

} // namespace

Zombie::Zombie(UnitRegistry& registry, UnitOrigin origin) : GroundUnit(registry, kTraits, kRules, std::move(origin)) {
    bubble().setHeightAboveUnit(kBubbleHeightPixels);
}

void Zombie::initializeUnit() {
    GroundUnit::initializeUnit();
    if (origin_.hasPlacement)
        settle();
}

void Zombie::onMouseUpUnit() {
    if (isPlaced())
        GroundUnit::onMouseUpUnit();
    else
        settle();
}

void Zombie::advanceTime() {
    if (!isPlaced())
        return;
    Unit* prey = choosePrey();
    if (std::exchange(oldGroundUnit_, prey) != prey)
        blare(context().kelvane, Sound::Zombie);
    if (!prey)
        return;
    if (distance(position(), prey->position()) < kCatchPixels) {
        callout("Gotchya!");
        blare(context().kelvane, Sound::Scream, 0.5);
        prey->reset();
    }
    updateUnitOnNewTerrain();
    if (isInsideMap())
        moveAlong(toRadians(point_direction(position(), prey->position())), pace_);
}

// The first within scent, or the first after it that is closer: a zombie does not look further than that.
Unit* Zombie::choosePrey() const {
    Unit* first = nullptr;
    double reach = kScentPixels;
    for (Unit* unit : registry().unitList()) {
        if (!unit->isAfield() || !(isOrdinaryFirefighter(*unit) || unit->type() == UnitType::CIVILIAN))
            continue;
        const double apart = distance(position(), unit->position());
        if (apart >= reach)
            continue;
        if (first)
            return unit;
        first = unit;
        reach = apart;
    }
    return first;
}

void Zombie::enterCell(const TerrainCell& cell) {
    pace_ = kPaces.on(cell, vicinity()).value_or(pace_);
    const bool drowns = kWater.contains(cell.type) && dryStateOf(cell) == TerrainState::NORMAL;
    if (isDoomed_ || !(drowns || isBurning(cell)))
        return;
    isDoomed_ = true;
    blare(context().kelvane, Sound::Zombie);
    schedule_.tween({.duration = kToppleSeconds,
                     .onUpdate = toward(look_.rotation, kToppledRadians),
                     .onComplete = [this] { reset(); }});
}

} // namespace outland
