/*
 * Gives Crew the constants for a crew with three modes, running, cutting and spraying, and adds
 * one behaviour: a change of mode has the ground underfoot evaluated again at once.
 */
#include "units/Hotshots.h"

#include "units/CrewModes.h"

namespace outland {
namespace {

constexpr UnitTraits kTraits{
    .type = UnitType::HOTSHOTS,
    .title = "Hotshot Crew",
    .dayPicture = "Hotshots",
    .nightPicture = "HotshotsNight",
    .speed = 0.5,
    .state = UnitState::CUT,
    .turnsPicture = false,
    .placement = nearRoadOrBuilding("Ready to cut a fire \nline or spray water! I'm best used to \ncut GRASS & BRUSH."),
};

constexpr CrewMode kModes[] = {
    sawyersRunning(2),
    sawyersCutting({.burnt = 0.05, .grass = 0.32, .bush = 0.16, .tree = 0.08, .marsh = 0.2}),
    spraying({.grass = 0.8, .bush = 0.5, .tree = 0.2},
             {.intensity = 0.7, .diameter = 55, .diameterAmongTrees = 45, .diameterUnset = 55}, Sound::Run, nullptr),
};

constexpr CrewRules kRules = sawyersWith(kModes);

} // namespace

Hotshots::Hotshots(UnitRegistry& registry, UnitOrigin origin) : Crew(registry, kTraits, kRules, std::move(origin)) {}

void Hotshots::onModeChanged() {
    // Pace and terrain still belong to the old mode, so both are reset before the update, which
    // then starts from full pace and no known ground.
    pace_ = 1;
    terrainUnderUnit_ = nullptr;
    updateUnitOnNewTerrain();
}

} // namespace outland
