#pragma once

#include "core/GameContext.h"
#include "maps/CellLook.h"
#include "platform/HugePages.h"
#include "platform/Timeline.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace outland {

class Assets;
class CellBrush;
class EditPreview;
class Relief;
class TerrainGrid;
class TileGrid;
struct TerrainCell;

/// Draws cells into their tiles. What is drawn reaches the screen with the tiles' next upload.
class CellPainter : public QObject {
    Q_OBJECT

public:
    CellPainter(const GameContext& context, const Assets& assets, TerrainGrid& grid, TileGrid& tiles,
                const Relief& relief, const EditPreview& preview);
    ~CellPainter() override;

    /// Draws a cell, which costs little if its look has not changed, and makes its fire burn down faster for each
    /// water hit on it.
    void blitIt(TerrainCell& cell);

    /// Draws a cell as this screen shows it, one's own edits that the room has yet to bring back included, and only
    /// that.
    void draw(const TerrainCell& cell);

    /// Draws the cells at column and row offsets -2 to +1.
    void blitAround(const TerrainCell& cell);

    void refreshTerrain();

    /// The first drawing of a map: a few columns with each advance of real time, under a status that counts along.
    /// It ends unfinished if the tiles are replaced.
    void drawMap(std::function<void()> onDrawn, int firstColumn = 0);

    /// The three setters redraw the map. Offline both overlays show whatever is set here.
    bool isNight() const { return isNight_; }
    void setNight(bool isNight);
    bool showElevationLines() const { return showElevationLines_; }
    void setShowElevationLines(bool isShown);
    bool showImpassableTerrain() const { return showImpassableTerrain_; }
    void setShowImpassableTerrain(bool isShown);

signals:
    void nightChanged(bool isNight);

private:
    using Looks = std::vector<CellLook, HugePageAllocator<CellLook>>;

    CellLook lookOf(const TerrainCell& cell) const;
    CellLook lookOf(const TerrainCell& cell, double lowest, double highest) const;
    void addContour(const TerrainCell& cell, double range, CellLook& look) const;
    void hastenBurning(TerrainCell& cell);
    bool setOption(bool& option, bool value);

    GameContext context_;
    TerrainGrid& grid_;
    TileGrid& tiles_;
    const Relief& relief_;
    const EditPreview& preview_;
    std::unique_ptr<CellBrush> brush_;
    Looks drawnLooks_; ///< What the tiles show of each cell.
    Schedule drawing_;
    bool isNight_ = false;
    bool showElevationLines_ = false;
    bool showImpassableTerrain_ = false;
};

} // namespace outland
