#include "maps/Drops.h"

#include "core/Room.h"
#include "maps/CellPainter.h"
#include "maps/ChangedCells.h"
#include "maps/FireSimulation.h"
#include "maps/TerrainTraits.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <QLoggingCategory>

#include <algorithm>
#include <bit>
#include <climits>
#include <ranges>

namespace outland {
namespace {

Q_LOGGING_CATEGORY(dropsLog, "outland.drops", QtInfoMsg)

constexpr double kWaterEvaporationSeconds = 7;

/// The chance that a hit puts a cell out, and what it takes off the cell's `wetMultiplier`.
double effectOf(double intensity, const TerrainCell& cell) {
    return intensity * traitsOf(cell.type).waterFactor;
}

void addWater(TerrainCell& cell, double intensity) {
    ++cell.waterCount;
    cell.wetMultiplier = (1 - effectOf(intensity, cell)) / cell.waterCount;
}

// The commander's broadcast may have overwritten the count since the hit landed.
void removeWater(TerrainCell& cell) {
    cell.waterCount = std::max(0, cell.waterCount - 1);
}

/// Stirs one more value into a hash, with SplitMix64's finaliser, so that neighbouring inputs give unrelated numbers.
std::uint64_t stirred(std::uint64_t hash, std::uint64_t value) {
    std::uint64_t bits = hash ^ (value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2));
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

/// Whether a cell at this offset from the drop's centre cell lies under the drop.
bool isInDisc(QPointF offset, double width) {
    return kBlitSize * distance({}, offset) < width / 2;
}

/// Tells a developer which part of a drop fell beyond the map's edge, where there is no cell to wet.
void traceOutside(const TerrainGrid& grid, QPoint centre, int reach, double width, const char* drop) {
    if (!dropsLog().isDebugEnabled())
        return;
    for (qint64 di = -reach; di < reach; ++di) {
        for (qint64 dj = -reach; dj < reach; ++dj) {
            const qint64 i = centre.x() + di;
            const qint64 j = centre.y() + dj;
            const bool isOnGrid = i >= 0 && j >= 0 && i <= INT_MAX && j <= INT_MAX && grid.cell(int(i), int(j));
            if (isInDisc(QPointF(double(di), double(dj)), width) && !isOnGrid)
                qCDebug(dropsLog).noquote() << QStringLiteral("%1ERROR: no cell at %2, %3").arg(drop).arg(i).arg(j);
        }
    }
}

template <typename Hit>
void forEachInDisc(TerrainGrid& grid, QPointF point, double width, const char* drop, Hit hit) {
    const QPoint centre(floorToInt(point.x() / kBlitSize), floorToInt(point.y() / kBlitSize));
    const int reach = reachOf(width);
    grid.forEachAround(centre, -reach, reach - 1, [&](TerrainCell& cell) {
        if (isInDisc(cell.position() - centre, width))
            hit(cell);
    });
    traceOutside(grid, centre, reach, width, drop);
}

} // namespace

Drops::Drops(const GameContext& context, TerrainGrid& grid, CellPainter& painter, FireSimulation& fire,
             ChangedCells& changed)
    : room_(context.room), grid_(grid), painter_(painter), fire_(fire), changed_(changed),
      evaporation_(context.clock.tweenClock()) {}

double Drops::dropWater(QPointF point, double width, double intensity) {
    const double driesAt = evaporation_.timeline().now() + kWaterEvaporationSeconds;
    forEachInDisc(grid_, point, width, "dropWater():", [&](TerrainCell& cell) {
        addWater(cell, intensity);
        douse(cell, intensity);
        dryLater(cell, kWaterEvaporationSeconds);
    });
    return driesAt;
}

void Drops::takeBackWater(QPointF point, double width, double driesAt) {
    forEachInDisc(grid_, point, width, "takeBackWater():", [&](TerrainCell& cell) {
        if (!takeBackHit(cell, driesAt))
            return;
        // A hit on a fire counted towards the draws on it, which are to go on from the same count on every screen.
        const auto hits = hitsOnFire_.find(&cell);
        if (isOnFire(cell) && hits != hitsOnFire_.end() && hits->second.count > 0)
            --hits->second.count;
        painter_.blitIt(cell);
    });
}

void Drops::dropRetardant(QPointF point, double width, double intensity) {
    forEachInDisc(grid_, point, width, "dropRetardant():", [&](TerrainCell& cell) {
        cell.wetMultiplier = 1 - effectOf(intensity, cell);
        changed_.addToTreesThatAreUpdated(cell);
        if (room_.isGameMaster()) {
            cell.hasRetardant = true;
            changed_.newTreesThatAreUpdated.add(cell);
        }
        douse(cell, intensity);
    });
}

void Drops::spray(TerrainCell& cell, double intensity) {
    addWater(cell, intensity);
    ++wetting_[&cell].held;
    painter_.blitIt(cell);
}

void Drops::release(TerrainCell& cell) {
    removeWater(cell);
    if (const auto wetting = wetting_.find(&cell); wetting != wetting_.end())
        wetting->second.held = std::max(0, wetting->second.held - 1);
    painter_.blitIt(cell);
}

Drops::Soaking Drops::soakingOf(const TerrainCell& cell) const {
    const auto wetting = wetting_.find(&cell);
    if (wetting == wetting_.end())
        return {cell.waterCount, {}};
    Soaking soaking{std::max(0, cell.waterCount - wetting->second.held), {}};
    const double now = evaporation_.timeline().now();
    for (const double dryAt : wetting->second.dryAt) {
        if (std::ssize(soaking.driesIn) == soaking.waterCount)
            break;
        soaking.driesIn.push_back(std::max(0.0, dryAt - now));
    }
    return soaking;
}

std::vector<const TerrainCell*> Drops::dryingCells() const {
    std::vector<const TerrainCell*> cells;
    for (const auto& [cell, wetting] : wetting_) {
        if (!wetting.dryAt.empty())
            cells.push_back(cell);
    }
    return cells;
}

// The commander tells of the water without the hoses' hits, and this screen's copies of the hoses that it has heard of
// already hold theirs: a hose team's owner may have spoken before the commander's chunk under its disc came.
void Drops::soak(TerrainCell& cell, const Soaking& soaking) {
    Wetting& wetting = wetting_[&cell];
    ++wetting.soakings;
    wetting.dryAt.clear();
    const int told = receivedWaterCount(soaking.waterCount);
    cell.waterCount = told + wetting.held;
    const auto count = std::min(soaking.driesIn.size(), static_cast<std::size_t>(told));
    for (std::size_t index = 0; index < count; ++index)
        dryLater(cell, soaking.driesIn[index]);
}

// The others put the fire out when the commander's broadcast tells them, as they light it.
void Drops::douse(TerrainCell& cell, double intensity) {
    const bool putsOut = isOnFire(cell) && nextDrawOn(cell) < effectOf(intensity, cell);
    if (putsOut && room_.isGameMaster()) {
        hitsOnFire_.erase(&cell);
        fire_.killTree(cell);
        changed_.newTreesThatAreUpdated.add(cell);
    } else {
        painter_.blitIt(cell);
    }
}

// Every client draws for each hit, so that one who comes to command draws on where the last commander left off. The
// number follows from the cell, from its fire's burn times as every client has them from the commander, and from the
// number of hits that this fire has had. Every hit still has a chance of its own.
double Drops::nextDrawOn(const TerrainCell& cell) {
    const auto burnTime1 = std::bit_cast<std::uint64_t>(sentBurnTime(cell.burnTime1));
    const auto burnTime2 = std::bit_cast<std::uint64_t>(sentBurnTime(cell.burnTime2));
    FireHits& hits = hitsOnFire_[&cell];
    if (hits.burnTime1 != burnTime1 || hits.burnTime2 != burnTime2)
        hits = {burnTime1, burnTime2, 0};
    std::uint64_t seed = stirred(std::uint32_t(cell.i), std::uint32_t(cell.j));
    for (const std::uint64_t value : {burnTime1, burnTime2, hits.count++})
        seed = stirred(seed, value);
    return Random(seed).uniform();
}

void Drops::dryLater(TerrainCell& cell, double seconds) {
    Wetting& wetting = wetting_[&cell];
    const double when = evaporation_.timeline().now() + seconds;
    wetting.dryAt.insert(std::ranges::upper_bound(wetting.dryAt, when), when);
    evaporation_.after(seconds, [this, &cell, soakings = wetting.soakings, when] { reblitIt(cell, soakings, when); });
}

void Drops::reblitIt(TerrainCell& cell, int soakings, double driesAt) {
    // The commander's word on the cell took the place of this hit, or the hit was taken back.
    if (soakings != wetting_[&cell].soakings || !takeBackHit(cell, driesAt))
        return;
    if (cell.waterCount == 0)
        painter_.blitIt(cell);
}

// Returns false if the hit is no longer on the cell.
bool Drops::takeBackHit(TerrainCell& cell, double driesAt) {
    std::vector<double>& dryAt = wetting_[&cell].dryAt;
    const auto hit = std::ranges::find(dryAt, driesAt);
    if (hit == dryAt.end())
        return false;
    dryAt.erase(hit);
    removeWater(cell);
    if (cell.waterCount == 0)
        cell.wetMultiplier = 1;
    return true;
}

} // namespace outland
