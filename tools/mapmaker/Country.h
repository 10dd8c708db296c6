#pragma once

#include "core/TerrainType.h"
#include "mapmaker/MapPlan.h"

namespace outland {

struct StoredGrid;

/// A map in the making.
struct Country {
    Field<double> height; ///< Lakes and the sea lie at 0.
    Field<TerrainType> cover;
};

/// Coasts, ridges, valleys and cliffs.
Field<double> shapeLand(const MapPlan& plan);

/// Water, beaches, streams and plants.
Field<TerrainType> coverLand(const MapPlan& plan, const Field<double>& height);

/// Roads, tracks and villages.
void settleLand(const MapPlan& plan, Country& country);

/// All three in turn. One plan always gives the same map.
StoredGrid generateMap(const MapPlan& plan);

} // namespace outland
