#pragma once

#include "maps/TerrainGrid.h"

#include <vector>

namespace outland {

/// Cells of one grid, each at most once, in the order in which they were first added.
///
/// It must be cleared before the grid is.
class CellList {
public:
    explicit CellList(const TerrainGrid& grid) : grid_(grid) {}

    void add(TerrainCell& cell);
    void clear();

    bool contains(const TerrainCell& cell) const {
        const std::size_t index = grid_.indexOf(cell);
        return index < isListed_.size() && isListed_[index];
    }
    bool isEmpty() const { return cells_.empty(); }
    std::size_t size() const { return cells_.size(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    const TerrainGrid& grid_;
    std::vector<TerrainCell*> cells_;
    std::vector<bool> isListed_;
};

} // namespace outland
