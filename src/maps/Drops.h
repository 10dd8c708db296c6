#pragma once

#include "core/GameContext.h"
#include "platform/Timeline.h"

#include <QPointF>

namespace outland {

class CellPainter;
class FireSimulation;
class TerrainGrid;
struct ChangedCells;
struct TerrainCell;

/// Water and retardant on the cells. None of it is sent: every client wets its own grid from its own units.
class Drops {
public:
    Drops(const GameContext& context, TerrainGrid& grid, CellPainter& painter, FireSimulation& fire,
          ChangedCells& changed);

    /// Both fall on a disc of `width` map pixels around a map point, and may put fires out. Water evaporates.
    void dropWater(QPointF point, double width, double intensity = 1);
    void dropRetardant(QPointF point, double width, double intensity = 1);

    /// Adds a hose's water hit to a cell and redraws it. The hit stays until it is released.
    void spray(TerrainCell& cell, double intensity);

    /// Takes a hose's hit back and redraws the cell, which keeps its `wetMultiplier`: hosed ground stays damp.
    void release(TerrainCell& cell);

    /// Cancels all evaporation. The cells are about to be dropped or restored.
    void clear() { evaporation_.cancel(); }

private:
    void douse(TerrainCell& cell, double intensity);
    void reblitIt(TerrainCell& cell);

    GameContext context_;
    TerrainGrid& grid_;
    CellPainter& painter_;
    FireSimulation& fire_;
    ChangedCells& changed_;
    Schedule evaporation_;
};

} // namespace outland
