#pragma once

#include "maps/StoredGrid.h"

namespace outland {

/// A flat map of one terrain type, for the map editor. The size must be within the limits.
StoredGrid newMapGrid(int width, int height, TerrainType type, Random& random);

} // namespace outland
