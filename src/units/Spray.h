#pragma once

#include <QPointF>

#include <optional>
#include <vector>

namespace outland {

class Map;
struct TerrainCell;

/// The disc of cells that a hose keeps wet. Each client wets its own grid from its own copy of the unit.
class Spray {
public:
    explicit Spray(Map& map) : map_(map) {}

    /// Gives up the last disc, and wets one of `diameter` pixels around the cell that contains `centre`.
    void start(QPointF centre, double diameter, double intensity);
    void stop();

    /// The point around which the disc lies; none while the hose is off.
    std::optional<QPointF> centre() const { return centre_; }

    /// Whether a disc around this point would be the one that is wet now.
    bool isAround(QPointF centre) const;

private:
    Map& map_;
    std::vector<TerrainCell*> wetTrees_;
    std::optional<QPointF> centre_;
};

} // namespace outland
