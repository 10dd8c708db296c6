#pragma once

#include "core/TerrainType.h"

#include <optional>
#include <vector>

namespace outland {

class Random;

/// What is stored of a cell. A field, or a whole cell, that the source lacks is left at its default.
struct StoredCell {
    TerrainType type = TerrainType::TREE;
    double elevation = 0;
    int stateID = 0;
    std::optional<int> bgID; ///< A cell without one has the whole map's variants smoothed.

    bool operator==(const StoredCell&) const = default;
};

/// A map as a loader hands it over.
struct StoredGrid {
    /// Columns may differ in length. An empty one is a gap and becomes a copy of the column to its left.
    std::vector<std::vector<StoredCell>> columns;

    /// Whether the picture variants are to be smoothed before the map is drawn.
    bool doNormalize = false;

    /// Closes the gaps between columns and draws the missing ground variants.
    void fillGaps(Random& random);
};

} // namespace outland
