#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace outland::bake {

/// A rendered picture on its way into the atlas.
struct Sprite {
    QString name;
    QImage picture;
    QSizeF logicalSize;
};

/// The atlas picture and the description that `Atlas` reads.
struct PackedAtlas {
    QImage picture;
    QByteArray description;
};

PackedAtlas pack(std::vector<Sprite> sprites);

} // namespace outland::bake
