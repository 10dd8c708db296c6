/*
 * Sets up the hose team purely as data: its traits, its two modes and its ground rules are
 * constants that the constructor hands to Crew, and the class adds no behaviour of its own.
 */
#include "units/HoseTeam.h"

#include "units/CrewModes.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::HOSE_TEAM,
    .title = "Hose Team",
    .dayPicture = "HoseTeam",
    .nightPicture = "HoseTeamNight",
    .speed = 0.4,
    .state = UnitState::SPRAY,
    .turnsPicture = false,
    .placement = nearRoadOrBuilding("Ready to spray \nwater! I'm best used \nto suppress \nGRASS & BRUSH fires."),
};

// Paces are factors on the speed of 0.4: running through bush gives 0.4 * 0.5 = 0.2, spraying
// there 0.4 * 0.4 = 0.16.
constexpr CrewMode kModes[] = {
    {.state = UnitState::NORMAL,
     .label = "Run",
     .paces = travelling({.bush = 0.5, .tree = 0.25}),
     .orderSound = Sound::Run},
    spraying({.grass = 0.6, .bush = 0.4, .tree = 0.15},
             {.intensity = 0.5, .diameter = 45, .diameterAmongTrees = 35, .diameterUnset = 55}, Sound::HoseTeam,
             nullptr),
};

constexpr CrewRules kRules{
    .ground = {.highestSlopeClass = 1,
               .roadBeatsSlope = true,
               .slopeFactor = 0.4,
               .callsOffPickup = GroundRules::CallsOff::OnLift},
    .modes = kModes,
    .arrival = "Hose Team \narrived!",
};

} // namespace

HoseTeam::HoseTeam(UnitRegistry& registry, UnitOrigin origin) : Crew(registry, kTraits, kRules, std::move(origin)) {}

} // namespace outland
