/*
 * Keeps a flag for each grid index beside the list, so duplicates are found without a search.
 */
#include "maps/CellList.h"

namespace outland {

void CellList::add(TerrainCell& cell) {
    if (isListed_.size() != grid_.cells().size())
        isListed_.resize(grid_.cells().size());
    auto isListed = isListed_[grid_.indexOf(cell)];
    if (!isListed) {
        isListed = true;
        cells_.push_back(&cell);
    }
}

void CellList::clear() {
    // Resets only the flags of listed cells.
    for (const TerrainCell* cell : cells_)
        isListed_[grid_.indexOf(*cell)] = false;
    cells_.clear();
}

} // namespace outland
