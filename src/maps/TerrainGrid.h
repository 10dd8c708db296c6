#pragma once

#include "core/Geometry.h"
#include "maps/TerrainCell.h"
#include "platform/HugePages.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace outland {

struct StoredGrid;

/// The contour band of an elevation.
inline int bandOf(double elevation) {
    return floorToInt(elevation / kBandHeight);
}

/// The column and row of the cell whose top-left corner is nearest a map point.
inline QPoint nearestCellPosition(QPointF point) {
    return {roundToInt(point.x() / kBlitSize), roundToInt(point.y() / kBlitSize)};
}

/// How many cells a square or a disc of `width` map pixels reaches from its middle.
inline int reachOf(double width) {
    return roundToInt(width / 2 / kBlitSize);
}

/// The cells of the map, column by column. Columns may differ in length; between maps there are none.
class TerrainGrid {
public:
    /// Replaces every cell with a dry, unburnt one made from its stored fields.
    void setUp(const StoredGrid& stored);
    void clear();

    bool isEmpty() const { return cells_.empty(); }
    int columnCount() const { return static_cast<int>(columns_.size()); }

    /// The length of the first column, which counts as the map's.
    int rowCount() const { return columns_.empty() ? 0 : static_cast<int>(columns_.front().size()); }

    /// In map pixels.
    double terrainWidth() const { return columnCount() * kBlitSize; }
    double terrainHeight() const { return rowCount() * kBlitSize; }

    /// Null off the map.
    const TerrainCell* cell(int i, int j) const { return find(i, j); }
    TerrainCell* cell(int i, int j) { return find(i, j); }
    const TerrainCell* cell(QPoint position) const { return find(position.x(), position.y()); }
    TerrainCell* cell(QPoint position) { return find(position.x(), position.y()); }

    /// Every cell, by column and within a column by row.
    std::span<const TerrainCell> cells() const { return cells_; }
    std::span<TerrainCell> cells() { return cells_; }
    std::span<TerrainCell> column(int i) { return columns_[static_cast<std::size_t>(i)]; }

    /// A cell's place in `cells()`.
    std::size_t indexOf(const TerrainCell& cell) const { return static_cast<std::size_t>(&cell - cells_.data()); }

    /// The cell whose top-left corner is nearest a map point, or null.
    const TerrainCell* terrainUnderPoint(QPointF point) const { return cell(nearestCellPosition(point)); }
    TerrainCell* terrainUnderPoint(QPointF point) { return cell(nearestCellPosition(point)); }

    bool terrainTypeUnderPoint(QPointF point, TerrainType type) const;

    /// Whether anything burns in the square of `width` map pixels around a map point.
    bool checkToSeeIfThereIsFire(QPointF target, double width) const;

    /// Visits the cells at column and row offsets `from` to `to`, both included, in the order of `cells()`.
    template <typename Visit>
    void forEachAround(QPoint centre, int from, int to, Visit visit) {
        visitAround(centre, from, to, visit);
    }

    /// How many of those cells pass a test.
    template <typename Test>
    int countAround(QPoint centre, int from, int to, Test test) const {
        int count = 0;
        visitAround(centre, from, to, [&](const TerrainCell& cell) { count += test(cell) ? 1 : 0; });
        return count;
    }

private:
    using Cells = std::vector<TerrainCell, HugePageAllocator<TerrainCell>>;

    TerrainCell* find(int i, int j) const {
        const auto column = static_cast<std::size_t>(i);
        const auto row = static_cast<std::size_t>(j);
        return column < columns_.size() && row < columns_[column].size() ? &columns_[column][row] : nullptr;
    }

    template <typename Visit>
    void visitAround(QPoint centre, int from, int to, Visit&& visit) const {
        const auto within = [&](std::int64_t middle, std::size_t size) {
            const auto limit = static_cast<std::int64_t>(size);
            return std::pair(static_cast<std::size_t>(std::clamp<std::int64_t>(middle + from, 0, limit)),
                             static_cast<std::size_t>(std::clamp<std::int64_t>(middle + to + 1, 0, limit)));
        };
        for (auto [i, iEnd] = within(centre.x(), columns_.size()); i < iEnd; ++i) {
            for (auto [j, jEnd] = within(centre.y(), columns_[i].size()); j < jEnd; ++j)
                visit(columns_[i][j]);
        }
    }

    Cells cells_;
    std::vector<std::span<TerrainCell>> columns_;
};

} // namespace outland
