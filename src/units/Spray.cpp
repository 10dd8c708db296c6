/*
 * Keeps a disc of cells wet until it is stopped or started elsewhere, remembering each cell it
 * sprayed so that stop releases exactly those.
 */
#include "units/Spray.h"

#include "maps/Map.h"
#include "units/Vicinity.h"

namespace outland {

void Spray::start(QPointF centre, double diameter, double intensity) {
    stop();
    centre_ = centre;
    const QPoint middle = floorCellPosition(centre);
    const double radiusInCells = diameter / 2 / kBlitSize;
    const int reach = floorToInt(radiusInCells);
    map_.grid().forEachAround(middle, -reach, reach, [&](TerrainCell& cell) {
        // The bound is strict: with a radius of 2.5 cells, offset (1, 2) at 2.24 is wetted and (2,
        // 2) at 2.83 is not.
        if (distance(middle, cell.position()) < radiusInCells) {
            wetTrees_.push_back(&cell);
            map_.drops().spray(cell, intensity);
        }
    });
}

void Spray::stop() {
    for (TerrainCell* cell : wetTrees_)
        map_.drops().release(*cell);
    wetTrees_.clear();
    centre_.reset();
}

// The disc depends only on the cell that contains its centre.
bool Spray::isAround(QPointF centre) const {
    return centre_ && floorCellPosition(*centre_) == floorCellPosition(centre);
}

} // namespace outland
