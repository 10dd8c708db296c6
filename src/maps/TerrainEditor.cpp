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

// The others hear of a stroke as it is drawn: its first dab at once, then a piece each second of game time, or each
// second if that comes sooner. At ten times the speed the relay's delay alone is up to two seconds of game time, and
// a stroke drawn for a while would otherwise differ on every other screen until the finger lifts. A paused game
// still shows it.
constexpr double kGameSecondsPerPiece = 1;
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
    : context_(context), map_(map), untold_(map.grid()), pieces_(context.clock.realTime()) {
    map.input().setTool(MapInput::Tool::Editor, this);
    // Every screen drops a stroke that the room relays after a reset and before its sender's word that it has reset
    // too. This screen raised that ground as the stroke was drawn, and heights outlast a reset, so it must lower it
    // again where nobody else has it raised.
    context.room.on<DrawTerrain>(&hearing_, [this](const DrawTerrain& record) { hear(record); });
    QObject::connect(&map, &Map::wasReset, &hearing_, [this] { undoWhatTheResetCut(); });
    QObject::connect(&map, &Map::aboutToClear, &hearing_, [this] {
        othersHeights_.clear();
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
    if (const TerrainCell* cell = map_.grid().terrainUnderPoint(point))
        startOnExclude_ = isProtected(cell->type) ? std::optional(cell->type) : std::nullopt;
    staticElevation_.reset();
    map_.changedCells().newDrawTrees.clear();
    untold_.clear();
    pieceRealTime_ = context_.clock.realTime().now() - kSecondsPerPiece;
    pieceGameTime_ = context_.clock.tweenClock().now() - kGameSecondsPerPiece;
    pieces_.cancel();
    if (isShared())
        pieces_.every(Clock::kFrameSeconds, [this] { sendPieceIfDue(); });
    continueStroke(point);
}

void TerrainEditor::continueStroke(QPointF point) {
    // Only a finished dab has its true slopes: a cell raised ahead of its neighbours would pass for a cliff.
    const Dab dab = applyTool(nearestCellPosition(point));
    showRelief(dab.reached);
    record(dab);
}

// The others work the stroke's slopes out from its last heights, once it has come, and so must this screen: a dab
// that lifts the shoulder of an earlier one also changes the earlier one's shades.
void TerrainEditor::endStroke() {
    map_.magnifier().closeMinimap();
    pieces_.cancel();
    CellList& stroke = map_.changedCells().newDrawTrees;
    showRelief({stroke.begin(), stroke.end()});
    map_.sync().sendDrawTreesToServer(untold_, true);
    untold_.clear();
    stroke.clear();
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
            if (falloff <= 0 || (isProtected(cell.type) && cell.type != startOnExclude_))
                return;
            if (settings.spray && kSprayDensity * falloff <= context_.random.uniform())
                return;
            if (std::exchange(cell.type, settings.type) != settings.type)
                painted.changed.push_back(&cell);
        }
        painted.reached.push_back(&cell);
    });
    return painted;
}

TerrainEditor::Dab TerrainEditor::paint(QPoint start) {
    TerrainCell* first = map_.grid().cell(start);
    if (!first || first->type == settings.type)
        return {};
    const TerrainType replaced = std::exchange(first->type, settings.type);
    Cells region{first};
    for (std::size_t next = 0; next < region.size(); ++next) {
        map_.grid().forEachAround(region[next]->position(), -1, 1, [&](TerrainCell& neighbour) {
            if (neighbour.type == replaced) {
                neighbour.type = settings.type;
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
        staticElevation_ = level->elevation;
    }
    Dab moved;
    map_.grid().forEachAround(centre, -settings.brushSize, settings.brushSize - 1, [&](TerrainCell& cell) {
        const double falloff = falloffAt(cell, centre, settings.brushSize);
        if (falloff <= 0)
            return;
        rememberHeightOf(cell);
        const Height before{cell.elevation, cell.originalLayerID};
        // A height past what a record may carry would leave the dab on this screen alone, as every other drops it.
        cell.elevation = std::clamp(elevationAfterDab(cell, falloff), wire::kElevation.min, wire::kElevation.max);
        // Heights survive a reset, so their contour lines must too.
        cell.layerID = cell.originalLayerID = bandOf(cell.elevation);
        if (Height{cell.elevation, cell.originalLayerID} != before)
            moved.changed.push_back(&cell);
        moved.reached.push_back(&cell);
    });
    return moved;
}

double TerrainEditor::elevationAfterDab(const TerrainCell& cell, double falloff) const {
    if (settings.sweep) {
        double sum = 0;
        int count = 0;
        map_.grid().forEachAround(cell.position(), -3, 2, [&](const TerrainCell& near) {
            sum += near.elevation - cell.elevation;
            ++count;
        });
        return cell.elevation + kSweepShare * sum / count;
    }
    if (staticElevation_)
        return cell.elevation + std::floor((*staticElevation_ - cell.elevation) / kFlattenSteps * falloff);
    return cell.elevation + roundHalfUp(settings.elevationStep * falloff);
}

void TerrainEditor::rememberHeightOf(TerrainCell& cell) {
    if (isShared())
        othersHeights_.try_emplace(&cell, Height{cell.elevation, cell.originalLayerID});
}

// What the room relays reaches every screen at the same place among the records, the sender's own included. Another
// commander's stroke has been applied here by then, like everywhere, unless every screen dropped it.
void TerrainEditor::hear(const DrawTerrain& record) {
    if (record.targetUser != kAllUsers)
        return;
    const bool isOwn = record.userID == context_.room.myUserID();
    for (const CellEdit& edit : record.listOfUpdatedTrees) {
        TerrainCell* cell = map_.grid().cell(edit.i, edit.j);
        if (!cell)
            continue;
        const Height relayed{edit.elevation, edit.layerID};
        if (relayed == Height{cell->elevation, cell->originalLayerID})
            othersHeights_.erase(cell);
        else if (isOwn)
            othersHeights_.insert_or_assign(cell, relayed);
    }
}

void TerrainEditor::undoWhatTheResetCut() {
    Cells lowered;
    for (const auto& [cell, height] : othersHeights_) {
        cell->elevation = height.elevation;
        cell->layerID = cell->originalLayerID = height.layerID;
        lowered.push_back(cell);
    }
    othersHeights_.clear();
    if (!lowered.empty())
        showRelief(lowered);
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
        if (!changed.newDrawTrees.contains(*cell))
            untold_.add(*cell);
        changed.newDrawTrees.add(*cell);
        changed.allDrawTrees.add(*cell);
    }
    for (TerrainCell* cell : dab.changed)
        untold_.add(*cell);
}

} // namespace outland
