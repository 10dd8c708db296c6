#pragma once

#include "core/GameContext.h"
#include "core/GameData.h"
#include "core/TerrainType.h"
#include "maps/MapTool.h"

#include <QObject>

#include <map>
#include <optional>
#include <span>
#include <vector>

namespace outland {

class Map;
struct TerrainCell;

/// The commander's tools for changing the ground: a brush, a flood fill, and a brush for heights.
class TerrainEditor : public MapTool {
public:
    enum class Tool { None, Brush, Fill, Elevation };

    struct Settings {
        Tool tool = Tool::None;
        TerrainType type = TerrainType::TREE;
        int brushSize = 10;     ///< The radius in cells.
        int elevationStep = 10; ///< What one dab adds at its centre.
        bool spray = false;     ///< The brush paints a thin scatter.
        bool flatten = false;   ///< Heights move toward the one at which the stroke began.
        bool sweep = false;     ///< Heights are smoothed, and the brush paints nothing.
    };

    TerrainEditor(const GameContext& context, Map& map);
    ~TerrainEditor() override;

    /// Whether a type is built rather than grown, and so is painted narrow and square.
    static bool isBuilt(TerrainType type);

    bool isSelected() const override { return settings.tool != Tool::None; }
    bool takesDrags() const override { return settings.tool != Tool::Fill; }
    void beginStroke(QPointF point) override;
    void continueStroke(QPointF point) override;
    void endStroke() override;

    Settings settings;

private:
    using Cells = std::vector<TerrainCell*>;

    // Each changes cells and returns them.
    Cells applyTool(QPoint centre);
    Cells draw(QPoint centre);
    Cells paint(QPoint start);
    Cells elevate(QPoint centre);

    double elevationAfterDab(const TerrainCell& cell, double falloff) const;

    /// A cell's height, and the contour band that goes with it.
    struct Height {
        double elevation = 0;
        int layerID = 0;
        bool operator==(const Height&) const = default;
    };

    /// Keeps what the others have of a cell's height before a stroke first moves it.
    void rememberHeightOf(TerrainCell& cell);

    /// Takes what the room has relayed of a stroke as what every screen now has.
    void hear(const DrawTerrain& record);

    /// Puts back the heights that the others never got, because the room relayed them after a reset.
    void undoWhatTheResetCut();

    /// Works out the slopes about changed cells and draws them.
    void showRelief(std::span<TerrainCell* const> changed);

    /// Whether the others hear of this screen's strokes: not offline, nor in a room for one.
    bool isShared() const;

    /// Notes an edited cell for the others, and for whoever joins later.
    void record(TerrainCell& cell);

    GameContext context_;
    Map& map_;
    std::optional<TerrainType> startOnExclude_;
    std::optional<double> staticElevation_;
    /// The heights that the others hold of cells that this screen has raised or lowered since the room last relayed
    /// them. A cell that the room has relayed as it stands here is not listed.
    std::map<TerrainCell*, Height> othersHeights_;
    QObject hearing_;
};

} // namespace outland
