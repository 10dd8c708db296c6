#pragma once

#include <QRect>

#include <memory>
#include <vector>

class QOpenGLTexture;

namespace outland {

class TileGrid;
struct TextureTile;

/// The GPU's copy of the terrain tiles.
class TileTextures {
public:
    struct Tile {
        QRectF area; ///< The part of the map that it shows.
        std::unique_ptr<QOpenGLTexture> texture;
    };

    TileTextures();
    ~TileTextures();

    /// A tile has no texture before its first upload.
    const std::vector<Tile>& all() const { return tiles_; }

    void clear();

    /// Takes over what was drawn on the tiles that reach into `shown`. A large change is spread over several calls.
    void catchUp(TileGrid& grid, QSizeF mapSize, const QRectF& shown);

private:
    std::vector<Tile> tiles_;
    std::size_t turn_ = 0; ///< The tile at which the last call stopped.
};

} // namespace outland
