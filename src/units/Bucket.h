#pragma once

#include "units/UnitLook.h"

#include <vector>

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

    /// A drop begins with a splash, and its splashes go by its own frames from there, so that every copy of the
    /// aircraft lets them go at the same points of its flight.
    void beginDrop();

    /// One frame of dropping. Returns false, and ends the drop, once nothing is left.
    bool waterDrop(QPointF at);

    /// The owner's word that its drop has ended with this load left. A copy goes on dropping until the word comes,
    /// and takes back the splashes of water that it let go past that load.
    void endDropAt(double ownersLoad);

private:
    /// A splash of water of the present drop, by which it can be taken back.
    struct Splash {
        QPointF at;
        double width = 0;
        double loadAfter = 0;
        double driesAt = 0;
    };

    void fillIn(double seconds);

    const BucketRules& rules_;
    UnitLook& look_;
    Map& map_;
    const Clock& clock_;
    int waterDropCounter_ = 0;
    std::vector<Splash> splashes_;
};

} // namespace outland
