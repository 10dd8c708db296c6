/*
 * Ties unit types to a cost, a starting depth and a function that builds the unit, in one constant
 * table that both lookups read. A caller finds the entry for a type, then calls its `create`
 * pointer to get a unit that the caller owns.
 */
#include "units/UnitCatalog.h"

#include "units/Bomber.h"
#include "units/BrushTruck.h"
#include "units/Bulldozer.h"
#include "units/Civilian.h"
#include "units/CutTeam.h"
#include "units/Engine.h"
#include "units/Explosive.h"
#include "units/FireBoat.h"
#include "units/Helicopter.h"
#include "units/HoseTeam.h"
#include "units/Hotshots.h"
#include "units/Loschpanzer.h"
#include "units/MartinMars.h"
#include "units/P3RetardantBomber.h"
#include "units/RetardantBomber.h"
#include "units/Smokejumper.h"
#include "units/SmokejumperPlane.h"
#include "units/Zombie.h"

#include <algorithm>

namespace outland {
namespace {

using enum UnitType;
using enum UnitLayers::Depth;

// Its instances match the signature of `CatalogEntry::create`, so their addresses can stand in the
// table.
template <typename Class>
std::unique_ptr<Unit> create(UnitRegistry& registry, UnitOrigin origin) {
    return std::make_unique<Class>(registry, std::move(origin));
}

// clang-format off
constexpr CatalogEntry kCatalog[] = {
    {CUT_TEAM, 4, Beneath, create<CutTeam>},
    {HOSE_TEAM, 5, Beneath, create<HoseTeam>},
    {HOTSHOTS, 15, OnTop, create<Hotshots>},
    {SMOKEJUMPER, 15, Beneath, create<Smokejumper>},
    {BULLDOZER, 10, Beneath, create<Bulldozer>},
    {ENGINE, 13, Beneath, create<Engine>},
    {BRUSH_TRUCK, 8, Beneath, create<BrushTruck>},
    {FIRE_BOAT, 25, Beneath, create<FireBoat>},
    {LOSCHPANZER, 18, OnTop, create<Loschpanzer>},
    {HELICOPTER, 15, OnTop, create<Helicopter>},
    {BOMBER, 20, OnTop, create<Bomber>},
    {MARTIN_MARS, 30, OnTop, create<MartinMars>},
    {RETARDANT_BOMBER, 25, OnTop, create<RetardantBomber>},
    {P3RETARDANT_BOMBER, 30, OnTop, create<P3RetardantBomber>},
    {SMOKEJUMPER_PLANE, 0, Beneath, create<SmokejumperPlane>},
    {CIVILIAN, 0, Beneath, create<Civilian>},
    {ZOMBIE, 0, OnTop, create<Zombie>},
    {EXPLOSIVE, 0, OnTop, create<Explosive>},
};
// clang-format on

} // namespace

const CatalogEntry* catalogEntry(UnitType type) {
    // The first match wins, so a second row for the same type would never be found.
    const auto* entry = std::ranges::find(kCatalog, type, &CatalogEntry::type);
    // The result points into the static table, so it stays valid and must not be deleted.
    return entry == std::end(kCatalog) ? nullptr : entry;
}

int unitCost(UnitType type) {
    const CatalogEntry* entry = catalogEntry(type);
    // HOTSHOTS gives 15, but CIVILIAN and an unlisted type both give 0, so 0 does not prove that a
    // type can be created.
    return entry ? entry->cost : 0;
}

} // namespace outland
