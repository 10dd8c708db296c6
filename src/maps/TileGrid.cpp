/*
 * Lays square bitmaps over the map, attaches those on display, and at each blit hands the view
 * what was drawn on them, while a detached tile keeps its changes for a blit after it is attached
 * again.
 */
#include "maps/TileGrid.h"

#include "platform/HugePages.h"

#include <utility>

namespace outland {
namespace {

int tilesFor(int cellCount) {
    return (cellCount + kCellsPerTile - 1) / kCellsPerTile;
}

QImage transparentBitmap() {
    void* pixels = allocateHugePages(sizeof(QRgb) * kGridSize * kGridSize);
    // The image borrows the pages and has freeHugePages release them once its last copy goes.
    QImage bitmap(static_cast<uchar*>(pixels), kGridSize, kGridSize, QImage::Format_ARGB32_Premultiplied, freeHugePages,
                  pixels);
    bitmap.fill(Qt::transparent);
    return bitmap;
}

} // namespace

void TileGrid::newGrid(int columnCount, int rowCount) {
    tiles_.clear();
    gridX_ = tilesFor(columnCount);
    gridY_ = tilesFor(rowCount);
    for (int gx = 0; gx < gridX_; ++gx) {
        // Rows run innermost because tileOf finds a tile at gx * gridY_ + gy.
        for (int gy = 0; gy < gridY_; ++gy)
            tiles_.push_back(
                {.origin = QPoint(gx, gy) * kGridSize, .bd = transparentBitmap(), .revision = ++lastRevision_});
    }
    emit gridReplaced();
}

template <typename IsShown>
void TileGrid::attachWhere(IsShown isShown) {
    for (TextureTile& tile : tiles_)
        tile.isAttached = isShown(tile);
}

void TileGrid::showVisibleGrid(const QRectF& visibleArea) {
    attachWhere([&](const TextureTile& tile) {
        return osType_ == OsType::Desktop || visibleArea.intersects(QRectF(tile.origin, tile.bd.size()));
    });
}

void TileGrid::showWholeGrid() {
    attachWhere([](const TextureTile&) { return true; });
}

void TileGrid::blitTerrainArea() {
    for (TextureTile& tile : tiles_) {
        if (tile.hasUpdated() && tile.isAttached) {
            // United, not replaced, since the view may not have emptied the area of earlier
            // uploads yet.
            tile.uploadedArea |= std::exchange(tile.changedArea, {});
            tile.revision = ++lastRevision_;
        }
    }
}

} // namespace outland
