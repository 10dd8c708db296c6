#pragma once

#include "units/Tanker.h"

namespace outland {

/// What is the same for all water tankers of one class.
struct WaterTankerRules {
    TankerRules tanker;
    const char* pumpZonePicture;
    const char* aimingHint;
    Closing zoneSetClosing;
    bool skimsOnWhenFull = false; ///< It stays low until it is given a path.
    bool dropsOnArrival = false;  ///< If it arrives over fire, whatever it met on the way.
};

/// A tanker that drops only on fire, and scoops its water at a pump zone to which it returns by itself.
class WaterTanker : public Tanker {
public:
    std::vector<UnitCommand> ownCommands() override;
    void onMouseUpUnit() override;
    void onMouseDownTargetPoint() override;
    void onMouseUpTargetPoint() override;

protected:
    WaterTanker(UnitRegistry& registry, const UnitTraits& traits, const WaterTankerRules& rules, UnitOrigin origin);

    void updateUnitOnNewTerrain() override;
    void updatePointTypeByTerrain() override;
    void arrivedAtDestination() override;
    void writeUpdate(UnitUpdate& update) override;
    void readUpdate(const UnitUpdate& update) override;
    bool foreseesDrop() const override;
    bool wantsToDrop() const override { return isFireUnderUnit_; }
    void endDrop() override;
    void waterPump() override;

private:
    bool isAimingPumpZone() const { return targetPoint_.picture.name == pumpZonePicture_.name; }
    bool isFireAt(QPointF point) const;
    void startPumping();
    void setPumpZone();
    void aimAtPumpZone(double zoneAlpha);
    void returnToPumpZone();

    const WaterTankerRules& rules_;
    const AtlasPicture pumpZonePicture_;
    bool isFireUnderUnit_ = false;
    bool isClearPumpZoneEnabled_ = false;
};

inline constexpr Placement kWaterTankerPlacement{.ready = "I can fill up \nOFF SCREEN or over DEEP WATER."};

} // namespace outland
