#pragma once

#include "fuzz/FuzzTarget.h"
#include "maps/GisText.h"
#include "maps/Relief.h"
#include "maps/Smoothing.h"
#include "maps/TerrainGrid.h"
#include "platform/Random.h"

namespace outland::fuzz {

/// Takes a grid that a loader accepted through the steps of a load up to the drawing, and exports it.
inline void playGrid(StoredGrid stored) {
    constexpr std::size_t kMaxSide = 64; // Larger maps only slow the search.
    check(!stored.columns.empty() && !stored.columns.front().empty());
    if (stored.columns.size() > kMaxSide || stored.columns.front().size() > kMaxSide)
        return;

    Random random(1);
    stored.fillGaps(random);
    normalizeTerrain(stored, random);
    normalizeTerrainBG(stored, random);
    TerrainGrid grid;
    grid.setUp(stored);
    Relief(grid).drawMapRelief();
    check(std::holds_alternative<StoredGrid>(readGisText(writeGisText(grid), random)));
}

} // namespace outland::fuzz
