#pragma once

#include "core/OsType.h"
#include "maps/TerrainCell.h"

#include <QImage>
#include <QObject>
#include <QRect>

#include <span>
#include <vector>

namespace outland {

/// The edge of a texture tile in map pixels, and in cells.
inline constexpr int kGridSize = 1024;
inline constexpr int kCellsPerTile = kGridSize / kBlitSize;

/// One square of the drawn map. Rectangles are in the tile's own pixels.
struct TextureTile {
    QPoint origin; ///< In map pixels.

    /// Premultiplied ARGB32. Whoever keeps a shallow copy of it makes the next drawing copy the whole bitmap.
    QImage bd;

    bool isAttached = true; ///< On display.
    QRect changedArea;      ///< Drawn on since the last upload.

    /// Goes up with each upload, and never repeats, not in a later map's tiles either.
    quint64 revision = 0;

    /// What the uploads have brought since the view last emptied this rectangle.
    QRect uploadedArea;

    bool hasUpdated() const { return !changedArea.isNull(); }
};

/// The bitmaps into which the cells are drawn, and which the view shows as textures.
class TileGrid : public QObject {
    Q_OBJECT

public:
    explicit TileGrid(OsType osType) : osType_(osType) {}

    /// Replaces the tiles with transparent, attached ones that cover so many cells.
    void newGrid(int columnCount, int rowCount);
    void removeGrid() { newGrid(0, 0); }

    /// By tile column, and within it by tile row.
    std::span<const TextureTile> tiles() const { return tiles_; }
    std::span<TextureTile> tiles() { return tiles_; }

    /// Null for a cell of an overlong column, which is never drawn.
    TextureTile* tileOf(const TerrainCell& cell) {
        const int gx = cell.i / kCellsPerTile;
        const int gy = cell.j / kCellsPerTile;
        return gx < gridX_ && gy < gridY_ ? &tiles_[static_cast<std::size_t>(gx * gridY_ + gy)] : nullptr;
    }

    /// Attaches the tiles that reach into an area of the map. Phones and tablets detach the others.
    void showVisibleGrid(const QRectF& visibleArea);
    void showWholeGrid();

    /// Uploads every changed tile that is on display: hands it to the view under a new revision.
    void blitTerrainArea();

signals:
    /// The tiles were replaced or removed.
    void gridReplaced();

private:
    template <typename IsShown>
    void attachWhere(IsShown isShown);

    OsType osType_;
    int gridX_ = 0;
    int gridY_ = 0;
    quint64 lastRevision_ = 0;
    std::vector<TextureTile> tiles_;
};

} // namespace outland
