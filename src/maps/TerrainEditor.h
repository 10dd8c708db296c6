#pragma once

#include "core/GameContext.h"
#include "core/TerrainType.h"
#include "maps/MapTool.h"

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

    /// Works out the slopes about changed cells and draws them.
    void showRelief(std::span<TerrainCell* const> changed);

    /// Notes an edited cell for the others, and for whoever joins later.
    void record(TerrainCell& cell);

    GameContext context_;
    Map& map_;
    std::optional<TerrainType> startOnExclude_;
    std::optional<double> staticElevation_;
};

} // namespace outland
