/*
 * Finds the factor on a unit's speed for one cell by walking a table of conditions, in which the
 * first that applies decides.
 */
#include "units/Paces.h"

#include "maps/TerrainCell.h"
#include "units/Vicinity.h"

namespace outland {

std::optional<double> Paces::on(const TerrainCell& cell, const Vicinity& vicinity) const {
    using enum TerrainType;
    const auto isWithin = [&](int reach, TerrainTypes types) {
        return reach == 0 ? types.contains(cell.type) : vicinity.isTerrainNearby(types, reach);
    };
    const TerrainState state = dryStateOf(cell);
    // Order is the rule here: fire stops a unit even on a road, and grass within reach of a road
    // gets the road's pace. A cut cell without a pace for it falls through to its terrain type.
    const std::pair<bool, std::optional<double>> rows[] = {
        {state == TerrainState::FIRE, 0},
        {state == TerrainState::DEAD, dead},
        {state == TerrainState::BURNT, burnt},
        {state == TerrainState::CUT && cut, cut},
        {cell.type == WATER_DEEP, deepWater},
        {cell.type == WATER_SHALLOW, shallowWater},
        {isWithin(roadReach, {ROAD, GRAVEL}), road},
        {isWithin(sandReach, {SAND}), sand},
        {cell.type == GRASS, grass},
        {cell.type == BUSH, bush},
        {cell.type == CHAPARRAL, chaparral},
        {cell.type == TREE, tree},
        {cell.type == MARSH, marsh},
    };
    for (const auto& [applies, pace] : rows) {
        if (applies)
            return pace;
    }
    return 1;
}

} // namespace outland
