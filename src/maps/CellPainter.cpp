/*
 * Works out how each cell should look and paints it into its tile only when that differs from what
 * the tile already shows. A redraw adjusts the speed of the cell's fire, gathers its look from
 * terrain, edit preview, overlays and night, and compares this with the stored look. Only a
 * changed look reaches the brush and widens the tile's changed area. Redrawing the whole map is
 * therefore cheap where little has changed. The stored looks are sized when the tiles announce a
 * new grid, which must happen before cells are drawn.
 */
#include "maps/CellPainter.h"

#include "core/Notices.h"
#include "core/Room.h"
#include "maps/CellBrush.h"
#include "maps/EditPreview.h"
#include "maps/Relief.h"
#include "maps/TerrainGrid.h"
#include "maps/TileGrid.h"
#include "platform/Clock.h"

namespace outland {
namespace {

constexpr int kColumnsPerStep = 20;

} // namespace

CellPainter::CellPainter(const GameContext& context, const Assets& assets, TerrainGrid& grid, TileGrid& tiles,
                         const Relief& relief, const EditPreview& preview)
    : context_(context), grid_(grid), tiles_(tiles), relief_(relief), preview_(preview),
      brush_(std::make_unique<CellBrush>(assets)), drawing_(context.clock.realTime()) {
    connect(&tiles, &TileGrid::gridReplaced, this, [this] {
        // A waiting step of `drawMap` holds a column number of the former grid, so it is dropped,
        // and its `onDrawn` is never called.
        drawing_.cancel();
        // Default looks stand for blank tiles, so each cell with another look is painted at its
        // next draw.
        drawnLooks_ = Looks(grid_.cells().size());
    });
}

CellPainter::~CellPainter() = default;

void CellPainter::blitIt(TerrainCell& cell) {
    hastenBurning(cell);
    draw(cell);
}

void CellPainter::draw(const TerrainCell& cell) {
    TextureTile* tile = tiles_.tileOf(cell);
    // Leaving before the stored look is touched keeps the cell due for painting once it has a
    // tile.
    if (!tile)
        return;
    const CellLook look = lookOf(cell);
    CellLook& drawnLook = drawnLooks_[grid_.indexOf(cell)];
    if (look == drawnLook)
        return;
    drawnLook = look;
    const QPoint point = cell.position() * kBlitSize - tile->origin;
    brush_->paint(look, tile->bd, point);
    tile->changedArea |= QRect(point, QSize(kBlitSize, kBlitSize));
}

void CellPainter::blitAround(const TerrainCell& cell) {
    grid_.forEachAround(cell.position(), -2, 1, [this](TerrainCell& near) { blitIt(near); });
}

void CellPainter::refreshTerrain() {
    for (TerrainCell& cell : grid_.cells())
        blitIt(cell);
}

void CellPainter::drawMap(std::function<void()> onDrawn, int firstColumn) {
    const int columnCount = grid_.columnCount();
    // Rounded up: column 20 of 150 gives (2000 + 149) / 150 = 14. A map without columns shows 0
    // and calls `onDrawn` at once.
    const int percent = columnCount > 0 ? (firstColumn * 100 + columnCount - 1) / columnCount : 0;
    context_.notices.buildPanel(QStringLiteral("Generating terrain.. %1%").arg(percent));

    const int end = std::min(firstColumn + kColumnsPerStep, columnCount);
    for (int i = firstColumn; i < end; ++i) {
        for (TerrainCell& cell : grid_.column(i))
            blitIt(cell);
    }
    if (end == columnCount)
        onDrawn();
    else
        drawing_.after(0, [this, end, onDrawn = std::move(onDrawn)] { drawMap(onDrawn, end); });
}

void CellPainter::setNight(bool isNight) {
    if (setOption(isNight_, isNight))
        emit nightChanged(isNight);
}

void CellPainter::setShowElevationLines(bool isShown) {
    setOption(showElevationLines_, isShown);
}

void CellPainter::setShowImpassableTerrain(bool isShown) {
    setOption(showImpassableTerrain_, isShown);
}

bool CellPainter::setOption(bool& option, bool value) {
    // The new value is stored before the comparison, so the redraw already sees it; setting the
    // same value again redraws nothing.
    if (std::exchange(option, value) == value)
        return false;
    refreshTerrain();
    return true;
}

// A fire or a drop that redraws a cell under one's own stroke shows it with the stroke, as the stroke will leave it.
CellLook CellPainter::lookOf(const TerrainCell& cell) const {
    const EditPreview::Shown* shown = preview_.find(cell);
    if (!shown)
        return lookOf(cell, relief_.lowestElevation(), relief_.highestElevation());
    // The copy keeps the cell's position, state and water, and the grid's own cell stays as it is.
    TerrainCell ahead = cell;
    ahead.type = shown->type;
    ahead.elevation = shown->elevation;
    ahead.layerID = shown->layerID;
    ahead.impassableTerrainType = shown->impassableTerrainType;
    ahead.grayValue = shown->grayValue;
    return lookOf(ahead, shown->lowest, shown->highest);
}

CellLook CellPainter::lookOf(const TerrainCell& cell, double lowest, double highest) const {
    const int steepness = cell.impassableTerrainType;
    const bool isOffline = context_.room.isOfflineMode();
    const bool hasBorders = isOffline || showImpassableTerrain_;

    CellLook look = plainLookOf(cell);
    look.addIf(isNight_, CellLook::Night);
    // Buildings go without the yellow border, but a steepness of 2 or more gives them the red one
    // too.
    look.addIf(hasBorders && steepness == 1 && look.type != TerrainType::BUILDING, CellLook::YellowBorder);
    look.addIf(hasBorders && steepness >= 2, CellLook::RedBorder);
    if (isOffline || showElevationLines_)
        addContour(cell, highest - lowest, look);
    return look;
}

// A line runs along each side on which the ground steps down a band. The higher the band, the stronger the line.
void CellPainter::addContour(const TerrainCell& cell, double range, CellLook& look) const {
    const auto sideIfLower = [&](CellLook::Side side, int di, int dj) {
        const TerrainCell* neighbour = grid_.cell(cell.i + di, cell.j + dj);
        // Beyond the map's edge there is no step down, so no line.
        if (!neighbour)
            return 0;
        const EditPreview::Shown* shown = preview_.find(*neighbour);
        return (shown ? shown->layerID : neighbour->layerID) < cell.layerID ? side : 0;
    };
    const int sides = sideIfLower(CellLook::West, -1, 0) | sideIfLower(CellLook::South, 0, 1) |
                      sideIfLower(CellLook::North, 0, -1) | sideIfLower(CellLook::East, 1, 0);
    // A flat map has a range of 0, by which the next step would divide.
    if (sides == 0 || range == 0)
        return;
    // With a range of 1000, band 3 gives 56 + 30 = 86. With a range of 500, band 10 gives 256,
    // which no longer fits, and the cell gets no line.
    const int alpha = 56 + roundToInt(10000 / range * std::ceil(cell.elevation / kBandHeight));
    if (alpha >= 2 && alpha <= 255) {
        look.contourAlpha = static_cast<std::uint8_t>(alpha);
        look.contourSides = static_cast<std::uint8_t>(sides);
    }
}

void CellPainter::hastenBurning(TerrainCell& cell) {
    // The flag lets one more call through after the last water has gone, to set the timers back to
    // normal speed. Two hits make them run at 3.0.
    if (cell.waterCount == 0 && !cell.isBurnHastened)
        return;
    cell.isBurnHastened = cell.waterCount > 0;
    for (const Timeline::Handle timer : {cell.burnTween1, cell.burnTween2})
        context_.clock.tweenClock().setTimeScale(timer, 1.0 + cell.waterCount);
}

} // namespace outland
