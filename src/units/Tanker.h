#pragma once

#include "units/Aircraft.h"
#include "units/Bucket.h"

namespace outland {

/// What is the same for all air tankers of one class.
struct TankerRules {
    BucketRules bucket;
    const char* fullText;

    /// Both count points from the path's end for a full load, and shrink with it. The bounds are not included.
    int previewPoints;
    int dropPoints;
    double previewScale = 1;

    bool markerTurnsByHand = true;
};

/// A fixed-wing aircraft that fills up off the map and lets its load go by itself near the end of its path.
class Tanker : public Aircraft {
public:
    std::span<const QPointF> dots() const override { return route_.pointsAhead(); }
    void disable(bool leaveAnimator = true) override;
    void toggleNight() override;
    void onMouseMoveTargetPoint() override;

protected:
    Tanker(UnitRegistry& registry, const UnitTraits& traits, const TankerRules& rules, UnitOrigin origin);

    void fly() override;
    void drawLine() override;
    void arrivedAtDestination() override;
    void playOrderSound() override;
    void writeUpdate(UnitUpdate& update) override;
    void readUpdate(const UnitUpdate& update) override;

    /// Whether a loaded tanker shows where it would drop, and whether it does once it is there.
    virtual bool foreseesDrop() const = 0;
    virtual bool wantsToDrop() const = 0;
    virtual void endDrop() = 0;

    /// One frame in the state WATER_PUMP.
    virtual void waterPump() {}

    /// By the owner's copy alone: the drop begins, and the word goes, at the end of the present frame or the next.
    void dropAfterStep() { isDropDue_ = true; }
    void announceIfFull();

    /// A number of points for a full load, as it shrinks with the load.
    std::size_t pointsForLoad(int points) const;

    Bucket bucket_;

private:
    void waitOffMap();
    void showPreviews();
    void startDrop();

    const TankerRules& rules_;
    bool isDropDue_ = false;
};

} // namespace outland
