#pragma once

#include "units/UnitLook.h"

namespace outland {

class Clock;
class Map;

/// What is the same for the loads of all aircraft of one class. The times are those of a whole load at game speed 1.
struct BucketRules {
    bool holdsRetardant = false;
    double width; ///< Of a splash, in pixels, while at least half the load is left.
    int framesPerSplash = 10;
    double emptyingSeconds;
    double scoopingSeconds = 0; ///< Over deep water, for those that can.
    double offMapSeconds;
};

/// An aircraft's load of water or retardant, from 0 to 1, and the part of its look that shows it.
class Bucket {
public:
    Bucket(const BucketRules& rules, UnitLook& look, Map& map, const Clock& clock)
        : rules_(rules), look_(look), map_(map), clock_(clock) {}

    double load() const { return look_.load; }
    bool isEmpty() const { return load() == 0; }
    bool isFull() const { return load() == 1; }
    double width() const { return rules_.width; }

    void setLoad(double load);
    void toggleNight();

    /// One frame of filling, each.
    void scoop() { fillIn(rules_.scoopingSeconds); }
    void fillOffMap();

    /// One frame of dropping. Returns false, and ends the drop, once nothing is left.
    bool waterDrop(QPointF at);

private:
    void fillIn(double seconds);

    const BucketRules& rules_;
    UnitLook& look_;
    Map& map_;
    const Clock& clock_;
    int waterDropCounter_ = 0;
};

} // namespace outland
