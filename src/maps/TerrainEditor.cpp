#include "maps/TerrainEditor.h"

#include "core/GameDataFields.h"
#include "core/Geometry.h"
#include "core/Room.h"
#include "maps/Map.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <algorithm>

namespace outland {
namespace {

constexpr double kSprayDensity = 0.3;
constexpr double kSweepShare = 0.05;
constexpr double kFlattenSteps = 10;

// Every screen, this one too, takes a stroke as the room brings its pieces back, so that it works in the game as it
// is drawn: its first dab at once, then a piece each second, or each three seconds of game time if that comes
// sooner. A cell under a brush that is held changes with each piece, and two screens take a piece apart by the
// difference of their lines, up to a second of game time at ten times the speed; with pieces farther apart than
// that, the cell is alike on both screens for most of the time between two pieces. A paused game still sends them.
constexpr double kGameSecondsPerPiece = 3;
constexpr double kSecondsPerPiece = 1;
constexpr double kToleranceSeconds = 1e-3;

// Forest can be brushed freely along a shore or a road: these give way only to a stroke that begins on them.
bool isProtected(TerrainType type) {
    using enum TerrainType;
    return type == WATER_DEEP || type == WATER_SHALLOW || type == SAND || TerrainEditor::isBuilt(type);
}

// 1 at the centre of a dab, 0 on its rim and negative beyond.
double falloffAt(const TerrainCell& cell, QPoint centre, int radius) {
    return 1 - distance(cell.position(), centre) / radius;
}

} // namespace

TerrainEditor::TerrainEditor(const GameContext& context, Map& map)
    : context_(context), map_(map), reached_(map.grid()), untold_(map.grid()), pieces_(context.clock.realTime()) {
    map.input().setTool(MapInput::Tool::Editor, this);
    // Every screen, this one too, drops what the room relays of a stroke after a reset and before its sender's word
    // that it has reset too. What this screen showed ahead of that never comes, and the reset has drawn every cell
    // anew as it is.
    QObject::connect(&map, &Map::wasReset, &hearing_, [this] { map_.sync().dropOwnEdits(); });
    QObject::connect(&map, &Map::aboutToClear, &hearing_, [this] {
        reached_.clear();
        untold_.clear();
        pieces_.cancel();
    });
}

TerrainEditor::~TerrainEditor() {
    map_.input().setTool(MapInput::Tool::Editor, nullptr);
}

bool TerrainEditor::isBuilt(TerrainType type) {
    return type == TerrainType::ROAD || type == TerrainType::GRAVEL || type == TerrainType::BUILDING;
}

void TerrainEditor::beginStroke(QPointF point) {
    if (const TerrainCell* cell = map_.grid().terrainUnderPoint(point)) {
        const TerrainType type = map_.sync().latestOf(*cell).type;
        startOnExclude_ = isProtected(type) ? std::optional(type) : std::nullopt;
    }
    staticElevation_.reset();
    reached_.clear();
    untold_.clear();
    pieceRealTime_ = context_.clock.realTime().now() - kSecondsPerPiece;
    pieceGameTime_ = context_.clock.tweenClock().now() - kGameSecondsPerPiece;
    pieces_.cancel();
    if (isShared())
        pieces_.every(Clock::kFrameSeconds, [this] { sendPieceIfDue(); });
    continueStroke(point);
}

// Only a finished dab has its true slopes: a cell raised ahead of its neighbours would pass for a cliff.
void TerrainEditor::continueStroke(QPointF point) {
    const Dab dab = applyTool(nearestCellPosition(point));
    if (isShared()) {
        map_.sync().showAhead(dab.reached);
        map_.tiles().blitTerrainArea();
        record(dab);
    } else {
        map_.sync().applyOwnEdits();
        showRelief(dab.reached);
    }
}

// Every screen, this one too, works the stroke's slopes out from its last heights once its last piece has come back:
// a dab that lifts the shoulder of an earlier one also changes the earlier one's shades.
void TerrainEditor::endStroke() {
    map_.magnifier().closeMinimap();
    pieces_.cancel();
    if (isShared())
        map_.sync().sendDrawTreesToServer(untold_, true);
    untold_.clear();
    reached_.clear();
}

void TerrainEditor::sendPieceIfDue() {
    const double realTime = context_.clock.realTime().now();
    const double gameTime = context_.clock.tweenClock().now();
    if (untold_.isEmpty() || (realTime - pieceRealTime_ < kSecondsPerPiece - kToleranceSeconds &&
                              gameTime - pieceGameTime_ < kGameSecondsPerPiece - kToleranceSeconds))
        return;
    pieceRealTime_ = realTime;
    pieceGameTime_ = gameTime;
    map_.sync().sendDrawTreesToServer(untold_, false);
    untold_.clear();
}

TerrainEditor::Dab TerrainEditor::applyTool(QPoint centre) {
    switch (settings.tool) {
    case Tool::Brush:
        return draw(centre);
    case Tool::Fill:
        return paint(centre);
    case Tool::Elevation:
        return elevate(centre);
    case Tool::None:
        break;
    }
    return {};
}

TerrainEditor::Dab TerrainEditor::draw(QPoint centre) {
    Dab painted;
    const int reach = isBuilt(settings.type) ? (settings.brushSize + 1) / 2 : settings.brushSize;
    map_.grid().forEachAround(centre, -reach, reach - 1, [&](TerrainCell& cell) {
        if (!settings.sweep) {
            const double falloff = falloffAt(cell, centre, settings.brushSize);
            const TerrainType type = map_.sync().latestOf(cell).type;
            if (falloff <= 0 || (isProtected(type) && type != startOnExclude_))
                return;
            if (settings.spray && kSprayDensity * falloff <= context_.random.uniform())
                return;
            if (type != settings.type) {
                map_.sync().editAhead(cell).type = settings.type;
                painted.changed.push_back(&cell);
            }
        }
        painted.reached.push_back(&cell);
    });
    return painted;
}

TerrainEditor::Dab TerrainEditor::paint(QPoint start) {
    TerrainSync& sync = map_.sync();
    TerrainCell* first = map_.grid().cell(start);
    if (!first || sync.latestOf(*first).type == settings.type)
        return {};
    const TerrainType replaced = std::exchange(sync.editAhead(*first).type, settings.type);
    Cells region{first};
    for (std::size_t next = 0; next < region.size(); ++next) {
        map_.grid().forEachAround(region[next]->position(), -1, 1, [&](TerrainCell& neighbour) {
            if (sync.latestOf(neighbour).type == replaced) {
                sync.editAhead(neighbour).type = settings.type;
                region.push_back(&neighbour);
            }
        });
    }
    return {region, region};
}

TerrainEditor::Dab TerrainEditor::elevate(QPoint centre) {
    if (settings.flatten && !staticElevation_) {
        const TerrainCell* level = map_.grid().cell(centre);
        if (!level)
            return {};
        staticElevation_ = elevationOf(*level);
    }
    Dab moved;
    map_.grid().forEachAround(centre, -settings.brushSize, settings.brushSize - 1, [&](TerrainCell& cell) {
        const double falloff = falloffAt(cell, centre, settings.brushSize);
        if (falloff <= 0)
            return;
        // A height past what a record may carry would leave the dab on this screen alone, as every other drops it.
        const double elevation =
            std::clamp(elevationAfterDab(cell, falloff), wire::kElevation.min, wire::kElevation.max);
        // Heights survive a reset, so their contour lines must too.
        const CellEdit before = map_.sync().latestOf(cell);
        if (elevation != before.elevation || bandOf(elevation) != before.layerID) {
            CellEdit& edit = map_.sync().editAhead(cell);
            edit.elevation = elevation;
            edit.layerID = bandOf(elevation);
            moved.changed.push_back(&cell);
        }
        moved.reached.push_back(&cell);
    });
    return moved;
}

double TerrainEditor::elevationAfterDab(const TerrainCell& cell, double falloff) const {
    if (settings.sweep) {
        double sum = 0;
        int count = 0;
        const double elevation = elevationOf(cell);
        map_.grid().forEachAround(cell.position(), -3, 2, [&](const TerrainCell& near) {
            sum += elevationOf(near) - elevation;
            ++count;
        });
        return elevation + kSweepShare * sum / count;
    }
    const double elevation = elevationOf(cell);
    if (staticElevation_)
        return elevation + std::floor((*staticElevation_ - elevation) / kFlattenSteps * falloff);
    return elevation + roundHalfUp(settings.elevationStep * falloff);
}

double TerrainEditor::elevationOf(const TerrainCell& cell) const {
    return map_.sync().latestOf(cell).elevation;
}

void TerrainEditor::showRelief(std::span<TerrainCell* const> changed) {
    for (TerrainCell* cell : map_.relief().drawMapRelief(changed))
        map_.painter().blitIt(*cell);
    map_.tiles().blitTerrainArea();
}

bool TerrainEditor::isShared() const {
    return !context_.room.isOfflineMode() && context_.room.maxPlayers() > 1;
}

// Every screen works out the slopes about all the cells that a stroke reached, so each of them goes out once; after
// that, only what a later dab changes.
void TerrainEditor::record(const Dab& dab) {
    if (!isShared())
        return;
    ChangedCells& changed = map_.changedCells();
    for (TerrainCell* cell : dab.reached) {
        if (!reached_.contains(*cell))
            untold_.add(*cell);
        reached_.add(*cell);
        changed.allDrawTrees.add(*cell);
    }
    for (TerrainCell* cell : dab.changed)
        untold_.add(*cell);
}

} // namespace outland
