#pragma once

#include <QPointF>

namespace outland {

/// Something the commander works the map with in place of moving it: the line tool, the map editor.
/// All points are in map pixels.
class MapTool {
public:
    virtual ~MapTool() = default;

    /// Whether the tool is switched on. Every tool that is hears of a stroke's beginning and end.
    virtual bool isSelected() const = 0;

    /// Whether the selected tool keeps drags to itself. One that acts on touch-down alone lets them move the map.
    virtual bool takesDrags() const { return true; }

    virtual void beginStroke(QPointF point) = 0;
    virtual void continueStroke(QPointF point) = 0;
    virtual void endStroke() {}
};

} // namespace outland
