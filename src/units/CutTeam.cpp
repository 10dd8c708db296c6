/*
 * Supplies the figures for a Crew that starts out cutting and can also run; they are constants at
 * namespace scope because Crew keeps a reference to its rules.
 */
#include "units/CutTeam.h"

#include "units/CrewModes.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::CUT_TEAM,
    .title = "Cut Team",
    .dayPicture = "CutTeam",
    .nightPicture = "CutTeamNight",
    .speed = 0.4,
    .state = UnitState::CUT,
    .turnsPicture = false,
    .placement = nearRoadOrBuilding("Ready to cut a fire \nline! I'm best used to \ncut GRASS & BRUSH."),
};

// On level grass the speed of 0.4 stays 0.4 when running and falls to 0.4 * 0.12 = 0.048 when
// cutting.
constexpr CrewMode kModes[] = {
    sawyersRunning(2),
    sawyersCutting({.burnt = 0.012, .grass = 0.12, .bush = 0.06, .tree = 0.04, .marsh = 0.2}),
};

constexpr CrewRules kRules = sawyersWith(kModes);

} // namespace

CutTeam::CutTeam(UnitRegistry& registry, UnitOrigin origin) : Crew(registry, kTraits, kRules, std::move(origin)) {}

} // namespace outland
