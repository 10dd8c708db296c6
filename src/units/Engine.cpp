/*
 * Sets up a WaterVehicle whose state is SPRAY from the start and whose paces cover road and gravel
 * alone; the constructor only passes these constants on.
 */
#include "units/Engine.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::ENGINE,
    .title = "Engine",
    .dayPicture = "Engine",
    .nightPicture = "EngineNight",
    .framesPerSecond = 2,
    .speed = 0.8,
    .state = UnitState::SPRAY,
    .placement = onRoad("I'm too far \nfrom a ROAD, place \nme somewhere else!",
                        "Ready to spray water! \nI can only drive on ROADs."),
};

// With a speed of 0.8, gravel gives 0.8 * 0.7 = 0.56.
constexpr PaceRule kPaces[] = {
    {TerrainTypes{TerrainType::ROAD}, 1},
    {TerrainTypes{TerrainType::GRAVEL}, 0.7},
};

// Within two cells of a road the slope limit is waived; elsewhere the copy that speaks for the
// unit judges the slope, and its update ends the path for the others.
constexpr VehicleRules kRules{
    .ground = {.highestSlopeClass = 0, .roadBeatsSlope = true, .copiesEndPathAtSlope = false},
    .paces = kPaces,
    .waterIntensity = 1.1,
    .waterDiameter = 95,
    .motor = {Sound::Engine, {.volume = 0.6, .fadeOutSeconds = 5}, 0, 3000},
    .arrival = "Engine \narrived!",
    .blocked = "I can not \ngo further from \nthe road!",
};

} // namespace

Engine::Engine(UnitRegistry& registry, UnitOrigin origin)
    : WaterVehicle(registry, kTraits, kRules, std::move(origin)) {}

} // namespace outland
