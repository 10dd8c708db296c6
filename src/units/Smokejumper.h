#pragma once

#include "units/Crew.h"

namespace outland {

class SmokejumperPlane;

/// A quick cutting crew that comes down by parachute, and is hurt if it comes down in a tree.
class Smokejumper : public Crew {
public:
    Smokejumper(UnitRegistry& registry, UnitOrigin origin);

    void board(SmokejumperPlane& plane);

    /// Starts the fall of a jumper that has just been set down, where the wind takes it. The owner's tells the others,
    /// whose copies then leave their planes there too, and fall on from as far as the owner's has come since, in
    /// seconds of game time, to where the owner's comes down.
    void parachute(double fallenSeconds = 0, std::optional<QPointF> landing = std::nullopt);

    void initializeUnit() override;
    void disable(bool leaveAnimator = true) override;
    void onMouseDownUnit() override;
    void onMouseDownTargetPoint() override;

protected:
    void advanceTime() override;
    void updateUnitOnNewTerrain() override;
    void onLeavingMap() override;
    void showMode() override;
    void writeUpdate(UnitUpdate& update) override;
    void readUpdate(const UnitUpdate& update) override;
    void afterUpdate(const UnitUpdate& update) override;
    bool showsUnitOnGround(const UnitUpdate& update) const override;

private:
    enum class Plight { None, Falling, Injured };

    /// Null if it is gone or has crashed.
    SmokejumperPlane* plane() const;
    std::optional<QPointF> landingOf(const UnitUpdate& update) const;
    void fallOnAsTheOwnersDoes(const UnitUpdate& update);
    void hasLanded();
    void sufferInjury();
    void endPlight();

    Plight plight_ = Plight::None;
    QPointF landing_; ///< Where the fall ends.
    double fallenSeconds_ = 0;
    Schedule plightSchedule_;
};

} // namespace outland
