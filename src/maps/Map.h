#pragma once

#include "core/GameContext.h"
#include "maps/Camera.h"
#include "maps/CellPainter.h"
#include "maps/ChangedCells.h"
#include "maps/Drops.h"
#include "maps/EditPreview.h"
#include "maps/FireSimulation.h"
#include "maps/LineDots.h"
#include "maps/Magnifier.h"
#include "maps/MapInput.h"
#include "maps/Particles.h"
#include "maps/Relief.h"
#include "maps/ResetWindow.h"
#include "maps/StoredGrid.h"
#include "maps/TerrainGrid.h"
#include "maps/TerrainSync.h"
#include "maps/TileGrid.h"
#include "maps/Wind.h"

#include <QObject>

#include <functional>

namespace outland {

/// The world in which the game is played. There is one for the whole run; maps are loaded into it and cleared away.
class Map : public QObject {
    Q_OBJECT

public:
    Map(const GameContext& context, const Assets& assets);

    /// Clears whatever was here, makes the stored cells playable and draws them over the next advances of real time.
    /// `onDrawn` then runs, unless the map was cleared or loaded again first. The first column must hold a cell.
    void mapDataLoaded(StoredGrid stored, std::function<void()> onDrawn = {});

    /// Drops the cells and the tiles, stops all that ran on them, a load included, and ends the night. The names and
    /// the wind stay.
    void clear();

    /// The part of `clear` that makes way for another map in the same game: the night and the shifting wind stay.
    void dropCells();

    /// Puts every cell back as it was loaded, except for its height, and opens the reset window. The commander's wind
    /// starts to shift anew, so whoever cancels the tween clock does that first.
    void reset();

    TerrainGrid& grid() { return grid_; }
    const TerrainGrid& grid() const { return grid_; }
    TileGrid& tiles() { return tiles_; }
    Relief& relief() { return relief_; }
    CellPainter& painter() { return painter_; }
    ChangedCells& changedCells() { return changedCells_; }
    ResetWindow& resetWindow() { return resetWindow_; }
    Wind& wind() { return wind_; }
    FireSimulation& fire() { return fire_; }
    Drops& drops() { return drops_; }
    TerrainSync& sync() { return sync_; }
    Camera& camera() { return camera_; }
    MapInput& input() { return input_; }
    Magnifier& magnifier() { return magnifier_; }
    Particles& particles() { return particles_; }
    LineDots& lineDots() { return lineDots_; }

    /// The key under which the map is stored, and the name that players read.
    QString mapName;
    QString mapFullName;

signals:
    /// The grid is about to be dropped or replaced: whoever points at its cells lets go of them now.
    void aboutToClear();
    void cleared();

    /// The drawing is complete. The load's callback runs next.
    void drawn();

    void wasReset();

private:
    void showVisibleGrid(bool showAll);
    void updateMap();
    void sendCellsIfDue();
    void restoreCells();

    GameContext context_;
    TerrainGrid grid_;
    TileGrid tiles_;
    Relief relief_;
    EditPreview preview_;
    CellPainter painter_;
    ChangedCells changedCells_;
    ResetWindow resetWindow_;
    Wind wind_;
    FireSimulation fire_;
    Drops drops_;
    TerrainSync sync_;
    Camera camera_;
    MapInput input_;
    Magnifier magnifier_;
    Particles particles_;
    LineDots lineDots_;
    Schedule timerUpdateMap_;
    double lastSentRealTime_ = 0;
    double lastSentGameTime_ = 0;
    double lastCutsSentGameTime_ = 0;
};

} // namespace outland
