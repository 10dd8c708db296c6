#include "units/Carrier.h"

#include "core/Geometry.h"

namespace outland {
namespace {

constexpr double kReachPixels = 25;

// Of several within reach, the earliest here is taken.
constexpr UnitType kPassengers[] = {UnitType::HOTSHOTS, UnitType::SMOKEJUMPER, UnitType::CIVILIAN, UnitType::HOSE_TEAM,
                                    UnitType::CUT_TEAM};

} // namespace

Unit* findUnitToPickUp(const Unit& carrier, std::span<Unit* const> units) {
    // Only what this player can see is there to be fetched. Another player's unit that has not been shown yet waits,
    // hidden, at the middle of this screen rather than where its owner holds it.
    const auto isWithinReach = [&](const Unit& unit) {
        const bool isFree = !unit.isAboard() && (!unit.carrier() || unit.carrier() == &carrier);
        return isFree && unit.look().isVisible &&
               distance(unit.position(), carrier.targetPoint().position) < kReachPixels;
    };
    for (const UnitType type : kPassengers) {
        for (Unit* unit : units) {
            if (unit->type() == type && isWithinReach(*unit))
                return unit;
        }
    }
    return nullptr;
}

} // namespace outland
