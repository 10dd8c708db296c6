#pragma once

#include <QPointF>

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

private:
    Map& map_;
    std::vector<TerrainCell*> wetTrees_;
};

} // namespace outland
