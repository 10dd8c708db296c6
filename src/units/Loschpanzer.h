#pragma once

#include "units/Carrier.h"
#include "units/WaterVehicle.h"

namespace outland {

/// The firefighting tank: it sprays, drives through any fire but that of trees, and carries one crew or civilian.
class Loschpanzer : public Carrier<WaterVehicle> {
public:
    Loschpanzer(UnitRegistry& registry, UnitOrigin origin);

protected:
    void advanceTime() override;
    void arrivedAtDestination() override;
    void updatePointTypeByTerrain() override {}
    bool isStoppedByFire(const TerrainCell& cell) const override;
    Closing blockedClosing() const override { return state_ == UnitState::SPRAY ? Closing::Stays : Closing::Fades; }
};

} // namespace outland
