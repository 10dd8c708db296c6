/*
 * Describes the brush truck to WaterVehicle through constant tables and adds no behaviour of its
 * own. The paces fall from 1 on road to 0.2 in shallow water, and some rules go by the terrain's
 * type, others by its state, such as CUT or DEAD. The rules refer to the pace table by name, so it
 * has to stand before them.
 */
#include "units/BrushTruck.h"

namespace outland {
namespace {

using enum TerrainType;

// Members left out here take the defaults of UnitTraits; the state is set, so this one starts from
// SPRAY.
constexpr UnitTraits kTraits{
    .type = UnitType::BRUSH_TRUCK,
    .title = "Brush Truck",
    .dayPicture = "BrushTruck",
    .nightPicture = "BrushTruckNight",
    .framesPerSecond = 2,
    .speed = 0.8,
    .state = UnitState::SPRAY,
    .placement = nearRoadOrBuilding("Ready to spray water! \nI can drive off-road & \nalong cut lines."),
};

// clang-format off
constexpr PaceRule kPaces[] = {
    {TerrainTypes{ROAD}, 1},
    {TerrainTypes{GRAVEL, SAND}, 0.7},
    {TerrainTypes{GRASS}, 0.6},
    {TerrainState::CUT, 0.5},
    {TerrainState::DEAD, 0.35},
    {TerrainTypes{BUSH, CHAPARRAL}, 0.4},
    {TerrainTypes{WATER_SHALLOW}, 0.2},
};
// clang-format on

constexpr VehicleRules kRules{
    .ground = {.highestSlopeClass = 0, .roadBeatsSlope = true, .steepClosing = Closing::Stays},
    .paces = kPaces,
    .waterIntensity = 1.1,
    .waterDiameter = 65,
    .motor = kOffRoadMotor,
    .arrival = "Brush Truck\narrived!",
    .blocked = "Terrain too \nthick, I can not \ngo further!",
    .blockedClosing = Closing::Stays,
};

} // namespace

BrushTruck::BrushTruck(UnitRegistry& registry, UnitOrigin origin)
    : WaterVehicle(registry, kTraits, kRules, std::move(origin)) {}

} // namespace outland
