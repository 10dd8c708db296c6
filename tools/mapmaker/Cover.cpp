#include "Noise.h"
#include "mapmaker/Country.h"
#include "mapmaker/Drainage.h"
#include "maps/TerrainTraits.h"
#include "platform/Random.h"

namespace outland {
namespace {

using enum TerrainType;

/// Ground that rises more than this from one cell to the next is bare rock.
constexpr double kSteepestSoil = 48;

/// What decides the cover of one cell.
struct Site {
    double height;
    double slope;
    double waterNearby; ///< The share of open water round about: a half on a straight shore.
    double moisture;
    double patch; ///< A noise that gathers the rarer kinds of ground into patches.
};

TerrainType coverOf(const Site& site, double treeLine) {
    if (site.height <= 0)
        return site.waterNearby > std::min(0.99, 0.84 + 0.35 * site.patch) ? WATER_DEEP : WATER_SHALLOW;
    if (site.slope > kSteepestSoil || site.height > treeLine * (1.25 + 0.3 * site.patch))
        return CLIFF;
    if (site.height < -4 - 42 * site.patch)
        return MARSH;
    if (site.waterNearby > 0.1 && site.height < 7 + 30 * site.patch)
        return SAND;
    if (site.moisture > 0.53)
        return TREE;
    if (site.moisture > 0.43)
        return BUSH;
    return site.moisture + 0.3 * site.patch < 0.27 && site.height < treeLine ? CHAPARRAL : GRASS;
}

void addStreams(const Field<double>& height, Field<TerrainType>& cover) {
    const Drainage drainage(height);
    // Streams stop a fire, so only the chief valleys carry one.
    const double smallest = 2500 + height.size().width() * height.size().height() / 50.0;
    for (const QPoint at : drainage.goingUphill) {
        if (drainage.catchment[at] < smallest)
            continue;
        const double radius = std::min(2.3, 0.55 * std::sqrt(drainage.catchment[at] / smallest));
        // Trees on the very bank would tower over the water and count as a slope.
        cover.forEachNear(at, radius + 1.5, [&](QPoint bank) {
            if (cover[bank] == TREE)
                cover[bank] = BUSH;
        });
        cover.forEachNear(at + QPointF(0.25, 0.25), radius + 0.3, [&](QPoint bed) {
            if (!isWater(cover[bed]))
                cover[bed] = WATER_SHALLOW;
        });
    }
}

} // namespace

Field<TerrainType> coverLand(const MapPlan& plan, const Field<double>& height) {
    const Noise noise(plan.seed + 2);
    Random random(plan.seed);
    const Field<double> waterNearby = blurred(makeField(plan.size, [&](QPoint at) { return height[at] <= 0; }), 9);
    const Field<double> surroundings = blurred(height, 14);
    const double belt = 30 + plan.size.width() / 7.0; // The width of a wood or a heath.
    const double treeLine = plan.treeLine * height.largest();

    Field<TerrainType> cover(plan.size);
    cover.forEach([&](QPoint at) {
        const auto rise = [&](QPoint step) { return (height.nearest(at + step) - height.nearest(at - step)) / 2; };
        const double riseSouthward = rise({0, 1});
        const double patch = noise.fractal(at.x() / 37.0 + 50, at.y() / 37.0, 3) + random.uniform(-0.06, 0.06);

        // Woods keep to hollows and to the shady north faces.
        double moisture = plan.moisture + 0.3 * noise.fractal(at.x() / belt, at.y() / belt, 6) +
                          std::clamp((surroundings[at] - height[at]) / 170, -0.12, 0.16) +
                          std::clamp(riseSouthward / 90, -0.1, 0.1);
        const double openness = std::max(smoothStep(0.7, 1.1, height[at] / treeLine), plan.settlementAt(at));
        moisture = std::lerp(moisture, 0.38, 0.85 * openness) + random.uniform(-0.03, 0.03);

        const double slope = std::max(std::abs(rise({1, 0})), std::abs(riseSouthward));
        cover[at] = coverOf({height[at], slope, waterNearby[at], moisture, patch}, treeLine);
    });
    addStreams(height, cover);
    return cover;
}

} // namespace outland
