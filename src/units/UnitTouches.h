#pragma once

#include "maps/TouchTaker.h"

#include <QObject>

#include <map>
#include <optional>

namespace outland {

class Atlas;
class Unit;
class UnitRegistry;
struct Decal;

/// Finds the unit or the marker on which a finger came down, and hands it that finger until it is lifted.
class UnitTouches : public QObject, public TouchTaker {
public:
    /// Registers itself with the map's input for as long as it lives.
    UnitTouches(UnitRegistry& registry, const Atlas& atlas);
    ~UnitTouches() override;

    bool touchDown(int finger, QPointF stagePoint) override;
    void touchMove(int finger, QPointF stagePoint) override;
    void touchUp(int finger, QPointF stagePoint) override;

private:
    struct Grip {
        Unit* unit;
        bool isOnMarker;
    };

    std::optional<Grip> gripAt(QPointF mapPoint) const;

    /// How far a map point is from the pivot of a picture; none if it misses the picture.
    std::optional<double> hitDistance(const Decal& decal, QPointF mapPoint) const;

    /// The finger's grip, with its unit told where the finger is; none if that unit takes touches no longer.
    std::optional<Grip> follow(int finger, QPointF stagePoint);

    UnitRegistry& registry_;
    const Atlas& atlas_;
    std::map<int, Grip> grips_;
};

} // namespace outland
