/*
 * Paints the middle square of a map and scales it to a picture 400 pixels wide. The relief is
 * worked out on the whole grid before any cell is painted, and a single strip image serves for
 * every column in turn.
 */
#include "admin/Thumbnail.h"

#include "core/Assets.h"
#include "maps/CellBrush.h"
#include "maps/Relief.h"
#include "maps/TerrainGrid.h"

#include <QPainter>

namespace outland {

QImage paintThumbnail(const StoredGrid& stored) {
    constexpr int kSidePixels = 400;

    TerrainGrid grid;
    grid.setUp(stored);
    Relief(grid).drawMapRelief();
    const Assets assets;
    CellBrush brush(assets);

    // At full size a large map would take a gigabyte, so each column is shrunk as soon as it is drawn.
    const int side = std::min(grid.columnCount(), grid.rowCount());
    // Rounding up makes the last scaling a reduction unless kBlitSize is the smaller: 150 cells
    // get 400 / 150 + 1 = 3 pixels each, and the 450 are then brought down to 400.
    const int pixelsPerCell = std::min(kBlitSize, kSidePixels / side + 1);
    // A map of 100 by 60 cells is drawn from column 20 and row 0.
    const QPoint corner((grid.columnCount() - side) / 2, (grid.rowCount() - side) / 2);
    QImage column(kBlitSize, side * kBlitSize, QImage::Format_ARGB32_Premultiplied);
    QImage picture(side * pixelsPerCell, side * pixelsPerCell, column.format());
    picture.fill(Qt::transparent);
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j)
            brush.paint(plainLookOf(*grid.cell(corner + QPoint(i, j))), column, {0, j * kBlitSize});
        const QImage shrunk =
            column.scaled(pixelsPerCell, picture.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter(&picture).drawImage(i * pixelsPerCell, 0, shrunk);
    }
    return picture.scaledToWidth(kSidePixels, Qt::SmoothTransformation);
}

} // namespace outland
