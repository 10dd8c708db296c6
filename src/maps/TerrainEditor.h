#pragma once

#include "core/GameContext.h"
#include "core/GameData.h"
#include "core/TerrainType.h"
#include "maps/CellList.h"
#include "maps/MapTool.h"
#include "platform/Timeline.h"

#include <QObject>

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

    /// What a dab did: the cells that it reached, and those of them whose type or height it changed.
    struct Dab {
        Cells reached;
        Cells changed;
    };

    // Each changes cells and tells which.
    Dab applyTool(QPoint centre);
    Dab draw(QPoint centre);
    Dab paint(QPoint start);
    Dab elevate(QPoint centre);

    double elevationAfterDab(const TerrainCell& cell, double falloff) const;
    double elevationOf(const TerrainCell& cell) const;

    /// Works out the slopes about changed cells and draws them.
    void showRelief(std::span<TerrainCell* const> changed);

    /// Whether the others hear of this screen's strokes: not offline, nor in a room for one.
    bool isShared() const;

    /// Notes the cells of a dab for the others, and for whoever joins later.
    void record(const Dab& dab);

    /// Sends what changed of the stroke since its last piece, once a piece is due.
    void sendPieceIfDue();

    GameContext context_;
    Map& map_;
    std::optional<TerrainType> startOnExclude_;
    std::optional<double> staticElevation_;
    /// The cells that the stroke under way has reached.
    CellList reached_;
    /// The cells of the stroke under way that the others have yet to hear of as they are now.
    CellList untold_;
    Schedule pieces_;
    double pieceRealTime_ = 0;
    double pieceGameTime_ = 0;
    QObject hearing_;
};

} // namespace outland
