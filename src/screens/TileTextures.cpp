#include "screens/TileTextures.h"

#include "maps/TileGrid.h"
#include "screens/MipmappedTexture.h"

namespace outland {
namespace {

/// Deep enough for the largest map on a small screen.
constexpr int kDeepestLevel = 5;

/// With software rendering, about two milliseconds' work.
constexpr int kPixelsPerFrame = kGridSize * kGridSize / 2;

QRect alignedToDeepestLevel(const QRect& area) {
    constexpr int kLowBits = (1 << kDeepestLevel) - 1;
    return {QPoint(area.left() & ~kLowBits, area.top() & ~kLowBits),
            QPoint(area.right() | kLowBits, area.bottom() | kLowBits)};
}

} // namespace

TileTextures::TileTextures() = default;
TileTextures::~TileTextures() = default;

void TileTextures::clear() {
    tiles_.clear();
}

void TileTextures::catchUp(TileGrid& grid, QSizeF mapSize, const QRectF& shown) {
    const std::span<TextureTile> sources = grid.tiles();
    tiles_.resize(sources.size());
    int budget = kPixelsPerFrame;
    for (std::size_t visited = 0; visited < sources.size() && budget > 0; ++visited) {
        turn_ = (turn_ + 1) % sources.size();
        TextureTile& source = sources[turn_];
        Tile& tile = tiles_[turn_];
        tile.area = QRectF(source.origin, source.bd.size()).intersected({{}, mapSize});
        if (source.revision == 0 || !tile.area.intersects(shown))
            continue;

        const QRect changed = std::exchange(source.uploadedArea, {});
        if (!tile.texture) {
            // Outside the budget: a hole in the map is worse than one slow frame.
            tile.texture = makeTexture(source.bd.size(), kDeepestLevel);
            upload(*tile.texture, source.bd, source.bd.rect());
        } else if (!changed.isNull()) {
            const QRect area = alignedToDeepestLevel(changed);
            upload(*tile.texture, source.bd, area);
            budget -= area.width() * area.height();
        }
    }
}

} // namespace outland
