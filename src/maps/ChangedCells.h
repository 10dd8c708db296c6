#pragma once

#include "maps/CellList.h"

namespace outland {

/// The cells of which other players have yet to hear.
struct ChangedCells {
    explicit ChangedCells(const TerrainGrid& grid)
        : treesThatAreUpdated(grid), newTreesThatAreUpdated(grid), newDrawTrees(grid), allDrawTrees(grid) {}

    void addToTreesThatAreUpdated(TerrainCell& cell) { treesThatAreUpdated.add(cell); }

    void clear() {
        for (CellList* list : {&treesThatAreUpdated, &newTreesThatAreUpdated, &newDrawTrees, &allDrawTrees})
            list->clear();
    }

    /// Burnt, scorched, cut or covered with retardant since the last load or reset; for newcomers.
    CellList treesThatAreUpdated;

    /// The commander's ignitions, and the cuts of one's own units, since the last broadcast.
    CellList newTreesThatAreUpdated;

    /// The editor's present stroke, as it is made or as it arrives.
    CellList newDrawTrees;

    /// Everything edited in this game, by whichever commander; for newcomers.
    CellList allDrawTrees;
};

} // namespace outland
