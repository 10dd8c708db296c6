#pragma once

#include "screens/Sprite.h"

namespace outland {

class TileGrid;

/// Paints a whole map of `mapSize` map pixels, and the sprites on it, into a picture of `size`. It needs no
/// GPU, and little memory beyond the result.
QImage paintScene(const TileGrid& tiles, QSizeF mapSize, const Sprites& sprites, QSize size);

} // namespace outland
