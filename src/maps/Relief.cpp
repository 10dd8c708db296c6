#include "maps/Relief.h"

#include "maps/TerrainGrid.h"
#include "maps/TerrainTraits.h"

namespace outland {
namespace {

// The drops to a neighbour at which the ground, over a run of 50 height units, is steeper than 15°, 40° and 60°.
constexpr int kSmallestDropOfClass[] = {14, 42, 87};

// The height units between a cell's opposite neighbours that make a slope of 1.
constexpr double kGradientRun = 30;

// The light stands 45° high and comes along a diagonal, so this is every sine and cosine that it needs.
constexpr double kHalfRoot2 = std::numbers::sqrt2 / 2;

double reliefHeightOf(const TerrainCell& cell) {
    return reliefHeightOf(cell.type, cell.elevation);
}

/// How much light falls on a slope, from 1 to 255. Slopes that face south lie in shadow; east and west are lit alike.
int hillshadeOf(double gx, double gy) {
    const double towardLight = (std::abs(gx) + gy) * kHalfRoot2;
    const double light = (1 + towardLight) / std::sqrt(1 + gx * gx + gy * gy) * kHalfRoot2;
    return std::max(1, floorToInt(255 * light));
}

std::uint8_t impassableClassOf(TerrainType type, double largestDrop) {
    if (type == TerrainType::BUILDING)
        return 1;
    if (isRoadOrGravel(type) || isWater(type))
        return 0;
    const int drop = roundToInt(largestDrop);
    return static_cast<std::uint8_t>(
        std::ranges::count_if(kSmallestDropOfClass, [&](int step) { return drop >= step; }));
}

} // namespace

double reliefHeightOf(TerrainType type, double elevation) {
    return elevation + traitsOf(type).reliefOffset;
}

Shading shadingOf(TerrainType type, double elevation, const double (&neighbours)[4], double lowest, double highest) {
    const auto [north, west, east, south] = neighbours;
    // Only drops count: the rim of a cliff is impassable, not its foot.
    const double drop = reliefHeightOf(type, elevation) - std::min({north, west, east, south});
    Shading shading{.impassableTerrainType = impassableClassOf(type, drop)};
    const double range = highest - lowest;
    if (range == 0)
        return shading;
    const int hillshade = hillshadeOf((east - west) / kGradientRun, (south - north) / kGradientRun);
    const double elevationValue = 254 - roundHalfUp(250 * (highest - elevation) / range);
    shading.grayValue =
        static_cast<std::uint8_t>(std::clamp(roundToInt(0.7 * hillshade + 0.3 * elevationValue), 1, 254));
    return shading;
}

void Relief::drawMapRelief() {
    lowestElevation_ = 100'000'000;
    highestElevation_ = 0;
    for (const TerrainCell& cell : grid_.cells())
        widenRange(cell.elevation);
    for (TerrainCell& cell : grid_.cells())
        drawMapRelief(cell);
}

void Relief::drawMapRelief(TerrainCell& cell) {
    const double height = reliefHeightOf(cell);
    const auto heightAt = [&](int di, int dj) {
        const TerrainCell* neighbour = grid_.cell(cell.i + di, cell.j + dj);
        return neighbour ? reliefHeightOf(*neighbour) : height;
    };
    const double neighbours[4] = {heightAt(0, -1), heightAt(-1, 0), heightAt(1, 0), heightAt(0, 1)};
    widenRange(height);
    const Shading shading = shadingOf(cell.type, cell.elevation, neighbours, lowestElevation_, highestElevation_);
    cell.impassableTerrainType = shading.impassableTerrainType;
    cell.grayValue = shading.grayValue;
}

// Each cell then depends only on the heights as they are, not on when it was last computed. So the commander's
// screen, which computes with each dab, every other screen, which computes once the stroke has come, and a newcomer,
// who computes every edit of the game at once, class the slopes alike.
std::vector<TerrainCell*> Relief::drawMapRelief(std::span<TerrainCell* const> changed) {
    std::vector<TerrainCell*> affected;
    affected.reserve(changed.size() * 5);
    for (TerrainCell* cell : changed) {
        // The range first, so that the order of the cells makes no odds to their shades.
        widenRange(reliefHeightOf(*cell));
        affected.push_back(cell);
        for (const QPoint step : {QPoint(0, -1), QPoint(-1, 0), QPoint(1, 0), QPoint(0, 1)}) {
            if (TerrainCell* neighbour = grid_.cell(cell->position() + step))
                affected.push_back(neighbour);
        }
    }
    std::ranges::sort(affected);
    affected.erase(std::unique(affected.begin(), affected.end()), affected.end());
    for (TerrainCell* cell : affected)
        drawMapRelief(*cell);
    return affected;
}

void Relief::widenRange(double height) {
    lowestElevation_ = std::min(lowestElevation_, height);
    highestElevation_ = std::max(highestElevation_, height);
}

} // namespace outland
