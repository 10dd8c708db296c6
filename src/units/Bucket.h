#pragma once

#include "units/UnitLook.h"

#include <optional>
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

    /// Splashes go by the frames of dropping since the bucket was last empty, so a drop that a touch ended and the
    /// next one begun splash no faster than one drop. Every copy counts those frames as its owner's does.
    void beginDrop();

    /// One frame of dropping. Returns false, and ends the drop, once nothing is left.
    bool waterDrop(QPointF at);

    /// Whether this copy has dropped since the drop's beginning or the owner's last word, which a word may take back.
    bool hasDropped() const { return !frames_.empty(); }

    /// The owner's word, with the load that the owner's copy held as it left. This copy went on meanwhile, and goes
    /// on from the word as the owner's did: so it undoes the frames of its drop that it went past that load, and
    /// takes back their splashes of water, or counts those that it has yet to drop as dropped, since it goes on from
    /// the owner's spot.
    void goBackTo(double ownersLoad);

    /// The owner's word that its drop has ended.
    void endDrop() { frames_.clear(); }

    /// A copy's part of the owner's word: the load, `std::nullopt` for the copy's own, read as 0 to 1 whatever the
    /// word says, and whether the owner drops. Returns whether a drop begins with it.
    bool takeUpWord(std::optional<double> ownersLoad, bool wasDropping, bool isDropping);

private:
    /// A splash of water, by which it can be taken back.
    struct Splash {
        QPointF at;
        double width = 0;
        double driesAt = 0;
    };

    /// A frame of the present drop since its beginning or the owner's last word.
    struct Frame {
        double loadAfter = 0;
        std::optional<Splash> water;
    };

    void fillIn(double seconds);

    const BucketRules& rules_;
    UnitLook& look_;
    Map& map_;
    const Clock& clock_;
    int waterDropCounter_ = 0;
    int framesBeforeDrop_ = 0; ///< Since the bucket was last empty, before the first of `frames_`.
    std::vector<Frame> frames_;
    double loadAtFirstFrame_ = 0;
};

} // namespace outland
