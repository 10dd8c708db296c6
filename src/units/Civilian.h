#pragma once

#include "units/GroundUnit.h"

namespace outland {

/// Someone to protect, who belongs to everybody but takes directions only from firefighters close by.
class Civilian : public GroundUnit {
public:
    Civilian(UnitRegistry& registry, UnitOrigin origin);

    bool takesTouches() const override { return !isDoomed_ && !isAboard(); }
    void onMouseDownUnit() override;
    void onMouseDownTargetPoint() override;

protected:
    void advanceTime() override;
    void enterCell(const TerrainCell& cell) override;
    void arrivedAtDestination() override;
    bool speaksForUnit() const override { return isMyUnit() || wasOrderedHere_; }
    bool judgesItsFate() const override;
    bool speaksInAPause() const override;
    void dieAtWord() override;
    void writeUpdate(UnitUpdate& update) override;
    void readUpdate(const UnitUpdate& update) override;
    void afterUpdate(const UnitUpdate& update) override;

private:
    void checkIfGroundUnitNearby();
    void setActive(bool isActive);
    void burn();

    bool isGroundUnitNearBy_ = false;
    bool wasOrderedHere_ = false; ///< Its latest order came from this player.
    QString ledBy_;               ///< Who sent the latest word of it that this client has heard or sent.
};

} // namespace outland
