/*
 * Keeps burning cells in an unsorted array, each cell holding its own index there, so that removal
 * needs no search.
 */
#include "maps/BurningList.h"

#include "maps/TerrainCell.h"

#include <algorithm>

namespace outland {

void BurningList::add(TerrainCell& cell) {
    cell.burningIndex = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({&cell, nextTurn_++});
}

void BurningList::remove(const TerrainCell& cell) {
    // With A, B, C listed, removing A leaves C, B, and C's index becomes 0.
    const Entry last = entries_.back();
    last.cell->burningIndex = cell.burningIndex;
    entries_[cell.burningIndex] = last;
    entries_.pop_back();
}

std::vector<TerrainCell*> BurningList::oldestFirst() const {
    std::vector<Entry> sorted = entries_;
    std::ranges::sort(sorted, {}, &Entry::turn);
    std::vector<TerrainCell*> cells(sorted.size());
    std::ranges::transform(sorted, cells.begin(), &Entry::cell);
    return cells;
}

} // namespace outland
