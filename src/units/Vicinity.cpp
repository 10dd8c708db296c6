/*
 * Answers questions about the terrain around a map point by counting the matching grid cells in a
 * square about the point's cell.
 */
#include "units/Vicinity.h"

#include "maps/TerrainGrid.h"

namespace outland {
namespace {

constexpr int kCliffClass = 3;
constexpr int kFootholdCells = 3;

} // namespace

TerrainState dryStateOf(const TerrainCell& cell) {
    // Wet states follow the dry ones in the same order, so the remainder leaves a dry state as it
    // is.
    return static_cast<TerrainState>(static_cast<int>(cell.state) % static_cast<int>(TerrainState::NORMAL_WET));
}

bool isBurning(const TerrainCell& cell) {
    return dryStateOf(cell) == TerrainState::FIRE;
}

QPoint floorCellPosition(QPointF point) {
    // Rounds down, not toward zero: half a cell left of the map is column -1.
    return {floorToInt(point.x() / kBlitSize), floorToInt(point.y() / kBlitSize)};
}

bool Vicinity::isTerrainNearby(TerrainTypes types, int spread) const {
    const auto isOfType = [types](const TerrainCell& cell) { return types.contains(cell.type); };
    return grid_.countAround(centre_, -spread, spread, isOfType) > 0;
}

bool Vicinity::isTerrainNearby(TerrainState state, int spread) const {
    // Compares the exact state, so a wet fire doesn't match FIRE here, though isBurning accepts
    // it.
    const auto isInState = [state](const TerrainCell& cell) { return cell.state == state; };
    return grid_.countAround(centre_, -spread, spread, isInState) > 0;
}

bool Vicinity::isPassableTerrainNearby(int highestClass) const {
    const TerrainCell* centre = grid_.cell(centre_);
    if (centre && centre->impassableTerrainType >= kCliffClass)
        return false;
    const auto isGentle = [=](const TerrainCell& cell) { return cell.impassableTerrainType <= highestClass; };
    // The centre itself may be too steep: class 2 underfoot passes for highestClass 1 if three
    // neighbours are gentle.
    return grid_.countAround(centre_, -1, 1, isGentle) >= kFootholdCells;
}

} // namespace outland
