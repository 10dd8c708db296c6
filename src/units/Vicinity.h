#pragma once

#include "core/TerrainState.h"
#include "units/UnitTraits.h"

#include <QPoint>

namespace outland {

class TerrainGrid;
struct TerrainCell;

/// The state of a cell, wet or not.
TerrainState dryStateOf(const TerrainCell& cell);
bool isBurning(const TerrainCell& cell);

/// The column and row of the cell that contains a map point, which is not always the nearest one.
QPoint floorCellPosition(QPointF point);

/// The cells around the one that contains a map point. A spread of n is the square of 2n + 1 cells a side.
class Vicinity {
public:
    Vicinity(const TerrainGrid& grid, QPointF point) : grid_(grid), centre_(floorCellPosition(point)) {}

    bool isTerrainNearby(TerrainTypes types, int spread) const;
    bool isTerrainNearby(TerrainState state, int spread) const;

    /// Whether there is footing here for a unit that can climb slopes up to `highestClass`.
    bool isPassableTerrainNearby(int highestClass) const;

private:
    const TerrainGrid& grid_;
    QPoint centre_;
};

} // namespace outland
