/*
 * Puts streets, roads, tracks and houses on the finished land, changing its cover but not its
 * height. The order matters: streets come first so that roads are drawn to them, and tracks follow
 * the roads. Houses come last, since they look for paved ground nearby and nothing may be paved
 * through them. One Random serves all the villages in turn, so an extra draw anywhere alters what
 * is drawn after it.
 */
#include "Noise.h"
#include "mapmaker/Route.h"
#include "maps/TerrainTraits.h"
#include "platform/Random.h"

#include <QLineF>

namespace outland {
namespace {

using enum TerrainType;

constexpr double kRoadHalfWidth = 1.2;
constexpr double kTrackHalfWidth = 0.85;
constexpr int kBlockCells = 11;

bool isBuildable(TerrainType type) {
    return traitsOf(type).flammability > 0 && !isRoadOrGravel(type) && type != BUILDING;
}

void pave(Country& country, const QPolygonF& route, TerrainType surface) {
    const double halfWidth = surface == ROAD ? kRoadHalfWidth : kTrackHalfWidth;
    for (const QPointF point : route) {
        country.cover.forEachNear(point, halfWidth + 1, [&](QPoint verge) {
            if (country.cover[verge] == TREE)
                country.cover[verge] = BUSH;
        });
        country.cover.forEachNear(point, halfWidth, [&](QPoint at) {
            // A track that meets or follows a road must not turn it to gravel.
            if (country.cover[at] != ROAD)
                country.cover[at] = surface;
        });
    }
}

/// Lays a straight street, over streams too, for as far as the ground allows, and returns how far that was.
int layStreet(Country& country, QPoint from, QPoint heading, double length) {
    int laid = 0;
    for (QPoint at = from; laid < length && country.cover.contains(at); at += heading, ++laid) {
        // Height tells lakes and the sea from streams, which lie above 0 and are crossed.
        if (country.height[at] <= 0 || country.cover[at] == SAND || country.cover[at] == CLIFF)
            break;
        // From the middle of four cells, 0.8 reaches just those four (0.71 away), so a street is
        // two cells wide.
        country.cover.forEachNear(at + QPointF(0.5, 0.5), 0.8, [&](QPoint lane) { country.cover[lane] = ROAD; });
    }
    return laid;
}

/// Every street branches off one through the centre, so all are connected.
void layStreets(Country& country, const MapPlan::Village& village, Random& random) {
    const QPoint centre = village.centre.toPoint();
    for (const QPoint heading : {QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)}) {
        const int length = layStreet(country, centre, heading, village.radius * random.uniform(0.75, 1));
        // Side streets start only where the street was really laid, which keeps them connected.
        for (int along = kBlockCells; along < length; along += kBlockCells) {
            for (const int side : {-1, 1}) {
                // They shorten outwards: with a radius of 40, at most 33.4 at 11 cells along and
                // 20.2 at 33. As along stays below the radius, this is above 0.
                const double reach = (village.radius - along * 0.6) * random.uniform(0.3, 1);
                layStreet(country, centre + heading * along, heading.transposed() * side, reach);
            }
        }
    }
}

bool hasNear(const Country& country, QPoint at, double radius, auto test) {
    bool isFound = false;
    country.cover.forEachNear(at, radius, [&](QPoint near) { isFound |= test(country.cover[near]); });
    return isFound;
}

/// Houses stand back from the street, each in its garden, and thin out towards the edge of the village.
void buildHouses(Country& country, const MapPlan::Village& village, Random& random) {
    const double outskirts = village.radius * 1.7;
    country.cover.forEachNear(village.centre, outskirts, [&](QPoint at) {
        // About 0.74 in the centre, 0.39 at 0.6 radii, and 0.04 from 1.2 radii outwards.
        const double density = 0.04 + 0.7 * smoothStep(village.radius * 1.2, 0, QLineF(at, village.centre).length());
        // Paving must lie within two cells, yet the cell and its four direct neighbours must be
        // free. Houses built earlier in this pass count as well, so two can touch only at their
        // corners.
        if (random.uniform() > density || !hasNear(country, at, 2.1, isRoadOrGravel) ||
            hasNear(country, at, 1, [](TerrainType type) { return !isBuildable(type); }))
            return;
        country.cover.forEachNear(at, 1.5, [&](QPoint garden) {
            if (isBuildable(country.cover[garden]) && random.uniform() < 0.7)
                country.cover[garden] = LAWN;
        });
        // Set after the garden, which may have turned this very cell to lawn.
        country.cover[at] = BUILDING;
    });
}

} // namespace

void settleLand(const MapPlan& plan, Country& country) {
    Random random(plan.seed);
    for (const MapPlan::Village& village : plan.villages)
        layStreets(country, village, random);
    // Each road is paved before the next is surveyed, so later ones can join it.
    for (const QPolygonF& stops : plan.roads)
        pave(country, surveyRoute(country, stops), ROAD);
    for (const QPolygonF& stops : plan.tracks)
        pave(country, surveyRoute(country, stops), GRAVEL);
    for (const MapPlan::Village& village : plan.villages)
        buildHouses(country, village, random);
}

} // namespace outland
