#include "units/Carrier.h"

#include "core/Geometry.h"

namespace outland {
namespace {

constexpr double kReachPixels = 25;

// Of several within reach, the earliest here is taken.
constexpr UnitType kPassengers[] = {UnitType::HOTSHOTS, UnitType::SMOKEJUMPER, UnitType::CIVILIAN, UnitType::HOSE_TEAM,
                                    UnitType::CUT_TEAM};

} // namespace

bool canBeCarried(UnitType type) {
    return std::ranges::find(kPassengers, type) != std::end(kPassengers);
}

Unit* findUnitToPickUp(const Unit& carrier, std::span<Unit* const> units) {
    // Only a unit that stands on the map is there to be fetched. One still in its owner's hand is at the finger on
    // that screen and, hidden, at the middle of every other, so no two screens would agree on it.
    const auto isWithinReach = [&](const Unit& unit) {
        const bool isFree = !unit.carrier() || unit.carrier() == &carrier;
        return isFree && unit.isAfield() && distance(unit.position(), carrier.targetPoint().position) < kReachPixels;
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
