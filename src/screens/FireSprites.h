#pragma once

#include "screens/Sprite.h"

namespace outland {

class Cutouts;
class Embers;
class Particles;

/// The look of flames, embers and smoke.
class FireSprites {
public:
    /// `zoom` is the scale at which they will be seen.
    FireSprites(const Cutouts& cutouts, double zoom, Sprites& sprites);

    void addFlames(const Particles& particles);
    void addEmbers(const Embers& embers);
    void addSmoke(const Particles& particles);

private:
    /// A round sprite so many map pixels across.
    Sprite& add(const Cutout& cutout, QPointF centre, double diameter, double alpha);

    const Cutouts& cutouts_;
    double enlargement_;
    Sprites& sprites_;
};

} // namespace outland
