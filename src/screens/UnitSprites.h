#pragma once

#include "screens/Sprite.h"

namespace outland {

class Clock;
class Cutouts;
class Unit;
struct AtlasPicture;
struct Decal;
struct Pose;

/// The look of units and of their paths, at one moment between two game frames.
class UnitSprites {
public:
    UnitSprites(Cutouts& cutouts, Clock& clock, Sprites& sprites);

    /// What lies on the ground: spray, drop previews, path dots and markers.
    void addPaths(const std::vector<Unit*>& units);

    /// One layer of units from bottom to top, and over them all their tags.
    void addUnits(const std::vector<Unit*>& layer);

private:
    void addSpray(const Unit& unit);
    void addDecal(const Decal& decal);
    void addBody(const Unit& unit, const Pose& pose);
    void addTag(const Unit& unit, const QString& text, double scale, double side);
    Cutout cutoutOf(const AtlasPicture& picture) const;

    Cutouts& cutouts_;
    double now_;
    double frameFraction_;
    Sprites& sprites_;
};

} // namespace outland
