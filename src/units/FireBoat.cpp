/*
 * Sets up a WaterVehicle that moves through deep and shallow water. The figures here work with the
 * overrides in its class, which keep fire from stopping it and accept as good footing only a place
 * where these paces give a value.
 */
#include "units/FireBoat.h"

namespace outland {
namespace {

using enum TerrainType;

constexpr UnitTraits kTraits{
    .type = UnitType::FIRE_BOAT,
    .title = "Fire Boat",
    .dayPicture = "FireBoat",
    .nightPicture = "FireBoatNight",
    .speed = 1,
    .state = UnitState::SPRAY,
    .placement = {.prompt = "Place me in \nDEEP WATER",
                  .nearby = {WATER_DEEP},
                  .refusal = "I'm too far \nfrom DEEP WATER, place \nme somewhere else!",
                  .ready = "Ready to spray water! \nI'm a beast along the coast!"},
};

// Deep water carries it right up to a shore; shallows only well away from one.
constexpr PaceRule kPaces[] = {
    {TerrainTypes{WATER_DEEP}, 1, 1},
    {TerrainTypes{TREE, BUSH, GRASS, ROAD, GRAVEL, MARSH, SAND, LAWN}, std::nullopt, 4},
    {TerrainTypes{WATER_SHALLOW}, 0.4, 1},
};

// Without a highestSlopeClass, no ground counts as too steep. With hurriesOffMap false, the boat
// keeps its last pace beyond the map, such as 0.4 from shallows, instead of jumping to 10, until a
// new order resets it to 1.
constexpr VehicleRules kRules{
    .ground = {.hurriesOffMap = false, .boastsOffMap = false},
    .paces = kPaces,
    .waterIntensity = 2,
    .waterDiameter = 300,
    .motor = {.sound = Sound::FireBoat, .stopsOnArrival = false},
    .arrival = "Fire Board \narrived!",
    .blocked = "I can not \ngo further!",
};

} // namespace

FireBoat::FireBoat(UnitRegistry& registry, UnitOrigin origin)
    : WaterVehicle(registry, kTraits, kRules, std::move(origin)) {}

} // namespace outland
