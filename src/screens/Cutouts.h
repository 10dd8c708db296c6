#pragma once

#include "screens/Sprite.h"

#include <QHash>

namespace outland {

class Atlas;
struct AtlasRegion;

/// Finds the pictures of sprites in the atlas, and letters those that carry a text.
class Cutouts {
public:
    explicit Cutouts(const Atlas& atlas) : atlas_(atlas) {}

    Cutout region(QStringView name) const;

    /// The region `name` if there is one, or else a frame of the sequence of that name, which loops.
    Cutout frame(const QString& name, int index) const;

    /// A line of text on a grey plate.
    Cutout tag(const QString& text);

    /// A white circle, faintly filled.
    Cutout ring();

    /// One white pixel.
    Cutout solid();

private:
    Cutout of(const AtlasRegion& region) const;
    Cutout letter(const QString& text) const;

    const Atlas& atlas_;
    QHash<QString, Cutout> tags_;
    Cutout ring_;
    Cutout solid_;
};

} // namespace outland
