#pragma once

#include <QImage>
#include <QRectF>

#include <vector>

namespace outland {

/// A piece of a sheet of pictures, such as the atlas.
struct Cutout {
    QImage sheet; ///< Premultiplied. Null for a picture that does not exist, which draws nothing.
    QRect source;
    QSizeF size; ///< At scale 1.
};

/// One picture as it is shown.
struct Sprite {
    Cutout cutout;
    QPointF centre;
    double rotation = 0; ///< Radians, clockwise.
    QSizeF scale{1, 1};
    double alpha = 1;
    QRgb tint = 0xffffff; ///< Multiplies the picture's colours.
    bool glows = false;   ///< Adds its light to what lies beneath, and hides none of it.
};

/// Bottom to top.
using Sprites = std::vector<Sprite>;

} // namespace outland
