/*
 * Builds the map's cells from stored columns into one contiguous block, with a span over it for
 * each column, and answers questions about map points by rounding them to the nearest cell corner.
 */
#include "maps/TerrainGrid.h"

#include "maps/StoredGrid.h"

namespace outland {
namespace {

// A number outside 0 to 255, such as 256 or -1, becomes 0 instead of wrapping.
std::uint8_t toVariant(int stored) {
    return std::in_range<std::uint8_t>(stored) ? static_cast<std::uint8_t>(stored) : 0;
}

TerrainCell makeCell(const StoredCell& stored, int i, int j) {
    const double elevation = std::isfinite(stored.elevation) ? stored.elevation : 0;
    const int band = bandOf(elevation);
    return {.i = i,
            .j = j,
            .elevation = elevation,
            .layerID = band,
            .type = stored.type,
            .originalType = stored.type,
            .stateID = toVariant(stored.stateID),
            .bgID = toVariant(stored.bgID.value_or(0)),
            .originalLayerID = band};
}

} // namespace

void TerrainGrid::setUp(const StoredGrid& stored) {
    clear();
    std::size_t cellCount = 0;
    for (const auto& column : stored.columns)
        cellCount += column.size();
    // The column spans point into this block, so it must not reallocate while cells are added.
    cells_.reserve(cellCount);

    for (const auto& column : stored.columns) {
        const int i = columnCount();
        int j = 0;
        for (const StoredCell& cell : column)
            cells_.push_back(makeCell(cell, i, j++));
        columns_.push_back(cells().last(column.size()));
    }
}

void TerrainGrid::clear() {
    columns_.clear();
    cells_ = Cells();
}

bool TerrainGrid::terrainTypeUnderPoint(QPointF point, TerrainType type) const {
    const TerrainCell* under = terrainUnderPoint(point);
    return under && under->type == type;
}

bool TerrainGrid::checkToSeeIfThereIsFire(QPointF target, double width) const {
    // A width of 48 gives a reach of 3 and offsets -3 to 2, six cells a side; below 8 no cell is
    // looked at.
    const int reach = reachOf(width);
    return countAround(nearestCellPosition(target), -reach, reach - 1, isOnFire) > 0;
}

} // namespace outland
