#include "mapmaker/Country.h"

#include "core/VariantRatios.h"
#include "maps/StoredGrid.h"
#include "maps/TerrainTraits.h"
#include "platform/Random.h"

namespace outland {
namespace {

/// A variant that is drawn above the shade and the night.
constexpr int kLitHouse = 19;
static_assert(buildingRatio[kLitHouse] == 2);

/// Rounds to whole elevations, which store small. The relief shades an east face that is exactly level from north to
/// south far darker than its neighbours, so such a cell is tilted a little.
void roundHeights(Country& country) {
    Field<double>& height = country.height;
    height.forEach([&](QPoint at) { height[at] = std::round(height[at]); });
    const auto top = [&](QPoint at) { return height.nearest(at) + traitsOf(country.cover.nearest(at)).reliefOffset; };
    height.forEach([&](QPoint at) {
        const QPoint south = at + QPoint(0, 1);
        if (height.contains(south) && height[south] > 0 && top(south) == top(at - QPoint(0, 1)) &&
            top(at + QPoint(1, 0)) < top(at - QPoint(1, 0)))
            ++height[south];
    });
}

} // namespace

StoredGrid generateMap(const MapPlan& plan) {
    const Field<double> height = shapeLand(plan);
    Country country{height, coverLand(plan, height)};
    settleLand(plan, country);
    roundHeights(country);

    // Variants are left unsmoothed: a patch of one picture would repeat like wallpaper.
    Random random(plan.seed);
    StoredGrid grid{std::vector(plan.size.width(), std::vector<StoredCell>(plan.size.height()))};
    height.forEach([&](QPoint at) {
        const TerrainTraits& traits = traitsOf(country.cover[at]);
        const bool isLit = country.cover[at] == TerrainType::BUILDING && random.uniform() < 0.5;
        grid.columns[at.x()][at.y()] = {country.cover[at], country.height[at],
                                        isLit ? kLitHouse : random.randomizeNumber(0, traits.variantCount - 1),
                                        random.randomizeNumber(0, traits.groundVariantCount - 1)};
    });
    return grid;
}

} // namespace outland
